// The window icon from the one PNG resource data/CMakeLists.txt compiles in.
#include "ui/app_icon.h"

#include <QString>

QIcon NimAppIcon() {
    return QIcon(QStringLiteral(":/icons/nim-32.png"));
}
