// The lessons: a short path from one row to a large board, in both play types, each a chosen board
// that the learner, moving first, wins against the perfect computer. In the order of their ideas:
// one row, two equal rows, 1-2-3, groups of 1, 2 and 4, binary and the nim-sum, the leftmost odd
// column, five rows, a large board, then "Last token taker loses", its end game, the end game with
// many single tokens and a large board of it. A lesson is its board, its play type, whether it
// opens the coach and the claims its text makes that can be checked (the tests hold them against
// the game tree); its title and text are the window's (ui/lesson_texts.h). Each lesson has a key,
// the word the settings keep its progress by, which stays when lessons are added. No Qt.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/game_outcome.h"
#include "game/position_analysis.h"

// What a lesson's text says of its board.
struct TLessonClaims {
    // Every winning move, when the text names them all ("exactly one move wins": that one); empty
    // when the text names none.
    std::vector<TWinningMove> WinningMoves{};
    // Moves the text says lose.
    std::vector<TWinningMove> LosingMoves{};
    // Positions the text says the player to move loses.
    std::vector<std::array<int, NbrRows>> LostPositions{};
    // The nim-sum, when the text gives it.
    std::optional<int> NimSum{};
    // "Last token taker loses", and the text says its end-game rule decides: the winning moves are
    // not those of "Last token taker wins".
    bool EndGameRuleDecides = false;
    // "Last token taker loses", and the text says the play is that of "Last token taker wins": the
    // same winning moves.
    bool PlayAsLastTakerWins = false;
};

struct TLesson {
    std::string_view Key;
    std::array<int, NbrRows> Board{};
    bool LastTakerLoses = false;
    bool OpensCoach = false;
    TLessonClaims Claims;
};

// In the order they are taught; a lesson's number is its place, from 1.
const std::vector<TLesson>& Lessons();

// The place in Lessons() of the lesson with this key, if any has it.
std::optional<int> LessonWithKey(std::string_view key);

// A lesson is done when the learner, who moves first, wins its game without a hint, undo or redo.
bool LessonDone(const TGameOutcome& outcome);
