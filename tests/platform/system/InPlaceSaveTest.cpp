// Files written in place (with a second name, in a folder that may not be
// written) are their earlier selves or their new selves after any failure,
// and after a kill -9 in the middle the earlier content is in the user's
// state folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/system/CStdioFile.h"
#include "platform/system/posix/EarlierCopy.h"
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
        fs::create_directory(state_);
        fs::permissions(state_, fs::perms::owner_all);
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

struct Exported {
    int status = -1;     // the exit status, or -1 when a signal ended it
    std::string errors;  // what it said on standard error
};

// A program run with these arguments, its address space limited to
// memoryLimit bytes where that is not 0, as `ulimit -v` does.
Exported Run(std::vector<std::string> argv, rlim_t memoryLimit = 0)
{
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], 2);
        close(fds[0]);
        if (memoryLimit != 0) {
            const rlimit limit{memoryLimit, memoryLimit};
            setrlimit(RLIMIT_AS, &limit);
        }
        std::vector<char*> words;
        for (std::string& word : argv) words.push_back(word.data());
        words.push_back(nullptr);
        execv(words[0], words.data());
        _exit(127);
    }
    close(fds[1]);
    Exported run;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.errors.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

Exported Export(std::vector<std::string> args, rlim_t memoryLimit = 0)
{
    args.insert(args.begin(), VESK_EXPORT);
    return Run(std::move(args), memoryLimit);
}

// vesk-export -o target under strace, with one of its system calls made to fail.
Exported ExportWithFault(const std::string& fault, const std::string& target)
{
    return Run({"/bin/sh", "-c", "exec strace -f -o /dev/null -e inject=" + fault + " \"$0\" -o \"$1\"", VESK_EXPORT,
                target});
}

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

// A save that fails once the file is being written puts the earlier
// content back and removes its copy: none is left per attempt.
TEST_F(InPlaceSaveTest, AFailedSavePutsTheFileBackAndLeavesNoCopy)
{
    const std::vector<unsigned char> longer = Bytes(3'000'000, 9);
    WriteFileBytes(target_, longer.data(), longer.size());
    fs::create_hard_link(target_, dir_.file("other.tif"));
    EXPECT_EQ("Disk full while accessing " + target_ + ".",
              RunInChild({.maxFileSize = 100 * 1024}, [&] { return Save(target_, data_); }))
        << "a size limit";
    EXPECT_EQ(longer, ReadFileBytes(target_));
    EXPECT_EQ(std::vector<std::string>{}, EarlierCopies());
    if (!CanInjectFaults()) GTEST_SKIP() << "strace is missing or may not trace here";
    // The first cut and the third flush are the file's own, after the copy's
    // flush and its folder's.
    for (const char* fault : {"ftruncate:error=EIO:when=1", "fsync:error=EIO:when=3"}) {
        const Exported run = ExportWithFault(fault, target_);
        EXPECT_EQ(1, run.status) << fault;
        EXPECT_EQ("vesk-export: A hardware I/O error was reported while accessing " + target_ + ".\n", run.errors) << fault;
        EXPECT_EQ(longer, ReadFileBytes(target_)) << fault;
        EXPECT_EQ(std::vector<std::string>{}, EarlierCopies()) << fault;
    }
}

// A file that may be written but not read cannot be put back: the save
// goes ahead only where its writes cannot fail half-way.
TEST_F(InPlaceSaveTest, AFileThatMayNotBeReadIsWrittenOnlyWhereTheWritesCannotFail)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to save as nobody";
    fs::create_hard_link(target_, dir_.file("other.tif"));
    ASSERT_EQ(0, chown(target_.c_str(), UnprivilegedUid(), UnprivilegedUid()));
    chmod(target_.c_str(), 0200);
    EXPECT_EQ("Disk full while accessing " + target_ + ".",
              RunInChild({.unprivileged = true, .maxFileSize = 100 * 1024}, [&] { return Save(target_, data_); }));
    EXPECT_EQ(earlier_, ReadFileBytes(target_));
    EXPECT_EQ("", RunInChild({.unprivileged = true}, [&] { return Save(target_, data_); }));
    EXPECT_EQ(data_, ReadFileBytes(target_));
}

// Another user may plant the copy's folder: a copy goes only into a state
// folder of the user's alone, reached through no link, and the save says
// it keeps none. Neither a missing state home nor a missing home is made.
TEST_F(InPlaceSaveTest, ACopyGoesOnlyWhereTheUserAloneMayWrite)
{
    fs::create_hard_link(target_, dir_.file("other.tif"));
    const std::string elsewhere = dir_.file("elsewhere");
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const std::vector<Case> cases = {
        {"a link to another folder", [&] { fs::create_directory_symlink(elsewhere, state_ + "/vesk"); }},
        {"a folder others may write", [&] { fs::permissions(state_, fs::perms::all); }},
        {"another user's folder", [&] { ASSERT_EQ(0, chown(state_.c_str(), UnprivilegedUid(), UnprivilegedUid())); }},
    };
    for (const Case& c : cases) {
        if (std::string(c.what) == "another user's folder" && geteuid() != 0) continue;
        fs::remove_all(state_);
        fs::remove_all(elsewhere);
        fs::create_directory(state_);
        fs::permissions(state_, fs::perms::owner_all);
        fs::create_directory(elsewhere);
        c.plant();
        testing::internal::CaptureStderr();
        EXPECT_EQ("", Save(target_, data_)) << c.what;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, said.find("no copy of " + target_ + " is kept")) << c.what << ": " << said;
        EXPECT_EQ(data_, ReadFileBytes(target_)) << c.what;
        EXPECT_TRUE(fs::is_empty(elsewhere)) << c.what;
        EXPECT_FALSE(fs::exists(state_ + "/vesk/earlier")) << c.what;
    }
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const char* variable : {"XDG_STATE_HOME", "HOME"}) {
        unsetenv("XDG_STATE_HOME");
        setenv(variable, dir_.file("missing").c_str(), 1);
        EXPECT_EQ("", Save(target_, earlier_)) << variable;
        EXPECT_FALSE(fs::exists(dir_.file("missing"))) << variable;
    }
    setenv("HOME", home.c_str(), 1);
}

// A copy that a kill -9 left goes with a later save once it is old and its
// file is whole: its earlier self again, or all that the save wrote.
TEST_F(InPlaceSaveTest, OldCopiesGoOnceTheirFileIsWhole)
{
    if (!CanInjectFaults()) GTEST_SKIP() << "strace is missing or may not trace here";
    if (setxattr(state_.c_str(), "user.vesk.probe", "1", 1, 0) != 0 && errno == ENOTSUP)
        GTEST_SKIP() << "the state folder's file system keeps no extended attributes";
    const std::vector<unsigned char> longer = Bytes(3'000'000, 9);
    WriteFileBytes(target_, longer.data(), longer.size());
    fs::create_hard_link(target_, dir_.file("other.tif"));
    ASSERT_EQ(-1, ExportWithFault("ftruncate:signal=KILL", target_).status);
    const std::vector<std::string> left = EarlierCopies();
    ASSERT_EQ(1u, left.size());
    const std::string copy = state_ + "/vesk/earlier/" + left[0];
    const auto age = [&](std::chrono::hours hours) {
        fs::last_write_time(copy, fs::file_time_type::clock::now() - hours);
    };
    // Another file, saved in place, whose save looks for old copies.
    const std::string next = dir_.file("next.tif");
    WriteFileBytes(next, earlier_.data(), earlier_.size());
    fs::create_hard_link(next, dir_.file("next-link.tif"));

    age(std::chrono::hours(2));
    EXPECT_EQ("", Save(next, data_));
    EXPECT_EQ(left, EarlierCopies()) << "the file is torn: its copy stays";
    WriteFileBytes(target_, longer.data(), longer.size());
    age(std::chrono::hours(0));
    EXPECT_EQ("", Save(next, data_));
    EXPECT_EQ(left, EarlierCopies()) << "a young copy may be a running save's";
    age(std::chrono::hours(2));
    EXPECT_EQ("", Save(next, data_));
    EXPECT_EQ(std::vector<std::string>{}, EarlierCopies()) << "the file is its earlier self";

    ASSERT_EQ(-1, ExportWithFault("ftruncate:signal=KILL", target_).status);
    ASSERT_EQ(1u, EarlierCopies().size());
    fs::last_write_time(state_ + "/vesk/earlier/" + EarlierCopies()[0],
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    EXPECT_EQ(0, Export({"-o", dir_.file("chart-again.tif")}).status);
    const std::vector<unsigned char> chart = ReadFileBytes(dir_.file("chart-again.tif"));
    WriteFileBytes(target_, chart.data(), chart.size());
    EXPECT_EQ("", Save(next, data_));
    EXPECT_EQ(std::vector<std::string>{}, EarlierCopies()) << "the file holds all that the save wrote";
}

// Neither a sparse file of gigabytes nor a table too large for memory
// aborts: the earlier content is streamed, and vesk says what it lacks.
TEST_F(InPlaceSaveTest, LittleMemoryEndsInVesksOwnWords)
{
    const std::string big = dir_.file("big.tif");
    {
        const int fd = open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_EQ(0, ftruncate(fd, off_t{3} << 30));
        close(fd);
    }
    fs::create_hard_link(big, dir_.file("big-link.tif"));
    const Exported saved = Export({"-o", big}, rlim_t{1'000'000} << 10);
    EXPECT_EQ(0, saved.status) << saved.errors;
    EXPECT_EQ(0, Export({"-o", dir_.file("plain.tif")}).status);
    EXPECT_EQ(ReadFileBytes(dir_.file("plain.tif")), ReadFileBytes(big));
    const Exported table = Export({"--table", "--range", "0:20000:0.2", "-o", dir_.file("t.csv")}, rlim_t{40'000} << 10);
    EXPECT_EQ(1, table.status);
    EXPECT_EQ("vesk-export: not enough memory to make this output; nothing was written\n", table.errors);
    EXPECT_FALSE(fs::exists(dir_.file("t.csv")));
}

// A copy's name is cut to 200 bytes at a letter's boundary, never inside one.
TEST(EarlierCopyNameTest, IsCutAtALettersBoundary)
{
    const auto repeat = [](const std::string& part, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += part;
        return s;
    };
    const struct {
        std::string target, name;
    } cases[] = {
        {"/data/slides/quartz.tif", "quartz.tif"},
        {repeat("a", 250), repeat("a", 200)},
        {repeat("é", 150), repeat("é", 100)},
        {"a" + repeat("é", 150), "a" + repeat("é", 99)},
        {"/x/" + repeat("水", 80), repeat("水", 66)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name, EarlierCopyName(c.target)) << c.target;
}

}  // namespace
