#pragma once
// Text in a PDF: in the reader's own Helvetica, UTF-8 turned into the font's
// WinAnsi encoding (ASCII, Latin-1, the dashes, the euro and the rest of
// WinAnsi's letters), with Delta added at code 127; the letters that
// encoding lacks in DejaVu Sans, embedded cut down to the glyphs drawn. And
// the widths to lay text out with.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The encoding dictionary that gives code 127 the glyph Delta.
inline constexpr const char* PdfTextEncoding =
    "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [127 /Delta] >>";

// What a document's text used beyond ASCII, Latin-1, Delta and the dashes.
struct PdfLetters {
    std::set<unsigned char> winAnsi;              // Helvetica's codes 0x80 to 0x9F
    std::map<std::uint16_t, char32_t> embedded;  // the embedded font's glyphs and their letters
};

// Text as runs of letters, each in the font that holds them (1 Helvetica,
// 2 the embedded font) with its string operand ("(abc)", "<0123>").
// Letters no font holds become "?".
struct PdfRun {
    int font;
    std::string operand;
};
std::vector<PdfRun> PdfRuns(std::string_view utf8, PdfLetters& used);

// A ToUnicode CMap of Helvetica's encoding, so that readers copy and search
// the text as it was written (Delta as U+0394, not as the increment sign).
std::string PdfTextToUnicode(const std::set<unsigned char>& winAnsi);

// The embedded font's objects: the Type 0 font (object font), its CID font,
// descriptor, font file and ToUnicode CMap, as (number, body, stream data)
// for objects numbered from next on.
struct PdfObject {
    int number;
    std::string dictionary, stream;  // a stream where stream is not empty
};
std::vector<PdfObject> PdfEmbeddedFont(int font, int next, const std::map<std::uint16_t, char32_t>& glyphs);

// A PDF text string of any text, as UTF-16BE: for the document information.
std::string PdfUnicodeString(std::string_view utf8);

// The width of text as a PDF sets it, at size points.
double TextWidth(std::string_view utf8, double size);

// The first letter of text that no font of a PDF holds.
std::optional<char32_t> LetterPdfLacks(std::string_view utf8);
