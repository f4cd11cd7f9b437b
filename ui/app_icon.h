// NIM's window icon: every PNG size compiled into the resources, so the title bar, the task
// switcher and a 2x screen each get a picture drawn for their size instead of a scaled 32 px one.
#pragma once

#include <QIcon>

QIcon NimAppIcon();
