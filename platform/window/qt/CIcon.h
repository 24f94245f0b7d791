#pragma once
// The Qt backend's icons: what HICON points to there.

#include <memory>

#include "platform/window/MessageMap.h"

class QIcon;
class QImage;

// An icon resource, loaded once and kept for the whole run.
class CIcon {
public:
    explicit CIcon(int resourceId);
    ~CIcon();
    // The image nearest to size pixels square.
    const QImage& Image(int size) const;
    // The window icon: every size a desktop shows, each pixel of a picture a
    // whole square of pixels; made once.
    const QIcon& WindowIcon() const;

private:
    struct Images;
    std::unique_ptr<Images> m_images;
};

// The icon with this resource id, or nullptr if there is none.
HICON LoadIconResource(int resourceId);
