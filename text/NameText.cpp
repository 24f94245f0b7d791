#include "text/NameText.h"

namespace {

char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string LowerAscii(std::string_view text)
{
    std::string lower;
    for (char c : text) lower += LowerLetter(c);
    return lower;
}

std::string SlugOf(std::string_view text)
{
    std::string slug;
    for (char c : text) {
        const char lower = LowerLetter(c);
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9'))
            slug += lower;
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    return slug;
}

std::string FoldName(std::string_view name)
{
    std::string key;
    for (char c : name)
        if (c != ' ' && c != '-') key += LowerLetter(c);
    return key;
}
