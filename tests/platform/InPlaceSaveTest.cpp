// Files written in place (with a second name, in a folder that may not be
// written) are their earlier selves or their new selves after any failure,
// and after a kill -9 in the middle the earlier content is in the user's
// state folder.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/CStdioFile.h"
#include "support/FaultInjection.h"
#include "support/LoopExt4.h"
#include "support/SaveFixture.h"

namespace fs = std::filesystem;

namespace {

class InPlaceSaveTest : public SaveFixture {
protected:
    void SetUp() override
    {
        SaveFixture::SetUp();
        setenv("XDG_STATE_HOME", state_.c_str(), 1);
    }
    void TearDown() override { unsetenv("XDG_STATE_HOME"); }

    // The earlier contents the saves keep while they write.
    std::vector<std::string> EarlierCopies() const
    {
        const fs::path folder = state_ + "/vesk/earlier";
        return fs::exists(folder) ? TempDirEntries(folder) : std::vector<std::string>{};
    }

    std::string state_ = dir_.file("state");
};

// Saves data to each path as one set, as --all does: "" or the failure's message.
template <typename Bytes>
std::string SaveSet(const std::vector<std::string>& paths, const Bytes& data)
{
    std::vector<std::unique_ptr<CStdioFile>> files;
    try {
        for (const std::string& path : paths) {
            files.push_back(std::make_unique<CStdioFile>(path, SaveFlags));
            files.back()->Write(data.data(), data.size());
        }
        CStdioFile::CommitAll(files);
    } catch (const CFileException& e) {
        return e.GetErrorMessage();
    }
    return "";
}

// On ext4 a reservation that fails half-way used to leave the file longer,
// padded with zeros: "Disk full", and a 12-byte file was a megabyte.
TEST_F(InPlaceSaveTest, AFullExt4LeavesFilesWithSecondNamesAsTheyWere)
{
    const std::string disk = dir_.file("disk");
    if (!MountLoopExt4(dir_.file("ext4.img"), disk, true)) GTEST_SKIP() << "no loop-mounted ext4 can be made here";
    const LoopMount mounted{disk};
    const std::vector<unsigned char> twelve = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'};
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        paths.push_back(disk + "/chart-" + std::to_string(i) + ".tif");
        WriteFileBytes(paths.back(), twelve.data(), twelve.size());
        fs::create_hard_link(paths.back(), paths.back() + ".link");
    }
    EXPECT_EQ("Disk full while accessing " + paths[0] + ".", Save(paths[0], data_));
    EXPECT_EQ("Disk full while accessing " + paths[0] + ".", SaveSet(paths, data_)) << "a set, as --all writes it";
    for (const std::string& path : paths) EXPECT_EQ(twelve, ReadFileBytes(path)) << path;
    EXPECT_EQ(std::vector<std::string>{}, EarlierCopies());
}

// A set is put back from the earlier contents of its files written in
// place: one that may not be read (written only, by its owner) is found out
// before any file of the set changes.
TEST_F(InPlaceSaveTest, ASetWithAFileThatCannotBeReadBackChangesNothing)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to save as nobody";
    std::vector<std::string> paths;
    for (const char* name : {"a.tif", "b.tif", "c.tif"}) {
        paths.push_back(dir_.file(name));
        WriteFileBytes(paths.back(), earlier_.data(), earlier_.size());
        ASSERT_EQ(0, chown(paths.back().c_str(), UnprivilegedUid(), UnprivilegedUid()));
    }
    fs::create_hard_link(paths[1], dir_.file("b-link.tif"));
    chmod(paths[1].c_str(), 0200);
    const std::string said = RunInChild({.unprivileged = true}, [&] { return SaveSet(paths, data_); });
    EXPECT_EQ("Access to " + paths[1] + " was denied.", said);
    chmod(paths[1].c_str(), 0600);
    for (const std::string& path : paths) EXPECT_EQ(earlier_, ReadFileBytes(path)) << path;
}

// Killed between writing the new bytes and cutting the file to their
// length, the file is neither; the earlier content waits in the state folder.
// A save that ends leaves no copy behind.
TEST_F(InPlaceSaveTest, AKillInTheMiddleLeavesTheEarlierContentInTheStateFolder)
{
    if (!CanInjectFaults()) GTEST_SKIP() << "strace is missing or may not trace here";
    const std::vector<unsigned char> longer = Bytes(3'000'000, 9);
    WriteFileBytes(target_, longer.data(), longer.size());
    fs::create_hard_link(target_, dir_.file("other.tif"));
    const pid_t child = fork();
    if (child == 0) {
        const std::string command = "exec strace -f -o /dev/null -e inject=ftruncate:signal=KILL " +
                                    std::string(VESK_EXPORT) + " -o " + target_;
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::vector<unsigned char> torn = ReadFileBytes(target_);
    ASSERT_EQ(longer.size(), torn.size()) << "the save was not stopped in the middle";
    EXPECT_NE(longer, torn);
    const std::vector<std::string> copies = EarlierCopies();
    ASSERT_EQ(1u, copies.size());
    EXPECT_TRUE(copies[0].starts_with("chart.tif.earlier-")) << copies[0];
    EXPECT_EQ(longer, ReadFileBytes(state_ + "/vesk/earlier/" + copies[0]));

    fs::remove(state_ + "/vesk/earlier/" + copies[0]);
    EXPECT_EQ("", Save(target_, data_));
    EXPECT_EQ(data_, ReadFileBytes(dir_.file("other.tif")));
    EXPECT_EQ(std::vector<std::string>{}, EarlierCopies());
}

}  // namespace
