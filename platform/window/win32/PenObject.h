#pragma once
// A pen on Windows: GDI's own.

#include "platform/system/win32/Win32.h"

struct PenObject {
    HPEN__* pen;
};
