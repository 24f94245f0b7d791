#pragma once
// Where a save lands. The kernel follows the path's links, with its own
// protections (fs.protected_symlinks among them); the file it reaches is
// then known by its descriptor, never by a name vesk resolved itself.

#include <sys/stat.h>

#include <string>

struct SaveTarget {
    std::string path;        // the file the lookup reached, or the path as given for a new file
    int fd = -1;             // that file, open for writing; -1 for a file still to be made
    struct stat status{};    // of the open file
    bool located = true;     // path names the open file (false without /proc)
    bool created = false;    // made empty just now, at the end of a dangling link
    bool mountRoot = false;  // another file is mounted here, which no rename may replace
};

// Throws CFileException with the kernel's cause when the lookup fails.
SaveTarget OpenSaveTarget(const std::string& path);

// The mode a new file gets from the process's umask.
mode_t NewFileMode();
