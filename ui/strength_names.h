// The computer's levels as the player reads and hears them ("Perfect", "Strong", "Fair",
// "Beginner"), translated; for the status bar, the announcements, the statistics and the menu.
#pragma once

#include <QString>

#include "game/computer_strength.h"

QString StrengthName(TComputerStrength strength);
