#include "jobs/DataFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

DataFileText ReadUserFile(const std::string& given, std::uintmax_t largest, const char* largestText)
{
    namespace fs = std::filesystem;
    // The path is UTF-8 on every platform; Windows names files in UTF-16.
    const fs::path path(std::u8string(given.begin(), given.end()));
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {{}, "there is no such file"};
    if (error) return {{}, "it cannot be reached: " + error.message()};
    if (status.type() == fs::file_type::directory) return {{}, "it is a folder, not a file"};
    if (status.type() != fs::file_type::regular) return {{}, "it is not a regular file"};
    const std::uintmax_t size = fs::file_size(path, error);
    if (size > largest || error) return {{}, std::string("it is larger than ") + largestText};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, "it may not be read"};
    // In one read of the size it has; a file that grew meanwhile is read on to its end.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return {{}, "it could not be read to its end"};
    if (text.size() > largest) return {{}, std::string("it is larger than ") + largestText};
    return {text, {}};
}

}  // namespace

DataFileText ReadDataFile(const std::string& path)
{
    DataFileText file = ReadUserFile(path, 1u << 20, "1 MiB");
    if (file.text.starts_with("\xEF\xBB\xBF")) file.text.erase(0, 3);
    return file;
}

DataFileText ReadPhotoFile(const std::string& path) { return ReadUserFile(path, 256u << 20, "256 MiB"); }
