#pragma once
// The program's icons, which the layer shows; the program hands them in
// (ProgramResources.h).
// Icons as plain data: one hexadecimal digit per pixel, an index into the
// 16-colour palette.

#include <span>

#include "platform/system/Types.h"

struct IconImage {
    int size;
    const char* const* rows;
};

struct IconResource {
    int id;
    std::span<const IconImage> images;
};

// The sizes desktops show an application icon at, each drawn as a whole
// multiple of one of the icon's pictures.
struct IconScale {
    int pixels;
    int pictureSize;
};
inline constexpr IconScale DesktopIconSizes[] = {{16, 16}, {32, 32}, {48, 16}, {64, 32}, {128, 32}, {256, 32}};
