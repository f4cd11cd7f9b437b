// The engine's texts, built by plain concatenation of fixed pieces.
#include "game/texts.h"

#include "platform/str_convert.h"

TPlayerNames PlayerNames(int playersItem) {
    switch (playersItem) {
        case 1:
            return {ComputerName, "Human"};
        case 2:
            return {"Human", ComputerName};
        default:
            return {"Human #1", "Human #2"};
    }
}

std::string TurnCaption(std::string_view playerName) {
    return std::string("Your turn ").append(playerName);
}

std::string MoveLine(std::string_view playerName, int tokensTaken, int rowNumber) {
    return std::string(playerName) + " takes " + IntToStr(tokensTaken) +
           (tokensTaken == 1 ? " token " : " tokens ") + "from row " + IntToStr(rowNumber);
}

std::string WinsMessage(std::string_view winnerName) {
    return std::string(winnerName) + " wins!";
}

std::string HintMessage(int tokens, int rowNumber, bool wins) {
    const std::string move = IntToStr(tokens) + (tokens == 1 ? " token" : " tokens") +
                             " from row " + IntToStr(rowNumber);
    return wins ? "Hint: winning move, take " + move
                : "Hint: no move wins against perfect play; marked: " + move;
}
