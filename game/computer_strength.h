// Computer strength: how often the computer plays the perfect move. Perfect always plays
// ChooseComputerMove's move and draws nothing from the random source. The other levels draw, at
// each move, whether to play it (85 % Strong, 60 % Fair, 30 % Beginner) and otherwise play a legal
// move drawn uniformly from every (row, count) pair the board allows. Each level also has a stable
// key, the word the settings and the record of games store it by.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/board.h"
#include "game/computer_player.h"
#include "platform/random_source.h"

enum class TComputerStrength { Perfect, Strong, Fair, Beginner };

// In the order the menus list them, from the strongest.
inline constexpr std::array<TComputerStrength, 4> ComputerStrengths{
    TComputerStrength::Perfect, TComputerStrength::Strong, TComputerStrength::Fair,
    TComputerStrength::Beginner};

int PerfectMovePercent(TComputerStrength strength);

// "perfect", "strong", "fair", "beginner"; StrengthFromKey reads them back, nothing else.
std::string_view StrengthKey(TComputerStrength strength);
std::optional<TComputerStrength> StrengthFromKey(std::string_view key);

// The level steps away in ComputerStrengths, going round at either end.
TComputerStrength StrengthAfter(TComputerStrength strength, int steps);

// Whether this move is the perfect one: always at Perfect, else one draw from random.
bool DrawPerfectMove(TComputerStrength strength, TRandomSource& random);

// A legal move drawn uniformly from every (row, count) pair. At least one row must be positive.
TComputerMove DrawLegalMove(const std::array<int, NbrRows>& sizes, TRandomSource& random);

// The computer's move at the given strength.
TComputerMove ChooseMoveAtStrength(const std::array<int, NbrRows>& sizes, bool lastTakerLoses,
                                   TComputerStrength strength, TRandomSource& random);
