#pragma once
// A photo shown whole within a window's room, its shape kept: scaled down
// by averaging the pixels each shown pixel covers, or up by repeating them.

#include <cstdint>
#include <optional>
#include <vector>

#include "export/PngReader.h"
#include "jobs/PhotoReading.h"

struct ShownPhoto {
    int width = 0, height = 0;            // shown pixels
    int photoWidth = 0, photoHeight = 0;  // the photo's
    std::vector<std::uint8_t> rgb;

    // The photo's pixel under a shown one, or none outside the photo.
    std::optional<PhotoPoint> PhotoPixel(int x, int y) const;
    // The shown pixel at the middle of a photo's.
    PhotoPoint ShownPixel(PhotoPoint at) const;
};

// At least one pixel each way, however small the room.
ShownPhoto ShowPhoto(const Picture& photo, int roomWidth, int roomHeight);
