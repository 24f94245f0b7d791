#pragma once

#include <cstdint>

// A table value as a pixel byte or pen colour component: value x 255 as a
// 64-bit product, truncated toward zero. The product must not be taken wider:
// the stored 0.6 gives 153 here, where an exact product would give 152.
inline std::uint8_t ColorByte(double value)
{
    const double product = value * 255.0;
    return static_cast<std::uint8_t>(product);
}
