// vesk-export with the optics engine's options: the table as CSV, the strip
// and the Michel-Levy chart that name their settings, read back with
// libtiff, Little CMS, qpdf and poppler; and the usage errors.

#include <gtest/gtest.h>
#include <lcms2.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "cie/BuiltInCieData.h"
#include "colour/ColorByte.h"
#include "colour/ColorTable.h"
#include "export/ColorProfiles.h"
#include "export/D65Profiles.h"
#include "optics/Engine.h"
#include "optics/Light.h"
#include "optics/OutputSpace.h"
#include "res/Version.h"
#include "support/ExportFixture.h"
#include "support/TiffReadBack.h"

namespace {

// Splits at "\n" and drops the line end, so "a\nb\n" gives two lines. A path that cannot be opened
// gives an empty vector and no failure here, so check the size before indexing a line.
std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

using EngineExportTest = ExportFixture;

// Runs the export with the settings of a table built into the program and parses each row back, so
// that the computed table and the stored one are held to the same bytes.
TEST_F(EngineExportTest, TheTableNamesItsSettingsAndHoldsTheClassicChart)
{
    const auto lines = Lines(Written("--table --illuminant 'CIE A' --color-space cie-rgb", "a.csv"));
    // Two lines stand before the rows, the settings and the column names. Row r is therefore
    // lines[2 + r], here and in the tests below.
    ASSERT_EQ(2u + ColorTableRows, lines.size());
    EXPECT_EQ("# vesk-export --table: light CIE A, observer CIE 1931 2-degree, polars crossed, compensator none, "
              "adaptation none, gamut clip, normalise max, colour space CIE RGB, range 0:2497.5:2.5 nm",
              lines[0]);
    EXPECT_EQ("retardation_nm,X,Y,Z,r,g,b,R,G,B", lines[1]);
    const ColorTable& table = ColorTables.cieRgb[CieA - 1];
    int differing = 0;
    for (int r = 0; r < ColorTableRows; ++r) {
        double nm, x, y, z, red, green, blue;
        int R, G, B;
        // The count must be 10: a row with a field missing, or one that is no number, stops the
        // conversion early and would leave the later variables unset.
        ASSERT_EQ(10, std::sscanf(lines[2 + r].c_str(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%d,%d,%d", &nm, &x, &y, &z,
                                  &red, &green, &blue, &R, &G, &B))
            << lines[2 + r];
        // The retardation can be compared exactly because multiples of 2.5 are exact in binary,
        // row 3 being 7.5. The bytes must be equal too; the red value is printed in decimal, so it
        // may be off by 5e-7, half a unit of the sixth decimal.
        differing += nm != 2.5 * r || R != ColorByte(table[r].red) || G != ColorByte(table[r].green) ||
                     B != ColorByte(table[r].blue) || std::abs(red - table[r].red) > 5e-7;
    }
    EXPECT_EQ(0, differing);
}

// Compares the two lamps by their printed tables, in two output spaces, so that the equality
// covers the X, Y, Z and linear columns as well as the final bytes.
TEST_F(EngineExportTest, TheBlackbodyAt2856KelvinIsIlluminantA)
{
    for (const char* space : {"srgb", "cie-rgb"}) {
        auto blackbody = Lines(Written(std::string("--table --color-space ") + space + " --illuminant blackbody:2856", "bb.csv"));
        auto a = Lines(Written(std::string("--table --color-space ") + space + " --illuminant A", "a.csv"));
        ASSERT_EQ(a.size(), blackbody.size());
        EXPECT_NE(std::string::npos, blackbody[0].find("light blackbody 2856 K"));
        // The settings line names the light and so differs between the two files. Once it is gone,
        // the column names and rows must match as text, to the last digit printed.
        blackbody.erase(blackbody.begin());
        a.erase(a.begin());
        EXPECT_EQ(a, blackbody) << space;
    }
}

TEST_F(EngineExportTest, TheRangeAndAnotherObserverShapeTheTable)
{
    const auto lines = Lines(Written("--table --range 100:200:25 --observer 10 --compensator red --subtract", "r.csv"));
    // A range holds both its ends: 100:200:25 gives 100, 125, 150, 175 and 200, five rows after
    // the two leading lines.
    ASSERT_EQ(7u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("observer CIE 1964 10-degree"));
    EXPECT_NE(std::string::npos, lines[0].find("compensator 551 nm subtracted"));
    EXPECT_NE(std::string::npos, lines[0].find("range 100:200:25 nm"));
    // Three digits and the comma are compared, so row 1 must start "125,"; a retardation printed
    // as "125.0" would fail.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(std::to_string(100 + 25 * r) + ",", lines[2 + r].substr(0, 4)) << r;
}

// A row's colour is the same whichever rows were asked for: the table's
// largest value is taken over the chart's standard range.
TEST_F(EngineExportTest, ARowIsTheSameWhateverRangeHoldsIt)
{
    // The ranges lie on the 2.5 nm steps of the full table, so that each row asked for has a
    // partner there: 0:10:10 gives 0 and 10, which are rows 0 and 4 of the full one.
    const struct {
        const char* settings;
        const char* range;
    } cases[] = {
        {"", "0:10:10"},
        {"--color-space cie-rgb --illuminant A", "1000:1200:100"},
        {"--polars 80 --observer 10", "2400:2497.5:2.5"},
        {"--compensator red --gamut hue", "0:7.5:2.5"},
        {"--color-space display-p3 --illuminant d50", "500:600:50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " " + c.range);
        std::map<std::string, std::string> full;
        const auto all = Lines(Written(std::string("--table ") + c.settings, "full.csv"));
        // The key is the retardation as printed, the text before the first comma. A lookup thus
        // also needs both runs to print the same number the same way.
        for (std::size_t i = 2; i < all.size(); ++i) full[all[i].substr(0, all[i].find(','))] = all[i];
        const auto some = Lines(Written(std::string("--table ") + c.settings + " --range " + c.range, "some.csv"));
        ASSERT_GT(some.size(), 2u);
        for (std::size_t i = 2; i < some.size(); ++i) {
            const std::string nm = some[i].substr(0, some[i].find(','));
            // This has to come before full[nm], because operator[] on a map adds an empty string
            // for a missing key and the failure would then not say that the row was absent.
            ASSERT_TRUE(full.count(nm)) << nm;
            EXPECT_EQ(full[nm], some[i]);
        }
    }
    // Retardations of nothing show the chart's first row, black.
    const auto none = Lines(Written("--table --range 0:1e-300:1e-300", "none.csv"));
    // 1e-300 is still an ordinary double, as these go down to about 2.2e-308. The size is checked
    // first because a table without rows would pass the loop below.
    ASSERT_GT(none.size(), 2u);
    for (std::size_t i = 2; i < none.size(); ++i) EXPECT_TRUE(none[i].ends_with(",0,0,0")) << none[i];
}

// Writes one strip for each group of options and reads its tags with libtiff: the description must
// name the setting, and the embedded profile must be the one for that space, byte for byte.
TEST_F(EngineExportTest, AStripFromEngineOptionsNamesThemAndEmbedsTheSpacesProfile)
{
    struct Case {
        const char* args;
        const char* names;
        std::string profile;
    };
    // The profile follows the adaptation and not the gamut rule: --as-seen brings Bradford and
    // gets the adapted CIE RGB profile, while --gamut hue without adaptation keeps the plain one.
    // The first row also shows that --as-seen is not needed for a described strip.
    const Case cases[] = {
        {"--polars parallel", "polars parallel", {SrgbProfile.begin(), SrgbProfile.end()}},
        {"--as-seen --color-space cie-rgb --illuminant A", "adaptation Bradford, gamut hue, normalise white",
         CieRgbAdaptedProfile(Adaptation::Bradford)},
        {"--gamut hue --color-space cie-rgb --illuminant A", "adaptation none, gamut hue",
         {CieRgbProfile.begin(), CieRgbProfile.end()}},
        {"--color-space 'Display P3' --illuminant daylight:5000", "light daylight 5000 K", DisplayP3Profile()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        TiffReadBack file(Written(c.args, "strip.tif"));
        TIFF* tif = file.get();
        ASSERT_NE(nullptr, tif);
        // libtiff keeps ownership of the strings and the profile it hands out here. They are valid
        // while the file is open, so they are neither freed nor used after this turn of the loop.
        char* description = nullptr;
        ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_IMAGEDESCRIPTION, &description));
        EXPECT_NE(nullptr, std::strstr(description, c.names)) << description;
        char* software = nullptr;
        ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_SOFTWARE, &software));
        EXPECT_EQ("vesk " + std::string(Version.productVersionText), software) << "the version that made it";
        // TIFFGetField takes variable arguments, so the compiler cannot check these types. The
        // size tags and the profile's byte count are written as 32-bit values, and a narrower
        // variable would be overrun.
        std::uint32_t width = 0, length = 0, count = 0;
        void* icc = nullptr;
        EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width));
        EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &length));
        EXPECT_EQ(600u, width);
        EXPECT_EQ(1100u, length);
        ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_ICCPROFILE, &count, &icc));
        // The length is passed because a profile holds zero bytes; a string made from the pointer
        // alone would end at the first of them.
        EXPECT_EQ(c.profile, std::string(static_cast<const char*>(icc), count));
        std::vector<std::uint8_t> row(TIFFScanlineSize(tif));
        // Row 1099 is the last of the 1100, so reading it shows that the pixel data reaches the
        // end of the image.
        ASSERT_EQ(1, TIFFReadScanline(tif, row.data(), 1099));
        for (const auto& complaint : TiffReadBack::Complaints()) ADD_FAILURE() << complaint;
    }
}

// The decoded rows are compared and not the files, since the description of the blackbody strip
// may make the files differ while the picture is the same.
TEST_F(EngineExportTest, AStripOfTheClassicTableHasTheClassicPixels)
{
    // The blackbody at 2856 K is CIE A, but named so it makes a described strip.
    auto pixels = [](const std::string& path) {
        TiffReadBack file(path);
        std::vector<std::uint8_t> all;
        // TIFFScanlineSize gives the bytes of one decoded row, so the buffer fits whatever the
        // pixel format is.
        std::vector<std::uint8_t> row(TIFFScanlineSize(file.get()));
        for (std::uint32_t y = 0; y < 1100; ++y) {
            EXPECT_EQ(1, TIFFReadScanline(file.get(), row.data(), y));
            all.insert(all.end(), row.begin(), row.end());
        }
        return all;
    };
    EXPECT_EQ(pixels(Written("--illuminant A", "a.tif")), pixels(Written("--illuminant blackbody:2856", "bb.tif")));
}

// A colour-managed viewer shows an engine chart in CIE RGB, through the
// profile it embeds, as the engine's sRGB chart of the same settings:
// within one level wherever both spaces hold the colour, for each lamp,
// adapted or not. (Not adapted, the classic sRGB chart comes from the CIE
// RGB chart's bytes.)
TEST_F(EngineExportTest, ACieRgbChartSeenThroughItsProfileIsTheSrgbChart)
{
    // Little CMS copies the block it opens for reading, which is why the calls below may pass a
    // string that is gone at the end of the statement.
    const auto open = [](const std::string& bytes) {
        return cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
    };
    // Counts the rows really compared, as the loop below passes over colours near the edge of
    // either space.
    int compared = 0;
    for (const Spectrum& light : {IlluminantSpectrum(D65, BuiltInCieData()), IlluminantSpectrum(CieA, BuiltInCieData()),
                                  BlackbodySpectrum(3200)})
        for (Adaptation kind : {Adaptation::None, Adaptation::Bradford}) {
            SCOPED_TRACE(testing::Message() << "adaptation " << static_cast<int>(kind) << ", lamp " << light[40]);
            EngineSettings s;
            s.light = light;
            s.adaptation = kind;
            s.space = OutputSpace::CieRgb;
            const std::vector<ComputedRow> cie = ComputeTable(s, BuiltInCieData());
            s.space = OutputSpace::Srgb;
            const std::vector<ComputedRow> srgb = ComputeTable(s, BuiltInCieData());
            const bool classic = kind == Adaptation::None;
            // The profiles change with the adaptation: without it both charts go through the
            // classic profiles, with it through the adapted CIE RGB profile and the sRGB profile
            // with its own curve. Mixing the pairs would compare unlike whites or curves.
            cmsHPROFILE from = open(classic ? std::string(CieRgbProfile.begin(), CieRgbProfile.end())
                                            : CieRgbAdaptedProfile(kind));
            cmsHPROFILE to = open(classic ? std::string(SrgbProfile.begin(), SrgbProfile.end()) : SrgbCurveProfile());
            // Without optimisation Little CMS works through the profiles' own steps for each
            // colour and does not replace them by a precomputed approximation, whose error would
            // count against the one level allowed.
            cmsHTRANSFORM t = cmsCreateTransform(from, TYPE_RGB_DBL, to, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                                 cmsFLAGS_NOOPTIMIZE);
            ASSERT_NE(nullptr, t);
            // A component within 0.002 of 0 or 1 may have been clipped to fit its space. Such a
            // colour is not the same in both charts, so both of its linear values must pass this
            // test before it is compared.
            const auto inside = [](const Vector3& v) {
                return std::ranges::all_of(v, [](double c) { return c > 0.002 && c < 0.998; });
            };
            for (std::size_t r = 0; r < cie.size(); ++r) {
                if (!inside(cie[r].linear) || !inside(srgb[r].linear)) continue;
                double in[3], out[3];
                // The classic profile gets what a file would hold, the value rounded to a byte and
                // divided by 255. The adapted one gets the linear value, unrounded.
                for (int c = 0; c < 3; ++c) in[c] = classic ? ColorByte(cie[r].value[c]) / 255.0 : cie[r].linear[c];
                cmsDoTransform(t, in, out, 1);
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(srgb[r].value[c] * 255, out[c] * 255, 1.0) << cie[r].retardation << " nm";
                ++compared;
            }
            cmsDeleteTransform(t);
            cmsCloseProfile(from);
            cmsCloseProfile(to);
        }
    // The six charts, three lamps by two adaptations, must leave enough rows after the edge
    // colours are passed over. Without this floor a fault that emptied the loop would go
    // unnoticed.
    EXPECT_GT(compared, 1500);
}

// Checks the profile against a second calculation: Little CMS turns five colours to Lab, and the
// loop does the same by hand from the colorants and the sRGB curve.
TEST_F(EngineExportTest, LittleCmsReadsTheDisplayP3ProfileAsPublished)
{
    const std::string bytes = DisplayP3Profile();
    cmsHPROFILE p3 = cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
    ASSERT_NE(nullptr, p3);
    EXPECT_EQ(cmsSigDisplayClass, cmsGetDeviceClass(p3));
    EXPECT_EQ(cmsSigRgbData, cmsGetColorSpace(p3));
    // The hand calculation below is one curve per channel followed by a matrix, so the profile has
    // to be of that kind and not a lookup table.
    EXPECT_TRUE(cmsIsMatrixShaper(p3));
    // A null white point means D50, the white of the profile connection space and the one given to
    // cmsXYZ2Lab below.
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t = cmsCreateTransform(p3, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    ASSERT_NE(nullptr, t);
    struct Case {
        double rgb[3];
        const char* what;
    };
    // White is white; the primaries and a mid grey land where the colorants
    // and the sRGB transfer function put them.
    const Colorants c = DisplayP3Colorants();
    for (const Case& k : {Case{{1, 1, 1}, "white"}, Case{{1, 0, 0}, "red"}, Case{{0, 1, 0}, "green"},
                          Case{{0, 0, 1}, "blue"}, Case{{0.5, 0.5, 0.5}, "grey"}}) {
        cmsCIELab got;
        cmsDoTransform(t, k.rgb, &got, 1);
        cmsCIEXYZ xyz{0, 0, 0};
        const XyzNumber* colorants[] = {&c.red, &c.green, &c.blue};
        for (int i = 0; i < 3; ++i) {
            // This is the decoding side of the sRGB curve: 0 stays 0, 1 stays 1, and the grey of
            // 0.5 becomes (0.555 / 1.055) to the power 2.4, about 0.214.
            const double linear = k.rgb[i] <= 0.04045 ? k.rgb[i] / 12.92 : std::pow((k.rgb[i] + 0.055) / 1.055, 2.4);
            // The colorants are whole numbers of 1/65536, the fixed-point form a profile stores. A
            // colour's XYZ is the sum of the three, each weighted by its linear component.
            xyz.X += linear * colorants[i]->x / 65536.0;
            xyz.Y += linear * colorants[i]->y / 65536.0;
            xyz.Z += linear * colorants[i]->z / 65536.0;
        }
        cmsCIELab expected;
        cmsXYZ2Lab(cmsD50_XYZ(), &expected, &xyz);
        EXPECT_NEAR(expected.L, got.L, 0.05) << k.what;
        EXPECT_NEAR(expected.a, got.a, 0.05) << k.what;
        EXPECT_NEAR(expected.b, got.b, 0.05) << k.what;
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(p3);
}

TEST_F(EngineExportTest, TheMichelLevyChartNamesItsSettingsInItsTitle)
{
    const std::string pdf = Written("--michel-levy --illuminant blackbody:3200 --polars 80", "ml.pdf");
    const CommandRun check = Command("qpdf --check " + pdf);
    // qpdf --check ends with 0 when it finds neither errors nor warnings, so a file it had to
    // repair fails here as well.
    EXPECT_EQ(0, check.status) << check.out;
    const std::string text = Command("pdftotext -raw " + pdf + " -").out;
    for (const char* named : {"light blackbody 3200 K", "polars analyser at 80 degrees", "colour space sRGB"})
        EXPECT_NE(std::string::npos, text.find(named)) << named << " in:\n" << text;
}

// On the command line a wrong option exits with 2 and says why in one line,
// then where help is; the reading itself is tested in-process (tests/cli).
TEST_F(EngineExportTest, WrongEngineOptionsAreUsageErrorsThatSayWhy)
{
    // The output goes to the fixture's directory, so that a file written in spite of the error
    // shows up in its entries at the end.
    const std::string tif = dir_.file("x.tif");
    for (const auto& [args, says] : {std::pair{"--illuminant blackbody:200", "the temperature 200 K is out of range"},
                                     std::pair{"--subtract", "--subtract needs --compensator"},
                                     std::pair{"--dispersion example:foo", "unknown example \"example:foo\""}}) {
        SCOPED_TRACE(args);
        const CommandRun run = Export(std::string(args) + " -o " + tif);
        EXPECT_EQ(2, run.status);
        EXPECT_TRUE(run.out.starts_with(std::string("vesk-export: ") + says)) << run.out;
        EXPECT_TRUE(run.out.ends_with("\nTry 'vesk-export --help'.\n")) << run.out;
        // Two line ends in all, one after the reason and one after the hint, mean that the reason
        // itself takes a single line.
        EXPECT_EQ(2, std::count(run.out.begin(), run.out.end(), '\n')) << run.out;
    }
    EXPECT_EQ(std::vector<std::string>{}, dir_.entries());
}

TEST_F(EngineExportTest, EdgesOfTheInputStayExactAndSound)
{
    // The retardations as given, not rounded to six digits; each row named
    // by the shortest decimal, and exactly 100000 steps taken.
    auto lines = Lines(Written("--table --range 10000:10001:0.25", "r.csv"));
    // Five rows, 10000 to 10001 by quarters, and the two leading lines. Six significant digits
    // would turn 10000.25 into 10000.2.
    ASSERT_EQ(7u, lines.size());
    EXPECT_EQ("10000.25,", lines[3].substr(0, 9));
    lines = Lines(Written("--table --range 0:0.3:0.1", "r.csv"));
    // In binary 0.3 / 0.1 comes out just under 3, so cutting it off would lose the last row, and 3
    // * 0.1 comes out just over 0.3. Four rows and the text "0.3" rule out both.
    ASSERT_EQ(6u, lines.size());
    EXPECT_EQ("0.3,", lines[5].substr(0, 4));
    lines = Lines(Written("--table --range 0:0.1:0.000001", "r.csv"));
    // 100000 steps make 100001 rows, and the two leading lines bring the count to 100003.
    ASSERT_EQ(100003u, lines.size());
    EXPECT_EQ("0.1,", lines.back().substr(0, 4));
    EXPECT_EQ("3e-06,", lines[5].substr(0, 6));
    // The lamp's own white is white, 255 in every channel, in each space.
    for (const char* space : {"srgb", "display-p3", "cie-rgb"}) {
        lines = Lines(Written(std::string("--table --as-seen --polars parallel --range 0:1:1 --illuminant A --color-space ") +
                                  space,
                              "w.csv"));
        // Parallel polars at a retardation of 0 pass all of the lamp's light, so the first row,
        // lines[2], is the lamp's own white.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_TRUE(lines[2].ends_with(",255,255,255")) << space << ": " << lines[2];
    }
    // An angle of many turns is the angle it comes to.
    auto turns = Lines(Written("--table --polars 1e20 --range 400:600:50", "t.csv"));
    // 1e20 is exact in a double and leaves 280 when divided by 360, so the two runs ask for the
    // same angle. Their settings lines are dropped before the comparison.
    auto angle = Lines(Written("--table --polars 280 --range 400:600:50", "a.csv"));
    turns.erase(turns.begin());
    angle.erase(angle.begin());
    EXPECT_EQ(angle, turns);
    // A spectrum saved with a byte order mark reads as one without.
    const std::string lamp = dir_.file("lamp.csv");
    // The literal is split after the mark because the digits of 380 would otherwise be read as
    // part of the last hex escape. The temporary stream closes at the end of the statement, so the
    // file is complete before the export reads it.
    std::ofstream(lamp) << "\xEF\xBB\xBF" << "380,1\n780,2\n";
    EXPECT_EQ(0, Export("--table --spectrum " + lamp + " -o " + dir_.file("s.csv")).status);
}

TEST_F(EngineExportTest, InputThatCannotBeUsedIsAUsageErrorAndWritesNothing)
{
    const std::string folder = dir_.file("folder");
    std::filesystem::create_directory(folder);
    const std::string out = dir_.file("out.csv");
    // /dev/zero has no end, so it must be refused by its kind before any reading. The other cases
    // are a folder given as a spectrum, a device given as the folder for --all, and an output name
    // ending in a slash.
    const struct {
        std::string args, says;
    } cases[] = {
        {"--table --spectrum " + folder + " -o " + out,
         "cannot read the spectrum file \"" + folder + "\": it is a folder, not a file"},
        {"--table --spectrum /dev/zero -o " + out, "cannot read the spectrum file \"/dev/zero\": it is not a regular file"},
        {"--all /dev/null", "\"/dev/null\" is not a folder: --all writes its charts into one"},
        {"--table -o " + folder + "/", "\"" + folder + "/\" names a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CommandRun run = Export(c.args);
        EXPECT_EQ(2, run.status);
        EXPECT_TRUE(run.out.starts_with("vesk-export: " + c.says)) << run.out;
    }
    // The folder made above is still the one entry, so no refused run left an out.csv behind.
    EXPECT_EQ(std::vector<std::string>{"folder"}, dir_.entries());
}

// Every input file reads numbers and names by one rule: spaces and tabs
// around a field, a sign "+" and lines of blanks are as good as none.
TEST_F(EngineExportTest, OneRuleForNumbersAndNamesInEveryInputFile)
{
    const std::string plain = dir_.file("plain.csv"), loose = dir_.file("loose.csv");
    std::ofstream(plain) << "380,1\n780,2\n";
    // Holds the same two points as the plain file, (380, 1) and (780, 2), among blank lines, tabs
    // and plus signs.
    std::ofstream(loose) << " \t\n 380 ,\t+1\n   \n+780, 2 \n";
    // Drops the settings line, which names the file read. Both calls write t.csv, so the lines are
    // taken out of it before the next run replaces it.
    auto tableOf = [&](const std::string& lamp) {
        auto lines = Lines(Written("--table --range 0:100:50 --spectrum " + lamp, "t.csv"));
        lines.erase(lines.begin());
        return lines;
    };
    EXPECT_EQ(tableOf(plain), tableOf(loose));
    // The name ends in an underscore because signed is a C++ keyword.
    const std::string minerals = dir_.file("m.csv"), signed_ = dir_.file("s.csv");
    std::ofstream(minerals) << "name,min,max,source\nquartz,0.009,0.009,Deer\n";
    std::ofstream(signed_) << "name,min,max,source\n \t \nquartz,\t+0.009 , 0.009,Deer\n";
    EXPECT_EQ(ReadFileBytes(Written("--michel-levy --minerals " + minerals, "a.svg")),
              ReadFileBytes(Written("--michel-levy --minerals " + signed_, "b.svg")));
    // Whole files are compared, settings line included, so a plate of 0 nm must also be named as
    // none.
    EXPECT_EQ(ReadFileBytes(Written("--table", "none.csv")), ReadFileBytes(Written("--table --compensator 0", "zero.csv")))
        << "a compensator of 0 nm is none";
    // The quotes carry the trailing space through the shell. Equal bytes mean that the strip names
    // the lamp the same way, however it was typed.
    EXPECT_EQ(ReadFileBytes(Written("--illuminant cie:F1", "f.tif")),
              ReadFileBytes(Written("--illuminant 'cie:f1 '", "g.tif")));
}

bool HasControlBytes(const std::string& text)
{
    // Without the cast a byte of 0x80 or more could be negative where char is signed, and each
    // letter outside ASCII would count as a control byte.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The text chunks of a PNG file, keyword and text.
std::vector<std::string> PngTexts(const std::vector<unsigned char>& png)
{
    std::vector<std::string> texts;
    // Starts after the 8 bytes of the signature. A chunk is 4 bytes of length, 4 of type, the data
    // and 4 of checksum, so 12 bytes must remain for the length and type to be read.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        // The length is stored with its highest byte first and counts the data alone.
        const std::size_t length = std::size_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "tEXt")
            texts.emplace_back(png.begin() + at + 8, png.begin() + at + 8 + length);
        // The header chunk has 13 bytes of data, so the chunk after it starts at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return texts;
}

// A file's name may hold any byte: each output names it escaped, and no
// new line or escape of it reaches a file.
TEST_F(EngineExportTest, ASpectrumsNameIsEscapedInEveryOutput)
{
    // The first name holds a real line end and a real escape byte; the second spells them with
    // backslashes, as the outputs should. Both go through dir_.file so that they share the same
    // folder.
    const std::string lamp = dir_.file("a\nb,c\x1b[2J.csv"), shown = dir_.file("a\\nb,c\\x1b[2J.csv");
    std::ofstream(lamp) << "380,1\n780,2\n";
    // Single quotes take the line end and the escape byte through the shell unchanged.
    const std::string light = "--spectrum '" + lamp + "'";
    const auto lines = Lines(Written("--table --range 0:10:5 " + light, "t.csv"));
    // Three rows, 0, 5 and 10, after the two leading lines: a line end copied raw into the
    // settings would make it six.
    ASSERT_EQ(5u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("light spectrum " + shown + ", ")) << lines[0];
    EXPECT_TRUE(lines[2].starts_with("0,")) << lines[2];
    TiffReadBack tiff(Written(light, "s.tif"));
    char* description = nullptr;
    ASSERT_TRUE(TIFFGetField(tiff.get(), TIFFTAG_IMAGEDESCRIPTION, &description));
    EXPECT_NE(nullptr, std::strstr(description, shown.c_str())) << description;
    EXPECT_FALSE(HasControlBytes(description));
    const std::vector<std::string> texts = PngTexts(ReadFileBytes(Written(light, "s.png")));
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        // A text chunk is a keyword, a zero byte and the text. The zero byte would itself count as
        // a control byte, so the check starts after it.
        EXPECT_FALSE(HasControlBytes(text.substr(text.find('\0') + 1))) << text;
        EXPECT_NE(std::string::npos, text.find(shown)) << text;
    }
}

}  // namespace
