/*
 * Runs the vesk-export program as a child process and checks its exit status, its printed text and
 * the TIFF files it writes. A test passes arguments to the fixture's runner, then composes the
 * expected chart in its own process, which fills the global g_tiffImage, and compares the written
 * file with that image byte by byte. The image is shared state, so the composing call has to come
 * before each comparison. Exit status 0 means success, 2 a refused command line and 1 a file
 * error.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "chart/ChartImage.h"
#include "colour/ColorSelection.h"
#include "export/ColorProfiles.h"
#include "export/TiffImage.h"
#include "support/FreshOk.h"
#include "support/TempDir.h"
#include "support/TiffReadBack.h"

namespace {

struct ExportRun {
    int status;
    std::string out, err;
};

class VeskExportTest : public ::testing::Test {
protected:
    // The arguments go through the shell, so a name with a space needs its own quotes. Both output
    // streams are caught in files inside dir_.
    ExportRun Export(const std::string& args)
    {
        const std::string out = dir_.file("stdout"), err = dir_.file("stderr");
        const int raw = std::system((std::string(VESK_EXPORT) + " " + args + " >" + out + " 2>" + err).c_str());
        const auto text = [](const std::string& path) {
            const auto bytes = ReadFileBytes(path);
            // The captures are removed once read, so that dir_.entries() counts only what the
            // program wrote.
            std::filesystem::remove(path);
            return std::string(bytes.begin(), bytes.end());
        };
        // WEXITSTATUS holds only for a normal exit; any other end gives -1, which matches no
        // status expected here.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text(out), text(err)};
    }

    void ExpectFileIsTheImage(const std::string& path)
    {
        const auto bytes = ReadFileBytes(path);
        // The sizes must agree first, since std::equal takes its length from the file's bytes
        // alone. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(TiffImageSize, bytes.size());
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), g_tiffImage.begin())) << path;
    }

    TempDir dir_;
};

TEST_F(VeskExportTest, DefaultChartIsSrgbD65AndReadsBack)
{
    const std::string path = dir_.file("chart.tif");
    const ExportRun run = Export("-o " + path);
    EXPECT_EQ(0, run.status) << run.err;
    ComposeAsAfterOk(Srgb, D65);
    ExpectFileIsTheImage(path);
    ExpectReadableExportFile(path, SrgbProfileSize, SrgbProfile.data());
}

TEST_F(VeskExportTest, NamesMatchWithoutRegardToCaseSpacesOrHyphens)
{
    struct Case {
        const char* args;
        ColorSpace space;
        Illuminant illuminant;
    };
    const Case cases[] = {
        {"--color-space 'CIE RGB' --illuminant 'CIE A'", CieRgb, CieA},
        {"--color-space=cie-rgb --illuminant=ciea", CieRgb, CieA},
        {"--color-space CIERGB --illuminant eew", CieRgb, Eew},
        {"--illuminant d-40", Srgb, D40},
        {"--color-space SRGB --illuminant 'd 95'", Srgb, D95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string path = dir_.file("chart.tif");
        const ExportRun run = Export(std::string(c.args) + " -o " + path);
        ASSERT_EQ(0, run.status) << run.err;
        ComposeAsAfterOk(c.space, c.illuminant);
        ExpectFileIsTheImage(path);
    }
}

TEST_F(VeskExportTest, AllWritesTwentyTwoChartsEachAsAFreshRunWouldSaveIt)
{
    const ExportRun run = Export("--all " + dir_.path().string());
    ASSERT_EQ(0, run.status) << run.err;
    // Two colour spaces times eleven illuminants make 22; four of them are then compared in full.
    EXPECT_EQ(22u, dir_.entries().size());
    for (auto [name, space, illuminant] : {std::tuple{"cie-rgb-eew.tif", CieRgb, Eew},
                                            std::tuple{"cie-rgb-cie-a.tif", CieRgb, CieA},
                                            std::tuple{"srgb-d32.tif", Srgb, D32},
                                            std::tuple{"srgb-cie-a.tif", Srgb, CieA}}) {
        ComposeAsAfterOk(space, illuminant);
        ExpectFileIsTheImage(dir_.file(name));
    }
}

TEST_F(VeskExportTest, UnknownNamesExitWithStatusTwoAndListTheValidOnes)
{
    ExportRun run = Export("--illuminant D60 -o " + dir_.file("x.tif"));
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, run.err.find("EEW, D32, D33, D40, D50, D55, D65, D68, D73, D95, CIE A"));
    run = Export("--color-space AdobeRGB -o " + dir_.file("x.tif"));
    EXPECT_EQ(2, run.status);
    EXPECT_NE(std::string::npos, run.err.find("sRGB, CIE RGB"));
    EXPECT_EQ(2, Export("--frobnicate").status);
    EXPECT_EQ(2, Export("").status) << "neither -o nor --all";
    EXPECT_EQ(2, Export("-o").status) << "-o without a file";
    // Holds for all five refused runs together: none may leave a file behind.
    EXPECT_TRUE(dir_.entries().empty());
}

TEST_F(VeskExportTest, FileErrorsExitWithStatusOneAndTheProgramsMessage)
{
    // The directory "missing" is never created, so the path cannot be opened for writing.
    const std::string path = dir_.file("missing/chart.tif");
    const ExportRun run = Export("-o " + path);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("vesk-export: " + path + " contains an invalid path.\n", run.err);
    EXPECT_TRUE(dir_.entries().empty());
}

TEST_F(VeskExportTest, HelpAndVersion)
{
    ExportRun run = Export("--version");
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("vesk-export 2.0\n", run.out);
    run = Export("--help");
    EXPECT_EQ(0, run.status);
    EXPECT_NE(std::string::npos, run.out.find("--all DIR"));
}

}  // namespace
