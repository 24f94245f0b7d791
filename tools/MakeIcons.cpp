// Writes the application icon for desktop themes: PNG images at the sizes of
// the hicolor theme, each an exact multiple of the 16- or 32-pixel picture,
// and a scalable SVG of the 32-pixel picture.
// Usage: make-icons OUTPUT_DIR ICON_NAME

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

#include "res/Resources.h"
#include "res/resource.h"

namespace {

const IconImage* Picture(int size)
{
    for (const IconResource& icon : IconTable)
        if (icon.id == IDR_MAINFRAME)
            for (const IconImage& image : icon.images)
                if (image.size == size) return &image;
    return nullptr;
}

int PaletteIndex(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

QImage Scaled(const IconImage& picture, int factor)
{
    const int size = picture.size * factor;
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const COLORREF c = IconPalette[PaletteIndex(picture.rows[y / factor][x / factor])];
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    return image;
}

// One rectangle per run of equal pixels in a row.
QString Svg(const IconImage& picture)
{
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.size << "\" height=\"" << picture.size
        << "\" viewBox=\"0 0 " << picture.size << ' ' << picture.size << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < picture.size; ++y)
        for (int x = 0; x < picture.size;) {
            int end = x;
            while (end < picture.size && picture.rows[y][end] == picture.rows[y][x]) ++end;
            const COLORREF c = IconPalette[PaletteIndex(picture.rows[y][x])];
            out << QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"#%4%5%6\"/>\n")
                       .arg(x)
                       .arg(y)
                       .arg(end - x)
                       .arg(GetRValue(c), 2, 16, QLatin1Char('0'))
                       .arg(GetGValue(c), 2, 16, QLatin1Char('0'))
                       .arg(GetBValue(c), 2, 16, QLatin1Char('0'));
            x = end;
        }
    out << "</svg>\n";
    return svg;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR ICON_NAME\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const IconImage* small = Picture(16);
    const IconImage* large = Picture(32);
    if (!small || !large) {
        std::fprintf(stderr, "make-icons: the application icon lacks a 16- or 32-pixel picture\n");
        return 1;
    }
    for (const IconScale& s : DesktopIconSizes) {
        const IconImage& picture = s.pictureSize == 16 ? *small : *large;
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(s.pixels);
        QDir().mkpath(dir);
        if (!Scaled(picture, s.pixels / picture.size).save(dir + "/" + name + ".png")) {
            std::fprintf(stderr, "make-icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    const QString scalable = root + "/scalable/apps";
    QDir().mkpath(scalable);
    QFile svg(scalable + "/" + name + ".svg");
    if (!svg.open(QIODevice::WriteOnly) || svg.write(Svg(*large).toUtf8()) < 0) {
        std::fprintf(stderr, "make-icons: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
