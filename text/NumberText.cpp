#include "text/NumberText.h"

#include <charconv>
#include <cmath>

#include <fast_float/fast_float.h>

namespace {

template <typename... Format>
std::string Written(double value, Format... format)
{
    char text[400];  // fixed notation of the largest double and its decimals
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, format...);
    return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = fast_float::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShortestText(double value) { return Written(value); }

std::string FixedText(double value, int decimals) { return Written(value, std::chars_format::fixed, decimals); }

std::string GeneralText(double value) { return Written(value, std::chars_format::general, 6); }
