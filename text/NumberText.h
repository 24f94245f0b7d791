#pragma once
// Numbers as text, the same under every locale: files, charts and fields
// always use a decimal point.

#include <optional>
#include <string>
#include <string_view>

// The number the whole text names ("12.5", "-3", "1e-3"), when it is a
// finite one; no spaces, no sign "+".
std::optional<double> ParseNumber(std::string_view text);

// A number as the files a user hands vesk hold it, one rule for all of
// them: spaces and tabs around it, and a sign "+", allowed.
std::optional<double> ParseDataNumber(std::string_view text);

// The shortest text that reads back as the same number ("0.3", "2497.5").
std::string ShortestText(double value);

// The number with a fixed count of decimals, rounded ("0.023" for 3).
std::string FixedText(double value, int decimals);

// The number to six significant digits, trailing zeros dropped ("0.001",
// "1102.5"), as printf's "%g" writes it in the C locale.
std::string GeneralText(double value);
