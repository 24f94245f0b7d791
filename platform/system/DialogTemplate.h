#pragma once
// A dialog template as plain data: the dialog's frame and its controls in
// template order, positions and sizes in dialog units.

#include <span>

#include "platform/system/Types.h"

enum class ControlClass { Button, Edit, Static };

struct DialogItem {
    int id;  // -1 for none
    ControlClass cls;
    DWORD style;
    const char* text;
    int x, y, cx, cy;
    int iconId = 0;  // the icon an SS_ICON static shows
};

struct DialogTemplate {
    int id;
    const char* caption;
    DWORD style, exStyle;
    int x, y, cx, cy;
    const char* font;
    int pointSize;
    std::span<const DialogItem> items;
};
