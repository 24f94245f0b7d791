#pragma once
// Names as users type them, compared without regard to case (ASCII only,
// whatever the locale), and for some names without spaces and hyphens.

#include <string>
#include <string_view>

// The text with A-Z as a-z; every other byte as it is.
std::string LowerAscii(std::string_view text);

// The name in lower case without spaces and hyphens: "CIE-A", "cie a" and
// "ciea" fold alike.
std::string FoldName(std::string_view name);

// The text as a file name's part: lower-case ASCII letters and digits, one
// hyphen between words ("CIE RGB" is "cie-rgb").
std::string SlugOf(std::string_view text);
