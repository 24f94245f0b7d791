#pragma once
// A PNG file of 8-bit RGB samples with an ICC profile (iCCP chunk) and,
// when given, a description (a tEXt "Description", as a TIFF's
// ImageDescription); the image and the profile compressed by zlib.

#include <cstdint>
#include <string>
#include <string_view>

std::string PngFile(int width, int height, const std::uint8_t* rgb, std::string_view profileName,
                    std::string_view iccProfile, std::string_view description = {});
