#pragma once
// A TrueType font read from its file's bytes (Apple's and Microsoft's
// OpenType specification, the tables cmap, head, hhea, hmtx, maxp, loca and
// glyf): the glyph of a letter, its advance, and the font cut down to the
// glyphs a document draws, for embedding in a PDF.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

class TrueTypeFont {
public:
    // A font that holds no glyph where bytes is not a TrueType font.
    explicit TrueTypeFont(std::string_view bytes);

    // The glyph of a letter; 0 where the font has none.
    std::uint16_t Glyph(char32_t letter) const;
    // A glyph's advance, in thousandths of the font's size.
    double Advance(std::uint16_t glyph) const;

    struct Metrics {
        int ascent = 0, descent = 0, capHeight = 0;  // in thousandths of the size
        int box[4] = {};                             // xMin, yMin, xMax, yMax, likewise
    };
    Metrics FontMetrics() const { return m_metrics; }

    // The font with every glyph but these (and the parts they are made of)
    // left empty: the glyphs keep their numbers, so a PDF names them as they
    // are. Holds the tables a PDF's TrueType font needs.
    std::string Subset(const std::set<std::uint16_t>& glyphs) const;

private:
    struct Table {
        std::uint32_t offset = 0, length = 0;
    };
    Table Find(std::string_view tag) const;
    std::string_view GlyphData(std::uint16_t glyph) const;
    std::uint32_t Location(std::uint16_t glyph) const;

    std::string_view m_bytes;
    Table m_glyf, m_loca, m_hmtx;      // found once: every glyph looks in them
    Table m_cmap;                      // the Unicode subtable chosen
    int m_cmapFormat = 0;              // 4 or 12; 0: none
    int m_unitsPerEm = 1000, m_glyphCount = 0, m_metricCount = 0;
    bool m_longLocations = false;
    Metrics m_metrics;
};
