#pragma once
// A menu on Windows: USER's own, which belongs to its window.

#include "platform/system/win32/Win32.h"

struct MenuObject {
    HMENU menu;
};
