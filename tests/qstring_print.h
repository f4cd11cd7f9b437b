// Readable failure messages for Qt's strings: GoogleTest shows a QString (a test's parameter, a
// compared value) as its text in quotes rather than as bytes.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
