// The result message a finished game must show, worked out from who took the last token: in the
// winning play type the last taker wins, in the losing one the other player; the computer has
// messages of its own when it took the last token.
#pragma once

#include <string>

inline std::string ExpectedResult(const std::string& lastTaker, const std::string& otherPlayer,
                                  bool lastTakerLoses) {
    if (lastTaker == "Computer") {
        return lastTakerLoses ? "Human wins!" : "Computer wins again!";
    }
    return (lastTakerLoses ? otherPlayer : lastTaker) + " wins!";
}
