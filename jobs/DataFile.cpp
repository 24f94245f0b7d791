#include "jobs/DataFile.h"

FileBytes ReadDataFile(const std::string& path)
{
    FileBytes file = ReadFileBytes(path, 1u << 20, "1 MiB");
    if (file.bytes.starts_with("\xEF\xBB\xBF")) file.bytes.erase(0, 3);
    return file;
}

FileBytes ReadPhotoFile(const std::string& path) { return ReadFileBytes(path, 256u << 20, "256 MiB"); }
