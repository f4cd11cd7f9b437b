// The engine's texts in English, built by plain concatenation of fixed pieces: what the engine
// shows where no translation stands in (its own tests, the benchmarks), read exactly as described.
#include "game/texts.h"

#include "platform/str_convert.h"

namespace {

constexpr std::string_view HumanName = QT_TRANSLATE_NOOP("TGameTexts", "Human");
constexpr std::string_view FirstHumanName = QT_TRANSLATE_NOOP("TGameTexts", "Human #1");
constexpr std::string_view SecondHumanName = QT_TRANSLATE_NOOP("TGameTexts", "Human #2");

// The row number is printed as given, so a caller holding a 0-based row adds 1 first. Only exactly
// 1 takes the singular: 1 and 3 give "1 token from row 3", while 0 gives "0 tokens".
std::string TokensFromRow(int tokens, int rowNumber) {
    return IntToStr(tokens) + (tokens == 1 ? " token" : " tokens") + " from row " +
           IntToStr(rowNumber);
}

}  // namespace

// The names are views of constants that live as long as the program, so the pair may be kept
// without copying. Any item other than 1 or 2 counts as two humans.
TPlayerNames PlayerNames(int playersItem) {
    switch (playersItem) {
        case 1:
            return {ComputerName, HumanName};
        case 2:
            return {HumanName, ComputerName};
        default:
            return {FirstHumanName, SecondHumanName};
    }
}

std::string TGameTexts::Translated(std::string_view english) const {
    return std::string(english);
}

std::string TGameTexts::TurnCaption(std::string_view playerName) const {
    return std::string("Your turn ").append(playerName);
}

std::string TGameTexts::MoveLine(std::string_view playerName, int tokensTaken,
                                 int rowNumber) const {
    return std::string(playerName) + " takes " + TokensFromRow(tokensTaken, rowNumber);
}

std::string TGameTexts::WinsMessage(std::string_view winnerName) const {
    return std::string(winnerName) + " wins!";
}

std::string TGameTexts::HintMessage(int tokens, int rowNumber, bool wins) const {
    // The move's wording is the same whether it wins or not; wins picks only the words before it.
    // For 2 tokens of row 4 the winning hint reads "Hint: winning move, take 2 tokens from row 4".
    const std::string move = TokensFromRow(tokens, rowNumber);
    return wins ? "Hint: winning move, take " + move
                : "Hint: no move wins against perfect play; marked: " + move;
}
