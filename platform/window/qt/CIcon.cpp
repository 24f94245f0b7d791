/*
 * Decodes the program's icon pictures, whose pixels are characters that index a shared palette,
 * into Qt images. LoadIconResource makes an icon on first request and keeps it in a static map, so
 * callers share the pointer and must not delete it. Image and WindowIcon then answer from the
 * decoded pictures.
 */
#include "platform/window/qt/CIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "platform/system/ProgramResources.h"

struct CIcon::Images {
    std::vector<QImage> bySize;
    std::optional<QIcon> window;
};

CIcon::CIcon(int resourceId) : m_images(std::make_unique<Images>())
{
    for (const IconResource& icon : ProgramResourcesInUse().icons) {
        if (icon.id != resourceId) continue;
        for (const IconImage& picture : icon.images) {
            QImage image(picture.size, picture.size, QImage::Format_RGB32);
            for (int y = 0; y < picture.size; ++y)
                for (int x = 0; x < picture.size; ++x) {
                    const char c = picture.rows[y][x];
                    // '0' to '9' give 0 to 9 and letters go on from 'A' = 10, so 'C' is 12.
                    const int index = c <= '9' ? c - '0' : c - 'A' + 10;
                    const COLORREF rgb = ProgramResourcesInUse().iconPalette[index];
                    image.setPixel(x, y, qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
                }
            m_images->bySize.push_back(image);
        }
    }
}

CIcon::~CIcon() = default;

const QImage& CIcon::Image(int size) const
{
    // Needs at least one picture, which LoadIconResource checks before it makes an icon. On a tie
    // the earlier picture wins: for size 32, a 16 listed before a 48 is kept.
    const QImage* best = &m_images->bySize.front();
    for (const QImage& image : m_images->bySize)
        if (std::abs(image.width() - size) < std::abs(best->width() - size)) best = &image;
    return *best;
}

const QIcon& CIcon::WindowIcon() const
{
    if (!m_images->window) {
        // Only the pictures there are: the desktop scales them as it needs.
        QIcon icon;
        for (const QImage& image : m_images->bySize) icon.addPixmap(QPixmap::fromImage(image));
        m_images->window = icon;
    }
    return *m_images->window;
}

HICON LoadIconResource(int resourceId)
{
    static std::map<int, std::unique_ptr<CIcon>> loaded;
    // An unknown id leaves an empty entry in the map, so a later call searches again and returns
    // nullptr again.
    auto& icon = loaded[resourceId];
    if (!icon) {
        bool exists = false;
        for (const IconResource& r : ProgramResourcesInUse().icons) exists |= r.id == resourceId && !r.images.empty();
        if (!exists) return nullptr;
        icon = std::make_unique<CIcon>(resourceId);
    }
    return icon.get();
}
