// vesk-export's command line read in-process, as a table of words and the
// usage error each gives: the words go through the reading, the checks of
// options against each other and the job's own reading, as the program
// runs them.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandOptions.h"
#include "cli/ExportJob.h"
#include "support/TempDir.h"

namespace {

// The usage error of a command line of words split at spaces, or "" for none.
std::string UsageError(const std::string& line)
{
    // Splitting at white space knows no quotes, so the words, paths among them, must hold no
    // spaces. The program's name is left out of the list.
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    const ReadCommand read = ReadCommandLine(words);
    if (!read.error.empty()) return read.error;
    // The first error ends the reading, so a command line with several mistakes tells the one
    // found in the earliest step.
    if (std::string error = CheckCombination(read.given); !error.empty()) return error;
    Job job;
    // The filled job is dropped and its error alone returned, so nothing is run or written here.
    return ReadJob(read.given, job);
}

TEST(ReadJobTest, WrongEngineOptionsAreUsageErrorsThatSayWhy)
{
    TempDir dir_;
    const std::string spectrum = dir_.file("lamp.csv");
    std::ofstream(spectrum) << "nm,power\n380,1\n500,bright\n780,1\n";
    const std::string tif = dir_.file("x.tif"), folder = dir_.file("all"), falling = dir_.file("falling.csv");
    std::ofstream(falling) << "nm,dn\n500,0.01\n450,0.02\n";
    const std::string half = dir_.file("half.csv");
    // The largest birefringence, of either sign, is 0.5. Retardation is that times the thickness,
    // so 20000 nm, or 20 um, is reached at 20 / 0.5 = 40 um, the limit that the case of 50 um is
    // told.
    std::ofstream(half) << "380,0.5\n780,-0.5\n";
    // The range cases differ in kind: 10:5:1 runs backwards, 1e17:1e17:1 has START equal to STOP,
    // and 0:1:0.000001 would make a million rows. In the case with a compensator both values pass
    // alone, but 15000 + 9000 = 24000 nm is beyond 20000.
    const struct {
        std::string args, says;
    } cases[] = {
        {"--illuminant blackbody:200 -o " + tif, "the temperature 200 K is out of range: a blackbody takes 1000 to 25000 K"},
        {"--illuminant daylight:warm -o " + tif, "the temperature \"warm\" is not a number of kelvin"},
        {"--illuminant cie:d60 -o " + tif, "unknown CIE illuminant \"d60\"; valid: A, D50, D55, D65, D75, F1, F2,"},
        {"--spectrum " + spectrum + " -o " + tif, "the spectrum file \"" + spectrum + "\", line 3: expected"},
        {"--spectrum " + dir_.file("none.csv") + " -o " + tif,
         "cannot read the spectrum file \"" + dir_.file("none.csv") + "\": there is no such file"},
        {"--spectrum " + spectrum + " --illuminant D65 -o " + tif, "give --illuminant or --spectrum, not both"},
        {"--polars sideways -o " + tif, "the polars \"sideways\" are neither crossed, parallel nor an angle"},
        {"--compensator blue -o " + tif, "the compensator \"blue\" is neither red, quarter nor a retardation"},
        {"--subtract -o " + tif, "--subtract needs --compensator"},
        {"--as-seen --gamut clip -o " + tif, "--as-seen sets --gamut itself: give one or the other"},
        {"--adapt vonkries -o " + tif, "unknown value \"vonkries\" for --adapt; valid: none, bradford, cat16"},
        {"--observer 5 -o " + tif, "unknown value \"5\" for --observer; valid: 2, 10"},
        {"--table --range 10:5:1 -o " + tif, "the range \"10:5:1\" is not START:STOP:STEP"},
        {"--table --range 1e17:1e17:1 -o " + tif, "the range \"1e17:1e17:1\" is not START:STOP:STEP in nm with 0 <= "
                                                  "START < STOP <= 20000"},
        {"--table --range 0:1:0.000001 -o " + tif, "the range \"0:1:0.000001\" is not"},
        {"--table --range 0:15000:1 --compensator 9000 -o " + tif,
         "a plate of 15000 nm and a compensator of 9000 nm reach beyond 20000 nm"},
        {"--range 0:100:1 -o " + tif, "option --range is for --table only"},
        {"--table --michel-levy -o " + tif, "give --table or a chart, not both"},
        {"--polars parallel --all " + folder, "option --polars does not go with --all"},
        {"--color-space ProPhoto -o " + tif, "unknown colour space \"ProPhoto\"; valid: sRGB, CIE RGB, Display P3"},
        {"--table --table -o " + tif, "option --table given twice"},
        {"--dispersion 1,2 -o " + tif, "--dispersion \"1,2\" is neither three birefringences F,D,C of -1 to 1, an "
                                        "example:NAME nor a file of nm,dn lines that can be read (there is no such file)"},
        {"--dispersion example:foo -o " + tif,
         "unknown example \"example:foo\"; valid: example:zero-near-550, example:larger-in-blue"},
        {"--dispersion " + falling + " -o " + tif, "the dispersion file \"" + falling + "\", line 3: the wavelengths must rise"},
        {"--thickness 3 -o " + tif, "option --thickness is for --dispersion, whose sections it ends"},
        {"--table --dispersion 0.01,0.01,0.01 --range 0:1:1 -o " + tif, "option --range takes retardations: with "
                                                                       "--dispersion the rows are sections"},
        {"--dispersion " + half + " --thickness 50 -o " + tif,
         "the thickness \"50\" is not one of above 0 to 40 um, where the sections' retardation stays within 20000 nm"},
        {"--birefringence-chart --dispersion 0.01,0.01,0.01 -o " + dir_.file("b.pdf"), "option --dispersion makes a strip"},
    };
    for (const auto& c : cases) {
        // Comparing the start is enough to tell the mistake and leaves the rest of a long message
        // free. An accepted command line gives "", which starts with none of these texts and so
        // fails.
        const std::string said = UsageError(c.args);
        EXPECT_TRUE(said.starts_with(c.says)) << c.args << ": " << said;
    }
    // The three inputs made above, in order of name, and neither x.tif nor the folder "all". The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::string>{"falling.csv", "half.csv", "lamp.csv"}), dir_.entries()) << "nothing written";
}

TEST(ReadJobTest, WrongFigureOptionsAreUsageErrorsThatSayWhy)
{
    TempDir dir_;
    const std::string png = dir_.file("f.png");
    // Sizes of 100.5 and 10 fail with different messages, one for the fraction and one for being
    // below 64. --thickness takes 0.1 to 1000 with a figure, while in the last case it stands
    // alone and has nothing to apply to.
    const struct {
        std::string args, says;
    } cases[] = {
        {"--interference-figure --crystal gold -o " + png, "unknown crystal \"gold\"; valid: quartz, calcite, muscovite, olivine"},
        {"--interference-figure --view sideways -o " + png, "unknown view \"sideways\"; valid: optic-axis, acute-bisectrix"},
        {"--interference-figure --aperture 1.2 -o " + png, "option --aperture takes a number from 0.05 to 0.95, not \"1.2\""},
        {"--interference-figure --size 100.5 -o " + png, "option --size takes a whole number of pixels"},
        {"--interference-figure --size 10 -o " + png, "option --size takes a number from 64 to 2048"},
        {"--interference-figure --thickness 0 -o " + png, "option --thickness takes a number from 0.1 to 1000"},
        {"--interference-figure --two-v 180 -o " + png, "option --two-v takes a number from 0 to 179, not \"180\""},
        {"--interference-figure --plate blue -o " + png, "the compensator \"blue\" is neither red, quarter nor"},
        {"--crystal quartz -o " + png, "option --crystal is for --interference-figure only"},
        {"--interference-figure --michel-levy -o " + png, "give --interference-figure or a chart, not both"},
        {"--interference-figure --compensator red -o " + png, "option --compensator is for the strip and the charts"},
        {"--interference-figure -o " + dir_.file("f.tif"), "a figure is written as .png, .pdf, .svg, not .tif"},
        {"--thickness 3 -o " + png, "option --thickness is for --dispersion, whose sections it ends, and --interference-figure"},
    };
    for (const auto& c : cases) {
        const std::string said = UsageError(c.args);
        EXPECT_TRUE(said.starts_with(c.says)) << c.args << ": " << said;
    }
    EXPECT_TRUE(dir_.entries().empty()) << "nothing written";
}

TEST(ReadJobTest, GoodCommandLinesReadIntoTheirJobs)
{
    // Being read without an error is all that is checked, not the values. The zeros of
    // --compensator and --two-v have to pass as numbers, and "Muscovite" with its capital has to
    // be known. No job is run, so the file names stay unused.
    for (const char* line : {"-o x.tif", "--table --range 0:10:2.5 -o t.csv", "--michel-levy --polars both --paper letter -o c.pdf",
                             "--dispersion example:zero-near-550 --thickness 30 -o s.png", "--compensator 0 -o s.tif",
                             "--interference-figure --crystal Muscovite --view flash --plate quarter --thickness 12 -o f.pdf",
                             "--interference-figure --two-v 0 -o f.png"})
        EXPECT_EQ("", UsageError(line)) << line;
}

// A 2Vz set keeps the crystal's beta and birefringence and has the angle
// told, on both sides of 90 degrees; 0 makes the crystal uniaxial.
TEST(ReadJobTest, TwoVReplacesTheCrystalsOwnAngle)
{
    // Alpha, beta and gamma, which have to match the program's own muscovite; the birefringence to
    // keep is 1.6025 - 1.564 = 0.0385.
    const Crystal muscovite{1.564, 1.5985, 1.6025};
    // Above 90 degrees a crystal is optically negative, below it positive. At 0 alpha meets beta,
    // so with beta and birefringence kept gamma has to move to 1.5985 + 0.0385 = 1.637.
    for (const double twoVz : {0.0, 10.0, 60.0, 120.0, 179.0}) {
        // to_string writes 10 as 10.000000, which reads back as the same number, so the angle told
        // can be compared exactly below.
        const ReadCommand read = ReadCommandLine({"--interference-figure", "--crystal", "muscovite", "--two-v",
                                                  std::to_string(twoVz), "-o", "f.png"});
        Job job;
        ASSERT_EQ("", ReadJob(read.given, job));
        // Fatal, because job.figure is dereferenced from here on.
        ASSERT_TRUE(job.figure);
        const Crystal& c = job.figure->settings.crystal;
        // Beta is compared exactly, as it has to be taken over unchanged; alpha and gamma are
        // worked out anew, so their difference gets a tolerance.
        EXPECT_EQ(muscovite.beta, c.beta);
        EXPECT_NEAR(muscovite.gamma - muscovite.alpha, c.gamma - c.alpha, 1e-9) << twoVz;
        // Works the angle back from the crystal's indices, so it tests them and not just the
        // number stored beside them, which the next line compares.
        EXPECT_NEAR(twoVz, TwoVzOf(c), 1e-6);
        EXPECT_EQ(twoVz, job.figure->twoVz);
        // At 10 degrees alpha and beta are already close, yet the crystal must still count as
        // biaxial.
        EXPECT_EQ(twoVz == 0, IsUniaxial(c)) << twoVz;
        EXPECT_NE(std::string::npos, DescribeFigure(*job.figure).find("muscovite with 2Vz ")) << DescribeFigure(*job.figure);
    }
}

}  // namespace
