// The lessons' table: each board with the claims its text (ui/lesson_texts.cpp) makes of it.
#include "game/lessons.h"

#include <algorithm>

namespace {

// Both constants are values of the one field TLesson::LastTakerLoses; the plain bool after them in
// each entry is OpensCoach.
constexpr bool LastTakerWins = false;
constexpr bool LastTakerLoses = true;

}  // namespace

const std::vector<TLesson>& Lessons() {
    // Built on the first call and kept until the program ends, so references to it stay good. Rows
    // in the claims count from 0: in "end-game", {3, 5} cuts the row of 6 to 1 and leaves three
    // single tokens, an odd number, which wins, while {3, 6} leaves two and loses.
    static const std::vector<TLesson> lessons = {
        {"one-row", {0, 0, 6, 0, 0}, LastTakerWins, false, {.WinningMoves = {{2, 6}}}},
        {"two-rows",
         {5, 3, 0, 0, 0},
         LastTakerWins,
         false,
         {.WinningMoves = {{0, 2}}, .LostPositions = {{3, 3, 0, 0, 0}}}},
        {"three-rows",
         {1, 2, 5, 0, 0},
         LastTakerWins,
         false,
         {.WinningMoves = {{2, 2}}, .LostPositions = {{1, 2, 3, 0, 0}}}},
        {"groups",
         {7, 5, 3, 0, 0},
         LastTakerWins,
         false,
         {.WinningMoves = {{0, 1}, {1, 1}, {2, 1}}}},
        {"binary", {6, 5, 4, 0, 0}, LastTakerWins, true, {.NimSum = 7}},
        {"leftmost-column",
         {9, 5, 3, 0, 0},
         LastTakerWins,
         false,
         {.WinningMoves = {{0, 3}}, .NimSum = 15}},
        {"five-rows",
         {3, 4, 5, 6, 7},
         LastTakerWins,
         false,
         {.WinningMoves = {{0, 3}, {3, 1}, {4, 3}}, .NimSum = 3}},
        {"large-board", {12, 19, 23, 28, 30}, LastTakerWins, false, {}},
        {"last-taker-loses",
         {3, 4, 5, 0, 0},
         LastTakerLoses,
         false,
         {.WinningMoves = {{0, 2}}, .PlayAsLastTakerWins = true}},
        {"end-game",
         {1, 1, 0, 6, 0},
         LastTakerLoses,
         false,
         {.WinningMoves = {{3, 5}}, .LosingMoves = {{3, 6}}, .EndGameRuleDecides = true}},
        {"single-tokens",
         {1, 1, 1, 3, 3},
         LastTakerLoses,
         false,
         {.WinningMoves = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, .PlayAsLastTakerWins = true}},
        {"large-last-taker-loses",
         {11, 19, 24, 27, 30},
         LastTakerLoses,
         false,
         {.PlayAsLastTakerWins = true}},
    };
    return lessons;
}

// Compares the whole key, case included, and gives the 0-based place: "two-rows" gives 1, though
// it is lesson 2. An unknown key gives nullopt.
std::optional<int> LessonWithKey(std::string_view key) {
    const std::vector<TLesson>& lessons = Lessons();
    const auto lesson = std::find_if(lessons.begin(), lessons.end(),
                                     [key](const TLesson& l) { return l.Key == key; });
    if (lesson == lessons.end()) {
        return std::nullopt;
    }
    return static_cast<int>(lesson - lessons.begin());
}

// Pairing, strength and play type are not looked at, so the caller must know that the outcome
// belongs to a lesson's game. The engine reports an outcome once a game, so a loss undone and then
// won brings no second one.
bool LessonDone(const TGameOutcome& outcome) {
    return outcome.FirstPlayerWon && !outcome.Assisted;
}
