// Writes what an X display shows as a PNG file, for the tests that look at
// the real program on a virtual display, or a part of it as the README's
// pictures (JPEG when the name ends in .jpg).
// Usage: grab-screen FILE.png [X Y WIDTH HEIGHT]   (on the display $DISPLAY)

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: grab-screen FILE.png [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString name = QString::fromLocal8Bit(argv[1]);
    const bool part = argc == 6;
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    if (!screen ||
        !screen->grabWindow(0, part ? std::atoi(argv[2]) : 0, part ? std::atoi(argv[3]) : 0,
                            part ? std::atoi(argv[4]) : -1, part ? std::atoi(argv[5]) : -1)
             .save(name, jpeg ? "JPEG" : "PNG", jpeg ? 85 : -1)) {
        std::fprintf(stderr, "grab-screen: cannot grab the screen into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
