#include "platform/system/PathKind.h"

#include "platform/system/win32/Win32.h"
#include "platform/system/win32/WidePath.h"

// The name as a command prompt reads it, so that NUL, CON or COM1 are the
// devices they are there; opened for no access, which no device refuses.
PathKind KindOfPath(const std::string& path)
{
    const HANDLE file = CreateFileW(Widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return PathKind::Missing;
    const DWORD type = GetFileType(file);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool folder = type == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
                        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(file);
    return type != FILE_TYPE_DISK ? PathKind::Other : folder ? PathKind::Folder : PathKind::File;
}
