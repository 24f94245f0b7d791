#pragma once

#include <string>

#include "colour/ColorTable.h"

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

// The interference order of a retardation in nm: the 1st up to the first
// mark, each further one up to the next.
inline int OrderOf(double retardation) { return static_cast<int>(retardation / (OrderMarkSpacing * RetardationStep)) + 1; }

// An order's name: "1st", "2nd", "3rd", "4th" ... "11th", "21st".
inline std::string Ordinal(int n)
{
    const int last = n % 10;
    const bool teen = n % 100 / 10 == 1;
    return std::to_string(n) + (teen || last == 0 || last > 3 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : "rd");
}
