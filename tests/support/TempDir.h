#pragma once
// A fresh folder under the system's temporary folder (or under a given
// one), removed with all it holds when the test ends.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <cstdlib>

class TempDir {
public:
    explicit TempDir(const std::filesystem::path& base = std::filesystem::temp_directory_path())
    {
        std::string pattern = (base / "vesk-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Names of everything in the folder.
    std::vector<std::string> entries() const;

private:
    std::filesystem::path path_;
};

// Names of everything in a folder, sorted: file systems list a folder in
// orders of their own (tmpfs newest first, ext4 by hash).
inline std::vector<std::string> TempDirEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A temporary folder every user can pass through, for tests that act as
// another user: the user's own TMPDIR is often private (0700), the system's
// /tmp never is.
inline std::filesystem::path TempBaseEveryoneReaches()
{
    namespace fs = std::filesystem;
    const auto everyonePasses = [](fs::path folder) {
        for (folder = fs::absolute(folder);; folder = folder.parent_path()) {
            std::error_code error;
            const auto perms = fs::status(folder, error).permissions();
            if (error || (perms & fs::perms::others_exec) == fs::perms::none) return false;
            if (folder == folder.root_path()) return true;
        }
    };
    const fs::path own = fs::temp_directory_path();
    return everyonePasses(own) ? own : fs::path("/tmp");
}

inline std::vector<std::string> TempDir::entries() const { return TempDirEntries(path_.string()); }

inline std::vector<unsigned char> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::string& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}
