#pragma once
// The fixed blocks that InitTiffImage copies into the export file.

#include <array>
#include <cstdint>

// Header, the 16-entry directory and the next-directory offset: bytes 0..205.
extern const std::array<std::uint8_t, 206> TiffHeaderTemplate;
// BitsPerSample, XResolution, YResolution and Software values: bytes 256..311.
extern const std::array<std::uint8_t, 56> TiffValueTemplate;
// The copyright notice and its NUL: bytes 384..443.
extern const char TiffCopyrightText[60];

inline constexpr std::size_t TiffValueOffset = 256;
inline constexpr std::size_t TiffCopyrightOffset = 384;
// The two low bytes of the ICC entry's count.
inline constexpr std::size_t IccCountOffset = 196;
