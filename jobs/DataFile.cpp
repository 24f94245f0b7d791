#include "jobs/DataFile.h"

#include "platform/system/FileBytes.h"

namespace {

DataFileText ReadUserFile(const std::string& path, std::uintmax_t largest, const char* largestText)
{
    FileBytes file = ReadFileBytes(path, largest, largestText);
    return {std::move(file.bytes), std::move(file.error)};
}

}  // namespace

DataFileText ReadDataFile(const std::string& path)
{
    DataFileText file = ReadUserFile(path, 1u << 20, "1 MiB");
    if (file.text.starts_with("\xEF\xBB\xBF")) file.text.erase(0, 3);
    return file;
}

DataFileText ReadPhotoFile(const std::string& path) { return ReadUserFile(path, 256u << 20, "256 MiB"); }
