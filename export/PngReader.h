#pragma once
// A PNG file read into 8-bit RGB samples: greyscale, RGB, their alpha forms
// and palettes, at 8 bits a sample, without interlacing; what cameras and
// phones write as PNG. Anything else is refused with a message that says
// what the file is. The ICC profile of an iCCP chunk comes with it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top, 3 bytes a pixel
    std::string profile;            // the ICC profile the file embeds, if any
};

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest picture read: 100 million pixels, 300 MB of samples.
inline constexpr long long LargestPicture = 100'000'000;

// Throws PictureError.
Picture ReadPng(std::string_view bytes);
