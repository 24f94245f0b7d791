#pragma once
// A file written safely: the data goes to a temporary file beside the target,
// and only a successful Close puts it in the target's place. Until then, and
// after any failure, an existing file of that name is exactly as it was.

#include <cstddef>
#include <string>

#include "platform/CFileException.h"

class CFile {
public:
    enum OpenFlags : unsigned {
        modeWrite = 0x0001,
        modeCreate = 0x1000,
        typeBinary = 0x8000,  // bytes pass through unchanged, as they always do here
    };
};

class CStdioFile : public CFile {
public:
    // Creates the file (modeCreate | modeWrite are required); throws
    // CFileException: access denied for an existing file that may not be
    // written, invalid path for a missing folder.
    CStdioFile(const std::string& path, unsigned flags);
    // Without a successful Close, discards what was written.
    ~CStdioFile();
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // Writes all count bytes or throws CFileException (unknown error).
    void Write(const void* data, std::size_t count);
    // Flushes to disk and replaces the target; throws CFileException (disk full).
    void Close();

private:
    void Discard() noexcept;
    [[noreturn]] void Fail(CFileException::Cause cause);

    std::string m_path;        // as the caller named it, for messages
    std::string m_targetPath;  // the file that is replaced: a link's target
    std::string m_tempPath;
    int m_fd = -1;
};
