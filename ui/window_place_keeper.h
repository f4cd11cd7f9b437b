// Keeps the size and place of a window that is not the main window (help, coach, statistics) in
// the user's settings: the window takes the kept size at once, and the kept place when that lies
// on a screen, moved as little as puts its title bar within the screens' free areas (so that it can
// be dragged); its size and place are written back whenever it is shown, moved or resized.
#pragma once

#include "store/user_settings.h"

class QWidget;

void KeepWindowPlace(QWidget& window, TUserSettings& settings, TKeptWindow which);
