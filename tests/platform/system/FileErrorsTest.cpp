// What the user reads for each errno a save can meet: the text of its kind.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/system/CFileException.h"

namespace {

TEST(FileErrorsTest, EachErrnoGivesTheTextOfItsKind)
{
    const struct {
        int error;
        const char* text;
    } rows[] = {
        {EACCES, "Access to f was denied."},
        {EPERM, "Access to f was denied."},
        {EROFS, "Access to f was denied."},
        {EISDIR, "Access to f was denied."},
        {ENOENT, "f contains an invalid path."},
        {ENOTDIR, "f contains an invalid path."},
        {ENAMETOOLONG, "f contains an invalid path."},
        {ELOOP, "f contains an invalid path."},
        {EMFILE, "f could not be opened because there are too many open files."},
        {ENFILE, "f could not be opened because there are too many open files."},
        {ENOSPC, "Disk full while accessing f."},
        {EDQUOT, "Disk full while accessing f."},
        {EFBIG, "Disk full while accessing f."},
        {ETXTBSY, "A sharing violation occurred while accessing f."},
        {EBUSY, "A sharing violation occurred while accessing f."},
        {EIO, "A hardware I/O error was reported while accessing f."},
        {ENXIO, "A hardware I/O error was reported while accessing f."},
        {ENODEV, "A hardware I/O error was reported while accessing f."},
        {EINVAL, "An unknown error occurred while accessing f."},
        {0, "An unknown error occurred while accessing f."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.error);
        EXPECT_EQ(row.text, CFileException(CFileException::OsErrorToCause(row.error), "f").GetErrorMessage());
    }
}

}  // namespace
