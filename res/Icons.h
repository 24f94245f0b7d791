#pragma once
// Icons as plain data: one hexadecimal digit per pixel, an index into the
// 16-colour palette.

#include <span>

#include "platform/Types.h"

struct IconImage {
    int size;
    const char* const* rows;
};

struct IconResource {
    int id;
    std::span<const IconImage> images;
};

extern const COLORREF IconPalette[16];
extern const std::span<const IconResource> IconTable;
