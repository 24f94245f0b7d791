#include "platform/system/FileBytes.h"

#include <algorithm>

#include "platform/system/win32/Win32.h"
#include "platform/system/win32/WidePath.h"

namespace {

std::string Unreachable(DWORD error)
{
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME)
        return "there is no such file";
    if (error == ERROR_ACCESS_DENIED) return "it may not be read";
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return "another program holds it locked";
    // The system's own words, as the POSIX side gives strerror's.
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words(text ? text : L"", length);
    LocalFree(text);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L'.')) words.pop_back();
    return "it cannot be reached: " + (words.empty() ? "Windows error " + std::to_string(error) : Narrow(words));
}

}  // namespace

FileBytes ReadFileBytes(const std::string& path, std::uintmax_t largest, const char* largestText)
{
    const std::wstring wide = Win32Path(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {{}, Unreachable(GetLastError())};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {{}, "it is a folder, not a file"};
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {{}, Unreachable(GetLastError())};
    FileBytes read;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return {{}, "it is not a regular file"};
    }
    if (static_cast<std::uintmax_t>(size.QuadPart) > largest) {
        CloseHandle(file);
        return {{}, std::string("it is larger than ") + largestText};
    }
    // The size it has, and on to its end should it have grown meanwhile.
    read.bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t got = 0;
    for (;;) {
        if (got == read.bytes.size()) {
            if (read.bytes.size() > largest) break;
            read.bytes.resize(got + 65536);
        }
        DWORD n = 0;
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(read.bytes.size() - got, 1u << 30));
        if (!ReadFile(file, read.bytes.data() + got, ask, &n, nullptr)) {
            CloseHandle(file);
            return {{}, "it could not be read to its end"};
        }
        if (n == 0) break;
        got += n;
    }
    CloseHandle(file);
    read.bytes.resize(got);
    if (got > largest) return {{}, std::string("it is larger than ") + largestText};
    return read;
}
