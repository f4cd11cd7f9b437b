// Who plays a game, in play order: the pairing the Players radio group offers, and the players it
// names. The engine knows a player by what it is (one of two humans, the human facing the
// computer, the computer); the window gives each its name in the player's language.
#pragma once

#include <array>

// In the order the Players radio group lists them.
enum class TPairing { HumanVsHuman, ComputerVsHuman, HumanVsComputer };

inline constexpr std::array<TPairing, 3> Pairings{TPairing::HumanVsHuman, TPairing::ComputerVsHuman,
                                                  TPairing::HumanVsComputer};

enum class TPlayerName { Human1, Human2, Human, Computer };

struct TPlayerNames {
    TPlayerName First;  // moves first
    TPlayerName Second;
};

constexpr TPlayerNames PlayerNames(TPairing pairing) {
    switch (pairing) {
        case TPairing::ComputerVsHuman:
            return {TPlayerName::Computer, TPlayerName::Human};
        case TPairing::HumanVsComputer:
            return {TPlayerName::Human, TPlayerName::Computer};
        case TPairing::HumanVsHuman:
            break;
    }
    return {TPlayerName::Human1, TPlayerName::Human2};
}

constexpr bool AgainstComputer(TPairing pairing) {
    return pairing != TPairing::HumanVsHuman;
}
