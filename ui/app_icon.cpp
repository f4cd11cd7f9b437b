// The window icon from the PNG resources data/CMakeLists.txt compiles in, one file per size.
#include "ui/app_icon.h"

#include <QString>

QIcon NimAppIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/nim-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
