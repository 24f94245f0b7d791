/*
 * Checks what a save leaves on disk, for a save that succeeds as well as one that fails. Save
 * gives back an empty string on success and the error text otherwise, so a test compares that text
 * first, then the file's bytes and often the folder's entries. Saves that need fewer rights or a
 * file size limit run through RunInChild, which hands the text back while the test process keeps
 * its own rights for setup and checks. Two tests use CStdioFile directly, to act between Write and
 * Close or to leave Close out.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "support/SaveFixture.h"

namespace {

using StdioFileTest = SaveFixture;

TEST_F(StdioFileTest, WritesAllBytesAndReplacesTheEarlierFileKeepingItsMode)
{
    // 0640 differs from the 0644 that a new file gets under a umask of 022, so a replacement that
    // took the default mode would show.
    chmod(target_.c_str(), 0640);
    EXPECT_EQ("", Save(target_, data_));
    EXPECT_EQ(data_, ReadFileBytes(target_));
    EXPECT_EQ(0640u, StatOf(target_).st_mode & 07777);
    EXPECT_EQ(std::vector<std::string>{"chart.tif"}, dir_.entries());
}

TEST_F(StdioFileTest, ANewFileGetsTheUsualModeUnderTheUmask)
{
    // The umask belongs to the whole process, so it is put back right after the save. The mode
    // expected below is 0666 without the bits of 022, which is 0644.
    const mode_t old = umask(022);
    EXPECT_EQ("", Save(dir_.file("new.tif"), data_));
    umask(old);
    EXPECT_EQ(0644u, StatOf(dir_.file("new.tif")).st_mode & 07777);
    EXPECT_EQ(data_, ReadFileBytes(dir_.file("new.tif")));
}

// A save that fails says why, before or after writing, and leaves the
// earlier file as it was and nothing else.
TEST_F(StdioFileTest, FailuresSayWhyAndKeepTheEarlierFile)
{
    // The long name has 252 + 4 = 256 bytes, one more than the usual limit of 255.
    const struct {
        const char* what;
        std::string path;
        mode_t targetMode;  // the earlier file's, for the case
        ChildLimits limits;
        const char* message;  // "%" stands for the path
    } cases[] = {
        {"a missing folder", dir_.file("no-such-folder/chart.tif"), 0644, {}, "% contains an invalid path."},
        {"a name longer than the filesystem allows, before anything is written",
         dir_.file(std::string(252, 'n') + ".tif"), 0644, {}, "% contains an invalid path."},
        {"an existing file that may not be written", target_, 0444, {.unprivileged = true}, "Access to % was denied."},
        {"a write beyond the file size limit", target_, 0644, {.maxFileSize = 65536}, "Disk full while accessing %."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, as the 0444 of the third would otherwise still hold in the
        // fourth.
        chmod(target_.c_str(), c.targetMode);
        std::string expected = c.message;
        expected.replace(expected.find('%'), 1, c.path);
        EXPECT_EQ(expected, RunInChild(c.limits, [&] { return Save(c.path, data_); }));
        ExpectEarlierFileIntactAndNoTempLeft();
    }
}

TEST_F(StdioFileTest, AFolderThatMayNotBeWrittenIsDenied)
{
    const std::string locked = dir_.file("locked");
    std::filesystem::create_directory(locked);
    chmod(locked.c_str(), 0555);
    const std::string path = locked + "/chart.tif";
    EXPECT_EQ("Access to " + path + " was denied.",
              RunInChild({.unprivileged = true}, [&] { return Save(path, data_); }));
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

TEST_F(StdioFileTest, ARefusedRenameIsAccessDeniedAndKeepsTheEarlierFile)
{
    // The folder becomes read-only between opening and closing, so the
    // finished file cannot take the earlier one's place.
    const std::string folder = dir_.file("shared");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/chart.tif";
    WriteFileBytes(path, earlier_.data(), earlier_.size());
    // Only root can give files away. The child must own the folder, both to create files in it and
    // to change its mode later.
    if (getuid() == 0 && (chown(folder.c_str(), UnprivilegedUid(), UnprivilegedUid()) != 0 ||
                          chown(path.c_str(), UnprivilegedUid(), UnprivilegedUid()) != 0))
        FAIL() << "cannot give the folder to nobody";

    const std::string message = RunInChild({.unprivileged = true}, [&]() -> std::string {
        try {
            CStdioFile file(path, SaveFlags);
            file.Write(data_.data(), data_.size());
            // A rename needs write permission on the folder, while a file already open can still
            // be written. The refusal therefore comes from Close.
            chmod(folder.c_str(), 0555);
            file.Close();
            return "";
        } catch (const CFileException& e) {
            return e.GetErrorMessage();
        }
    });
    // Makes the folder writable again, without which an ordinary user could not delete what is in
    // it.
    chmod(folder.c_str(), 0777);
    EXPECT_EQ("Access to " + path + " was denied.", message);
    EXPECT_EQ(earlier_, ReadFileBytes(path));
    EXPECT_EQ(std::vector<std::string>{"chart.tif"}, TempDirEntries(folder));
}

TEST_F(StdioFileTest, ARunningProgramIsASharingViolationAndKeepsItsBytes)
{
    const std::string program = dir_.file("busy");
    std::filesystem::copy_file("/bin/sleep", program);
    const auto before = ReadFileBytes(program);
    // The child becomes the copied program. If exec fails, _exit ends it without running the test
    // program's exit handlers. The parent polls for at most 500 times 2 ms, about a second.
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), "busy", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Until exec has happened the file is not yet busy.
    for (int i = 0; i < 500 && std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe") != program; ++i)
        usleep(2000);
    // Must come before the kill, since the kernel refuses writers only while the program runs.
    const std::string message = Save(program, data_);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ("A sharing violation occurred while accessing " + program + ".", message);
    EXPECT_EQ(before, ReadFileBytes(program));
}

// A filesystem with room for the earlier file but not the new one: a small
// tmpfs where mounting is allowed, else a file size limit in a child.
TEST_F(StdioFileTest, AFullDiskIsDiskFullAndLeavesTheEarlierFileWhole)
{
    const std::string small = dir_.file("small");
    std::filesystem::create_directory(small);
    const bool mounted = mount("vesk-test", small.c_str(), "tmpfs", 0, "size=1m") == 0;
    std::cout << (mounted ? "full disk: a 1 MiB tmpfs\n" : "full disk: RLIMIT_FSIZE of 64 KiB\n");
    RecordProperty("full_disk", mounted ? "tmpfs" : "RLIMIT_FSIZE");

    // A plain file is replaced; a file with a second name is written in place.
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "written in place" : "replaced");
        const std::string path = small + "/chart.tif";
        WriteFileBytes(path, earlier_.data(), earlier_.size());
        if (secondName) std::filesystem::create_hard_link(path, small + "/other.tif");
        const ChildLimits limits{.maxFileSize = mounted ? -1 : 65536};
        EXPECT_EQ("Disk full while accessing " + path + ".", RunInChild(limits, [&] { return Save(path, data_); }));
        EXPECT_EQ(earlier_, ReadFileBytes(path));
        EXPECT_EQ(earlier_.size(), static_cast<std::size_t>(StatOf(path).st_size));
        // On the first pass there is no such file and remove just returns false. Dropping the
        // second name here lets one expected listing serve both passes.
        std::filesystem::remove(small + "/other.tif");
        EXPECT_EQ(std::vector<std::string>{"chart.tif"}, TempDirEntries(small));
        std::filesystem::remove(path);
    }
    // A folder that is still a mount point cannot be removed.
    if (mounted) umount(small.c_str());
}

TEST_F(StdioFileTest, AbandoningAFileWithoutCloseLeavesTheEarlierOne)
{
    {
        CStdioFile file(target_, SaveFlags);
        file.Write(data_.data(), 1000);
    }
    // Checked after the block, once the destructor has run.
    ExpectEarlierFileIntactAndNoTempLeft();
}

TEST_F(StdioFileTest, TheLongestFileNameCanBeWritten)
{
    // 251 + 4 = 255 bytes, so a temporary name made by lengthening this one would not fit.
    const std::string path = dir_.file(std::string(251, 'n') + ".tif");
    EXPECT_EQ("", Save(path, data_));
    EXPECT_EQ(data_, ReadFileBytes(path));
}

TEST_F(StdioFileTest, AFolderOrAnEmptyNameCannotBeWritten)
{
    EXPECT_EQ("Access to " + dir_.path().string() + " was denied.", Save(dir_.path().string(), data_));
    EXPECT_EQ(" contains an invalid path.", Save("", data_));
    ExpectEarlierFileIntactAndNoTempLeft();
}

}  // namespace
