// The look of the controls in Qt terms: TColor as a QColor, and the "MS Sans Serif" font, which
// falls back to the system's sans-serif at the same pixel size.
#pragma once

#include <QColor>
#include <QFont>

#include "platform/colors.h"

inline QColor ToQColor(TColor color) {
    const Rgb rgb = ToRgb(color);
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

enum class TFontStyle { Regular, Bold, BoldItalic };

inline QFont MsSansSerif(int pixelSize, TFontStyle style = TFontStyle::Regular) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(style != TFontStyle::Regular);
    font.setItalic(style == TFontStyle::BoldItalic);
    return font;
}
