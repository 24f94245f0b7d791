#pragma once
// A double written as std::to_chars writes it, with a decimal point: the
// shortest text that reads back as the same number, or a fixed count of
// decimals, or as printf's "%.*g" in the C locale. The programs write with
// std::to_chars; the browser's toolchain lacks it for doubles and writes
// the same text another way.

#include <string>

enum class DoubleStyle { Shortest, Fixed, General };

// precision: the decimals (Fixed) or significant digits (General).
std::string WriteDouble(double value, DoubleStyle style, int precision = 0);
