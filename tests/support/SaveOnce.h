#pragma once
// A save of data as the program does it: open, one write, close.

#include <string>

#include "platform/system/CStdioFile.h"

inline const unsigned SaveFlags = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary;

// What a save of data to path ended in: "" or the message of the failure.
template <typename Bytes>
std::string Save(const std::string& path, const Bytes& data)
{
    try {
        CStdioFile file(path, SaveFlags);
        file.Write(data.data(), data.size());
        file.Close();
        return "";
    } catch (const CFileException& e) {
        return e.GetErrorMessage();
    }
}
