// A text of one of the plain C++ tables (the engine's texts, the key table, the board's menu),
// marked there with QT_TRANSLATE_NOOP in its context, shown through its translation.
#pragma once

#include <QString>
#include <string_view>

QString TableText(const char* context, std::string_view english);
