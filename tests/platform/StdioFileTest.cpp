#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/CStdioFile.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

const unsigned SaveFlags = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary;

// What a save of data to path ended in: "" or the message of the failure.
std::string Save(const std::string& path, const std::vector<unsigned char>& data)
{
    try {
        CStdioFile file(path, SaveFlags);
        file.Write(data.data(), data.size());
        file.Close();
        return "";
    } catch (const CFileException& e) {
        return e.GetErrorMessage();
    }
}

std::vector<unsigned char> Bytes(std::size_t n, unsigned char seed)
{
    std::vector<unsigned char> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(seed + i * 31);
    return v;
}

class StdioFileTest : public ::testing::Test {
protected:
    // A folder an unprivileged child may write in, holding an earlier file.
    void SetUp() override
    {
        chmod(dir_.path().c_str(), 0777);
        WriteFileBytes(target_, earlier_.data(), earlier_.size());
    }
    void ExpectEarlierFileIntactAndNoTempLeft()
    {
        EXPECT_EQ(earlier_, ReadFileBytes(target_));
        EXPECT_EQ(std::vector<std::string>{"chart.tif"}, dir_.entries());
    }

    TempDir dir_;
    std::string target_ = dir_.file("chart.tif");
    std::vector<unsigned char> earlier_ = Bytes(5000, 7);
    std::vector<unsigned char> data_ = Bytes(1'981'280, 1);
};

TEST_F(StdioFileTest, WritesAllBytesAndReplacesTheEarlierFileKeepingItsMode)
{
    chmod(target_.c_str(), 0640);
    EXPECT_EQ("", Save(target_, data_));
    EXPECT_EQ(data_, ReadFileBytes(target_));
    struct stat st;
    ASSERT_EQ(0, stat(target_.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777);
    EXPECT_EQ(std::vector<std::string>{"chart.tif"}, dir_.entries());
}

TEST_F(StdioFileTest, ANewFileGetsTheUsualModeUnderTheUmask)
{
    const mode_t old = umask(022);
    EXPECT_EQ("", Save(dir_.file("new.tif"), data_));
    umask(old);
    struct stat st;
    ASSERT_EQ(0, stat(dir_.file("new.tif").c_str(), &st));
    EXPECT_EQ(0644u, st.st_mode & 07777);
    EXPECT_EQ(data_, ReadFileBytes(dir_.file("new.tif")));
}

TEST_F(StdioFileTest, WritesThroughASymbolicLinkAndKeepsTheLink)
{
    std::filesystem::create_directory(dir_.path() / "real");
    const std::string real = dir_.file("real/chart.tif");
    const std::string link = dir_.file("link.tif");
    WriteFileBytes(real, earlier_.data(), earlier_.size());
    std::filesystem::create_symlink("real/chart.tif", link);

    EXPECT_EQ("", Save(link, data_));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(data_, ReadFileBytes(real));
}

TEST_F(StdioFileTest, AMissingFolderIsAnInvalidPath)
{
    const std::string path = dir_.file("no-such-folder/chart.tif");
    EXPECT_EQ(path + " contains an invalid path.", Save(path, data_));
    ExpectEarlierFileIntactAndNoTempLeft();
}

TEST_F(StdioFileTest, AnExistingFileThatMayNotBeWrittenIsDeniedAndKept)
{
    chmod(target_.c_str(), 0444);
    const std::string message =
        RunInChild({.unprivileged = true}, [&] { return Save(target_, data_); });
    EXPECT_EQ("Access to " + target_ + " was denied.", message);
    ExpectEarlierFileIntactAndNoTempLeft();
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

TEST_F(StdioFileTest, AFailedWriteIsAnUnknownErrorAndKeepsTheEarlierFile)
{
    const std::string message =
        RunInChild({.maxFileSize = 65536}, [&] { return Save(target_, data_); });
    EXPECT_EQ("An unknown error occurred while accessing " + target_ + ".", message);
    ExpectEarlierFileIntactAndNoTempLeft();
}

TEST_F(StdioFileTest, AFailedCommitIsDiskFullAndKeepsTheEarlierFile)
{
    // The folder becomes read-only between opening and closing, so the
    // finished file cannot take the earlier one's place.
    const std::string folder = dir_.file("shared");
    std::filesystem::create_directory(folder);
    chown(folder.c_str(), UnprivilegedUid(), UnprivilegedUid());
    const std::string path = folder + "/chart.tif";
    WriteFileBytes(path, earlier_.data(), earlier_.size());
    chmod(path.c_str(), 0666);

    const std::string message = RunInChild({.unprivileged = true}, [&]() -> std::string {
        try {
            CStdioFile file(path, SaveFlags);
            file.Write(data_.data(), data_.size());
            chmod(folder.c_str(), 0555);
            file.Close();
            return "";
        } catch (const CFileException& e) {
            return e.GetErrorMessage();
        }
    });
    chmod(folder.c_str(), 0777);
    EXPECT_EQ("Disk full while accessing " + path + ".", message);
    EXPECT_EQ(earlier_, ReadFileBytes(path));
}

TEST_F(StdioFileTest, AbandoningAFileWithoutCloseLeavesTheEarlierOne)
{
    {
        CStdioFile file(target_, SaveFlags);
        file.Write(data_.data(), 1000);
    }
    ExpectEarlierFileIntactAndNoTempLeft();
}

TEST_F(StdioFileTest, TheLongestFileNameCanBeWritten)
{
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
