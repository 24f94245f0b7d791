#pragma once
// What a name the user gave names now, before anything is written to it.

#include <string>

enum class PathKind {
    Missing,  // nothing, or a link to nothing (a save makes the file it names)
    File,
    Folder,
    Other,  // a device, a pipe, a socket: nothing a save may replace
};

// Follows links; a name that cannot be looked up counts as Missing, and the
// save that follows says why it fails.
PathKind KindOfPath(const std::string& path);
