// The marker lupdate collects a plain C++ table's texts by, QT_TRANSLATE_NOOP(context, text), for
// code that builds without Qt: it leaves the text as it is, as Qt's own definition does, and the
// window shows the text through its translation in that context (ui/table_text.h).
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
