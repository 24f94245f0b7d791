#pragma once
// A pen on Qt: the colour the drawing surface writes its pixels in.

#include "platform/system/Types.h"

struct PenObject {
    COLORREF color;
};
