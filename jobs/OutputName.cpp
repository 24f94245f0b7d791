#include "jobs/OutputName.h"

#include <vector>

#include "text/InputText.h"
#include "text/NameText.h"

OutputName CheckOutputName(const std::string& name, OutputKind kind, PathKind existing)
{
    struct Formats {
        const char* what;
        std::vector<std::string> extensions;  // the first is the default
    };
    const Formats formats = kind == OutputKind::Strip   ? Formats{"the strip", {"tif", "tiff", "png"}}
                            : kind == OutputKind::Table ? Formats{"the table", {"csv"}}
                            : kind == OutputKind::Figure ? Formats{"a figure", {"png", "pdf", "svg"}}
                                                         : Formats{"a chart", {"pdf", "svg"}};
    if (name == "-") return {name, formats.extensions.front(), {}, true};
    if (existing == PathKind::Other) return {name, {}, QuotedInput(name) + " is a device or a pipe, not a file"};
    if (existing == PathKind::Folder) return {name, {}, QuotedInput(name) + " names a folder, not a file"};
    // "chart." and "chart.." end without an extension; ".", ".." and a name
    // ending in "/" name folders.
    std::string stem = name;
    while (stem.ends_with('.')) stem.pop_back();
    const std::size_t slash = stem.find_last_of("/\\");
    if (stem.empty() || (slash != std::string::npos && slash + 1 == stem.size()))
        return {name, {}, QuotedInput(name) + " names a folder, not a file"};
    const std::size_t dot = stem.rfind('.');
    // A dot that starts the file's name (".chart") begins no extension.
    const bool has = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1) && dot != 0;
    // An existing file keeps its name, in the output's own format.
    if (!has && existing == PathKind::File) return {name, formats.extensions.front(), {}};
    if (!has) return {stem + "." + formats.extensions.front(), formats.extensions.front(), {}};
    const std::string extension = LowerAscii(stem.substr(dot + 1));
    for (const std::string& e : formats.extensions)
        if (e == extension) return {stem, e == "tiff" ? "tif" : e, {}};
    std::string valid;
    for (const std::string& e : formats.extensions) valid += (valid.empty() ? "." : ", .") + e;
    return {name, extension, formats.what + std::string(" is written as ") + valid + ", not ." + extension};
}
