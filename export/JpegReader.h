#pragma once
// A JPEG file, as cameras and phones write it (baseline or progressive,
// greyscale or colour), read into 8-bit RGB samples with stb_image, and the
// ICC profile it embeds (APP2 ICC_PROFILE segments, ICC.1:2010 annex B.4).
// A phone's photo held sideways is turned upright by its EXIF orientation
// (tag 274 of the APP1 segment, EXIF 2.32), as viewers and
// browsers show it: pixels count from the top left of the upright photo.
// One a camera marks as Adobe RGB in EXIF, without a profile, is given
// Adobe RGB's.

#include <string_view>

#include "export/PngReader.h"

// Throws PictureError.
Picture ReadJpeg(std::string_view bytes);
