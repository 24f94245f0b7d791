// Saving on Windows: the safe replacement keeps the earlier file's
// attributes, and the failures that are Windows' own name their cause.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/SaveOnce.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::vector<char>& data)
{
    std::ofstream(path, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
}

std::string Utf8(const fs::path& path)
{
    const std::u8string s = path.u8string();
    return {s.begin(), s.end()};
}

// The names in a folder, by the Win32 API itself, sorted: Wine lists them in
// the host file system's order.
std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileW((L"\\\\?\\" + (folder / "*").wstring()).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(Utf8(fs::path(name)));
    } while (FindNextFileW(find, &found));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

// Removes a folder and all it holds, however deep.
void RemoveTree(const fs::path& path)
{
    const std::wstring wide = L"\\\\?\\" + path.wstring();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(wide.c_str());
        return;
    }
    for (const std::string& name : FolderEntries(path)) RemoveTree(path / fs::u8path(name));
    RemoveDirectoryW(wide.c_str());
}

class StdioFileWin32Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("vesk-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        target_ = dir_ / "chart.tif";
        WriteAll(target_, earlier_);
    }
    void TearDown() override { RemoveTree(dir_); }
    std::vector<std::string> Entries() const { return FolderEntries(dir_); }

    fs::path dir_;
    fs::path target_;
    std::vector<char> earlier_ = std::vector<char>(5000, 'e');
    std::vector<char> data_ = std::vector<char>(1'981'280, 'n');
};

TEST_F(StdioFileWin32Test, ReplacesTheEarlierFileKeepingItsAttributes)
{
    ASSERT_TRUE(SetFileAttributesW(target_.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ("", Save(Utf8(target_), data_));
    EXPECT_EQ(data_, ReadAll(target_));
    EXPECT_TRUE(GetFileAttributesW(target_.c_str()) & FILE_ATTRIBUTE_HIDDEN) << "the earlier file's attributes";
    EXPECT_EQ(std::vector<std::string>{"chart.tif"}, Entries());
}

TEST_F(StdioFileWin32Test, FailuresNameTheirCauseAndKeepTheEarlierFile)
{
    struct Case {
        const char* what;
        std::string expected;  // "%1" stands for the path
        std::function<void()> before, after;
    };
    HANDLE held = INVALID_HANDLE_VALUE;
    const Case cases[] = {
        {"read-only attribute", "Access to %1 was denied.",
         [&] { SetFileAttributesW(target_.c_str(), FILE_ATTRIBUTE_READONLY); },
         [&] { SetFileAttributesW(target_.c_str(), FILE_ATTRIBUTE_NORMAL); }},
        {"held open without sharing", "A sharing violation occurred while accessing %1.",
         [&] {
             held = CreateFileW(target_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
             ASSERT_NE(INVALID_HANDLE_VALUE, held);
         },
         [&] { CloseHandle(held); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        const std::string message = Save(Utf8(target_), data_);
        c.after();
        std::string expected = c.expected;
        expected.replace(expected.find("%1"), 2, Utf8(target_));
        EXPECT_EQ(expected, message);
        EXPECT_EQ(earlier_, ReadAll(target_));
        EXPECT_EQ(std::vector<std::string>{"chart.tif"}, Entries()) << "nothing left behind";
    }
    const std::string missing = Utf8(dir_ / "no-such-folder" / "chart.tif");
    EXPECT_EQ(missing + " contains an invalid path.", Save(missing, data_));
    EXPECT_EQ("Access to " + Utf8(dir_) + " was denied.", Save(Utf8(dir_), data_));
}

TEST_F(StdioFileWin32Test, NamesWithOtherLettersAndPathsLongerThan260CharactersAreSaved)
{
    const fs::path unicode = dir_ / u8"Глиммер χρώμα 干涉色.tif";
    EXPECT_EQ("", Save(Utf8(unicode), data_));
    EXPECT_EQ(data_, ReadAll(unicode));

    fs::path deep = dir_;
    for (int i = 0; i < 6; ++i) deep /= std::string(50, static_cast<char>('a' + i));
    const fs::path longPath = deep / "chart.tif";
    ASSERT_GT(Utf8(longPath).size(), 300u);
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + dir_.wstring()).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    fs::path made = dir_;
    for (int i = 0; i < 6; ++i) {
        made /= std::string(50, static_cast<char>('a' + i));
        ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + made.wstring()).c_str(), nullptr)) << GetLastError();
    }
    EXPECT_EQ("", Save(Utf8(longPath), data_));
    const HANDLE file = CreateFileW((L"\\\\?\\" + longPath.wstring()).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    CloseHandle(file);
    EXPECT_EQ(static_cast<LONGLONG>(data_.size()), size.QuadPart);
}

TEST_F(StdioFileWin32Test, AbandoningAFileWithoutCloseLeavesTheEarlierOne)
{
    {
        CStdioFile file(Utf8(target_), SaveFlags);
        file.Write(data_.data(), 1000);
    }
    EXPECT_EQ(earlier_, ReadAll(target_));
    EXPECT_EQ(std::vector<std::string>{"chart.tif"}, Entries());
}

}  // namespace
