#pragma once
// A JPEG file, as cameras and phones write it (baseline or progressive,
// greyscale or colour), read into 8-bit RGB samples with stb_image, and the
// ICC profile it embeds (APP2 ICC_PROFILE segments, ICC.1:2010 annex B.4).

#include <string_view>

#include "export/PngReader.h"

// Throws PictureError.
Picture ReadJpeg(std::string_view bytes);
