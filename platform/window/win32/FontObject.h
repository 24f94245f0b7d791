#pragma once
// A font on Windows: GDI's own.

#include "platform/system/win32/Win32.h"

struct FontObject {
    HFONT__* font;
};
