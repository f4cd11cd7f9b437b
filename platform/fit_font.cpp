// Shrinking fonts to fit: the estimate from the room a text lacks, its check, and the measures of
// a label, a memo and a single line.
#include "platform/fit_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

// The pixel size at which a text that needs room.Needed at startSize should need no more than
// room.Available, within [smallest, startSize - 1].
int EstimatedSize(int startSize, int smallest, TTextGrowth growth, const TTextRoom& room) {
    const double ratio = room.Needed > 0 ? std::max(room.Available, 0.0) / room.Needed : 0.0;
    const double scale = growth == TTextGrowth::Quadratic ? std::sqrt(ratio) : ratio;
    const int estimate = static_cast<int>(std::floor(startSize * scale));
    return std::clamp(estimate, smallest, startSize - 1);
}

// How much of its extent a text takes: more than 1 where it does not fit.
double Share(int needed, int available) {
    if (available > 0) {
        return static_cast<double>(needed) / available;
    }
    return needed <= available ? 0.0 : 2.0;
}

}  // namespace

QFont ShrinkFontToFit(QFont font, int smallestPixelSize, TTextGrowth growth,
                      const std::function<TTextRoom(const QFont&)>& room) {
    const TTextRoom atStart = room(font);
    if (atStart.Fits()) {
        return font;
    }
    if (font.pixelSize() <= 0) {
        font.setPixelSize(QFontInfo(font).pixelSize());
    }
    const int startSize = font.pixelSize();
    if (startSize <= smallestPixelSize) {
        return font;
    }
    const auto fitsAt = [&](int size) {
        font.setPixelSize(size);
        return room(font).Fits();
    };
    int size = EstimatedSize(startSize, smallestPixelSize, growth, atStart);
    if (fitsAt(size)) {
        while (size + 1 < startSize && fitsAt(size + 1)) {
            ++size;
        }
    } else {
        while (size > smallestPixelSize && !fitsAt(size - 1)) {
            --size;
        }
        size = std::max(size - 1, smallestPixelSize);
    }
    font.setPixelSize(size);
    return font;
}

// Both extents count, the width for a word longer than a line; the one that lacks more decides.
void ShrinkFontToFit(QLabel& label, int smallestPixelSize) {
    const QRect area = label.contentsRect();
    const QString text = label.text();
    const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap;
    label.setFont(ShrinkFontToFit(
        label.font(), smallestPixelSize, TTextGrowth::Quadratic, [&](const QFont& font) {
            const QRect needed =
                QFontMetrics(font).boundingRect(QRect(0, 0, area.width(), 0x7fff), flags, text);
            return TTextRoom{std::max(Share(needed.height(), area.height()),
                                      Share(needed.width(), area.width())),
                             1.0};
        }));
}

void ShrinkFontToFit(QPlainTextEdit& memo, int smallestPixelSize) {
    const QRect area = memo.contentsRect();
    memo.setFont(ShrinkFontToFit(memo.font(), smallestPixelSize, TTextGrowth::Quadratic,
                                 [&](const QFont& font) {
                                     QTextDocument probe;
                                     probe.setDocumentMargin(memo.document()->documentMargin());
                                     probe.setDefaultFont(font);
                                     probe.setPlainText(memo.toPlainText());
                                     probe.setTextWidth(area.width());
                                     return TTextRoom{probe.size().height(), double(area.height())};
                                 }));
}

QFont ShrinkFontToFit(const QFont& font, int smallestPixelSize, const QString& line, int width) {
    return ShrinkFontToFit(
        font, smallestPixelSize, TTextGrowth::Linear, [&](const QFont& candidate) {
            return TTextRoom{double(QFontMetrics(candidate).horizontalAdvance(line)),
                             double(width)};
        });
}
