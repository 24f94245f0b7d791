#include "platform/system/Folders.h"

#include <windows.h>

#include "platform/system/CFileException.h"
#include "platform/system/win32/WidePath.h"

std::vector<std::string> CreateFolders(const std::string& path)
{
    std::vector<std::wstring> missing;
    for (std::wstring folder = Win32Path(path);; folder = FolderOf(folder)) {
        while (folder.size() > 1 && folder.back() == L'\\') folder.pop_back();
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
                throw CFileException(CFileException::OsErrorToCause(ERROR_DIRECTORY), path);
            break;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            throw CFileException(CFileException::OsErrorToCause(static_cast<int>(error)), path);
        missing.push_back(folder);
        if (FolderOf(folder) == folder) break;
    }
    std::vector<std::string> made;
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (CreateDirectoryW(folder->c_str(), nullptr)) {
            made.insert(made.begin(), Narrow(*folder));
        } else if (const DWORD error = GetLastError(); error != ERROR_ALREADY_EXISTS) {
            RemoveFolders(made);
            throw CFileException(CFileException::OsErrorToCause(static_cast<int>(error)), path);
        }
    }
    return made;
}

void RemoveFolders(const std::vector<std::string>& made) noexcept
{
    for (const std::string& folder : made) RemoveDirectoryW(Widen(folder).c_str());
}

// Nothing watches them here: Windows ends a console program at Ctrl-C
// without telling it.
void KeepFolders(const std::vector<std::string>&) noexcept {}
