// Reading a file a user names: its bytes, or why there are none, without
// blocking on a pipe that stands in a file's place.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>

#include "platform/system/FileBytes.h"
#include "support/TempDir.h"

namespace {

TEST(FileBytesTest, AFileIsReadWholeAndWhatIsNoFileSaysWhy)
{
    TempDir dir;
    const std::string file = (dir.path() / "spectrum.csv").string(), pipe = (dir.path() / "pipe").string();
    std::string bytes(70000, 'x');
    bytes[0] = '\0';  // bytes, not text
    std::ofstream(file, std::ios::binary) << bytes;
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));

    const FileBytes read = ReadFileBytes(file, 1u << 20, "1 MiB");
    EXPECT_EQ("", read.error);
    EXPECT_EQ(bytes, read.bytes);
    const struct {
        std::string path;
        std::uintmax_t largest;
        const char* says;
    } cases[] = {
        {(dir.path() / "none.csv").string(), 1u << 20, "there is no such file"},
        {(dir.path() / "none" / "x.csv").string(), 1u << 20, "there is no such file"},
        {dir.path().string(), 1u << 20, "it is a folder, not a file"},
        {pipe, 1u << 20, "it is not a regular file"},
        {file, 69999, "it is larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        const FileBytes none = ReadFileBytes(c.path, c.largest, "1 MiB");
        EXPECT_EQ(c.says, none.error) << c.path;
        EXPECT_EQ("", none.bytes) << c.path;
    }
}

}  // namespace
