#include "game/computer_player.h"

TComputerMove ChooseComputerMove(const std::array<int, NbrRows>&, bool) { return {}; }
