#pragma once
// What a window shows on screen, read as Qt renders it.

#include <QImage>
#include <QWidget>
#include <array>

#include "colour/ColorByte.h"
#include "colour/ColorTable.h"
#include "support/DistinctTable.h"

using Rgb = std::array<int, 3>;
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

inline QImage Rendered(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline Rgb PixelOf(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

inline Rgb RowColour(const ColorTable& table, int r)
{
    return {ColorByte(table[r].red), ColorByte(table[r].green), ColorByte(table[r].blue)};
}
