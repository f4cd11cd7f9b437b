// The translation of a table's text; the table's views are not NUL-terminated by contract, so the
// source is copied into one that is.
#include "ui/table_text.h"

#include <QCoreApplication>
#include <string>

QString TableText(const char* context, std::string_view english) {
    return QCoreApplication::translate(context, std::string(english).c_str());
}
