#pragma once
// Reading a file a user names: all its bytes, or why there are none, in
// words that end a sentence such as "cannot read the photo "x.jpg": ...".

#include <cstdint>
#include <string>

struct FileBytes {
    std::string bytes;
    std::string error;  // empty when read
};

// The regular file at the UTF-8 path: missing, a folder, not a regular
// file (a device or a pipe is not opened), larger than largest bytes
// (largestText, "1 MiB", says so), not to be read, or cut off while read.
FileBytes ReadFileBytes(const std::string& path, std::uintmax_t largest, const char* largestText);
