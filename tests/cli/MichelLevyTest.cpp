// The Michel-Levy chart from vesk-export, read back with real PDF tools:
// qpdf checks the file and hands out its objects, poppler lists the image,
// renders the page and finds the text, Little CMS opens the profile.

#include <gtest/gtest.h>
#include <lcms2.h>
#include <sys/wait.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "colour/ColorByte.h"
#include "colour/ColorTable.h"
#include "export/ColorProfiles.h"
#include "chart/MichelLevyChart.h"
#include "support/CommandRun.h"
#include "support/TempDir.h"

namespace {

// Runs the built vesk-export on a command line and judges the PDF it leaves by what independent
// tools report. A test writes a chart, asks for the object number of the image or the content
// stream, and passes that number on to get the decoded bytes. The matrix that places the image,
// read from the content stream, gives the field's corner and size in points, and with it
// retardations and thicknesses become places on the page. Tests share no files, since gtest builds
// a new fixture, and so a new TempDir, for each.
class MichelLevyTest : public ::testing::Test {
protected:
    // Writes the chart for args into a PDF in the test's folder.
    std::string Chart(const std::string& args, const std::string& name = "chart.pdf")
    {
        const std::string path = dir_.file(name);
        const CommandRun run = Command(std::string(VESK_EXPORT) + " --michel-levy " + args + " -o " + path);
        // A fatal ASSERT needs a void function, so a failed export is only reported here; the path
        // is returned all the same and the caller goes on with it.
        EXPECT_EQ(0, run.status) << run.out;
        return path;
    }
    // The decoded data of object n.
    std::string StreamOf(const std::string& pdf, int n)
    {
        return Command("qpdf --show-object=" + std::to_string(n) + " --filtered-stream-data " + pdf).out;
    }
    // The object number of the page's content stream, as qpdf lists it.
    int ContentObject(const std::string& pdf)
    {
        std::smatch number;
        const std::string pages = Command("qpdf --show-pages " + pdf).out;
        return std::regex_search(pages, number, std::regex(R"(content:\s+(\d+) 0 R)")) ? std::stoi(number[1]) : 0;
    }
    // The object number of the page's one image, as poppler lists it.
    int ImageObject(const std::string& pdf)
    {
        std::istringstream list(Command("pdfimages -list " + pdf).out);
        std::string line;
        // Two heading lines come before the first image, so the third line read is the one wanted.
        // With fewer lines getline fails and ends the loop, and too few fields remain for the size
        // check below.
        for (int i = 0; i < 3 && std::getline(list, line);) ++i;
        std::istringstream fields(line);
        // Field 10, counted from 0, is the object number: page, num, type, width, height, color,
        // comp, bpc, enc and interp come before it. The {} is the end of the stream.
        std::vector<std::string> f{std::istream_iterator<std::string>(fields), {}};
        return f.size() > 10 ? std::stoi(f[10]) : 0;
    }

    TempDir dir_;
};

TEST_F(MichelLevyTest, OneImageOf1000By1SamplesInTheTiffsOwnIccProfile)
{
    for (const auto& [args, profile, size] :
         {std::tuple{"", SrgbProfile.data(), SrgbProfileSize},
          std::tuple{"--color-space 'CIE RGB' --illuminant 'CIE A'", CieRgbProfile.data(), CieRgbProfileSize}}) {
        SCOPED_TRACE(args);
        const std::string pdf = Chart(args);
        const CommandRun check = Command("qpdf --check " + pdf);
        EXPECT_EQ(0, check.status) << check.out;

        const std::string list = Command("pdfimages -list " + pdf).out;
        const std::regex image(R"(\n\s*1\s+0\s+image\s+1000\s+1\s+icc\s+3\s+8\s+image\s+no\s)");
        EXPECT_TRUE(std::regex_search(list, image)) << list;
        // Two heading lines and one image make three line ends; a second image would make four.
        EXPECT_EQ(3u, static_cast<std::size_t>(std::count(list.begin(), list.end(), '\n'))) << "one image";

        const std::string dictionary = Command("qpdf --show-object=" + std::to_string(ImageObject(pdf)) + " " + pdf).out;
        std::smatch icc;
        ASSERT_TRUE(std::regex_search(dictionary, icc, std::regex(R"(/ICCBased (\d+) 0 R)"))) << dictionary;
        const std::string bytes = StreamOf(pdf, std::stoi(icc[1]));
        // The sizes have to agree before memcmp, which reads size bytes from both sides.
        ASSERT_EQ(size, bytes.size());
        EXPECT_EQ(0, std::memcmp(profile, bytes.data(), size)) << "the very bytes the TIFF embeds";
        cmsHPROFILE opened = cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
        EXPECT_NE(nullptr, opened);
        if (opened) cmsCloseProfile(opened);
    }
}

// The image's samples are the table's bytes; a colour-managed renderer shows
// each band as the embedded profile says those bytes look.
TEST_F(MichelLevyTest, TheBandsHoldTheTablesBytesAndShowTheirColours)
{
    const std::string pdf = Chart("--illuminant D50");
    const ColorTable& table = ColorTables.srgb[D50 - 1];
    const std::string samples = StreamOf(pdf, ImageObject(pdf));
    ASSERT_EQ(3u * ColorTableRows, samples.size());
    int unequal = 0;
    // Where char is signed, a sample of 200 reads as -56 and would not equal its unsigned byte,
    // hence the casts. Counting the rows gives one failure instead of up to a thousand.
    for (int r = 0; r < ColorTableRows; ++r)
        unequal += static_cast<unsigned char>(samples[3 * r]) != ColorByte(table[r].red) ||
                   static_cast<unsigned char>(samples[3 * r + 1]) != ColorByte(table[r].green) ||
                   static_cast<unsigned char>(samples[3 * r + 2]) != ColorByte(table[r].blue);
    EXPECT_EQ(0, unequal) << "samples that differ from the table's bytes";

    const std::string content = StreamOf(pdf, ContentObject(pdf));
    std::smatch cm;
    // The matrix w 0 0 h x y stretches the image's unit square over the field: w and h are its
    // size, x and y its lower left corner, in points. The zeros rule out rotation and skew, on
    // which the sums below rely.
    ASSERT_TRUE(std::regex_search(content, cm, std::regex(R"(q ([\d.]+) 0 0 ([\d.]+) ([\d.]+) ([\d.]+) cm /Im1 Do)")))
        << content.substr(0, 200);
    const double width = std::stod(cm[1]), height = std::stod(cm[2]), left = std::stod(cm[3]), bottom = std::stod(cm[4]);

    cmsHPROFILE embedded = cmsOpenProfileFromMem(SrgbProfile.data(), SrgbProfileSize);
    cmsHPROFILE display = cmsCreate_sRGBProfile();
    cmsHTRANSFORM shows = cmsCreateTransform(embedded, TYPE_RGB_8, display, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    // The 1000 bands share less than the 842 points of a wide A4 page, so a band is under 0.85
    // point: less than a pixel at 72 dpi, but up to about 4.7 pixels at 400.
    constexpr int Dpi = 400;
    // Rows 0, 220, 221, 441 and 999: both ends of the table, the steps on either side of 551 nm,
    // where the second order begins, and the first step past 1102 nm, where the third does. These
    // multiples of 2.5 divide exactly, so the cast to int loses nothing.
    for (double nm : {0.0, 550.0, 552.5, 1102.5, 2497.5}) {
        for (double um : {6.0, 44.0}) {
            SCOPED_TRACE(std::to_string(nm) + " nm, " + std::to_string(um) + " um");
            const int row = static_cast<int>(nm / RetardationStep);
            // The middle of the band, but clear of the field's outline at either end.
            const double within = row == 0 ? 0.75 : row == ColorTableRows - 1 ? 0.25 : 0.5;
            const int x = static_cast<int>((left + width * (row + within) / ColorTableRows) * Dpi / 72);
            // PDF counts y upwards from the bottom and pdftoppm downwards from the top, so y is
            // taken from 595, the height in points of A4 on its side. A place 100 points up gives
            // (595 - 100) * 400 / 72 = 2750.
            const int y = static_cast<int>((595 - (bottom + height * um / ChartThickness)) * Dpi / 72);
            const std::string crop = dir_.file("crop");
            ASSERT_EQ(0, Command("pdftoppm -r " + std::to_string(Dpi) + " -x " + std::to_string(x) + " -y " +
                                 std::to_string(y) + " -W 1 -H 1 -png -singlefile " + pdf + " " + crop)
                             .status);
            const QRgb shown = QImage(QString::fromStdString(crop + ".png")).pixel(0, 0);
            const unsigned char bytes[3] = {ColorByte(table[row].red), ColorByte(table[row].green),
                                            ColorByte(table[row].blue)};
            unsigned char expected[3];
            cmsDoTransform(shows, bytes, expected, 1);
            EXPECT_NEAR(expected[0], qRed(shown), 2);
            EXPECT_NEAR(expected[1], qGreen(shown), 2);
            EXPECT_NEAR(expected[2], qBlue(shown), 2);
        }
    }
    cmsDeleteTransform(shows);
    cmsCloseProfile(display);
    cmsCloseProfile(embedded);
}

TEST_F(MichelLevyTest, TheTextNamesAxesOrdersAndEveryLineWithoutOverlaps)
{
    const std::string pdf = Chart("--illuminant 'CIE A' --paper letter");
    EXPECT_NE(std::string::npos, Command("pdfinfo " + pdf).out.find(" 792 x 612 pts"));
    const std::string text = Command("pdftotext -layout " + pdf + " -").out;
    for (const char* part : {"Michel-Lévy", "illuminant CIE A, sRGB", "Retardation (nm)", "Thickness (µm)",
                             "1st order", "2nd order", "3rd order", "4th order", "5th order", "Δn", "30 µm", "2500"})
        EXPECT_NE(std::string::npos, text.find(part)) << part;

    // Each birefringence label once, and no two of them overlapping.
    const std::string boxes = Command("pdftotext -bbox " + pdf + " -").out;
    // The delimiter re is needed because the pattern itself holds )", which would end a plain raw
    // string.
    const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    struct Box {
        double x0, y0, x1, y1;
    };
    std::map<std::string, std::vector<Box>> labels;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it)
        labels[(*it)[5]].push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    std::vector<Box> placed;
    for (double dn : BirefringenceLines) {
        char label[16];
        std::snprintf(label, sizeof label, "%g", dn);
        // The count covers the whole page, so other text equal to a label would fail it too. A
        // missing label gets an empty list from the map, and the fatal check keeps front() from
        // reading it.
        ASSERT_EQ(1u, labels[label].size()) << label;
        placed.push_back(labels[label].front());
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Box& a = placed[i];
            const Box& b = placed[j];
            // Boxes are apart if one ends before the other begins in x or in y, and touching edges
            // pass: x of 10 to 20 beside 20 to 30 is fine, while 10 to 20 beside 19 to 30 has to
            // be apart in y.
            EXPECT_TRUE(a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0)
                << BirefringenceLines[i] << " overlaps " << BirefringenceLines[j];
        }
}

// Retardation is birefringence times thickness: 0.01 x 30 um = 0.3 um = 300 nm. The line is found
// by its geometry alone, not by its label.
TEST_F(MichelLevyTest, TheLineOfBirefringence001PassesThrough300NmAt30Um)
{
    const std::string pdf = Chart("");
    const std::string content = StreamOf(pdf, ContentObject(pdf));
    std::smatch cm;
    ASSERT_TRUE(std::regex_search(content, cm, std::regex(R"(q ([\d.]+) 0 0 ([\d.]+) ([\d.]+) ([\d.]+) cm /Im1 Do)")));
    const double width = std::stod(cm[1]), height = std::stod(cm[2]), left = std::stod(cm[3]), bottom = std::stod(cm[4]);
    const double px = left + width * 300 / ChartRetardation, py = bottom + height * SectionThickness / ChartThickness;

    // The segments that start at the origin; the nearest passes within 0.1 mm.
    const std::regex segment(R"(([\d.]+) ([\d.]+) m ([\d.]+) ([\d.]+) l S)");
    // Stays this large if no segment leaves the corner, so the last check then fails.
    double nearest = 1e9;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), segment); it != std::sregex_iterator(); ++it) {
        const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]), x1 = std::stod((*it)[3]), y1 = std::stod((*it)[4]);
        // The content holds decimals of limited length, so the corner is matched to 0.01 point.
        // Other segments may start there as well; the minimum picks the one that passes closest.
        if (std::abs(x0 - left) > 0.01 || std::abs(y0 - bottom) > 0.01) continue;
        // The distance from the point to the line through both ends, drawn on without limit. For
        // (0,0) to (4,3) and the point (4,0) it is |3 * 4 - 4 * 0| / 5 = 2.4.
        const double distance = std::abs((y1 - y0) * px - (x1 - x0) * py + x1 * y0 - y1 * x0) / std::hypot(x1 - x0, y1 - y0);
        nearest = std::min(nearest, distance);
    }
    EXPECT_LT(nearest, 0.1 * 72 / 25.4);
}

// Its wrong command lines are among vesk-export's own (VeskExportTest).
TEST_F(MichelLevyTest, AllWritesTwentyTwoChartsAndAMissingFolderIsRefused)
{
    const std::string folder = dir_.file("charts");
    CommandRun run = Command(std::string(VESK_EXPORT) + " --michel-levy --paper=A4 --all " + folder);
    ASSERT_EQ(0, run.status) << run.out;
    EXPECT_EQ(22u, TempDirEntries(folder).size());
    EXPECT_EQ(0, Command("qpdf --check " + folder + "/cie-rgb-cie-a.pdf").status);
    EXPECT_EQ(0, Command("qpdf --check " + folder + "/srgb-d65.pdf").status);

    const std::string missing = dir_.file("missing/chart.pdf");
    run = Command(std::string(VESK_EXPORT) + " --michel-levy -o " + missing);
    // Status 1 is for work that failed, here the writing; a wrong command line ends with 2.
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.out.find(missing + " contains an invalid path.")) << run.out;
    auto entries = dir_.entries();
    EXPECT_EQ(std::vector<std::string>{"charts"}, entries) << "nothing left behind";
}

// A mineral whose birefringence disperses stands in a strip of its own
// below the field, its sections from 0 to the thickness across, named in
// the legend; its table's rows are those sections, named in its header.
TEST_F(MichelLevyTest, AnAnomalousMineralHasAStripBelowTheField)
{
    const std::string pdf = Chart("--dispersion example:zero-near-550 --thickness 40");
    EXPECT_EQ(0, Command("qpdf --check " + pdf).status);
    std::istringstream images(Command("pdfimages -list " + pdf).out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(images, line);) lines.push_back(line);
    EXPECT_EQ(4u, lines.size()) << "the field and the strip";
    const std::string text = Command("pdftotext -layout " + pdf + " -").out;
    for (const char* said : {"anomalous", "0\u201340 \u00B5m", "illustrative dn through 0 near 550 nm, its birefringence "
                                                                "changing"})
        EXPECT_NE(std::string::npos, text.find(said)) << said;
    const CommandRun table = Command(std::string(VESK_EXPORT) + " --table --dispersion example:zero-near-550 --thickness 40 -o -");
    EXPECT_NE(std::string::npos, table.out.find("birefringence illustrative dn through 0 near 550 nm in sections of 0 to 40 um"));
    EXPECT_NE(std::string::npos, table.out.find("\nthickness_um,X,Y,Z,r,g,b,R,G,B\n0,"));
    // With 1000 rows a section is 40 / 1000 = 0.04 um thicker than the one before, so the last
    // row, 999, stands at 39.96 and not at 40.
    EXPECT_NE(std::string::npos, table.out.find("\n39.96,"));
}

// Mineral names in Greek, Cyrillic and WinAnsi's own letters are set in
// the PDF (Helvetica where its encoding has them, else an embedded DejaVu
// Sans), and read back as written; a letter no font holds is refused with
// its line, while an SVG, set in the viewer's fonts, takes it.
TEST_F(MichelLevyTest, MineralNamesInAnyScriptAreSetOrRefusedByTheirLine)
{
    const std::vector<std::string> names = {"кварц", "αλβίτης", "œuvre‰€", "Quarz (Тест) ‘x’"};
    const std::string minerals = dir_.file("minerals.csv");
    {
        // The block closes the file, so its lines are written out before the program reads them.
        std::ofstream out(minerals);
        out << "name,min,max,source\n";
        for (std::size_t i = 0; i < names.size(); ++i) out << names[i] << "," << 0.01 * (i + 1) << ",0.05,x\n";
    }
    const std::string pdf = Chart("--minerals " + minerals);
    EXPECT_EQ(0, Command("qpdf --check " + pdf).status);
    const std::string text = Command("pdftotext " + pdf + " -").out;
    for (const std::string& name : names) EXPECT_NE(std::string::npos, text.find(name)) << name;
    const std::string fonts = Command("pdffonts " + pdf).out;
    // An embedded subset's name has a tag and a plus sign in front, so the + shows that the font
    // is embedded and not just named.
    EXPECT_NE(std::string::npos, fonts.find("+DejaVuSans")) << fonts;
    EXPECT_EQ(std::string::npos, Command("pdffonts " + Chart("", "plain.pdf")).out.find("DejaVu"))
        << "a chart in Helvetica's letters alone embeds no font";

    std::ofstream(minerals, std::ios::app) << "\n石英,0.009,0.009,x\n";
    const CommandRun refused =
        Command(std::string(VESK_EXPORT) + " --michel-levy --minerals " + minerals + " -o " + dir_.file("cjk.pdf"));
    EXPECT_EQ(2, refused.status);
    EXPECT_EQ("vesk-export: the minerals file \"" + minerals + "\", line 7: no font of the PDF has the letter U+77F3 of "
              "\"石英\"; an SVG chart shows it in the viewer's fonts\nTry 'vesk-export --help'.\n",
              refused.out);
    const std::vector<unsigned char> svg = ReadFileBytes(Chart("--minerals " + minerals, "cjk.svg"));
    EXPECT_NE(std::string::npos, std::string(svg.begin(), svg.end()).find("石英"));
}

}  // namespace
