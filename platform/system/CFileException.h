#pragma once

#include <string>

#include "platform/system/CException.h"

// The string table holds the file-error texts at this id plus the kind of
// failure (1..14).
inline constexpr int IDS_FILE_ERROR_BASE = 61856;

// A file operation that failed: the kind of failure and the file's path.
class CFileException : public CException {
public:
    enum Cause {
        none = 0,
        genericException,   // unknown error
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    CFileException(Cause cause, std::string fileName);

    // The kind of failure of an errno value, at any step of writing a file.
    static Cause OsErrorToCause(int error);

    // The string resource of the kind, "%1" replaced by the path.
    std::string GetErrorMessage() const override;

    Cause m_cause;
    std::string m_strFileName;
};
