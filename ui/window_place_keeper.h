// Keeps the size and place of a window that is not the main window (help, coach, statistics) in
// the user's settings: the window takes the kept size and place at once, when they are kept and
// the place lies on a screen, and its size and place are written back whenever it is shown,
// moved or resized.
#pragma once

#include "store/user_settings.h"

class QWidget;

// Whether the window took a kept place.
bool KeepWindowPlace(QWidget& window, TUserSettings& settings, TKeptWindow which);
