#pragma once
// The files a user hands vesk: a lamp's spectrum, a list of minerals, a
// photograph.

#include <string>

struct DataFileText {
    std::string text;   // without a UTF-8 byte order mark
    std::string error;  // why it could not be read, or empty
};

// The text of the regular file at the UTF-8 path, or why there is none: it is
// missing, not a regular file, larger than a data file can sensibly be
// (1 MiB), or may not be read.
DataFileText ReadDataFile(const std::string& path);

// A photograph's bytes in text, by the same rules, up to 256 MiB.
DataFileText ReadPhotoFile(const std::string& path);
