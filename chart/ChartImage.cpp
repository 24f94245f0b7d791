#include "chart/ChartImage.h"

#include <cstring>

#include "chart/ClassicGrid.h"
#include "chart/OrderMarks.h"
#include "colour/ColorByte.h"
#include "colour/ColorSelection.h"
#include "export/TiffImage.h"

namespace {

// The chart's first row and column in the image; it is 401 pixels wide.
constexpr int ChartLeft = 50;
constexpr int ChartTop = 50;
constexpr int ChartWidth = 401;

std::uint8_t* Pixel(TiffImage& image, int x, int y)
{
    return image.data() + PixelAreaOffset + 3 * (TiffImageWidth * y + x);
}

// Colours pixels x0..x1 (inclusive) of image row y, eight pixels (24 bytes)
// at a time.
void HorizontalLine(TiffImage& image, int y, int x0, int x1, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    std::uint8_t eight[24];
    for (int i = 0; i < 24; i += 3) {
        eight[i] = r;
        eight[i + 1] = g;
        eight[i + 2] = b;
    }
    std::uint8_t* p = Pixel(image, x0, y);
    const std::size_t total = 3 * static_cast<std::size_t>(x1 - x0 + 1);
    std::size_t done = 0;
    for (; done + sizeof eight <= total; done += sizeof eight) std::memcpy(p + done, eight, sizeof eight);
    std::memcpy(p + done, eight, total - done);
}

// Colours rows y0..y1 (inclusive) of image column x.
void VerticalLine(TiffImage& image, int x, int y0, int y1, std::uint8_t value)
{
    for (int y = y0; y <= y1; ++y) std::memset(Pixel(image, x, y), value, 3);
}

void BlackLine(TiffImage& image, int y, int x0, int x1) { HorizontalLine(image, y, x0, x1, 0, 0, 0); }
void WhiteLine(TiffImage& image, int y, int x0, int x1) { HorizontalLine(image, y, x0, x1, 255, 255, 255); }

void DrawRows(TiffImage& image, const ColorTable& table)
{
    for (int r = 0; r < ColorTableRows; ++r) {
        const ColorRow& row = table[r];
        HorizontalLine(image, ChartTop + r, ChartLeft, ChartLeft + ChartWidth - 1, ColorByte(row.red),
                       ColorByte(row.green), ColorByte(row.blue));
    }
}

void DrawGrid(TiffImage& image)
{
    // Lines across stop one pixel short of the chart's right column.
    constexpr int lineEnd = ChartLeft + ChartWidth - 2;
    for (int k = 1; k <= GridLineCount; ++k) {
        const int row = GridLineSpacing * k;
        BlackLine(image, ChartTop + row, ChartLeft, lineEnd);
        if (IsThickGridLine(row)) BlackLine(image, ChartTop + row + 1, ChartLeft, lineEnd);
    }
    constexpr int lastRow = ChartTop + ColorTableRows - 1;
    for (int column : GridColumns) VerticalLine(image, ChartLeft + column, ChartTop, lastRow, 0);

    // Marks start on the frame's right column and reach 99 pixels beyond it.
    constexpr int frameLeft = ChartLeft - 1, frameTop = ChartTop - 1, frameRight = ChartLeft + ChartWidth;
    for (int i = 1; i <= OrderMarkCount; ++i) WhiteLine(image, ChartTop + OrderMarkOffset(i), frameRight, frameRight + 99);

    // The frame encloses one row more than the chart: its bottom line lies one
    // row below the chart's last row, with a black row between.
    constexpr int frameBottom = lastRow + 2;
    WhiteLine(image, frameTop, frameLeft, frameRight - 1);
    WhiteLine(image, frameBottom, frameLeft, frameRight - 1);
    VerticalLine(image, frameLeft, frameTop, frameBottom, 255);
    VerticalLine(image, frameRight, frameTop, frameBottom, 255);
}

}  // namespace

void ComposeChartImage(const ColorTable& table)
{
    DrawRows(g_tiffImage, table);
    DrawImageGrid();
    StoreColorProfile(g_colorSpace);
}

void DrawImageGrid() { DrawGrid(g_tiffImage); }

void ComposeChart(TiffImage& image, const ColorTable& table, ColorSpace space)
{
    DrawChartPixels(image, table);
    StoreColorProfile(image, space);
}

void DrawChartPixels(TiffImage& image, const ColorTable& table)
{
    DrawRows(image, table);
    DrawGrid(image);
}
