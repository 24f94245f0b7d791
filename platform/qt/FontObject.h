#pragma once
// A font on Qt: the face at a pixel size, never smoothed, so that text
// writes the same exact pixels as every other drawing; and its direction.

#include <QFont>

struct FontObject {
    QFont font;
    bool upwards;
};
