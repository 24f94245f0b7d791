#pragma once
// The files a user hands vesk: a lamp's spectrum, a list of minerals, a
// photograph. Each is read whole, or says why it cannot be (the layer's
// FileBytes).

#include <string>

#include "platform/system/FileBytes.h"

// A data file's text, without a UTF-8 byte order mark, up to what a data
// file can sensibly hold (1 MiB).
FileBytes ReadDataFile(const std::string& path);

// A photograph's bytes, up to 256 MiB.
FileBytes ReadPhotoFile(const std::string& path);
