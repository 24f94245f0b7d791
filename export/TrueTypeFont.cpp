#include "export/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "export/BigEndian.h"
#include "export/ByteWriter.h"

namespace {

std::uint32_t U16(std::string_view b, std::size_t at) { return at + 2 > b.size() ? 0 : Big16(b, at); }
std::uint32_t U32(std::string_view b, std::size_t at) { return U16(b, at) << 16 | U16(b, at + 2); }
int S16(std::string_view b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }

std::uint32_t Checksum(std::string_view data)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < data.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < data.size() ? static_cast<unsigned char>(data[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

// The flags of a composite glyph's component (the glyf table's description).
constexpr std::uint32_t ArgsAreWords = 0x0001, HasScale = 0x0008, MoreComponents = 0x0020, HasXYScale = 0x0040,
                        HasTwoByTwo = 0x0080;

}  // namespace

TrueTypeFont::TrueTypeFont(std::string_view bytes) : m_bytes(bytes)
{
    const Table head = Find("head"), hhea = Find("hhea"), maxp = Find("maxp"), cmap = Find("cmap");
    m_glyf = Find("glyf"), m_loca = Find("loca"), m_hmtx = Find("hmtx");
    if (!head.length || !hhea.length || !maxp.length || !cmap.length || !m_glyf.length || !m_loca.length ||
        !m_hmtx.length)
        return;
    m_unitsPerEm = std::max<int>(16, static_cast<int>(U16(bytes, head.offset + 18)));
    m_longLocations = S16(bytes, head.offset + 50) == 1;
    m_glyphCount = static_cast<int>(U16(bytes, maxp.offset + 4));
    m_metricCount = static_cast<int>(U16(bytes, hhea.offset + 34));
    const auto thousandths = [&](int units) { return static_cast<int>(std::lround(units * 1000.0 / m_unitsPerEm)); };
    m_metrics.ascent = thousandths(S16(bytes, hhea.offset + 4));
    m_metrics.descent = thousandths(S16(bytes, hhea.offset + 6));
    for (int i = 0; i < 4; ++i) m_metrics.box[i] = thousandths(S16(bytes, head.offset + 36 + 2 * i));
    const Table os2 = Find("OS/2");
    m_metrics.capHeight = os2.length >= 90 && U16(bytes, os2.offset) >= 2 ? thousandths(S16(bytes, os2.offset + 88))
                                                                          : m_metrics.ascent;
    // The Unicode subtable: all of Unicode (format 12) where there is one,
    // else the Basic Multilingual Plane (format 4).
    for (std::uint32_t i = 0, count = U16(bytes, cmap.offset + 2); i < count; ++i) {
        const std::size_t record = cmap.offset + 4 + 8 * i;
        const std::uint32_t platform = U16(bytes, record), encoding = U16(bytes, record + 2);
        const std::uint32_t at = cmap.offset + U32(bytes, record + 4);
        const int format = static_cast<int>(U16(bytes, at));
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (unicode && (format == 12 || (format == 4 && m_cmapFormat != 12))) {
            m_cmapFormat = format;
            m_cmap = {at, format == 12 ? U32(bytes, at + 4) : U16(bytes, at + 2)};
        }
    }
}

TrueTypeFont::Table TrueTypeFont::Find(std::string_view tag) const
{
    for (std::uint32_t i = 0, count = U16(m_bytes, 4); i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (record + 16 > m_bytes.size()) break;
        if (m_bytes.substr(record, 4) != tag) continue;
        const Table t{U32(m_bytes, record + 8), U32(m_bytes, record + 12)};
        return t.offset <= m_bytes.size() && t.length <= m_bytes.size() - t.offset ? t : Table{};
    }
    return {};
}

std::uint16_t TrueTypeFont::Glyph(char32_t letter) const
{
    const std::size_t at = m_cmap.offset;
    std::uint32_t glyph = 0;
    if (m_cmapFormat == 12) {
        for (std::uint32_t g = 0, groups = U32(m_bytes, at + 12); g < groups; ++g) {
            const std::size_t group = at + 16 + 12 * g;
            if (letter >= U32(m_bytes, group) && letter <= U32(m_bytes, group + 4)) {
                glyph = U32(m_bytes, group + 8) + (letter - U32(m_bytes, group));
                break;
            }
        }
    } else if (m_cmapFormat == 4 && letter <= 0xFFFF) {
        const std::uint32_t segments2 = U16(m_bytes, at + 6);
        for (std::uint32_t s = 0; s < segments2; s += 2) {
            const std::size_t ends = at + 14, starts = ends + segments2 + 2, deltas = starts + segments2,
                              ranges = deltas + segments2;
            if (letter > U16(m_bytes, ends + s)) continue;
            const std::uint32_t start = U16(m_bytes, starts + s);
            if (letter < start) break;
            const std::uint32_t range = U16(m_bytes, ranges + s), delta = U16(m_bytes, deltas + s);
            if (range == 0) {
                glyph = (letter + delta) & 0xFFFF;
            } else {
                const std::uint32_t g = U16(m_bytes, ranges + s + range + 2 * (letter - start));
                glyph = g ? (g + delta) & 0xFFFF : 0;
            }
            break;
        }
    }
    return glyph < static_cast<std::uint32_t>(m_glyphCount) ? static_cast<std::uint16_t>(glyph) : 0;
}

double TrueTypeFont::Advance(std::uint16_t glyph) const
{
    if (m_metricCount == 0) return 0;
    const int metric = std::min<int>(glyph, m_metricCount - 1);
    return U16(m_bytes, m_hmtx.offset + 4 * metric) * 1000.0 / m_unitsPerEm;
}

std::uint32_t TrueTypeFont::Location(std::uint16_t glyph) const
{
    return m_longLocations ? U32(m_bytes, m_loca.offset + 4 * glyph) : 2 * U16(m_bytes, m_loca.offset + 2 * glyph);
}

std::string_view TrueTypeFont::GlyphData(std::uint16_t glyph) const
{
    if (glyph >= m_glyphCount) return {};
    const std::uint32_t from = Location(glyph), to = Location(static_cast<std::uint16_t>(glyph + 1));
    if (to <= from || to > m_glyf.length) return {};
    return m_bytes.substr(m_glyf.offset + from, to - from);
}

std::string TrueTypeFont::Subset(const std::set<std::uint16_t>& wanted) const
{
    // The glyphs drawn, glyph 0 (the missing letter's) and every part of a composite.
    std::set<std::uint16_t> kept = {0};
    std::vector<std::uint16_t> open(wanted.begin(), wanted.end());
    while (!open.empty()) {
        const std::uint16_t glyph = open.back();
        open.pop_back();
        if (glyph >= m_glyphCount || !kept.insert(glyph).second) continue;
        const std::string_view data = GlyphData(glyph);
        if (data.size() < 10 || S16(data, 0) >= 0) continue;
        for (std::size_t at = 10; at + 4 <= data.size();) {
            const std::uint32_t flags = U16(data, at);
            open.push_back(static_cast<std::uint16_t>(U16(data, at + 2)));
            at += 4 + ((flags & ArgsAreWords) ? 4 : 2) +
                  ((flags & HasScale) ? 2 : (flags & HasXYScale) ? 4 : (flags & HasTwoByTwo) ? 8 : 0);
            if (!(flags & MoreComponents)) break;
        }
    }
    ByteWriter glyf, loca;
    for (int g = 0; g < m_glyphCount; ++g) {
        loca.u32(static_cast<std::uint32_t>(glyf.size()));
        if (kept.count(static_cast<std::uint16_t>(g))) glyf.bytes(GlyphData(static_cast<std::uint16_t>(g))).align(4);
    }
    loca.u32(static_cast<std::uint32_t>(glyf.size()));

    std::map<std::string, std::string> tables;
    for (const char* tag : {"cvt ", "fpgm", "head", "hhea", "hmtx", "maxp", "prep"})
        if (const Table t = Find(tag); t.length) tables[tag] = std::string(m_bytes.substr(t.offset, t.length));
    tables["glyf"] = glyf.str();
    tables["loca"] = loca.str();
    std::string& head = tables["head"];
    std::fill(head.begin() + 8, head.begin() + 12, '\0');  // checkSumAdjustment, set below
    head[50] = 0, head[51] = 1;                           // long locations

    // The table directory, the tables in the order of their tags, each on four bytes.
    const auto count = static_cast<std::uint32_t>(tables.size());
    std::uint32_t power = 1, log2 = 0;
    while (power * 2 <= count) power *= 2, ++log2;
    ByteWriter font;
    font.u32(0x00010000).u16(static_cast<std::uint16_t>(count)).u16(static_cast<std::uint16_t>(power * 16));
    font.u16(static_cast<std::uint16_t>(log2)).u16(static_cast<std::uint16_t>(count * 16 - power * 16));
    std::size_t offset = 12 + 16 * count, headAt = 0;
    for (const auto& [tag, data] : tables) {
        font.bytes(tag).u32(Checksum(data)).u32(static_cast<std::uint32_t>(offset));
        font.u32(static_cast<std::uint32_t>(data.size()));
        if (tag == "head") headAt = offset;
        offset += (data.size() + 3) / 4 * 4;
    }
    for (const auto& [tag, data] : tables) font.bytes(data).align(4);
    font.put32(headAt + 8, 0xB1B0AFBAu - Checksum(font.str()));
    return font.str();
}
