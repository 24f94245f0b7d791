#pragma once
// A photo's file, PNG or JPEG by its first bytes, read into sRGB samples
// with its embedded profile honoured.

#include <string_view>

#include "export/PngReader.h"

// Throws PictureError, saying what the file is when it is neither.
Picture ReadPicture(std::string_view bytes);
