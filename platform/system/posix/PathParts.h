#pragma once

#include <unistd.h>

#include <random>
#include <string>

// The folder a path names its file in: "." for a bare name, "/" at the root.
inline std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The name /proc gives a file open as fd: a way to reach it again, or to
// give an unnamed file a name.
inline std::string ProcPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Whether those names can be used: /proc is there and may be searched.
inline bool HasProcPaths() { return access("/proc/self/fd", X_OK) == 0; }

// The random ends of the names a save gives its own files: six letters or digits.
inline constexpr std::size_t RandomTail = 6;
inline constexpr char RandomDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// folder/prefix followed by a random end, for a file made with O_EXCL.
inline std::string RandomName(const std::string& folder, const std::string& prefix)
{
    static std::mt19937 random(std::random_device{}());
    std::string name = folder + "/" + prefix;
    for (std::size_t i = 0; i < RandomTail; ++i) name += RandomDigits[random() % 36];
    return name;
}
