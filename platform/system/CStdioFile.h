#pragma once
// A file written safely. Where replacing the target loses nothing, the data
// goes to a temporary file beside it and only Close puts it in the target's
// place. Where a replacement would lose something (the file's other names,
// an owner that cannot be kept, a folder that may not be written), Close
// writes the file in place after reserving room for all of it. Until Close,
// and after any failure before the target is touched, an existing file is
// exactly as it was.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/CFileException.h"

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
    // Gets ready to write the file (modeCreate | modeWrite are required);
    // throws CFileException: access denied for an existing file that may not
    // be written, invalid path for a missing folder or a link loop.
    CStdioFile(const std::string& path, unsigned flags);
    // Without a successful Close, discards what was written.
    ~CStdioFile();
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // Writes all count bytes or throws CFileException.
    void Write(const void* data, std::size_t count);
    // Prepare, then Commit; throws CFileException.
    void Close();

    // For files that replace their targets together: Prepare brings the data
    // to disk, or reserves its room, and leaves the target as it was; Commit
    // then puts the data in the target's place.
    void Prepare();
    void Commit();
    // Prepares and commits files as one: if one fails, those already in
    // place are put back, so that the targets hold either all the new files
    // or all the earlier ones (a target that was missing goes again). Where
    // the platform has them, polite signals wait for the end.
    static void CommitAll(const std::vector<std::unique_ptr<CStdioFile>>& files);

private:
    // For CommitAll, each platform's: from KeepEarlier on, a commit keeps
    // what the target held, until ForgetEarlier lets it go or PutBackEarlier
    // puts it back.
    void KeepEarlier();
    void PutBackEarlier() noexcept;
    void ForgetEarlier() noexcept;

    struct State;
    std::unique_ptr<State> m;
};
