#pragma once
// A widget that keeps an image of its client area and shows it when it paints.

#include <QImage>

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual QImage& Backing() = 0;
};
