#pragma once
// The file names vesk-export writes: the extension says the format, and a
// name without one gets the output's own.

#include <string>

enum class OutputKind {
    Strip,  // .tif (TIFF) or .png
    Table,  // .csv
    Chart,  // .pdf or .svg
};

struct OutputName {
    std::string path;       // with the extension added when it had none
    std::string extension;  // lower case, without the dot
    std::string error;      // set when the extension does not fit the output
};

OutputName CheckOutputName(const std::string& name, OutputKind kind);
