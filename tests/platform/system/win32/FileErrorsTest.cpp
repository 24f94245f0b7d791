// What the user reads for each Win32 error a save can meet: the text of its
// kind.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/system/CFileException.h"

namespace {

TEST(FileErrorsTest, EachWin32ErrorGivesTheTextOfItsKind)
{
    const struct {
        DWORD error;
        const char* text;
    } rows[] = {
        {ERROR_ACCESS_DENIED, "Access to f was denied."},
        {ERROR_WRITE_PROTECT, "Access to f was denied."},
        {ERROR_NETWORK_ACCESS_DENIED, "Access to f was denied."},
        {ERROR_FILE_NOT_FOUND, "f contains an invalid path."},
        {ERROR_PATH_NOT_FOUND, "f contains an invalid path."},
        {ERROR_INVALID_NAME, "f contains an invalid path."},
        {ERROR_BAD_PATHNAME, "f contains an invalid path."},
        {ERROR_INVALID_DRIVE, "f contains an invalid path."},
        {ERROR_BAD_NETPATH, "f contains an invalid path."},
        {ERROR_FILENAME_EXCED_RANGE, "f contains an invalid path."},
        {ERROR_DIRECTORY, "f contains an invalid path."},
        {ERROR_TOO_MANY_OPEN_FILES, "f could not be opened because there are too many open files."},
        {ERROR_INVALID_HANDLE, "An invalid file handle was associated with f."},
        {ERROR_CURRENT_DIRECTORY, "f could not be removed because it is the current directory."},
        {ERROR_CANNOT_MAKE, "f could not be created because the directory is full."},
        {ERROR_SEEK, "Seek failed on f"},
        {ERROR_NEGATIVE_SEEK, "Seek failed on f"},
        {ERROR_NOT_READY, "A hardware I/O error was reported while accessing f."},
        {ERROR_CRC, "A hardware I/O error was reported while accessing f."},
        {ERROR_GEN_FAILURE, "A hardware I/O error was reported while accessing f."},
        {ERROR_IO_DEVICE, "A hardware I/O error was reported while accessing f."},
        {ERROR_DEV_NOT_EXIST, "A hardware I/O error was reported while accessing f."},
        {ERROR_SHARING_VIOLATION, "A sharing violation occurred while accessing f."},
        {ERROR_USER_MAPPED_FILE, "A sharing violation occurred while accessing f."},
        {ERROR_LOCK_VIOLATION, "A locking violation occurred while accessing f."},
        {ERROR_DISK_FULL, "Disk full while accessing f."},
        {ERROR_HANDLE_DISK_FULL, "Disk full while accessing f."},
        {ERROR_FILE_TOO_LARGE, "Disk full while accessing f."},
        {ERROR_HANDLE_EOF, "An attempt was made to access f past its end."},
        {ERROR_INVALID_PARAMETER, "An unknown error occurred while accessing f."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.error);
        EXPECT_EQ(row.text,
                  CFileException(CFileException::OsErrorToCause(static_cast<int>(row.error)), "f").GetErrorMessage());
    }
}

}  // namespace
