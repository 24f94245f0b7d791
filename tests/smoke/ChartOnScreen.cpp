// Finds the sRGB D65 chart in screenshots of the real program and checks
// that, between them, they show every one of its 1000 rows in the table's
// own colour (black where a grid line crosses the row, white where the
// frame's bottom line covers the last one).
// Usage: chart-on-screen SHOT.png...

#include <QColor>
#include <QImage>
#include <cstdio>
#include <map>
#include <vector>

#include "colour/ColorByte.h"
#include "colour/ColorTable.h"
#include "colour/Illuminant.h"

namespace {

QRgb Expected(int row)
{
    if (row == ColorTableRows - 1) return qRgb(255, 255, 255);
    // Grid lines every 40 rows, twice as thick every 200.
    if (row > 0 && (row % 40 == 0 || (row % 200 == 1 && row > 1))) return qRgb(0, 0, 0);
    const ColorRow& c = ColorTables.srgb[D65 - 1][row];
    return qRgb(ColorByte(c.red), ColorByte(c.green), ColorByte(c.blue));
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<QRgb> expected(ColorTableRows);
    std::multimap<QRgb, int> rowsOf;
    for (int r = 0; r < ColorTableRows; ++r) {
        expected[r] = Expected(r);
        rowsOf.emplace(expected[r] & 0xFFFFFF, r);
    }
    std::vector<bool> seen(ColorTableRows);
    for (int i = 1; i < argc; ++i) {
        const QImage shot = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_RGB32);
        if (shot.isNull()) {
            std::fprintf(stderr, "chart-on-screen: cannot read %s\n", argv[i]);
            return 2;
        }
        // A run of at least 20 pixels down a column that match consecutive rows.
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y) {
                const auto [first, last] = rowsOf.equal_range(shot.pixel(x, y) & 0xFFFFFF);
                for (auto it = first; it != last; ++it) {
                    const int row = it->second;
                    int n = 0;
                    while (row + n < ColorTableRows && y + n < shot.height() &&
                           (shot.pixel(x, y + n) & 0xFFFFFF) == (expected[row + n] & 0xFFFFFF))
                        ++n;
                    if (n >= 20)
                        for (int k = 0; k < n; ++k) seen[row + k] = true;
                }
            }
    }
    int missing = 0;
    for (int r = 0; r < ColorTableRows; ++r)
        if (!seen[r] && missing++ < 10) std::printf("row %d not shown in its colour\n", r);
    if (missing) {
        std::printf("%d of %d rows not shown\n", missing, ColorTableRows);
        return 1;
    }
    std::printf("all %d rows shown in their colours\n", ColorTableRows);
    return 0;
}
