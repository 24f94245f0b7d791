#pragma once

// The order marks stand 551 nm of retardation apart: 220.4 rows of 2.5 nm.
inline constexpr double OrderMarkSpacing = 220.4;
inline constexpr int OrderMarkCount = 4;

// Rows below the origin of mark i (1..4): 220, 440, 661, 881. The product is
// taken in 64-bit floating point and truncated.
inline int OrderMarkOffset(int i)
{
    const double offset = i * OrderMarkSpacing;
    return static_cast<int>(offset);
}
