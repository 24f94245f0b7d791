#pragma once
// The export file, kept whole in memory for the whole run: a fixed TIFF 6.0
// file (big-endian, 600 x 1100 RGB, 8 bits per sample, one uncompressed
// strip) with a 768-byte ICC profile slot. Saving writes it byte for byte.

#include <array>
#include <cstddef>
#include <cstdint>

#include "colour/ColorSpace.h"

inline constexpr std::size_t TiffImageSize = 1'981'280;
inline constexpr std::size_t ProfileSlotOffset = 512;
inline constexpr std::size_t PixelAreaOffset = 1280;
inline constexpr int TiffImageWidth = 600;
inline constexpr int TiffImageHeight = 1100;

using TiffImage = std::array<std::uint8_t, TiffImageSize>;

extern TiffImage g_tiffImage;

// Puts the header, directory, value areas and copyright text in place; the
// rest stays the zeroes (black) the image starts with. Called once, when the
// main dialog opens.
void InitTiffImage();
// The same in an image of one's own.
void InitTiffImage(TiffImage& image);

// Copies the profile of space (CIE RGB for CieRgb, sRGB otherwise) into the
// profile slot and sets the ICC entry's count to its size.
void StoreColorProfile(ColorSpace space);
void StoreColorProfile(TiffImage& image, ColorSpace space);
