#pragma once
// The lines of a text file as the systems that write them end them: "\n",
// "\r\n", or "\r" alone (classic Mac OS, and some instruments' software).

#include <string_view>

// The first line of text, without its end, which it takes off text.
inline std::string_view TakeLine(std::string_view& text)
{
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        text = {};
    } else {
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return line;
}

// The text without the spaces and tabs around it (and a line's stray "\r").
inline std::string_view TrimmedText(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}
