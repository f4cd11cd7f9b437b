// Shrinking fonts to fit: the measures of a label, a memo and a single line.
#include "platform/fit_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

// Searches downwards for a pixel size at which a text fits. The first overload holds the search,
// and the others supply the measure for a label, a memo or a line. A label or memo starts from its
// current font, so once shrunk it does not grow back by itself.
QFont ShrinkFontToFit(QFont font, int smallestPixelSize,
                      const std::function<bool(const QFont&)>& fits) {
    if (fits(font)) {
        return font;
    }
    // A font sized in points reports -1 here. Without a real pixel size the loop would not run at
    // all.
    if (font.pixelSize() <= 0) {
        font.setPixelSize(QFontInfo(font).pixelSize());
    }
    while (font.pixelSize() > smallestPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
        // If this never holds, the font at the smallest size is returned although the text does
        // not fit.
        if (fits(font)) {
            break;
        }
    }
    return font;
}

void ShrinkFontToFit(QLabel& label, int smallestPixelSize) {
    const QRect area = label.contentsRect();
    const QString text = label.text();
    const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap;
    label.setFont(ShrinkFontToFit(label.font(), smallestPixelSize, [&](const QFont& font) {
        const QRect needed =
            QFontMetrics(font).boundingRect(QRect(0, 0, area.width(), 0x7fff), flags, text);
        // Width is tested too, since a single long word can stick out past the wrapping width.
        return needed.height() <= area.height() && needed.width() <= area.width();
    }));
}

void ShrinkFontToFit(QPlainTextEdit& memo, int smallestPixelSize) {
    const QRect area = memo.contentsRect();
    memo.setFont(ShrinkFontToFit(memo.font(), smallestPixelSize, [&](const QFont& font) {
        // A separate document with the memo's margin and text lets sizes be tried without touching
        // the memo's own.
        QTextDocument probe;
        probe.setDocumentMargin(memo.document()->documentMargin());
        probe.setDefaultFont(font);
        probe.setPlainText(memo.toPlainText());
        probe.setTextWidth(area.width());
        return probe.size().height() <= area.height();
    }));
}

QFont ShrinkFontToFit(const QFont& font, int smallestPixelSize, const QString& line, int width) {
    return ShrinkFontToFit(font, smallestPixelSize, [&](const QFont& candidate) {
        return QFontMetrics(candidate).horizontalAdvance(line) <= width;
    });
}
