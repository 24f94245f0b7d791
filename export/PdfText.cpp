#include "export/PdfText.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "export/Deflate.h"
#include "export/FallbackFont.h"
#include "text/Utf8.h"

namespace {

// Helvetica's advance widths in thousandths of the size, codes 32 to 126.
const short AsciiWidths[] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // @ to O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P to _
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // ` to o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // p to ~
};

// Helvetica's widths of the Latin-1 letters U+00A0 to U+00FF, which
// WinAnsiEncoding holds at the same codes (Adobe's Helvetica AFM, Core 14).
const short LatinWidths[] = {
    278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 333,  // nbsp to macron
    400, 584, 333, 333, 333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,  // degree to questiondown
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278, // Agrave to Idieresis
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,  // Eth to germandbls
    556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,  // agrave to idieresis
    556, 556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500,  // eth to ydieresis
};

struct Special {
    char32_t letter;
    unsigned char code;
    short width;
};

// The letters beyond ASCII and Latin-1 that the chart's texts use, which
// every document's CMap lists.
const Special Specials[] = {
    {U'\u0394', 127, 612},   // Delta, through the encoding's difference
    {U'\u2014', 0x97, 1000},  // em dash
    {U'\u2013', 0x96, 556},   // en dash
};

// The rest of WinAnsiEncoding's letters, 0x80 to 0x9F (PDF 32000-1:2008,
// Annex D), with Helvetica's widths (Adobe's Helvetica AFM, Core 14); a
// document's CMap lists those it uses.
const Special WinAnsiExtras[] = {
    {U'\u20AC', 0x80, 556},  {U'\u201A', 0x82, 222}, {U'\u0192', 0x83, 556}, {U'\u201E', 0x84, 333},
    {U'\u2026', 0x85, 1000}, {U'\u2020', 0x86, 556}, {U'\u2021', 0x87, 556}, {U'\u02C6', 0x88, 333},
    {U'\u2030', 0x89, 1000}, {U'\u0160', 0x8A, 667}, {U'\u2039', 0x8B, 333}, {U'\u0152', 0x8C, 1000},
    {U'\u017D', 0x8E, 611},  {U'\u2018', 0x91, 222}, {U'\u2019', 0x92, 222}, {U'\u201C', 0x93, 333},
    {U'\u201D', 0x94, 333},  {U'\u2022', 0x95, 350}, {U'\u02DC', 0x98, 333}, {U'\u2122', 0x99, 1000},
    {U'\u0161', 0x9A, 500},  {U'\u203A', 0x9B, 333}, {U'\u0153', 0x9C, 944}, {U'\u017E', 0x9E, 500},
    {U'\u0178', 0x9F, 667},
};

// The letters of text; a byte that is not UTF-8 counts as a letter no font holds.
std::vector<char32_t> Letters(std::string_view utf8)
{
    std::vector<char32_t> letters;
    for (std::size_t i = 0; i < utf8.size();) {
        const Letter letter = DecodeLetter(utf8, i);
        letters.push_back(letter.size ? letter.code : U'\uFFFF');
        i += letter.size ? letter.size : 1;
    }
    return letters;
}

const Special* Find(char32_t letter, bool extras)
{
    for (const Special& s : Specials)
        if (s.letter == letter) return &s;
    if (extras)
        for (const Special& s : WinAnsiExtras)
            if (s.letter == letter) return &s;
    return nullptr;
}

// How a letter is set: in Helvetica at a code of its encoding, or in the
// embedded font as a glyph, and how wide it is there; "?" where no font
// holds it.
struct SetLetter {
    int font;            // 1 Helvetica, 2 the embedded font
    unsigned code;       // the encoding's code, or the glyph
    double width;        // thousandths of the size
    bool extra = false;  // a WinAnsi letter that the CMap lists only when used
    bool lacking = false;
};

SetLetter SetAs(char32_t letter)
{
    if (letter >= 32 && letter < 127) return {1, static_cast<unsigned>(letter), double(AsciiWidths[letter - 32])};
    if (letter >= 0xA0 && letter <= 0xFF) return {1, static_cast<unsigned>(letter), double(LatinWidths[letter - 0xA0])};
    if (const Special* s = Find(letter, true)) return {1, s->code, double(s->width), !Find(letter, false)};
    if (const std::uint16_t glyph = ControlLetter(letter) ? 0 : FallbackFont().Glyph(letter))
        return {2, glyph, FallbackFont().Advance(glyph)};
    return {1, '?', double(AsciiWidths['?' - 32]), false, true};
}

// Six capitals that name a subset of the font by its glyphs, as PDF asks of
// a subset's name: the same glyphs, the same name.
std::string SubsetTag(const std::map<std::uint16_t, char32_t>& glyphs)
{
    std::uint32_t hash = 2166136261u;
    for (const auto& [glyph, letter] : glyphs) hash = (hash ^ glyph) * 16777619u;
    std::string tag;
    for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
    return tag;
}

std::string Hex4(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

// UTF-16BE code units of a letter, as a CMap writes them.
std::string Utf16(char32_t letter)
{
    if (letter <= 0xFFFF) return Hex4(static_cast<unsigned>(letter));
    letter -= 0x10000;
    return Hex4(static_cast<unsigned>(0xD800 + (letter >> 10))) + Hex4(static_cast<unsigned>(0xDC00 + (letter & 0x3FF)));
}

std::string CMapHead(const char* name, const char* codespace)
{
    return std::string("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n/CMapName /") +
           name + " def\n/CMapType 2 def\n1 begincodespacerange\n" + codespace + "\nendcodespacerange\n";
}
constexpr const char* CMapTail = "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";

}  // namespace

std::vector<PdfRun> PdfRuns(std::string_view utf8, PdfLetters& used)
{
    std::vector<PdfRun> runs;
    for (char32_t letter : Letters(utf8)) {
        const SetLetter set = SetAs(letter);
        if (runs.empty() || runs.back().font != set.font) runs.push_back({set.font, set.font == 1 ? "(" : "<"});
        std::string& out = runs.back().operand;
        if (set.font == 2) {
            out += Hex4(set.code);
            used.embedded.emplace(static_cast<std::uint16_t>(set.code), letter);
        } else if (set.code == '(' || set.code == ')' || set.code == '\\') {
            out += '\\';
            out += static_cast<char>(set.code);
        } else if (set.code >= 32 && set.code < 127) {
            out += static_cast<char>(set.code);
        } else {
            if (set.extra) used.winAnsi.insert(static_cast<unsigned char>(set.code));
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", set.code);
            out += octal;
        }
    }
    if (runs.empty()) runs.push_back({1, "("});
    for (PdfRun& run : runs) run.operand += run.font == 1 ? ")" : ">";
    return runs;
}

std::string PdfTextToUnicode(const std::set<unsigned char>& winAnsi)
{
    std::string map = CMapHead("vesk-WinAnsi-Delta", "<00> <FF>") + "2 beginbfrange\n<20> <7E> <0020>\n<A0> <FF> <00A0>\nendbfrange\n";
    std::vector<Special> listed(std::begin(Specials), std::end(Specials));
    for (const Special& s : WinAnsiExtras)
        if (winAnsi.count(s.code)) listed.push_back(s);
    map += std::to_string(listed.size()) + " beginbfchar\n";
    for (const Special& s : listed) {
        char line[32];
        std::snprintf(line, sizeof line, "<%02X> <%04X>\n", s.code, static_cast<unsigned>(s.letter));
        map += line;
    }
    return map + "endbfchar\n" + CMapTail;
}

std::vector<PdfObject> PdfEmbeddedFont(int font, int next, const std::map<std::uint16_t, char32_t>& glyphs)
{
    const TrueTypeFont& fallback = FallbackFont();
    const std::string name = "/" + SubsetTag(glyphs) + "+DejaVuSans";
    const int cid = next, descriptor = next + 1, file = next + 2, toUnicode = next + 3;
    std::string widths, unicode;
    std::set<std::uint16_t> drawn;
    std::size_t inBlock = 0;
    for (const auto& [glyph, letter] : glyphs) {
        drawn.insert(glyph);
        widths += " " + std::to_string(glyph) + " [" + std::to_string(std::lround(fallback.Advance(glyph))) + "]";
        // At most 100 entries a block, as CMaps allow.
        if (inBlock == 0) {
            const std::size_t left = glyphs.size() - (drawn.size() - 1);
            unicode += std::to_string(std::min<std::size_t>(100, left)) + " beginbfchar\n";
        }
        unicode += "<" + Hex4(glyph) + "> <" + Utf16(letter) + ">\n";
        if (++inBlock == 100 || drawn.size() == glyphs.size()) {
            unicode += "endbfchar\n";
            inBlock = 0;
        }
    }
    const TrueTypeFont::Metrics m = fallback.FontMetrics();
    const std::string subset = fallback.Subset(drawn);
    const auto ref = [](int object) { return " " + std::to_string(object) + " 0 R"; };
    return {
        {font, "<< /Type /Font /Subtype /Type0 /BaseFont " + name + " /Encoding /Identity-H /DescendantFonts [" +
                   ref(cid).substr(1) + "] /ToUnicode" + ref(toUnicode) + " >>", {}},
        {cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                  " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor" +
                  ref(descriptor) + " /CIDToGIDMap /Identity /DW 1000 /W [" + widths.substr(1) + "] >>", {}},
        {descriptor, "<< /Type /FontDescriptor /FontName " + name + " /Flags 32 /FontBBox [" +
                         std::to_string(m.box[0]) + " " + std::to_string(m.box[1]) + " " + std::to_string(m.box[2]) +
                         " " + std::to_string(m.box[3]) + "] /ItalicAngle 0 /Ascent " + std::to_string(m.ascent) +
                         " /Descent " + std::to_string(m.descent) + " /CapHeight " + std::to_string(m.capHeight) +
                         " /StemV 80 /FontFile2" + ref(file) + " >>", {}},
        {file, "/Length1 " + std::to_string(subset.size()) + " /Filter /FlateDecode", Deflated(subset)},
        {toUnicode, "", CMapHead("vesk-DejaVuSans-Identity", "<0000> <FFFF>") + unicode + CMapTail},
    };
}

std::string PdfUnicodeString(std::string_view utf8)
{
    std::string out = "<FEFF";
    for (char32_t letter : Letters(utf8)) out += Utf16(letter);
    return out + ">";
}

double TextWidth(std::string_view utf8, double size)
{
    double thousandths = 0;
    for (char32_t letter : Letters(utf8)) thousandths += SetAs(letter).width;
    return thousandths * size / 1000.0;
}

std::optional<char32_t> LetterPdfLacks(std::string_view utf8)
{
    for (char32_t letter : Letters(utf8))
        if (SetAs(letter).lacking) return letter;
    return std::nullopt;
}
