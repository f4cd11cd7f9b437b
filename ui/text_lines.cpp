// The side windows' lines: how one is made, shown and measured.
#include "ui/text_lines.h"

#include <QLabel>
#include <QLayout>

// Makes word-wrapped labels and measures text for them. The width fixed in NewLine is the one
// WrappedHeight wraps to, and a label from AddLine stays hidden until SetLine gives it text.
QLabel* NewLine(const char* name, QWidget* parent, int width) {
    auto* line = new QLabel(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setWordWrap(true);
    line->setFixedWidth(width);
    line->setTextFormat(Qt::PlainText);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return line;
}

// The parent must already have its layout, which is used unchecked.
QLabel* AddLine(const char* name, QWidget* parent, int width) {
    QLabel* line = NewLine(name, parent, width);
    parent->layout()->addWidget(line);
    line->hide();
    return line;
}

void SetLine(QLabel* line, const QString& text) {
    line->setText(text);
    line->setVisible(!text.isEmpty());
}

int WrappedHeight(const QLabel& line, const QString& text) {
    // The height of 0 is no limit: the returned rectangle grows with the wrapped lines.
    return line.fontMetrics()
        .boundingRect(QRect(0, 0, line.width(), 0), Qt::TextWordWrap, text)
        .height();
}
