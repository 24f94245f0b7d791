#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "chart/ChartImage.h"
#include "colour/ColorSelection.h"
#include "export/ColorProfiles.h"
#include "jobs/ChartExport.h"
#include "export/TiffImage.h"
#include "support/FaultInjection.h"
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
    // Runs vesk-export with args after the shell commands before, its
    // output into stdoutPath when given.
    ExportRun Export(const std::string& args, const std::string& before = "", const std::string& stdoutPath = "")
    {
        const std::string out = dir_.file("stdout"), err = dir_.file("stderr");
        const std::string command = before + VESK_EXPORT + " " + args + " >" +
                                    (stdoutPath.empty() ? out : stdoutPath) + " 2>" + err;
        const int raw = std::system(command.c_str());
        const auto text = [](const std::string& path) {
            const auto bytes = ReadFileBytes(path);
            std::filesystem::remove(path);
            return std::string(bytes.begin(), bytes.end());
        };
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, stdoutPath.empty() ? text(out) : "", text(err)};
    }

    void ExpectFileIsTheImage(const std::string& path)
    {
        const auto bytes = ReadFileBytes(path);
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
        {"--illuminant A", Srgb, CieA},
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
    EXPECT_EQ(22u, dir_.entries().size());
    for (auto [name, space, illuminant] : {std::tuple{"cie-rgb-eew.tif", CieRgb, Eew},
                                            std::tuple{"cie-rgb-cie-a.tif", CieRgb, CieA},
                                            std::tuple{"srgb-d32.tif", Srgb, D32},
                                            std::tuple{"srgb-cie-a.tif", Srgb, CieA}}) {
        ComposeAsAfterOk(space, illuminant);
        ExpectFileIsTheImage(dir_.file(name));
    }
}

// The bytes of every chart are pinned, so that a change anywhere on their
// way shows even where the program's parts agree with one another.
TEST_F(VeskExportTest, TheTwentyTwoChartsHaveTheirKnownSums)
{
    const ExportRun run = Export("--all " + dir_.path().string());
    ASSERT_EQ(0, run.status) << run.err;
    const std::string check = "cd " + dir_.path().string() + " && sha256sum --quiet --strict -c " + VESK_CHART_SUMS;
    EXPECT_EQ(0, std::system(check.c_str()));
}

TEST_F(VeskExportTest, AllMakesAMissingFolderWithItsParents)
{
    const std::string folder = dir_.file("new/charts");
    const ExportRun run = Export("--all " + folder + "/");
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ(22u, TempDirEntries(folder).size());
    ComposeAsAfterOk(Srgb, D65);
    ExpectFileIsTheImage(folder + "/srgb-d65.tif");
}

TEST_F(VeskExportTest, AllIsAllOrNothing)
{
    // An earlier chart, and a folder where one of the 22 files would go.
    const std::string earlier = dir_.file("cie-rgb-eew.tif");
    WriteFileBytes(earlier, "earlier", 7);
    std::filesystem::create_directory(dir_.file("srgb-d95.tif"));
    ExportRun run = Export("--all " + dir_.path().string());
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("vesk-export: Access to " + dir_.file("srgb-d95.tif") + " was denied.\n", run.err);
    EXPECT_EQ((std::vector<unsigned char>{'e', 'a', 'r', 'l', 'i', 'e', 'r'}), ReadFileBytes(earlier));
    EXPECT_EQ((std::vector<std::string>{"cie-rgb-eew.tif", "srgb-d95.tif"}), dir_.entries());

    // A folder made for the charts goes again when they fail.
    run = Export("--all " + dir_.file("made/charts"), "trap '' XFSZ; ulimit -f 100; ");
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.err.find("Disk full while accessing " + dir_.file("made/charts/cie-rgb-eew.tif")))
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir_.file("made")));
}

// A target whose replacement fails (here an I/O error injected into the
// twelfth rename) fails after eleven charts have replaced theirs: they are
// put back, and a chart whose target was missing goes again.
TEST_F(VeskExportTest, AllPutsBackWhatItReplacedWhenALaterFileFails)
{
    if (!CanInjectFaults()) GTEST_SKIP() << "strace is missing or may not trace here";
    const std::string folder = dir_.file("charts");
    std::filesystem::create_directory(folder);
    std::vector<std::string> names;
    for (ColorSpace space : {CieRgb, Srgb})
        for (Illuminant code = 1; code <= IlluminantCount; ++code) names.push_back(ChartFileName(space, code, ".tif"));
    for (const std::string& name : names)
        if (name != "cie-rgb-d32.tif") WriteFileBytes(folder + "/" + name, name.data(), name.size());
    const std::string unmovable = folder + "/srgb-eew.tif";  // the 12th to be committed

    const ExportRun run = Export("--all " + folder, "strace -f -o /dev/null -e inject=rename:error=EIO:when=12 ");
    EXPECT_EQ(1, run.status);
    EXPECT_NE(std::string::npos, run.err.find(unmovable)) << run.err;
    for (const std::string& name : names) {
        if (name == "cie-rgb-d32.tif") {
            EXPECT_FALSE(std::filesystem::exists(folder + "/" + name));
            continue;
        }
        const auto bytes = ReadFileBytes(folder + "/" + name);
        EXPECT_EQ(name, std::string(bytes.begin(), bytes.end())) << "the earlier file is back";
    }
    EXPECT_EQ(names.size() - 1, TempDirEntries(folder).size()) << "no temporary or earlier file left";
}

// A kill -9 in the midst of --all leaves the earlier files' second names,
// for the charts replaced so far the only copies of what they held: no
// later save removes them, however old.
TEST_F(VeskExportTest, AKilledAllLeavesTheEarlierFilesForGood)
{
    if (!CanInjectFaults()) GTEST_SKIP() << "strace is missing or may not trace here";
    const std::string folder = dir_.file("charts");
    std::filesystem::create_directory(folder);
    std::vector<std::string> first12;  // in the order --all commits them
    for (ColorSpace space : {CieRgb, Srgb})
        for (Illuminant code = 1; code <= IlluminantCount; ++code) {
            const std::string name = ChartFileName(space, code, ".tif");
            WriteFileBytes(folder + "/" + name, name.data(), name.size());
            if (first12.size() < 12) first12.push_back(name);
        }
    std::sort(first12.begin(), first12.end());
    Export("--all " + folder, "strace -f -o /dev/null -e inject=rename:signal=KILL:when=12 ");
    const auto earlier = [&] {
        std::vector<std::string> held;
        for (const std::string& name : TempDirEntries(folder))
            if (name.starts_with(".vesk-earlier-")) {
                const auto bytes = ReadFileBytes(folder + "/" + name);
                held.emplace_back(bytes.begin(), bytes.end());
            }
        std::sort(held.begin(), held.end());
        return held;
    };
    const std::vector<std::string> kept = earlier();
    EXPECT_EQ(first12, kept);
    EXPECT_EQ(0, Export("-o " + folder + "/later.tif", "faketime -f +120s ").status);
    EXPECT_EQ(kept, earlier());
}

// Saves racing other saves, made to meet at their narrowest with strace's
// delays: the save that reports success is the one its file's name reaches,
// a race's lost link is retried, and a --all that rolls back does not put
// its old files back over another save's newer set.
TEST_F(VeskExportTest, RacingSavesNeverLoseTheLastChartOrTheNewerSet)
{
    if (!CanInjectFaults()) GTEST_SKIP() << "strace is missing or may not trace here";
    ASSERT_EQ(0, Export("-o " + dir_.file("expected.tif")).status);
    const auto chart = ReadFileBytes(dir_.file("expected.tif"));

    // Another program renames its file over the target while the save looks where its file lies.
    const std::string target = dir_.file("c.tif");
    WriteFileBytes(target, "old", 3);
    WriteFileBytes(dir_.file("theirs"), "theirs", 6);
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::filesystem::rename(dir_.file("theirs"), target);
    });
    const ExportRun raced = Export("-o " + target, "strace -f -o /dev/null -e inject=readlink:delay_enter=600000:when=1 ");
    other.join();
    EXPECT_EQ(0, raced.status) << raced.err;
    EXPECT_EQ(chart, ReadFileBytes(target)) << "the save that succeeded is not the file its name reaches";
    EXPECT_FALSE(std::filesystem::exists(target + " (deleted)"));

    // A target that vanished before --all could keep a second name of it (the link loses the race).
    const std::string folder = dir_.file("charts");
    ASSERT_EQ(0, Export("--all " + folder).status);
    const ExportRun lost = Export("--all " + folder, "strace -f -o /dev/null -e inject=link:error=ENOENT:when=3 ");
    EXPECT_EQ(0, lost.status) << lost.err;
    EXPECT_EQ(22u, TempDirEntries(folder).size());

    // A --all whose twelfth rename fails after another save's whole set came in.
    for (const std::string& name : TempDirEntries(folder)) WriteFileBytes(folder + "/" + name, "old", 3);
    std::thread newer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(0, std::system((std::string(VESK_EXPORT) + " --all " + folder).c_str()));
    });
    const ExportRun rolledBack =
        Export("--all " + folder, "strace -f -o /dev/null -e inject=rename:error=EIO:delay_enter=3000000:when=12 ");
    newer.join();
    EXPECT_EQ(1, rolledBack.status);
    for (const std::string& name : TempDirEntries(folder)) {
        const auto bytes = ReadFileBytes(folder + "/" + name);
        EXPECT_NE(std::string("old"), std::string(bytes.begin(), bytes.end())) << name << " was put back over the newer set";
    }
    EXPECT_EQ(22u, TempDirEntries(folder).size());
}

// A file that another is mounted on cannot be replaced by a rename (which
// failed, \"An unknown error\"): it is written in place, alone or in a set.
TEST_F(VeskExportTest, AFileMountedOnATargetIsWrittenInPlace)
{
    if (geteuid() != 0 || std::system("unshare --mount true 2>/dev/null") != 0)
        GTEST_SKIP() << "needs root and unshare for a mount of its own";
    const std::string folder = dir_.file("charts");
    std::filesystem::create_directory(folder);
    ASSERT_EQ(0, Export("--all " + dir_.file("expected")).status);
    for (const char* name : {"single.tif", "srgb-eew.tif"}) WriteFileBytes(folder + "/" + name, "old", 3);
    WriteFileBytes(dir_.file("mounted-1"), "mounted", 7);
    WriteFileBytes(dir_.file("mounted-2"), "mounted", 7);
    const std::string mount = "unshare --mount --propagation private sh -c 'mount --bind " + dir_.file("mounted-1") +
                              " " + folder + "/single.tif && mount --bind " + dir_.file("mounted-2") + " " + folder +
                              "/srgb-eew.tif && \"$0\" \"$@\" && exec \"$0\" --all " + folder + "' ";
    const ExportRun run = Export("-o " + folder + "/single.tif", mount);
    EXPECT_EQ(0, run.status) << run.err;
    const auto d65 = ReadFileBytes(dir_.file("expected/srgb-d65.tif"));
    EXPECT_EQ(d65, ReadFileBytes(dir_.file("mounted-1"))) << "the mounted file took the chart";
    EXPECT_EQ(ReadFileBytes(dir_.file("expected/srgb-eew.tif")), ReadFileBytes(dir_.file("mounted-2")));
    EXPECT_EQ(ReadFileBytes(dir_.file("expected/cie-rgb-eew.tif")), ReadFileBytes(folder + "/cie-rgb-eew.tif"));
}

// A temporary file that a kill at the rename's instant left behind is removed
// by a later save into its folder once no one has touched it for a minute:
// one whose name ends in its own inode number. Nothing else is, whatever its
// name, kind or owner: not a user's file named like one, not the earlier
// files --all keeps a second name of.
TEST_F(VeskExportTest, ALaterSaveRemovesOnlyItsOwnStaleTemporaryFiles)
{
    // Renamed after its inode, as vesk names its temporary files.
    const auto inodeName = [this](const std::string& name) {
        WriteFileBytes(dir_.file(name), "x", 1);
        struct stat status {};
        EXPECT_EQ(0, stat(dir_.file(name).c_str(), &status));
        char tail[32];
        std::snprintf(tail, sizeof tail, "-%llx", static_cast<unsigned long long>(status.st_ino));
        std::filesystem::rename(dir_.file(name), dir_.file(name + tail));
        return name + tail;
    };
    const std::string ours = inodeName(".vesk-save-a1b2c3");
    std::vector<std::string> kept = {".vesk-save-a1b2c3", ".vesk-save-a1b2c", ".vesk-save-A1B2C3", "notes.txt",
                                     ".vesk-earlier-a1b2c3", ".vesk-save-a1b2c3-1"};
    for (const std::string& name : kept) WriteFileBytes(dir_.file(name), "x", 1);
    kept.push_back(".vesk-save-g7h8i9");
    std::filesystem::create_directory(dir_.file(kept.back()));
    if (geteuid() == 0) {
        kept.push_back(inodeName(".vesk-save-d4e5f6"));
        ASSERT_EQ(0, chown(dir_.file(kept.back()).c_str(), 65534, 65534)) << "another user's";
    }
    const auto without = [&](std::vector<std::string> names, bool withOurs) {
        names.push_back("chart.tif");
        if (withOurs) names.push_back(ours);
        std::sort(names.begin(), names.end());
        return names;
    };

    EXPECT_EQ(0, Export("-o " + dir_.file("chart.tif")).status);
    EXPECT_EQ(without(kept, true), dir_.entries()) << "a temporary file of a minute ago may still be in use";
    // Two minutes on, as the saving program sees the clock.
    EXPECT_EQ(0, Export("-o " + dir_.file("chart.tif"), "faketime -f +120s ").status);
    EXPECT_EQ(without(kept, false), dir_.entries());
}

// Ctrl-C while --all writes its charts, before the first replaces a file:
// the folders it made go with them. (Once the first is settling, the
// signal waits until all are in place.)
TEST_F(VeskExportTest, AnInterruptedAllLeavesNoFolderItMade)
{
    if (!CanInjectFaults()) GTEST_SKIP() << "strace is missing or may not trace here";
    for (const char* when : {"openat:signal=INT:when=30", "write:signal=TERM:when=5", "fsync:signal=HUP:when=1"}) {
        SCOPED_TRACE(when);
        const ExportRun run =
            Export("--all " + dir_.file("made/charts"), std::string("strace -f -o /dev/null -e inject=") + when + " ");
        EXPECT_NE(0, run.status);
        EXPECT_EQ(std::vector<std::string>{}, dir_.entries());
    }
}

TEST_F(VeskExportTest, WrongCommandLinesAreUsageErrorsOfOneLine)
{
    const std::string file = dir_.file("x.tif"), pdf = dir_.file("x.pdf"), folder = dir_.path().string();
    const struct {
        std::string args;
        const char* says;
    } cases[] = {
        {"-o " + file + " -o " + file, "option -o given twice"},
        {"--illuminant D50 --illuminant=D65 -o " + file, "option --illuminant given twice"},
        {"--help=x", "option --help takes no value"},
        {"--version=1", "option --version takes no value"},
        {"-o ''", "option -o needs a value"},
        {"--output=", "option --output needs a value"},
        {"--all " + folder + " -o " + file, "give -o FILE or --all DIR, not both"},
        {"--all " + folder + " --illuminant d50", "option --illuminant does not go with --all"},
        {"--color-space cie-rgb --all " + folder, "option --color-space does not go with --all"},
        {"--frobnicate", "unknown option \"--frobnicate\""},
        {"--michel-levy --paper a3 -o " + pdf, "unknown paper \"a3\""},
        {"--michel-levy", "give -o FILE or --all DIR"},
        {"--paper letter -o " + pdf, "option --paper is for --michel-levy and --birefringence-chart only"},
        {"--michel-levy=yes -o " + pdf, "option --michel-levy takes no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const ExportRun run = Export(c.args);
        EXPECT_EQ(2, run.status);
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(run.err.starts_with(std::string("vesk-export: ") + c.says)) << run.err;
        EXPECT_TRUE(run.err.ends_with("\nTry 'vesk-export --help'.\n")) << run.err;
        EXPECT_EQ(2, std::count(run.err.begin(), run.err.end(), '\n')) << run.err;
    }
    EXPECT_EQ(std::vector<std::string>{}, dir_.entries());
}

// A name is written as it stands when it names a file, gets the output's
// extension only when it names nothing, and never makes a file beside a
// device or a pipe; "-" is standard output.
TEST_F(VeskExportTest, ExistingNamesAreWrittenAsNamedDevicesAndPipesRefusedAndDashIsStandardOutput)
{
    const auto bytes = [](const std::string& path) { return ReadFileBytes(path); };
    ASSERT_EQ(0, mkfifo(dir_.file("pipe").c_str(), 0600));
    std::filesystem::create_directory(dir_.file("folder"));
    for (const std::string& refused : {std::string("/dev/null"), std::string("/dev/zero"), dir_.file("pipe")}) {
        for (const char* output : {"", "--table ", "--michel-levy "}) {
            SCOPED_TRACE(output + refused);
            const ExportRun run = Export(output + std::string("-o ") + refused);
            EXPECT_EQ(2, run.status);
            EXPECT_EQ("vesk-export: \"" + refused + "\" is a device or a pipe, not a file\nTry 'vesk-export --help'.\n",
                      run.err);
        }
    }
    EXPECT_FALSE(std::filesystem::exists("/dev/null.tif"));
    EXPECT_FALSE(std::filesystem::exists("/dev/null.csv"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir_.file("pipe")));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_EQ(2, Export("-o " + dir_.file("folder")).status);

    // An existing file without an extension takes the output as named; a new name gets one.
    const struct {
        const char* args;
        const char* reference;
    } outputs[] = {{"", "ref.tif"}, {"--table ", "ref.csv"}, {"--michel-levy ", "ref.pdf"}};
    for (const auto& o : outputs) {
        SCOPED_TRACE(o.args);
        ASSERT_EQ(0, Export(o.args + std::string("-o ") + dir_.file(o.reference)).status);
        WriteFileBytes(dir_.file("chart"), "old", 3);
        EXPECT_EQ(0, Export(o.args + std::string("-o ") + dir_.file("chart")).status);
        EXPECT_EQ(bytes(dir_.file(o.reference)), bytes(dir_.file("chart")));
        std::filesystem::remove(dir_.file("chart"));
        EXPECT_EQ(0, Export(o.args + std::string("-o ") + dir_.file("chart")).status);
        const std::string added = dir_.file("chart") + std::string(o.reference).substr(3);
        EXPECT_EQ(bytes(dir_.file(o.reference)), bytes(added));
        std::filesystem::remove(added);
        // Standard output takes the same bytes, and nothing else is made.
        const std::string out = dir_.file("stdout-copy");
        EXPECT_EQ(0, Export(o.args + std::string("-o -"), "", out).status);
        EXPECT_EQ(bytes(dir_.file(o.reference)), bytes(out));
        std::filesystem::remove(out);
        EXPECT_FALSE(std::filesystem::exists(dir_.file("-")));
    }
    const ExportRun full = Export("-o -", "", "/dev/full");
    EXPECT_EQ(1, full.status);
    EXPECT_EQ("vesk-export: write error: No space left on device\n", full.err);
}

// Input quoted in a message is escaped and cut: a terminal shows the
// message as written, on one line, whatever the input held.
TEST_F(VeskExportTest, MessagesShowHostileInputEscapedAndCut)
{
    std::string line(1 << 20, '7');
    WriteFileBytes(dir_.file("lamp.csv"), line.data(), line.size());
    const std::string file = dir_.file("x.tif");
    const struct {
        std::string args;
        std::string says;
    } cases[] = {
        {"--illuminant \"$(printf '\\033[2J\\033]0;pwned\\007D65')\" -o " + file,
         "unknown illuminant \"\\x1b[2J\\x1b]0;pwned\\x07D65\""},
        {"--illuminant \"$(printf 'D\\342\\200\\25656')\" -o " + file, "unknown illuminant \"D\\u202e56\""},
        {"--color-space \"$(printf 'a\\nb\\377')\" -o " + file, "unknown colour space \"a\\nb\\xff\""},
        {"--spectrum " + dir_.file("lamp.csv") + " -o " + file,
         "the spectrum file \"" + dir_.file("lamp.csv") + "\", line 1: expected \"wavelength,power\" with two numbers, got \"" +
             line.substr(0, 48) + "..." + line.substr(0, 29) + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.substr(0, 80));
        const ExportRun run = Export(c.args);
        EXPECT_EQ(2, run.status);
        EXPECT_TRUE(run.err.starts_with(std::string("vesk-export: ") + c.says)) << run.err.substr(0, 300);
        EXPECT_EQ(2, std::count(run.err.begin(), run.err.end(), '\n')) << run.err.substr(0, 300);
        EXPECT_EQ(run.err.end(), std::find_if(run.err.begin(), run.err.end(), [](char ch) {
                      return (static_cast<unsigned char>(ch) < 0x20 && ch != '\n') || ch == 0x7F;
                  })) << "a control character reached the terminal";
    }
    // A file error names the file the same way.
    const ExportRun run = Export("-o \"" + dir_.file("missing") + "/$(printf '\\033[1m').tif\"");
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("vesk-export: " + dir_.file("missing") + "/\\x1b[1m.tif contains an invalid path.\n", run.err);
}

TEST_F(VeskExportTest, HelpAndVersionThatCannotBeWrittenExitWithStatusOne)
{
    for (const char* args : {"--help", "--version"}) {
        SCOPED_TRACE(args);
        const ExportRun run = Export(args, "", "/dev/full");
        EXPECT_EQ(1, run.status);
        EXPECT_EQ("vesk-export: write error: No space left on device\n", run.err);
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
    EXPECT_EQ(2, Export("").status) << "neither -o nor --all";
    EXPECT_EQ(2, Export("-o").status) << "-o without a file";
    EXPECT_TRUE(dir_.entries().empty());
}

TEST_F(VeskExportTest, FileErrorsExitWithStatusOneAndTheProgramsMessage)
{
    const std::string path = dir_.file("missing/chart.tif");
    const ExportRun run = Export("-o " + path);
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("vesk-export: " + path + " contains an invalid path.\n", run.err);
    EXPECT_TRUE(dir_.entries().empty());
}

// Under a file size limit the write fails instead of the program ending
// silently: the user reads why, and nothing is left, folder or temporary.
TEST_F(VeskExportTest, AFileSizeLimitIsADiskFullMessageAndLeavesNothing)
{
    const struct {
        const char* args;
        const char* named;  // the file the message names, below the test's folder
    } cases[] = {{"-o chart.tif", "chart.tif"}, {"--all charts", "charts/cie-rgb-eew.tif"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const ExportRun run = Export(c.args, "cd " + dir_.path().string() + " && ulimit -f 1000 && ");
        EXPECT_EQ(1, run.status);
        EXPECT_EQ(std::string("vesk-export: Disk full while accessing ") + c.named + ".\n", run.err);
        EXPECT_TRUE(dir_.entries().empty());
    }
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
