#pragma once
// A font on Qt: the face at a pixel size, smoothed or not as asked, and its direction.

#include <QFont>

struct FontObject {
    QFont font;
    bool upwards;
};
