#pragma once
// UTF-8 letter by letter, strictly: what charts set and messages show.

#include <cstddef>
#include <string_view>

struct Letter {
    char32_t code;
    std::size_t size;  // in bytes; 0 when what starts there is not well-formed UTF-8
};

// The letter that starts at text[i]. Not well-formed: a stray or cut
// continuation byte, an overlong form, a surrogate, a code point beyond U+10FFFF.
inline Letter DecodeLetter(std::string_view text, std::size_t i)
{
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    const std::size_t size = first < 0x80 ? 1 : (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : (first & 0xF8) == 0xF0 ? 4 : 0;
    if (size == 0 || i + size > text.size()) return {first, 0};
    char32_t letter = size == 1 ? first : size == 2 ? first & 0x1F : size == 3 ? first & 0x0F : first & 0x07;
    for (std::size_t k = 1; k < size; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {first, 0};
        letter = letter << 6 | (byte(i + k) & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool wellFormed = letter >= Smallest[size] && letter <= 0x10FFFF && !(letter >= 0xD800 && letter <= 0xDFFF);
    return wellFormed ? Letter{letter, size} : Letter{first, 0};
}

inline bool ControlLetter(char32_t letter) { return letter < 0x20 || (letter >= 0x7F && letter <= 0x9F); }

// The number of bytes of the letter that starts at text[i], or 0 when what
// starts there is not well-formed UTF-8, a non-character, or a control
// character (C0, DEL or C1): what an XML reader refuses or a page cannot show.
inline std::size_t PrintableLetter(std::string_view text, std::size_t i)
{
    const Letter letter = DecodeLetter(text, i);
    const char32_t c = letter.code;
    const bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    return letter.size && !ControlLetter(c) && !nonCharacter ? letter.size : 0;
}
