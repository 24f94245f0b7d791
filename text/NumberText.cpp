#include "text/NumberText.h"

#include <system_error>
#include <cmath>

#include <fast_float/fast_float.h>

#include "text/DoubleText.h"
#include "text/Lines.h"

std::optional<double> ParseNumber(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = fast_float::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> ParseDataNumber(std::string_view text)
{
    text = TrimmedText(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    return ParseNumber(text);
}

std::string ShortestText(double value) { return WriteDouble(value, DoubleStyle::Shortest); }

std::string FixedText(double value, int decimals) { return WriteDouble(value, DoubleStyle::Fixed, decimals); }

std::string GeneralText(double value) { return WriteDouble(value, DoubleStyle::General, 6); }
