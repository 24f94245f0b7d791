// What a save keeps of what the user had: links, other names, owner,
// permissions, ACL and extended attributes.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <functional>

#include "platform/system/CStdioFile.h"
#include "support/HiddenProc.h"
#include "support/LoopExt4.h"
#include "support/SaveFixture.h"

namespace {

namespace fs = std::filesystem;
using SaveKeepsTest = SaveFixture;

// What a command prints, for the readers of ACLs.
std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

// A chain of n links in box, "chain-1" -> "chain-2" -> ... -> "real.tif".
std::string Chain(const TempDir& box, int n, const std::vector<unsigned char>& earlier)
{
    WriteFileBytes(box.file("real.tif"), earlier.data(), earlier.size());
    for (int i = n; i >= 1; --i)
        fs::create_symlink(i == n ? "real.tif" : "chain-" + std::to_string(i + 1), box.file("chain-" + std::to_string(i)));
    return box.file("chain-1");
}

TEST_F(SaveKeepsTest, LinksAreFollowedAsTheKernelFollowsThemAndNeverReplaced)
{
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&)> make;  // lays out links, gives the path to save to
        bool saves;                                       // else an invalid path
    };
    const Case cases[] = {
        {"a link to itself", [](const TempDir& box) {
             fs::create_symlink("self", box.file("self"));
             return box.file("self");
         }, false},
        {"a loop of two", [](const TempDir& box) {
             fs::create_symlink("b", box.file("a"));
             fs::create_symlink("a", box.file("b"));
             return box.file("a");
         }, false},
        {"41 links", [&](const TempDir& box) { return Chain(box, 41, earlier_); }, false},
        {"40 links", [&](const TempDir& box) { return Chain(box, 40, earlier_); }, true},
        {"a link through a linked folder", [&](const TempDir& box) {
             fs::create_directory(box.file("folder"));
             WriteFileBytes(box.file("folder/real.tif"), earlier_.data(), earlier_.size());
             fs::create_directory_symlink("folder", box.file("linked"));
             fs::create_symlink("../linked/real.tif", box.file("folder/up"));
             return box.file("linked/up");
         }, true},
        {"a dangling link", [](const TempDir& box) {
             fs::create_symlink("real.tif", box.file("dangling"));
             return box.file("dangling");
         }, true},
        {"three links of 1,500 \"./\" each", [&](const TempDir& box) {
             WriteFileBytes(box.file("real.tif"), earlier_.data(), earlier_.size());
             std::string dots;
             for (int i = 0; i < 1500; ++i) dots += "./";
             fs::create_symlink(dots + "real.tif", box.file("c"));
             fs::create_symlink(dots + "c", box.file("b"));
             fs::create_symlink(dots + "b", box.file("a"));
             return box.file("a");
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir box;
        const std::string path = c.make(box);
        std::vector<std::string> links;
        for (const auto& e : fs::recursive_directory_iterator(box.path()))
            if (fs::is_symlink(e.symlink_status())) links.push_back(e.path().string());
        auto entries = box.entries();
        if (c.saves && !fs::exists(path)) {
            entries.push_back("real.tif");
            std::sort(entries.begin(), entries.end());
        }

        const std::string message = Save(path, data_);
        if (c.saves) {
            EXPECT_EQ("", message);
            EXPECT_EQ(data_, ReadFileBytes(path)) << "the file the link finally names has the chart";
        } else {
            EXPECT_EQ(path + " contains an invalid path.", message);
        }
        EXPECT_EQ(entries, box.entries()) << "nothing else made, nothing left";
        for (const std::string& link : links) EXPECT_TRUE(fs::is_symlink(link)) << link << " is still a link";
        if (!c.saves && fs::exists(box.file("real.tif"))) {
            EXPECT_EQ(earlier_, ReadFileBytes(box.file("real.tif")));
        }
    }
}

std::string Acl(const std::string& path) { return Output("getfacl -cn " + path + " 2>/dev/null"); }

TEST_F(SaveKeepsTest, TheModeAclAndExtendedAttributesAreKeptExactly)
{
    if (Output("command -v setfacl").empty()) GTEST_SKIP() << "setfacl is not installed";
    chmod(target_.c_str(), 0640);
    if (setxattr(target_.c_str(), "user.origin", "microscope 3", 12, 0) != 0 ||
        std::system(("setfacl -m u:nobody:rw " + target_).c_str()) != 0)
        GTEST_SKIP() << "this filesystem keeps no extended attributes or ACLs";
    const std::string acl = Acl(target_);
    ASSERT_NE(std::string::npos, acl.find("user:" + std::to_string(UnprivilegedUid()) + ":rw-")) << acl;
    const mode_t mode = StatOf(target_).st_mode;

    EXPECT_EQ("", Save(target_, data_));
    EXPECT_EQ(data_, ReadFileBytes(target_));
    EXPECT_EQ(mode, StatOf(target_).st_mode);
    EXPECT_EQ(acl, Acl(target_));
    char value[64] = {};
    EXPECT_EQ(12, getxattr(target_.c_str(), "user.origin", value, sizeof value));
    EXPECT_STREQ("microscope 3", value);

    // A file without an ACL gets none from its folder's default ACL either.
    ASSERT_EQ(0, std::system(("setfacl -b " + target_ + " && setfacl -d -m u:nobody:rwx " + dir_.path().string()).c_str()));
    const std::string plain = Acl(target_);
    EXPECT_EQ("", Save(target_, data_));
    EXPECT_EQ(plain, Acl(target_));
}

// chattr's flags go with the file to its replacement, as its other
// attributes do: no dump, no atime updates, secure deletion, undeletable,
// compressed, synchronous (on ext4, which has them).
TEST_F(SaveKeepsTest, InodeFlagsAreKept)
{
    const std::string disk = dir_.file("disk");
    if (!MountLoopExt4(dir_.file("ext4.img"), disk, false)) GTEST_SKIP() << "no loop-mounted ext4 can be made here";
    const LoopMount mounted{disk};
    const auto flagsOf = [](const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = -1;
        if (fd >= 0) ioctl(fd, FS_IOC_GETFLAGS, &flags);
        if (fd >= 0) close(fd);
        return flags;
    };
    const std::string path = disk + "/chart.tif";
    WriteFileBytes(path, earlier_.data(), earlier_.size());
    ASSERT_EQ(0, std::system(("chattr +dAsuS " + path).c_str()));
    const int before = flagsOf(path);
    const ino_t inode = StatOf(path).st_ino;
    EXPECT_EQ("", Save(path, data_));
    EXPECT_NE(inode, StatOf(path).st_ino) << "replaced, not written in place";
    EXPECT_EQ(data_, ReadFileBytes(path));
    EXPECT_EQ(before, flagsOf(path));
    const int carried = FS_NODUMP_FL | FS_NOATIME_FL | FS_SECRM_FL | FS_UNRM_FL | FS_SYNC_FL;
    EXPECT_EQ(carried, flagsOf(path) & carried);
}

TEST_F(SaveKeepsTest, AFileWithASecondNameIsWrittenInPlaceAndTruncatedToTheChart)
{
    const auto longer = Bytes(3'000'000, 9);
    WriteFileBytes(target_, longer.data(), longer.size());
    const std::string other = dir_.file("other.tif");
    fs::create_hard_link(target_, other);
    const ino_t inode = StatOf(target_).st_ino;

    EXPECT_EQ("", Save(target_, data_));
    EXPECT_EQ(data_, ReadFileBytes(target_));
    EXPECT_EQ(data_, ReadFileBytes(other)) << "both names see the new chart";
    EXPECT_EQ(inode, StatOf(target_).st_ino);
    EXPECT_EQ(2u, StatOf(target_).st_nlink);
}

// Without /proc (here a mount namespace that hides it) a new file is made
// under a hidden name at once: no one else may read it until it is done,
// when it gets the mode a new file has under the umask.
TEST_F(SaveKeepsTest, ANamedTemporaryFileIsReadableByNoOneElseUntilItIsDone)
{
    if (!CanHideProc()) GTEST_SKIP() << "no mount namespace can be made here (needs root with CAP_SYS_ADMIN)";
    const std::string path = dir_.file("new.tif");
    const std::string modes = RunInChild({}, [&] {
        if (!HideProc()) return std::string("no mount namespace");
        umask(022);
        const auto mode = [](const fs::path& p) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "%o", StatOf(p.string()).st_mode & 07777);
            return std::string(octal);
        };
        std::string seen;
        try {
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
            file.Write(data_.data(), data_.size());
            for (const auto& entry : fs::directory_iterator(dir_.path()))
                if (entry.path().filename().string().rfind(".vesk-save-", 0) == 0) seen += mode(entry.path()) + " ";
            file.Close();
        } catch (const CFileException& e) {
            return e.GetErrorMessage();
        }
        return seen + mode(path);
    });
    EXPECT_EQ("600 644", modes);
}

class AsAnotherUserTest : public SaveFixture {
protected:
    void SetUp() override
    {
        if (getuid() != 0) GTEST_SKIP() << "needs root to make another user's files";
        SaveFixture::SetUp();
    }
    // Saves as "nobody" and checks the file came out whole, written in place.
    void ExpectSavedInPlaceAsNobody(const std::string& path)
    {
        const struct stat before = StatOf(path);
        EXPECT_EQ("", RunInChild({.unprivileged = true}, [&] { return Save(path, data_); }));
        EXPECT_EQ(data_, ReadFileBytes(path));
        const struct stat after = StatOf(path);
        EXPECT_EQ(before.st_ino, after.st_ino);
        EXPECT_EQ(before.st_uid, after.st_uid) << "the owner is kept";
        EXPECT_EQ(before.st_gid, after.st_gid);
        EXPECT_EQ(before.st_mode, after.st_mode);
        EXPECT_EQ(std::vector<std::string>{"chart.tif"}, TempDirEntries(fs::path(path).parent_path()));
    }
};

// Files that replacing would lose something of are written in place: one in
// a folder that may not be written, and another user's in a sticky or an
// open folder, whose owner a replacement could not keep.
TEST_F(AsAnotherUserTest, FilesAReplacementWouldTakeOverAreWrittenInPlace)
{
    const struct {
        const char* what;
        const char* folder;  // below the test's folder, "" for the test's own
        mode_t folderMode, fileMode;
        bool nobodysFile;
    } cases[] = {
        // First, while the test's folder holds the earlier file alone.
        {"root's writable file in an open folder", "", 0777, 0666, false},
        {"nobody's file in a folder that may not be written", "locked", 0555, 0644, true},
        {"root's writable file in a sticky folder", "shared", 01777, 0666, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = *c.folder ? dir_.file(c.folder) : dir_.path().string();
        fs::create_directories(folder);
        const std::string path = folder + "/chart.tif";
        WriteFileBytes(path, earlier_.data(), earlier_.size());
        chmod(path.c_str(), c.fileMode);
        if (c.nobodysFile) {
            ASSERT_EQ(0, chown(path.c_str(), UnprivilegedUid(), UnprivilegedUid()));
        }
        chmod(folder.c_str(), c.folderMode);
        ExpectSavedInPlaceAsNobody(path);
    }
}

// The kernel's own protection against links planted in shared folders holds
// for vesk's saves: root saving to a link that another user put into a
// sticky, world-writable folder is refused, and neither the file the link
// names nor a new one is touched.
TEST_F(AsAnotherUserTest, ALinkPlantedInAStickyFolderByAnotherUserIsRefused)
{
    const char* const setting = "/proc/sys/fs/protected_symlinks";
    std::string before;
    if (std::ifstream in(setting); !(in >> before)) GTEST_SKIP() << "cannot read " << setting;
    {
        std::ofstream out(setting);
        if (!(out << "1" << std::flush)) GTEST_SKIP() << "cannot set " << setting;
    }
    struct Restore {
        const char* setting;
        std::string value;
        ~Restore() { std::ofstream(setting) << value; }
    } restore{setting, before};

    const std::string shared = dir_.file("shared");
    fs::create_directory(shared);
    chmod(shared.c_str(), 01777);
    const std::string secret = dir_.file("secret");
    WriteFileBytes(secret, earlier_.data(), earlier_.size());
    chmod(secret.c_str(), 0600);
    for (const std::string& aim : {secret, dir_.file("made-by-the-link")}) {
        SCOPED_TRACE(aim);
        const std::string link = shared + "/chart.tif";
        ASSERT_EQ("", RunInChild({.unprivileged = true}, [&] {
                      return symlink(aim.c_str(), link.c_str()) == 0 ? std::string() : std::string("no link");
                  }));
        EXPECT_EQ("Access to " + link + " was denied.", Save(link, data_));
        EXPECT_EQ(earlier_, ReadFileBytes(secret));
        EXPECT_FALSE(fs::exists(dir_.file("made-by-the-link")));
        EXPECT_EQ(std::vector<std::string>{"chart.tif"}, TempDirEntries(shared));
        fs::remove(link);
    }
}

}  // namespace
