#pragma once
// A pen on Qt: the colour the drawing surface writes its pixels in.

#include "platform/Types.h"

struct PenObject {
    COLORREF color;
};
