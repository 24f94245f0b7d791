#pragma once
// The file names vesk-export writes: the extension says the format, and a
// name without one that names no existing file gets the output's own.

#include <string>

#include "platform/system/PathKind.h"

enum class OutputKind {
    Strip,  // .tif (TIFF) or .png
    Table,  // .csv
    Chart,  // .pdf or .svg
    Figure, // .png, .pdf or .svg
};

struct OutputName {
    std::string path;             // with the extension added when it had none
    std::string extension;        // lower case, without the dot
    std::string error;            // set when the name cannot be written as the output
    bool standardOutput = false;  // "-": the output's own format to standard output
};

// existing: what the name names now (KindOfPath). A file is written as it
// is named, extension or none; a folder, a device or a pipe is refused.
OutputName CheckOutputName(const std::string& name, OutputKind kind, PathKind existing);
