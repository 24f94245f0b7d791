// The lab's charts from vesk-export: mineral names, compensator strips, the
// birefringence-thickness chart, SVG and PNG, read back with qpdf, poppler,
// librsvg and Qt's PNG reader.

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QImage>
#include <QXmlStreamReader>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "chart/ChartData.h"
#include "chart/MichelLevyChart.h"
#include "cie/BuiltInCieData.h"
#include "colour/ColorByte.h"
#include "export/ColorProfiles.h"
#include "export/TiffImage.h"
#include "optics/Engine.h"
#include "optics/Light.h"
#include "optics/Transmission.h"
#include "support/ExportFixture.h"
#include "support/TiffReadBack.h"

namespace {

// y grows downwards, so y0 is the upper edge and y1 the lower one. Overlap and Crosses count on x0
// <= x1 and y0 <= y1.
struct Box {
    double x0, y0, x1, y1;
};

// Every word pdftotext finds, with its boxes (points from the top left).
std::map<std::string, std::vector<Box>> Words(const std::string& pdf)
{
    // pdftotext gives one element for each word, so a name of two words would not be found under
    // one key.
    const std::string boxes = Command("pdftotext -bbox " + pdf + " -").out;
    // The raw string has its own delimiter, re, because the pattern contains a bracket followed by
    // a quote, which would end a plain raw string.
    const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::map<std::string, std::vector<Box>> words;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it)
        words[(*it)[5]].push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    // A word that stands on the page several times has several boxes under its key; tests count
    // them to see how often a name is set.
    return words;
}

// The decoded data of object n.
std::string StreamOf(const std::string& pdf, int n)
{
    return Command("qpdf --show-object=" + std::to_string(n) + " --filtered-stream-data " + pdf).out;
}

// The page's images in drawing order: their object numbers and placements.
struct Placed {
    // In points from the page's bottom left, as PDF measures. Take a height from the page's height
    // before comparing it with a Box or a Segment, which count from the top.
    int object;
    double width, height, left, bottom;
};
// Joins two parts of the PDF: the content stream says where each image is drawn and under what
// name, and the page object says which object that name stands for.
std::vector<Placed> Images(const std::string& pdf)
{
    std::smatch m;
    const std::string pages = Command("qpdf --show-pages " + pdf).out;
    // A page without a content stream gives an empty list and no failure, so callers check the
    // number of images.
    if (!std::regex_search(pages, m, std::regex(R"(content:\s+(\d+) 0 R)"))) return {};
    // Uses m before the search for the page object, two statements on, overwrites it.
    const std::string content = StreamOf(pdf, std::stoi(m[1]));
    const std::string page = Command("qpdf --show-object=" + std::string(std::regex_search(pages, m, std::regex(R"(page \d+: (\d+) 0 R)")) ? m[1].str() : "0") + " " + pdf).out;
    std::vector<Placed> images;
    // An image fills a unit square that the matrix stretches and moves: "q 700 0 0 400 60 90 cm
    // /Im1 Do" is 700 wide and 400 high with its corner at 60, 90. The two zeros mean that a
    // turned image does not match.
    const std::regex draw(R"(q ([\d.]+) 0 0 ([\d.]+) ([\d.]+) ([\d.]+) cm /(Im\d+) Do)");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), draw); it != std::sregex_iterator(); ++it) {
        std::smatch ref;
        const std::string name = (*it)[5];
        // The space after the name keeps Im1 from matching the entry of Im10. An image whose name
        // has no entry is left out of the list.
        if (!std::regex_search(page, ref, std::regex("/" + name + " (\\d+) 0 R"))) continue;
        images.push_back({std::stoi(ref[1]), std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                          std::stod((*it)[4])});
    }
    return images;
}

// The bytes a --table run gives for each row.
std::vector<std::array<int, 3>> TableBytes(const std::string& csv)
{
    std::ifstream in(csv);
    std::vector<std::array<int, 3>> rows;
    for (std::string line; std::getline(in, line);) {
        // Passes over the settings line, which starts with "#", and the column names, which start
        // with the r of retardation_nm. A row starts with a number.
        if (line.empty() || line[0] == '#' || line[0] == 'r') continue;
        double skip[7];
        std::array<int, 3> b{};
        // A row that does not give all ten fields is dropped without a failure, so the tests check
        // the number of rows before they index them.
        if (std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%d,%d,%d", &skip[0], &skip[1], &skip[2], &skip[3],
                        &skip[4], &skip[5], &skip[6], &b[0], &b[1], &b[2]) == 10)
            rows.push_back(b);
    }
    return rows;
}

using LabChartTest = ExportFixture;

// Printers lose 4 to 5 mm at each edge: no word of a chart comes nearer
// than 10 mm to one, on A4 and on Letter, with names, strips or neither.
TEST_F(LabChartTest, EveryWordStaysTenMillimetresInsideThePage)
{
    // Ten millimetres in points, at 72 to the inch of 25.4 mm: about 28.3.
    const double margin = 72 / 25.4 * 10;
    for (const char* paper : {"a4", "letter"})
        for (const char* chart : {"--michel-levy", "--michel-levy --compensator red", "--michel-levy --minerals none",
                                  "--birefringence-chart", "--birefringence-chart --minerals none"}) {
            const std::string args = std::string(chart) + " --paper " + paper;
            SCOPED_TRACE(args);
            // The pages lie on their side: A4 is 842 by 595 points and Letter 792 by 612.
            const double width = std::string(paper) == "a4" ? 842 : 792, height = std::string(paper) == "a4" ? 595 : 612;
            int words = 0;
            for (const auto& [word, boxes] : Words(Written(args, "page.pdf")))
                for (const Box& b : boxes) {
                    ++words;
                    // The smallest of the four distances decides. For the right and lower edges it
                    // is taken from the far side of the box.
                    EXPECT_GE(std::min({b.x0, b.y0, width - b.x1, height - b.y1}), margin) << word;
                }
            // Guards against a page whose text could not be read, for which the loop would check
            // nothing and pass.
            EXPECT_GT(words, 50);
        }
}

// The page's content stream.
std::string Content(const std::string& pdf)
{
    std::smatch m;
    const std::string pages = Command("qpdf --show-pages " + pdf).out;
    // Gives an empty string when the page lists no content stream, so whatever is counted or
    // searched in it comes to nothing.
    return std::regex_search(pages, m, std::regex(R"(content:\s+(\d+) 0 R)")) ? StreamOf(pdf, std::stoi(m[1])) : "";
}

// Every straight line the page strokes, from the top left, with its pen's width.
struct Segment {
    // The heights are already turned to run from the top, like those of a Box. The two ends keep
    // the order in which the line was drawn, so x0 may be larger than x1.
    double x0, y0, x1, y1, width;
};
// Follows the content stream line by line and keeps the pen width as a PDF reader would, since a
// stroke's own line does not say how wide it is.
std::vector<Segment> Segments(const std::string& pdf, double pageHeight)
{
    std::vector<Segment> segments;
    // A stack for the saved graphics states, starting with 1, the width PDF uses until another is
    // set.
    std::vector<double> widths{1};
    std::istringstream content(Content(pdf));
    for (std::string line; std::getline(content, line);) {
        std::smatch m;
        // Saving copies the current width. It comes before the search for a new width so that "q
        // 0.35 w" sets 0.35 inside the saved state and leaves the outer one alone.
        if (line.rfind("q ", 0) == 0 || line == "q") widths.push_back(widths.back());
        if (std::regex_search(line, m, std::regex(R"(([\d.]+) w)"))) widths.back() = std::stod(m[1]);
        // Restoring brings back the width from before the matching q. The first entry is never
        // removed, so back() always has something to return.
        if (line == "Q" && widths.size() > 1) widths.pop_back();
        // The whole line has to be a single stroke from one point to another. Rectangles and paths
        // of more points are not returned.
        if (std::regex_match(line, m, std::regex(R"(([\d.-]+) ([\d.-]+) m ([\d.-]+) ([\d.-]+) l S)")))
            segments.push_back({std::stod(m[1]), pageHeight - std::stod(m[2]), std::stod(m[3]), pageHeight - std::stod(m[4]),
                                widths.back()});
    }
    return segments;
}

// Whether a segment passes through a box shrunk by inset on each side.
bool Crosses(const Segment& s, const Box& b, double inset = 0.3)
{
    // The inset lets a line touch the edge of a box without counting as crossing it. A negative
    // one widens the box, which the check of the bars uses.
    const double x0 = b.x0 + inset, x1 = b.x1 - inset, y0 = b.y0 + inset, y1 = b.y1 - inset;
    // Clipped to the box's slab across x, then across y (Liang-Barsky).
    double t0 = 0, t1 = 1;
    // Each pair stands for one side of the box, and the point at share t of the segment is within
    // that side when t * p <= q. A negative p means the segment is entering there, which raises
    // t0; a positive one means it is leaving, which lowers t1.
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    for (const auto& [p, q] : {std::pair{-dx, s.x0 - x0}, {dx, x1 - s.x0}, {-dy, s.y0 - y0}, {dy, y1 - s.y0}}) {
        // The segment runs parallel to this side, so it is either outside for its whole length or
        // not limited by this side at all. Without this branch the next line would divide by zero.
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // With no inset, a line from (-5, 5) to (15, 5) enters a box of 0 to 10 at 5 / 20 = 0.25 and
    // leaves at 15 / 20 = 0.75, so it crosses. If it would leave before it enters, it misses.
    return t0 <= t1;
}

// Boxes that only share an edge do not overlap: one ending at 100 and another starting at 100
// pass.
bool Overlap(const Box& a, const Box& b) { return !(a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0); }

// The pointer refers into the built-in list. Two entries with the same pointer are two names of
// one mineral, which the Michel-Levy test relies on.
struct Named {
    const Mineral* mineral;
    Box box;
};

// Each built-in mineral's names among the words, as often as times says,
// in the list's order; no two of the names overlap.
std::vector<Named> NameBoxes(const std::map<std::string, std::vector<Box>>& words,
                             const std::function<std::size_t(const Mineral&)>& times)
{
    std::vector<Named> names;
    for (const Mineral& mineral : BuiltInMinerals()) {
        const auto found = words.find(mineral.name);
        // Stops at the first mineral named too often or too seldom and returns an empty list, so
        // that callers can assert on the result and not judge half of the names.
        if (found == words.end() || found->second.size() != times(mineral)) {
            ADD_FAILURE() << mineral.name << " is not named " << times(mineral) << " times";
            return {};
        }
        // A mineral named twice gives two entries, one after the other.
        for (const Box& box : found->second) names.push_back({&mineral, box});
    }
    // Each pair is looked at once, including the two names of the same mineral.
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(Overlap(names[i].box, names[j].box))
                << names[i].mineral->name << " overlaps " << names[j].mineral->name;
    return names;
}

// The range bars are the page's widest strokes.
constexpr double BarWidth = 1.2;

// Each name stands right after the end of its own bar at its largest
// value (a point's bar is a short stroke across its lane), in line with it,
// one rule for every mineral on both scales: along the top up to 0.05, the
// birefringence whose line leaves at the field's corner, down the right
// beyond it, and a range across 0.05 on both, each part on its own. No line
// runs through a name or across a bar, and no two names overlap.
TEST_F(LabChartTest, MichelLevyNamesStandBesideTheirOwnBarsAndNothingCrossesThem)
{
    // Turning is the value whose line meets the field's top right corner, where the scale turns
    // from the top edge to the right one. NameGap is the space in points between a bar's end and
    // its name.
    constexpr double Turning = 0.05, NameGap = 2.5;
    for (const char* paper : {"a4", "letter"}) {
        SCOPED_TRACE(paper);
        const double pageHeight = std::string(paper) == "a4" ? 595 : 612;
        const std::string pdf = Written(std::string("--michel-levy --compensator red --paper ") + paper, "ml.pdf");
        const auto words = Words(pdf);
        const std::vector<Segment> segments = Segments(pdf, pageHeight);
        std::vector<Segment> bars;
        for (const Segment& s : segments)
            if (s.width >= BarWidth) bars.push_back(s);
        // At least as many bars as minerals, because a range across 0.05 is drawn in two parts.
        ASSERT_GE(bars.size(), BuiltInMinerals().size());

        const std::vector<Named> names = NameBoxes(words, [&](const Mineral& m) -> std::size_t {
            // Both comparisons are strict, so a range that ends exactly at 0.05 has one name, on
            // the top.
            return m.min < Turning && m.max > Turning ? 2 : 1;
        });
        ASSERT_FALSE(names.empty());
        // The field is the page's tallest image; its edges place each bar's end.
        const std::vector<Placed> images = Images(pdf);
        // The strips with the plate are images too, but lower ones, so the height tells the field
        // apart without relying on the drawing order.
        const Placed field = *std::ranges::max_element(images, {}, &Placed::height);
        for (const Named& named : names) {
            const Box& b = named.box;
            const Mineral& mineral = *named.mineral;
            const bool across = b.x1 - b.x0 > b.y1 - b.y0;  // set across the page, or reading upwards
            // The end of its bar at its largest value on this scale, and the name's start after it.
            const double end = across ? field.left + field.width * std::min(mineral.max, Turning) / Turning
                                      : pageHeight - (field.bottom + field.height * Turning / mineral.max);
            // Along the top the scale is even, so 0.025 ends halfway across. Down the right a
            // value leaves the field at the share 0.05 / value of its height, so 0.1 ends halfway
            // up. On that side the name follows below the bar's end.
            EXPECT_NEAR(end + NameGap, across ? b.x0 : b.y0, 1.5)
                << mineral.name << (across ? " along the top" : " down the right") << " starts where its bar ends";
            // Works in both directions: a mineral that starts at or below 0.05 needs a name along
            // the top, either this one or its other one, and a mineral that starts beyond 0.05
            // must not have one there.
            EXPECT_EQ(mineral.min <= Turning, across || std::ranges::any_of(names, [&](const Named& n) {
                          return n.mineral == named.mineral && n.box.x1 - n.box.x0 > n.box.y1 - n.box.y0;
                      })) << mineral.name << " reaches below 0.05 and is named on the top scale";
            // Looks for a bar in the same lane, within 2.5 points of the name's middle line, whose
            // far end is within 4 points of the name's start. The two ends are sorted first
            // because a segment keeps its drawing order.
            const bool beside = std::ranges::any_of(bars, [&](const Segment& s) {
                const double mid = across ? (b.y0 + b.y1) / 2 : (b.x0 + b.x1) / 2;
                const double from = across ? std::min(s.x0, s.x1) : std::min(s.y0, s.y1);
                const double to = across ? std::max(s.x0, s.x1) : std::max(s.y0, s.y1);
                const double level = across ? (s.y0 + s.y1) / 2 : (s.x0 + s.x1) / 2;
                const double low = across ? b.x0 : b.y0;
                return std::abs(level - mid) < 2.5 && std::abs(low - to) < 4 && from <= to;
            });
            EXPECT_TRUE(beside) << mineral.name << " stands at the end of no bar";
            // Goes through all the segments, so the bars may not run into a name either, its own
            // included.
            for (const Segment& s : segments)
                EXPECT_FALSE(Crosses(s, b)) << "a line crosses " << mineral.name;
        }
        for (const Segment& s : segments) {
            // Bars are left out as the crossing line, because each would otherwise cross itself.
            if (s.width >= BarWidth) continue;
            // A bar is a segment, so its box has no height or no width, and shrinking it would
            // turn it inside out. The inset of -0.1 gives it a little body, so a line lying on it
            // counts.
            for (const Segment& bar : bars)
                EXPECT_FALSE(Crosses(s, {std::min(bar.x0, bar.x1), std::min(bar.y0, bar.y1), std::max(bar.x0, bar.x1),
                                         std::max(bar.y0, bar.y1)}, -0.1))
                    << "a line crosses the bar at " << bar.x0 << ", " << bar.y0;
        }
    }
}

// With --mineral-lines each mineral with some birefringence has its own
// line from the origin to where its largest value leaves the field: along
// the top up to 0.05, down the right beyond it.
TEST_F(LabChartTest, EachMineralsOwnLineRunsFromTheOriginToWhereItsNameStands)
{
    // These lines are known by their width alone, 0.35 points. If another stroke of the chart took
    // that width, the count below and the check of the plain chart would both fail.
    constexpr double Turning = 0.05, LineWidth = 0.35;
    const double pageHeight = 595;
    const std::string pdf = Written("--michel-levy --mineral-lines", "lines.pdf");
    const std::vector<Placed> images = Images(pdf);
    const Placed field = *std::ranges::max_element(images, {}, &Placed::height);
    std::vector<Segment> lines;
    for (const Segment& s : Segments(pdf, pageHeight))
        if (std::abs(s.width - LineWidth) < 1e-9) lines.push_back(s);
    std::size_t expected = 0;
    for (const Mineral& m : BuiltInMinerals()) {
        // A mineral whose largest value is 0 has no line to draw and is not expected.
        if (!(m.max > 0)) continue;
        ++expected;
        const bool top = m.max <= Turning;
        // Retardation is thickness times birefringence, so the line is straight and leaves either
        // through the top edge, at the share max / 0.05 of the width, or through the right edge,
        // at the share 0.05 / max of the height.
        const double x = top ? field.left + field.width * m.max / Turning : field.left + field.width;
        const double y = pageHeight - (top ? field.bottom + field.height : field.bottom + field.height * Turning / m.max);
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const Segment& s) {
            // The start is compared with the field's lower left corner and the end with the edge,
            // so a line drawn from the edge inwards would not be found.
            return std::abs(s.x0 - field.left) < 0.01 && std::abs(s.y0 - (pageHeight - field.bottom)) < 0.01 &&
                   std::abs(s.x1 - x) < 0.05 && std::abs(s.y1 - y) < 0.05;
        })) << m.name;
    }
    // With each expected line found above, an equal count shows that there are no others.
    EXPECT_EQ(expected, lines.size());
    EXPECT_NE(std::string::npos, Command("pdftotext -raw " + pdf + " -").out.find("Dotted: each mineral's own line."));
    for (const Segment& s : Segments(Written("--michel-levy", "plain.pdf"), pageHeight))
        EXPECT_NE(LineWidth, s.width) << "no mineral lines unless asked for";
    // Both must be refused with the option named: the first chart does not have these lines, and
    // the second leaves out the minerals they would belong to.
    for (const char* other : {"--birefringence-chart --mineral-lines", "--michel-levy --mineral-lines --minerals none"}) {
        const CommandRun run = Export(std::string(other) + " -o " + dir_.file("x.pdf"));
        EXPECT_EQ(2, run.status) << other;
        EXPECT_NE(std::string::npos, run.out.find("--mineral-lines")) << run.out;
    }
}

// --retardation 6000: the field's 1000 bands are the engine's colours every
// 6 nm, the axis reaches 6000 and the 11th order, and calcite's line crosses
// the 30 um section inside the field.
TEST_F(LabChartTest, AWiderFieldShowsHigherOrdersInTheEnginesColours)
{
    const double pageHeight = 595;
    const std::string pdf = Written("--michel-levy --retardation 6000 --mineral-lines --illuminant D50", "wide.pdf");
    const std::vector<Placed> images = Images(pdf);
    // The field is again the tallest image; its place on the page and its samples are both needed
    // below.
    const Placed field = *std::ranges::max_element(images, {}, &Placed::height);
    const std::string samples = StreamOf(pdf, field.object);
    // Three bytes for each band and nothing more, so the field is one row of samples and band r
    // starts at byte 3 * r.
    ASSERT_EQ(3u * ColorTableRows, samples.size());
    // Band r of a field 6000 nm wide in 1000 bands stands for 6 * r nm, so the last is 5994 and
    // the table has one row for each band.
    const auto table = TableBytes(Written("--table --illuminant D50 --range 0:5994:6", "wide.csv"));
    ASSERT_EQ(static_cast<std::size_t>(ColorTableRows), table.size());
    int unequal = 0;
    for (int r = 0; r < ColorTableRows; ++r)
        for (int c = 0; c < 3; ++c) unequal += static_cast<unsigned char>(samples[3 * r + c]) != table[r][c];
    EXPECT_EQ(0, unequal) << "bands that differ from the table every 6 nm";
    const std::string text = Command("pdftotext -raw " + pdf + " -").out;
    for (const char* shown : {"6000", "11th order", "0 to 6000 nm"}) EXPECT_NE(std::string::npos, text.find(shown)) << shown;
    // Calcite's line leaves the right edge above 30 um.
    const Mineral& calcite = *std::ranges::find(BuiltInMinerals(), std::string("calcite"), &Mineral::name);
    // In nanometres the retardation is 1000 * micrometres * birefringence, solved here for the
    // thickness at 6000 nm. A mineral of 0.2 would leave at exactly 30 um, so the check below
    // needs a value under that.
    const double leaves = 6000 / (1000 * calcite.max);
    EXPECT_GT(leaves, 30);
    EXPECT_TRUE(std::ranges::any_of(Segments(pdf, pageHeight), [&](const Segment& s) {
        return std::abs(s.x1 - (field.left + field.width)) < 0.05 &&
               std::abs(s.y1 - (pageHeight - (field.bottom + field.height * leaves / ChartThickness))) < 0.05;
    }));
    // One value too small for a field and one chart without this option. Both are usage errors,
    // and the message has to say which it was.
    for (const auto& [args, says] : {std::pair{"--michel-levy --retardation 100", "the retardation \"100\" is not a field's"},
                                     std::pair{"--birefringence-chart --retardation 6000", "option --retardation is for"}}) {
        const CommandRun run = Export(std::string(args) + " -o " + dir_.file("x.pdf"));
        EXPECT_EQ(2, run.status);
        EXPECT_NE(std::string::npos, run.out.find(says)) << run.out;
    }
}

// On the birefringence chart each name stands within 2 mm of the top of its
// own bar, at its largest value on the panel that shows it: the enlarged
// panel up to 0.05, the full one beyond; no two names overlap.
TEST_F(LabChartTest, BirefringenceNamesStandBesideTheirOwnBars)
{
    // TwoMm is 2 mm in points, about 5.7.
    constexpr double Enlarged = 0.05, TwoMm = 72 / 25.4 * 2;
    for (const char* paper : {"a4", "letter"}) {
        SCOPED_TRACE(paper);
        const double pageHeight = std::string(paper) == "a4" ? 595 : 612;
        const std::string pdf = Written(std::string("--birefringence-chart --paper ") + paper, "bc.pdf");
        const auto words = Words(pdf);
        const std::vector<Placed> images = Images(pdf);
        ASSERT_EQ(2u, images.size()) << "the full field and the enlarged one";
        const Placed& full = images[0];
        const Placed& enlarged = images[1];
        // Confirms that the drawing order is full panel first and enlarged panel second, to its
        // right, which the two references above take for granted.
        EXPECT_GT(enlarged.left, full.left + full.width);
        std::vector<Segment> bars;
        for (const Segment& segment : Segments(pdf, pageHeight))
            if (segment.width >= BarWidth) bars.push_back(segment);
        // Here no range is split between the panels, so each name has to stand on the page exactly
        // once.
        const std::vector<Named> names = NameBoxes(words, [](const Mineral&) -> std::size_t { return 1; });
        ASSERT_EQ(BuiltInMinerals().size(), names.size());
        for (const Named& named : names) {
            const Mineral& mineral = *named.mineral;
            // A largest value of exactly 0.05 still belongs to the enlarged panel. There 0.009
            // stands at 18 % of the height, and on the full panel 0.1 stands at half.
            const bool low = mineral.max <= Enlarged;
            const Placed& field = low ? enlarged : full;
            const double value =
                field.bottom + field.height * std::min(mineral.max, low ? Enlarged : 0.2) / (low ? Enlarged : 0.2);
            // Turned to count from the page's bottom, like the place of the panel it is compared
            // with.
            const double middle = pageHeight - (named.box.y0 + named.box.y1) / 2;
            EXPECT_NEAR(value, middle, 72 / 25.4 * 1.5) << mineral.name << " at its largest value";
            EXPECT_GT(named.box.x0, field.left + field.width) << mineral.name << " beside its own panel";
            // The nearest bar end to the name's start is its own bar's top, within 2 mm.
            const auto distance = [&](const Segment& bar) {
                // The bars stand upright. Segments count from the page's top, so the smaller y is
                // the upper end, the bar's largest value.
                const double x = (bar.x0 + bar.x1) / 2, top = std::min(bar.y0, bar.y1);
                return std::hypot(named.box.x0 - x, (named.box.y0 + named.box.y1) / 2 - top);
            };
            const auto nearest = std::ranges::min_element(bars, {}, distance);
            // An empty list of bars would give the end iterator, which must not be read in the
            // next line.
            ASSERT_NE(bars.end(), nearest);
            EXPECT_LT(distance(*nearest), TwoMm) << mineral.name << " has no bar within 2 mm";
            const double barLength = std::abs(nearest->y1 - nearest->y0);
            const double expected = (std::min(mineral.max, 0.2) - mineral.min) * field.height / (low ? Enlarged : 0.2);
            // A range on this panel is as long as its share of the height, cut off at 0.2. A
            // mineral with a single value has a length of 0 and is expected as a stroke of 2
            // points, which is what the larger of the two allows for.
            EXPECT_NEAR(std::max(expected, 2.0), barLength, 1.0) << mineral.name << "'s nearest bar is its own range";
        }
    }
}

// Writes lists of the user's own and looks for their names among the words of the page, with
// quartz as the sign that the built-in list is still there.
TEST_F(LabChartTest, TheUsersMineralsReplaceTheListAndNoneLeavesThemOff)
{
    const std::string list = dir_.file("mine.csv");
    // Covers a comment line before the column names, a comma inside a quoted source, which must
    // not start a new field, and a name with a letter outside ASCII.
    std::ofstream(list) << "# my students' minerals\nname,min,max,source\nvesuvianite,0.001,0.012,\"a, quoted source\"\n"
                           "h\u00E4matit,0.28,0.28,Latin-1 letters print as themselves\n";
    auto words = Words(Written("--michel-levy --minerals " + list, "mine.pdf"));
    EXPECT_EQ(1u, words.count("vesuvianite"));
    EXPECT_EQ(1u, words.count("h\u00E4matit"));
    EXPECT_EQ(0u, words.count("quartz"));
    words = Words(Written("--michel-levy --minerals none", "none.pdf"));
    EXPECT_EQ(0u, words.count("quartz"));
    // The label goes along with the names, so no heading stands over an empty list.
    EXPECT_EQ(0u, words.count("Minerals:"));
    // Lines ended by CR alone read as lines.
    std::ofstream(list) << "name,min,max,source\rmarble,0.17,0.17,x\rquartz,0.009,0.009,x\r";
    EXPECT_EQ(1u, Words(Written("--michel-levy --minerals " + list, "cr.pdf")).count("marble"));
}

// Gives four lists with one mistake each and expects the message to name the file, the line and
// the reason.
TEST_F(LabChartTest, AMineralsFileThatCannotBeUsedIsAUsageErrorNamingItsLine)
{
    const std::string list = dir_.file("mine.csv");
    const struct {
        std::string text, says;
    } bad[] = {
        {"name,min,max,source\nquartz,0.009,0.009,x\nmica,high,0.04,x\n", "line 3: the birefringence of mica"},
        {"quartz,0.009,0.009,x\n", "line 1: expected the header \"name,min,max,source\""},
        {"name,min,max,source\nH\xe4matit,0.28,0.28,x\n", "line 2: a mineral's name must be 1 to 40 letters"},
        {"name,min,max,source\n" + std::string(41, 'x') + ",0.01,0.01,x\n", "line 2: a mineral's name must be"},
    };
    for (const auto& b : bad) {
        std::ofstream(list) << b.text;
        const CommandRun run = Export("--michel-levy --minerals " + list + " -o " + dir_.file("bad.pdf"));
        EXPECT_EQ(2, run.status);
        EXPECT_NE(std::string::npos, run.out.find("the minerals file \"" + list + "\", " + b.says)) << run.out;
    }
    const CommandRun folder = Export("--michel-levy --minerals " + dir_.path().string() + " -o " + dir_.file("bad.pdf"));
    EXPECT_EQ(2, folder.status);
    EXPECT_NE(std::string::npos, folder.out.find("cannot read the minerals file")) << folder.out;
    // The list itself is the one file left, so neither the bad lists nor the folder led to a
    // bad.pdf.
    EXPECT_EQ(std::vector<std::string>{"mine.csv"}, dir_.entries()) << "nothing written";
}

// Names that once aborted vesk-export or made a file no reader opens: names
// an XML reader refuses.
TEST_F(LabChartTest, NamesAnXmlReaderRefusesAreAUsageErrorNotABrokenFile)
{
    const std::string list = dir_.file("hostile.csv");
    // In UTF-8 the first would stand for U+D800, the second for "/" in two bytes where one is
    // right, the third for U+FFFE, the fourth for U+110000 and the fifth for U+009B. The last
    // continues a letter that never began.
    const struct {
        const char* what;
        std::string name;
    } names[] = {
        {"a surrogate", "qu\xed\xa0\x80rtz"},         {"an overlong slash", "qu\xc0\xafrtz"},
        {"a non-character", "qu\xef\xbf\xbertz"},     {"beyond U+10FFFF", "qu\xf4\x90\x80\x80rtz"},
        {"a C1 control", "qu\xc2\x9brtz"},             {"a lone continuation byte", "qu\x80rtz"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.what);
        std::ofstream(list) << "name,min,max,source\n" << n.name << ",0.009,0.009,x\n";
        for (const char* chart : {"--michel-levy", "--birefringence-chart"}) {
            const CommandRun run = Export(std::string(chart) + " --minerals " + list + " -o " + dir_.file("x.svg"));
            EXPECT_EQ(2, run.status);
            EXPECT_NE(std::string::npos, run.out.find("line 2: a mineral's name must be")) << run.out;
        }
    }
    EXPECT_EQ(std::vector<std::string>{"hostile.csv"}, dir_.entries());
}

// Every range overlapping every other: bars in as many lanes as minerals.
TEST_F(LabChartTest, MoreMineralsThanThePageCanSetAreAUsageError)
{
    const std::string list = dir_.file("many.csv");
    // The stream closes when the function returns, so the list is complete before the export opens
    // it. Opening it again empties it, so the next count starts from a fresh file.
    const auto writeList = [&](int count, const char* range) {
        std::ofstream out(list);
        out << "name,min,max,source\n";
        for (int i = 0; i < count; ++i) out << "mineral " << i << "," << range << ",x\n";
    };
    for (int count : {250, 401}) {
        SCOPED_TRACE(count);
        // With one range for all of them each bar needs a lane of its own. This range also crosses
        // 0.05, so on the Michel-Levy chart it takes up room on both scales.
        writeList(count, "0.010,0.090");
        for (const char* chart : {"--michel-levy", "--birefringence-chart"}) {
            const CommandRun run = Export(std::string(chart) + " --minerals " + list + " -o " + dir_.file("x.pdf"));
            EXPECT_EQ(2, run.status);
            EXPECT_NE(std::string::npos, run.out.find("minerals' names and range bars need more room than the page has"))
                << run.out;
        }
    }
    EXPECT_EQ(std::vector<std::string>{"many.csv"}, dir_.entries());
    // 30 such minerals, each bar in a lane of its own with its name, still fit.
    writeList(30, "0.060,0.090");
    // This range lies wholly beyond 0.05, so the bars share the right-hand scale alone, and 30
    // lanes have to fit there.
    EXPECT_EQ(0, Export("--michel-levy --minerals " + list + " -o " + dir_.file("30.pdf")).status);
}

TEST_F(LabChartTest, AnOutputNameOfDotsNamesAFolderOrEndsWithoutAnExtension)
{
    for (const char* folder : {".", "..", "...", "charts/."}) {
        SCOPED_TRACE(folder);
        // Runs inside the temporary directory, so that "." and ".." are real folders near it and
        // nothing can land in the directory the tests were started from.
        const CommandRun run = Command("cd " + dir_.path().string() + " && " + VESK_EXPORT + " -o " + folder);
        EXPECT_EQ(2, run.status);
        const std::string says = std::string(1, '"').append(folder).append("\" names a folder, not a file");
        EXPECT_NE(std::string::npos, run.out.find(says)) << run.out;
    }
    // A file name of 25005 characters is far more than common file systems take, so the dots have
    // to be removed before the file is opened, and .tif is then added to what is left.
    const CommandRun dots =
        Command("cd " + dir_.path().string() + " && " + VESK_EXPORT + " -o strip" + std::string(25000, '.'));
    EXPECT_EQ(0, dots.status) << "trailing dots end a name without an extension";
    EXPECT_TRUE(std::filesystem::exists(dir_.file("strip.tif")));
}

// The title says what the chart shows in the window's words, and the
// footer and the PDF's subject name the strips' plate.
TEST_F(LabChartTest, TitleFooterAndSubjectNameWhatTheChartShows)
{
    // The title and the settings are separate texts: the title uses short words for the usual
    // settings, and the footer and subject name them in full. With the polars parallel the title
    // itself gives the full list.
    const struct {
        const char* args;
        const char* title;     // in the page's text
        const char* settings;  // in the footer and the subject
    } cases[] = {
        {"--illuminant D50", "illuminant D50, sRGB", "compensator none"},
        {"--as-seen --illuminant A", "illuminant CIE A, sRGB, as seen by the eye", "adaptation Bradford"},
        {"--illuminant blackbody:3200 --color-space display-p3", "light blackbody 3200 K, Display P3",
         "light blackbody 3200 K"},
        {"--compensator red", "illuminant D65, sRGB",
         "compensator red plate (551 nm) added and subtracted in the strips below the field"},
        {"--polars both", "illuminant D65, sRGB, crossed and parallel polars",
         "polars crossed, and parallel in the strip below the field"},
        {"--polars parallel",
         "light D65, observer CIE 1931 2-degree, polars parallel, compensator none, adaptation none, gamut clip, "
         "normalise max, colour space sRGB",
         "polars parallel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string pdf = Written(std::string("--michel-levy --minerals none ") + c.args, "t.pdf");
        // Line ends become spaces because a long title or footer may be broken over two lines, and
        // the texts searched for are written as one.
        const std::string text = Command("pdftotext -raw " + pdf + " - | tr '\\n' ' '").out;
        // The space after the title makes sure that it ends there. A page titled "illuminant D65,
        // sRGB, crossed and parallel polars" does not pass for "illuminant D65, sRGB".
        EXPECT_NE(std::string::npos, text.find(std::string("chart \u2014 ") + c.title + " ")) << text;
        EXPECT_NE(std::string::npos, text.find(c.settings)) << text;
        // The subject is searched for the same words as the footer, so the two have to agree.
        const std::string info = Command("pdfinfo " + pdf + " | tr '\\n' ' '").out;
        EXPECT_NE(std::string::npos, info.find(c.settings)) << info;
    }
}

TEST_F(LabChartTest, TheStripsAreTheEnginesTablesWithThePlateAddedAndSubtracted)
{
    // The engine's tables with the plate, at the scale of the field above them.
    EngineSettings field;
    field.light = IlluminantSpectrum(CieA, BuiltInCieData());
    // The scale comes from the field without a plate and is handed to both strips. Left to
    // themselves, tables with the plate would be scaled by their own largest value, and one
    // retardation could then look different in the strip and in the field.
    const double scale = TableScale(field, BuiltInCieData());
    for (const auto& [plate, nm] : {std::pair{"red", RedPlate}, std::pair{"quarter", QuarterWavePlate}}) {
        SCOPED_TRACE(plate);
        const std::string pdf = Written(std::string("--michel-levy --illuminant A --compensator ") + plate, "ml.pdf");
        const auto images = Images(pdf);
        ASSERT_EQ(3u, images.size()) << "the field and two strips";
        for (bool subtract : {false, true}) {
            EngineSettings strip = field;
            strip.scale = scale;
            strip.compensator = {nm, subtract};
            const auto expected = ComputeTable(strip, BuiltInCieData());
            // The images are drawn in the order field, plate added, plate subtracted.
            const Placed& image = images[subtract ? 2 : 1];
            const std::string samples = StreamOf(pdf, image.object);
            ASSERT_EQ(3u * ColorTableRows, samples.size());
            int unequal = 0;
            // Band r is compared as bytes, rounded by the same ColorByte the program's tables are
            // checked with, so no tolerance is needed.
            for (int r = 0; r < ColorTableRows; ++r)
                for (int c = 0; c < 3; ++c)
                    unequal += static_cast<unsigned char>(samples[3 * r + c]) != ColorByte(expected[r].value[c]);
            EXPECT_EQ(0, unequal) << (subtract ? "subtracted" : "added");
            // PDF heights grow upwards, so bottom + height is the strip's top edge, and it may not
            // rise above the field's lower edge. The 0.01 allows for the rounding of the printed
            // numbers.
            EXPECT_LT(image.bottom + image.height, images[0].bottom + 0.01) << "below the field";
        }
    }
    // Both turns of the loop wrote ml.pdf, so the file now holds the chart of the last one, the
    // quarter-wave plate.
    EXPECT_NE(std::string::npos, Command("pdftotext -raw " + dir_.file("ml.pdf") + " -").out.find("quarter-wave plate (147 nm) added"));

    // At the field's scale, a plate of 550 nm (220 rows) shows the field's colours 220 rows on.
    const std::string pdf = Written("--michel-levy --illuminant A --compensator 550", "shift.pdf");
    const auto images = Images(pdf);
    ASSERT_EQ(3u, images.size());
    const std::string colours = StreamOf(pdf, images[0].object), added = StreamOf(pdf, images[1].object);
    int far = 0;
    // 550 nm is 220 whole steps of 2.5 nm, which 551 nm would not be. Band 0 with the plate added
    // is thus band 220 of the field, and the comparison ends at band 779, the last with a partner.
    // One level is allowed for rounding.
    for (int r = 0; r + 220 < ColorTableRows; ++r)
        for (int c = 0; c < 3; ++c)
            far += std::abs(static_cast<unsigned char>(added[3 * r + c]) -
                            static_cast<unsigned char>(colours[3 * (r + 220) + c])) > 1;
    EXPECT_EQ(0, far);
}

// --polars both: the field between crossed polars and right below it a
// strip between parallel ones, at the field's scale, so that the two add up
// to the lamp's light; the other outputs show one pair of polars and refuse it.
TEST_F(LabChartTest, BothPolarsPutTheParallelColoursBelowTheCrossedField)
{
    EngineSettings field;
    field.light = IlluminantSpectrum(CieA, BuiltInCieData());
    EngineSettings parallel = field;
    // The parallel strip borrows the crossed field's scale. With a scale of its own the two would
    // no longer add up to the lamp's light.
    parallel.scale = TableScale(field, BuiltInCieData());
    parallel.analyserDegrees = ParallelPolars;
    const auto expected = ComputeTable(parallel, BuiltInCieData());
    const std::string pdf = Written("--michel-levy --illuminant A --polars both --compensator red", "both.pdf");
    const auto images = Images(pdf);
    // The drawing order is the field, the parallel strip, then the plate added and the plate
    // subtracted.
    ASSERT_EQ(4u, images.size()) << "the field, the parallel strip and two with the plate";
    const std::string samples = StreamOf(pdf, images[1].object);
    ASSERT_EQ(3u * ColorTableRows, samples.size());
    int unequal = 0;
    for (int r = 0; r < ColorTableRows; ++r)
        for (int c = 0; c < 3; ++c) unequal += static_cast<unsigned char>(samples[3 * r + c]) != ColorByte(expected[r].value[c]);
    EXPECT_EQ(0, unequal);
    // Right below the field, above the plate's strips.
    EXPECT_LT(images[1].bottom + images[1].height, images[0].bottom + 0.01);
    // The lower edge of the parallel strip lies at or above the upper edge of the first strip with
    // the plate, so it is the one next to the field.
    EXPECT_GT(images[1].bottom, images[2].bottom + images[2].height - 0.01);
    // The field itself is the crossed chart.
    const std::string crossed = Written("--michel-levy --illuminant A --compensator red", "crossed.pdf");
    // The same command with and without the second pair of polars must give the same field, sample
    // for sample.
    EXPECT_EQ(StreamOf(crossed, Images(crossed)[0].object), StreamOf(pdf, images[0].object));

    // Each has an output name that would be accepted without the option, so the refusal can come
    // from --polars both alone.
    for (const char* other : {"--polars both -o s.tif", "--table --polars both -o t.csv",
                              "--birefringence-chart --polars both -o b.pdf"}) {
        SCOPED_TRACE(other);
        const CommandRun run = Command("cd " + dir_.path().string() + " && " + VESK_EXPORT + " " + other);
        EXPECT_EQ(2, run.status);
        EXPECT_NE(std::string::npos, run.out.find("--polars both is for the Michel-L\u00E9vy chart")) << run.out;
    }
}

// Takes a few points on each panel, finds the sample that holds each one and looks its colour up
// in a table computed for the same lamp.
TEST_F(LabChartTest, TheBirefringenceChartColoursEachPointByItsRetardation)
{
    const std::string pdf = Written("--birefringence-chart --illuminant D50", "bc.pdf");
    EXPECT_EQ(0, Command("qpdf --check " + pdf).status);
    const auto images = Images(pdf);
    ASSERT_EQ(2u, images.size());
    const std::string list = Command("pdfimages -list " + pdf).out;
    // One row for each whole nanometre from 0 to 10000, both included, so the row number is the
    // retardation.
    const auto table = TableBytes(Written("--table --illuminant D50 --range 0:10000:1", "t.csv"));
    ASSERT_EQ(10001u, table.size());
    // The full field up to 0.2, and the enlarged one up to 0.05.
    const struct {
        double top;
        std::vector<std::pair<double, double>> points;  // um, dn
    } panels[] = {{0.2, {{30.0, 0.009}, {30.0, 0.023}, {10.0, 0.1}, {45.0, 0.05}, {2.0, 0.19}}},
                  {0.05, {{30.0, 0.009}, {30.0, 0.023}, {45.0, 0.04}, {5.0, 0.001}}}};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(panels[k].top);
        std::smatch size;
        // Finds the line of page 1 and image k in the list, for its width and height in samples.
        // The list counts images from 0, in the order of images above.
        ASSERT_TRUE(std::regex_search(list, size, std::regex("\n\\s*1\\s+" + std::to_string(k) +
                                                              R"(\s+image\s+(\d+)\s+(\d+)\s+icc)")))
            << list;
        const int width = std::stoi(size[1]), height = std::stoi(size[2]);
        const std::string samples = StreamOf(pdf, images[k].object);
        // Three bytes a sample and no padding, which the index 3 * (j * width + i) below depends
        // on.
        ASSERT_EQ(3u * width * height, samples.size());
        const double top = panels[k].top;
        for (const auto& [um, dn] : panels[k].points) {
            // Cutting off the fraction gives the sample whose area holds the point. Row 0 is the
            // top of the panel, so j grows as the birefringence falls: on the full panel 0.1 is
            // half of the way down.
            const int i = static_cast<int>(um / ChartThickness * width), j = static_cast<int>((top - dn) / top * height);
            // The sample's own point, at the middle of its area.
            const double nm = 1000 * (ChartThickness * (i + 0.5) / width) * (top * (height - j - 0.5) / height);
            // The chart has to use the colour of the nearest whole nanometre. The point of 30 um
            // and 0.009, for instance, is at about 270 nm, and its sample's middle lies a little
            // to one side of that.
            const auto& expected = table[static_cast<std::size_t>(std::lround(nm))];
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(expected[c],
                          static_cast<unsigned char>(samples[3 * (static_cast<std::size_t>(j) * width + i) + c]))
                    << um << " um, " << dn << ": " << nm << " nm";
        }
    }
    const auto words = Words(pdf);
    EXPECT_EQ(1u, words.count("quartz"));
    EXPECT_EQ(1u, words.count("calcite"));
    EXPECT_NE(std::string::npos, Command("pdftotext -raw " + pdf + " -").out.find("rutile (above 0.2)"));
}

// Compares the two formats in three ways: by the number of drawn elements, by the colours a
// renderer shows, and by the image and profile embedded in the SVG.
TEST_F(LabChartTest, TheSvgIsTheSameDrawingAndRendersInTheChartsColours)
{
    const std::string svg = Written("--michel-levy --compensator red --illuminant A", "ml.svg");
    const std::string pdf = Written("--michel-levy --compensator red --illuminant A", "ml.pdf");
    std::ifstream in(svg);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QXmlStreamReader xml(QString::fromStdString(text));
    std::map<std::string, int> elements;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) ++elements[xml.name().toString().toStdString()];
    // Reading also ends at the first error, so the counts mean something only when there was none.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(3, elements["image"]);
    // Each line, rectangle and text of the PDF is one element of the SVG.
    const std::string content = Content(pdf);
    // Counts the drawing operators at the ends of lines in the PDF's content. Each pattern takes
    // in the line end, so an operator in the middle of a line is not counted.
    const auto count = [&content](const char* pattern) {
        const std::regex r(pattern);
        return static_cast<int>(std::distance(std::sregex_iterator(content.begin(), content.end(), r), std::sregex_iterator()));
    };
    // Without this an empty content stream would agree with an SVG that has no lines, 0 against 0.
    EXPECT_GT(count(" l S\n"), 100);
    EXPECT_EQ(count(" l S\n"), elements["line"]);
    EXPECT_EQ(count(" re S\n"), elements["rect"]);
    EXPECT_EQ(count(" Tj ET\n"), elements["text"]);
    for (const char* words : {"Michel-L\u00E9vy interference colour chart", "quartz", "+ plate", "0.05"})
        EXPECT_NE(std::string::npos, text.find(words)) << words;

    // Rendered by librsvg, which manages no colour, each band shows the very
    // samples of the PDF's image; the PNG inside carries the profile that
    // says what they mean.
    ASSERT_EQ(0, Command("rsvg-convert -w 3368 -h 2380 -b white -o " + dir_.file("svg.png") + " " + svg).status);
    // The picture is rendered at four pixels to the point, 842 by 595 points giving 3368 by 2380
    // pixels. The factor 4 in x and y below is the same one.
    const QImage rendered(QString::fromStdString(dir_.file("svg.png")));
    ASSERT_EQ(QSize(3368, 2380), rendered.size());
    const auto field = Images(pdf)[0];
    const std::string samples = StreamOf(pdf, field.object);
    ASSERT_EQ(3u * ColorTableRows, samples.size());
    // Points clear of the lines of birefringence and of the 30 um line.
    const auto clear = [&](int row, double share) {
        // The middle of the band in nanometres, and the height in the field as a thickness.
        const double nm = RetardationStep * (row + 0.5), um = ChartThickness * share;
        // At this thickness the line of dn stands at 1000 * um * dn nm: 0.01 at 25 um is at 250
        // nm. The distance to it is turned into points by the field's width, and closer than 3
        // points could show the line's own colour.
        for (double dn : BirefringenceLines)
            if (std::abs(field.width * (1000 * um * dn - nm) / ChartRetardation) < 3) return false;
        return std::abs(um - SectionThickness) > 1;
    };
    int checked = 0;
    for (int row : {40, 212, 360, 560, 880})
        for (double share : {0.1, 0.25, 0.45, 0.7, 0.9}) {
            if (!clear(row, share)) continue;
            ++checked;
            // Aims at the middle of the band, where its neighbours have the least effect on the
            // pixel.
            const int x = static_cast<int>(4 * (field.left + field.width * (row + 0.5) / ColorTableRows));
            // The PDF counts heights from the bottom and the picture from the top, so the height
            // is taken from the page's 595 points.
            const int y = static_cast<int>(4 * (595 - (field.bottom + field.height * share)));
            const QRgb shown = rendered.pixel(x, y);
            // The sample depends on the band alone, not on the height in the field, so the same
            // three bytes serve for all the shares.
            EXPECT_NEAR(static_cast<unsigned char>(samples[3 * row]), qRed(shown), 2) << "row " << row;
            EXPECT_NEAR(static_cast<unsigned char>(samples[3 * row + 1]), qGreen(shown), 2) << "row " << row;
            EXPECT_NEAR(static_cast<unsigned char>(samples[3 * row + 2]), qBlue(shown), 2) << "row " << row;
        }
    // Of the 25 points some lie too near a line and are passed over; enough must be left for the
    // colours to have been tested.
    EXPECT_GT(checked, 10);
    const std::regex png("base64,([A-Za-z0-9+/=]+)");
    std::smatch first;
    ASSERT_TRUE(std::regex_search(text, first, png));
    const QImage embedded = QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(first[1])));
    // The first embedded image is the field, one pixel for each band and a single pixel high; its
    // place in the drawing stretches it to full height.
    EXPECT_EQ(QSize(ColorTableRows, 1), embedded.size());
    EXPECT_EQ(std::string(SrgbProfile.begin(), SrgbProfile.end()), embedded.colorSpace().iccProfile().toStdString());
}

// The two formats are written by separate runs with the same options, and the TIFF serves as the
// reference for the PNG's pixels.
TEST_F(LabChartTest, APngStripHoldsTheStripsPixelsAndItsProfile)
{
    const std::string tif = Written("--illuminant A --color-space cie-rgb", "strip.tif");
    const std::string png = Written("--illuminant A --color-space cie-rgb", "strip.png");
    QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QSize(TiffImageWidth, TiffImageHeight), image.size());
    const QByteArray icc = image.colorSpace().iccProfile();
    EXPECT_EQ(std::string(CieRgbProfile.begin(), CieRgbProfile.end()), icc.toStdString());
    TiffReadBack file(tif);
    std::vector<std::uint8_t> row(TIFFScanlineSize(file.get()));
    // Gives three bytes a pixel in the order red, green, blue, the same layout as the TIFF's rows,
    // so that whole rows can be compared as bytes.
    image = image.convertToFormat(QImage::Format_RGB888);
    int unequal = 0;
    for (int y = 0; y < TiffImageHeight; ++y) {
        ASSERT_EQ(1, TIFFReadScanline(file.get(), row.data(), y));
        // Compares as many bytes as a TIFF row has, which leaves out any padding at the end of
        // QImage's line.
        unequal += std::memcmp(row.data(), image.constScanLine(y), row.size()) != 0;
    }
    EXPECT_EQ(0, unequal) << "rows that differ from the TIFF's";
    // Compressed, and naming its settings as the TIFF's ImageDescription does.
    EXPECT_LE(std::filesystem::file_size(png), 100u * 1024);
    EXPECT_EQ("Interference colours: light CIE A, observer CIE 1931 2-degree, polars crossed, compensator none, "
              "adaptation none, gamut clip, normalise max, colour space CIE RGB",
              image.text("Description").toStdString());
}

TEST_F(LabChartTest, TheExtensionSaysTheFormatAndAMissingOneIsAdded)
{
    const struct {
        const char* args;
        const char* written;  // empty: a usage error, nothing written
        const char* says;
    } cases[] = {
        {"-o chart", "chart.tif", ""},
        {"--table -o values", "values.csv", ""},
        {"--michel-levy -o ml", "ml.pdf", ""},
        {"--birefringence-chart -o bc.SVG", "bc.SVG", ""},
        {"--michel-levy -o ml.Svg", "ml.Svg", ""},
        {"--table -o values.", "values.csv", ""},
        {"-o chart.TIFF", "chart.TIFF", ""},
        {"-o chart.pdf", "", "the strip is written as .tif, .tiff, .png, not .pdf"},
        {"--michel-levy -o chart.tif", "", "a chart is written as .pdf, .svg, not .tif"},
        {"--table -o t.txt", "", "the table is written as .csv, not .txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // Each case has a directory of its own, so its entries are exactly what this one run
        // wrote.
        TempDir dir;
        const CommandRun run = Command("cd " + dir.path().string() + " && " + VESK_EXPORT + " " + c.args);
        if (*c.written) {
            EXPECT_EQ(0, run.status) << run.out;
            EXPECT_EQ(std::vector<std::string>{c.written}, dir.entries());
            // The format the extension names, whatever its case.
            std::ifstream written(dir.path() / c.written, std::ios::binary);
            // Five bytes are enough to tell the two formats with a check below, as both "<?xml"
            // and "%PDF-" are five long.
            std::string start(5, '\0');
            written.read(start.data(), 5);
            // Lower case serves for this choice alone. The name on disk keeps the letters it was
            // given, as the entries above show for bc.SVG.
            const std::string lower = QString::fromStdString(c.written).toLower().toStdString();
            if (lower.ends_with(".svg")) {
                EXPECT_EQ("<?xml", start) << c.written;
            } else if (lower.ends_with(".pdf")) {
                EXPECT_EQ("%PDF-", start) << c.written;
            }
        } else {
            EXPECT_EQ(2, run.status);
            EXPECT_TRUE(run.out.starts_with(std::string("vesk-export: ") + c.says)) << run.out;
            // The directory was empty before the run, so nothing may be in it after a refusal, not
            // even a file begun and left.
            EXPECT_TRUE(dir.entries().empty());
        }
    }
    // A PDF chart's file names it and the settings, and carries no date.
    const std::string pdf = Written("--michel-levy --illuminant D50", "a.pdf");
    const std::string info = Command("pdfinfo " + pdf).out;
    // The fields come from the file's own information, not from the page, so a reader's list of
    // documents can show them.
    for (const char* field : {R"(Title:\s+Michel-Lévy interference colour chart\n)",
                              R"(Subject:\s+light D50, observer CIE 1931 2-degree, polars crossed)",
                              R"(Creator:\s+vesk 2.0\n)"})
        EXPECT_TRUE(std::regex_search(info, std::regex(field))) << field << " in " << info;
    EXPECT_EQ(std::string::npos, info.find("CreationDate")) << info;
    // Two runs with the same settings must give the same bytes, so neither the time nor the
    // output's name may find its way into the file.
    EXPECT_EQ(0, Command("cmp " + pdf + " " + Written("--michel-levy --illuminant D50", "b.pdf")).status);
}

}  // namespace
