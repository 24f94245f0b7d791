/*
 * Measures a template's font and turns dialog units into pixels, four units to an average letter
 * width and eight to the font's pixel size; ControlTextFont shrinks the same font for the text.
 */
#include "platform/window/qt/DialogUnits.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

QFont DialogFont(const DialogTemplate& t)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(t.pointSize);
    return font;
}

QFont ControlTextFont(const DialogTemplate& t)
{
    QFont font = DialogFont(t);
    const int lineHeight = QFontInfo(font).pixelSize();
    // A line's height grows with the pixel size: start from the proportional
    // guess and step down only while a line is still too tall.
    const int fullHeight = QFontMetrics(font).height();
    font.setPixelSize(std::max(6, lineHeight * lineHeight / std::max(fullHeight, 1)));
    while (font.pixelSize() > 6 && QFontMetrics(font).height() > lineHeight) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

DialogUnits::DialogUnits(const QFont& font)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_baseX = QFontMetricsF(font).horizontalAdvance(letters) / 52.0;
    m_baseY = QFontInfo(font).pixelSize();
}

// Rounded to the nearest pixel: 50 units at a base of 7 are 87.5, so 88.
int DialogUnits::X(int units) const { return static_cast<int>(std::lround(units * m_baseX / 4.0)); }

int DialogUnits::Y(int units) const { return static_cast<int>(std::lround(units * m_baseY / 8.0)); }

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const { return QRect(X(x), Y(y), X(cx), Y(cy)); }
