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

std::string FoldName(std::string_view name)
{
    std::string key;
    for (char c : name)
        if (c != ' ' && c != '-') key += LowerLetter(c);
    return key;
}
