#include "cli/DataFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

DataFileText ReadUserFile(const std::string& path, std::uintmax_t largest, const char* largestText)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {{}, "there is no such file"};
    if (error) return {{}, "it cannot be reached: " + error.message()};
    if (status.type() == fs::file_type::directory) return {{}, "it is a folder, not a file"};
    if (status.type() != fs::file_type::regular) return {{}, "it is not a regular file"};
    if (fs::file_size(path, error) > largest || error) return {{}, std::string("it is larger than ") + largestText};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, "it may not be read"};
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {{}, "it could not be read to its end"};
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
