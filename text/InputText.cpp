#include "text/InputText.h"

#include <cstdio>

#include "text/Utf8.h"

namespace {

constexpr std::size_t Longest = 80, Head = 48, Tail = 29;

bool TurnsDirection(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0x2028 || c == 0x2029;
}

// Appends the letter at input[i] as the message shows it; returns where the next starts.
std::size_t Show(std::string_view input, std::size_t i, std::string& out)
{
    const Letter letter = DecodeLetter(input, i);
    char escaped[16];
    if (!letter.size) {
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(letter.code));
        out += escaped;
        return i + 1;
    }
    const char32_t c = letter.code;
    if (c == '\n' || c == '\r' || c == '\t') {
        out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
    } else if (c < 0x80 && ControlLetter(c)) {
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(c));
        out += escaped;
    } else if (ControlLetter(c) || TurnsDirection(c)) {
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
        out += escaped;
    } else {
        out.append(input.substr(i, letter.size));
    }
    return i + letter.size;
}

// Where the letter after the first count letters starts; a byte that is not
// UTF-8 counts as a letter.
std::size_t Skip(std::string_view input, std::size_t count)
{
    std::size_t i = 0;
    for (; count > 0 && i < input.size(); --count) {
        const std::size_t size = DecodeLetter(input, i).size;
        i += size ? size : 1;
    }
    return i;
}

}  // namespace

std::string QuotedInput(std::string_view input)
{
    std::size_t letters = 0;
    for (std::size_t i = 0; i < input.size(); ++letters) i += Skip(input.substr(i), 1);
    std::string out = "\"";
    if (letters <= Longest) {
        for (std::size_t i = 0; i < input.size();) i = Show(input, i, out);
    } else {
        const std::size_t headEnd = Skip(input, Head);
        for (std::size_t i = 0; i < headEnd;) i = Show(input, i, out);
        out += "...";
        for (std::size_t i = Skip(input, letters - Tail); i < input.size();) i = Show(input, i, out);
    }
    return out + "\"";
}

std::string EscapedText(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) i = Show(text, i, out);
    return out;
}

std::string MarkupEscaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t size = PrintableLetter(text, i);
        if (size == 0) {
            out += '?';
            ++i;
            continue;
        }
        switch (text[i]) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.append(text.substr(i, size));
        }
        i += size;
    }
    return out;
}
