// How a finished game ended, as the engine reports it once a game for the record of games: the
// pairing and play type it was played in, the computer's strength, which player won and whether a
// hint, undo or redo was used in it.
#pragma once

#include "game/computer_strength.h"
#include "game/pairing.h"

struct TGameOutcome {
    TPairing Pairing = TPairing::HumanVsHuman;
    bool LastTakerLoses = false;
    TComputerStrength Strength = TComputerStrength::Perfect;  // meaningful against the computer
    bool FirstPlayerWon = false;                              // the player who moved first
    bool Assisted = false;
    bool operator==(const TGameOutcome&) const = default;
};
