// NIM's window icon: one image of 32 x 32 pixels, compiled into the resources, as the title bar
// shows it. The menu entry and the task bar take the installed icon theme's pictures (data/), by
// the desktop file name the application gives, so the window reads no other size at start-up.
#pragma once

#include <QIcon>

QIcon NimAppIcon();
