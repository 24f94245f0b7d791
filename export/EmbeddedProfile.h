#pragma once
// A photo's embedded ICC profile honoured: an RGB matrix profile (its
// colorants and tone curves, of the curv or para kinds, ICC.1:2010 sections
// 10.5, 10.16 and 10.31), as the cameras and phones write them, carries the
// photo's samples through the D50 connection space into sRGB, clipped.

#include <string_view>

#include "export/PngReader.h"

// Converts the picture's samples from its profile's RGB to sRGB, and drops
// the profile; none, or a greyscale one, leaves them as they are. Throws
// PictureError for a profile that is none of these.
void ConvertToSrgb(Picture& picture);
