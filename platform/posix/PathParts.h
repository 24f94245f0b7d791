#pragma once

#include <unistd.h>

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
