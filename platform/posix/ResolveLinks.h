#pragma once
// Where a path finally leads once its symbolic links are followed.

#include <sys/stat.h>

#include <string>

struct ResolvedPath {
    std::string path;  // names no link: the file itself, or where it will be created
    bool exists;
    struct stat status;  // of the file, when it exists
};

// Follows the links of the last component one by one, as the kernel would,
// so a dangling link leads to the file it names. Throws CFileException:
// invalid path for a loop or a longer chain than the kernel follows, the
// errno's kind for anything else that stops the lookup.
ResolvedPath ResolveLinks(const std::string& path);
