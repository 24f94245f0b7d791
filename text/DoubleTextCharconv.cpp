#include "text/DoubleText.h"

#include <charconv>

std::string WriteDouble(double value, DoubleStyle style, int precision)
{
    char text[400];  // fixed notation of the largest double and its decimals
    const auto written = [&](auto... format) {
        const auto [end, error] = std::to_chars(text, text + sizeof text, value, format...);
        return error == std::errc() ? std::string(text, end) : std::string();
    };
    switch (style) {
    case DoubleStyle::Fixed: return written(std::chars_format::fixed, precision);
    case DoubleStyle::General: return written(std::chars_format::general, precision);
    case DoubleStyle::Shortest: break;
    }
    return written();
}
