#pragma once

#include <string>

// The folder a path names its file in: "." for a bare name, "/" at the root.
inline std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
