// Doubles written with printf, which in the browser's C library rounds
// exactly and always uses a decimal point (the page sets no locale): the
// same text std::to_chars writes.
#include "text/DoubleText.h"

#include <cstdio>
#include <cstdlib>

#include <fast_float/fast_float.h>

namespace {

std::string Printed(const char* format, int precision, double value)
{
    char text[400];
    const int length = std::snprintf(text, sizeof text, format, precision, value);
    return length > 0 && length < static_cast<int>(sizeof text) ? std::string(text, length) : std::string();
}

bool ReadsBack(const std::string& text, double value)
{
    double read = 0;
    fast_float::from_chars(text.data(), text.data() + text.size(), read);
    return read == value;
}

// The fewest correctly rounded digits that read back as value are the
// shortest digits std::to_chars finds; written in fixed or scientific
// notation, whichever is shorter (fixed on a tie).
std::string Shortest(double value)
{
    std::string scientific;
    for (int digits = 1; digits <= 17; ++digits) {
        scientific = Printed("%.*e", digits - 1, value);
        if (ReadsBack(scientific, value)) break;
    }
    const bool negative = scientific[0] == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string fixed;
    if (exponent < 0)
        fixed = "0." + std::string(-exponent - 1, '0') + digits;
    else if (digits.size() <= static_cast<std::size_t>(exponent) + 1)
        // An integer in fixed notation is written exactly, as to_chars does:
        // its digits beyond the shortest ones are the value's own, not zeros.
        fixed = Printed("%.*f", 0, std::abs(value));
    else
        fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    const std::string unsigned_scientific = scientific.substr(negative);
    return (negative ? "-" : "") + (fixed.size() <= unsigned_scientific.size() ? fixed : unsigned_scientific);
}

}  // namespace

std::string WriteDouble(double value, DoubleStyle style, int precision)
{
    switch (style) {
    case DoubleStyle::Fixed: return Printed("%.*f", precision, value);
    case DoubleStyle::General: return Printed("%.*g", precision, value);
    case DoubleStyle::Shortest: break;
    }
    return Shortest(value);
}
