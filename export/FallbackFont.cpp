#include "export/FallbackFont.h"

#include <cstddef>

// The font file's bytes, compiled in (none in a build without it).
extern const char FallbackFontTtf[];
extern const std::size_t FallbackFontTtfSize;

const TrueTypeFont& FallbackFont()
{
    static const TrueTypeFont font(std::string_view(FallbackFontTtf, FallbackFontTtfSize));
    return font;
}
