// vesk-export --read-photo: a strip vesk wrote, read back at its rows, and
// photos that cannot be read, each ending in a clear message.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "support/ExportFixture.h"

namespace {

using PhotoExportTest = ExportFixture;

TEST_F(PhotoExportTest, AStripsRowsReadBackAsTheirRetardations)
{
    // The strip as the eye sees it: row r of the chart (image row 50 + r) is r x 2.5 nm.
    const std::string png = Written("--as-seen", "strip.png");
    // The rows lie in the first, second and third order. Row 276, for one, is 276 x 2.5 = 690 nm
    // and is read at image row 50 + 276 = 326.
    for (const auto& [row, nm] : {std::pair{100, 250}, std::pair{276, 690}, std::pair{556, 1390}}) {
        const CommandRun run = Export("--read-photo " + png + " --at 200," + std::to_string(50 + row) + " --white 49,500 --spot 0");
        ASSERT_EQ(0, run.status) << run.out;
        EXPECT_NE(std::string::npos, run.out.find("rank,order,retardation_nm,delta_e2000,birefringence,minerals\n1,")) << run.out;
        // An order is taken as 551 nm long, so whole division gives 690 / 551 + 1 = 2, and the
        // line has to begin 1,2,690,0.0, with rank 1 and no colour difference left.
        EXPECT_NE(std::string::npos, run.out.find("\n1," + std::to_string(nm / 551 + 1) + "," + std::to_string(nm) + ",0.0,"))
            << nm << " nm: " << run.out;
        EXPECT_NE(std::string::npos, run.out.find("\n# One clear candidate")) << run.out;
    }
    // Without --white the program settles the white by itself and has to name the way it did.
    const CommandRun grey = Export("--read-photo " + png + " --at 200,326");
    EXPECT_NE(std::string::npos, grey.out.find("(a grey world)")) << grey.out;
}

// Three quartz grains whose highest colours are the strip's at 262.5, 270 and
// 277.5 nm: 29.2, 30 and 30.8 um of quartz (birefringence 0.009).
TEST_F(PhotoExportTest, QuartzGrainsSetTheSectionsThickness)
{
    const std::string png = Written("--as-seen", "strip.png");
    // The spots are chart rows 105, 108 and 111. The list is quoted because a shell would end the
    // command at its semicolons, and "Quartz" checks that a capital makes no other mineral of it.
    const CommandRun run = Export("--read-photo " + png + " --at 200,326 --white 49,500 --spot 0 --known "
                                  "\"200,155:quartz;200,158:Quartz;200,161:quartz\"");
    ASSERT_EQ(0, run.status) << run.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.out, m, std::regex(R"(# the section's thickness from 3 quartz grains: ([\d.]+) \S+ \(spread ([\d.]+) )")))
        << run.out;
    EXPECT_NEAR(30.0, std::stod(m[1]), 0.1);
    // At 9 nm per um the three grains give 29.17, 30 and 30.83 um. Neighbours lie 0.83 apart,
    // which here is both the sample standard deviation and half the range.
    EXPECT_NEAR(0.83, std::stod(m[2]), 0.1);
    // Looks for the very number printed above, so the report has to name the thickness just found
    // as the section's own.
    EXPECT_NE(std::string::npos, run.out.find("section " + m[1].str() + " um")) << "read at that thickness: " << run.out;
    for (const auto& [args, says] : {std::pair{"--known 1,1:gold", "option --known takes X,Y:MINERAL"},
                                     std::pair{"--known \"1,1:quartz;2,2:calcite\"", "of one mineral"},
                                     std::pair{"--known 1,1:quartz --thickness 30", "give --thickness or --known"}}) {
        const CommandRun bad = Export("--read-photo " + png + " --at 1,1 " + args);
        EXPECT_EQ(2, bad.status) << args;
        EXPECT_NE(std::string::npos, bad.out.find(says)) << bad.out;
    }
}

TEST_F(PhotoExportTest, APhotoThatCannotBeReadSaysWhyAndWritesNothing)
{
    const std::string jpeg = dir_.file("photo.jpg"), empty = dir_.file("empty.png"), text = dir_.file("notes.png");
    // The first bytes mark a JPEG but no picture follows, so the file is recognised and then fails
    // in decoding.
    std::ofstream(jpeg, std::ios::binary) << std::string("\xFF\xD8\xFF\xE0", 4) << "JFIF";
    // A PNG of 0 x 0 pixels.
    std::ofstream(empty, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\0\0\0\0\0\x08\x02\0\0\0\0\0\0\0", 33);
    // The ending says PNG, so the message expected below shows that the contents decide.
    std::ofstream(text) << "not a picture\n";
    const std::string strip = Written("", "s.png");
    // In a photo 600 pixels wide x runs from 0 to 599, which makes 600 the first value outside.
    const struct {
        std::string args, says;
    } cases[] = {
        {"--read-photo " + jpeg + " --at 1,1", "it is not a JPEG image vesk reads, or it is damaged"},
        {"--read-photo " + empty + " --at 1,1", "the PNG image has no pixels"},
        {"--read-photo " + text + " --at 1,1", "it is neither a PNG nor a JPEG image"},
        {"--read-photo " + dir_.file("none.png") + " --at 1,1", "there is no such file"},
        {"--read-photo " + strip + " --at 600,0", "the spot 600,0 lies outside the photo of 600 x 1100 pixels"},
        // The strip starts at 0 nm, black: no quartz grain's highest colour.
        {"--read-photo " + strip + " --at 300,3 --known 300,3:quartz", "the grain at 300,3 reads 0 nm, too dark to be its highest colour"},
    };
    for (const auto& c : cases) {
        const CommandRun run = Export(c.args);
        EXPECT_EQ(1, run.status) << c.args;
        EXPECT_NE(std::string::npos, run.out.find(c.says)) << run.out;
    }
    // These are wrong command lines, so the status is 2, not the 1 of a photo that fails. The test
    // makes no x.png: the options have to be refused without one.
    for (const auto& [args, says] : {std::pair{"--read-photo x.png", "option --read-photo needs --at X,Y"},
                                     std::pair{"--read-photo x.png --at 1,1 -o y.csv", "give no -o"},
                                     std::pair{"--at 1,1 -o y.tif", "option --at is for --read-photo only"},
                                     std::pair{"--read-photo x.png --at 1.5,2", "option --at takes X,Y in whole pixels"}}) {
        const CommandRun run = Export(args);
        EXPECT_EQ(2, run.status) << args;
        EXPECT_NE(std::string::npos, run.out.find(says)) << run.out;
    }
    // These are photo.jpg, empty.png, notes.png and s.png; asking for none.png must not create it.
    EXPECT_EQ(4u, dir_.entries().size()) << "the four files made here, no more";
}

}  // namespace
