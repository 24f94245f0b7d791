#include "platform/system/CStdioFile.h"

#include <windows.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>

#include "platform/system/win32/WidePath.h"

struct CStdioFile::State {
    std::string path;      // as the caller named it, for messages
    std::wstring target;   // the file written, in \\?\ form
    bool targetExists = false;
    DWORD targetAttributes = 0;
    HANDLE file = INVALID_HANDLE_VALUE;  // the new file beside the target
    std::wstring tempPath;
    bool prepared = false;
    // Committed with others: the earlier file keeps a name of its own until all are in place.
    bool keepEarlier = false;
    std::wstring earlier;
    bool committed = false;

    ~State() { Discard(); }
    void Discard() noexcept;
    void PutBackEarlier() noexcept;
    [[noreturn]] void Fail(DWORD error);
};

namespace {

[[noreturn]] void Throw(DWORD error, const std::string& path)
{
    throw CFileException(CFileException::OsErrorToCause(static_cast<int>(error)), path);
}

std::wstring TempName(const std::wstring& folder)
{
    static std::mt19937 random(std::random_device{}());
    static const wchar_t digits[] = L"0123456789abcdefghijklmnopqrstuvwxyz";
    std::wstring name = folder + L"\\.vesk-save-";
    for (int i = 0; i < 6; ++i) name += digits[random() % 36];
    return name;
}

}  // namespace

CStdioFile::CStdioFile(const std::string& path, unsigned flags) : m(std::make_unique<State>())
{
    if (!(flags & modeCreate) || !(flags & modeWrite))
        throw std::invalid_argument("CStdioFile creates files for writing only");
    m->path = path;
    if (path.empty() || path.back() == '/' || path.back() == '\\')
        throw CFileException(CFileException::badPath, path);
    m->target = Win32Path(path);

    const DWORD attributes = GetFileAttributesW(m->target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND) Throw(error, path);
    } else {
        m->targetExists = true;
        m->targetAttributes = attributes;
        if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
            throw CFileException(CFileException::accessDenied, path);
        // Replacing is only allowed where writing in place would be: a file
        // another program holds open is a sharing violation.
        const HANDLE probe =
            CreateFileW(m->target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE) Throw(GetLastError(), path);
        CloseHandle(probe);
    }

    const std::wstring folder = FolderOf(m->target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring name = TempName(folder);
        m->file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (m->file != INVALID_HANDLE_VALUE) {
            m->tempPath = std::move(name);
            return;
        }
        if (const DWORD error = GetLastError(); error != ERROR_FILE_EXISTS) Throw(error, path);
    }
    Throw(ERROR_FILE_EXISTS, path);
}

CStdioFile::~CStdioFile() = default;

void CStdioFile::Write(const void* data, std::size_t count)
{
    if (m->file == INVALID_HANDLE_VALUE) throw CFileException(CFileException::invalidFile, m->path);
    const char* p = static_cast<const char*>(data);
    while (count > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(m->file, p, chunk, &written, nullptr)) m->Fail(GetLastError());
        if (written == 0) m->Fail(ERROR_WRITE_FAULT);
        p += written;
        count -= written;
    }
}

void CStdioFile::Close()
{
    Prepare();
    Commit();
}

void CStdioFile::Prepare()
{
    if (m->file == INVALID_HANDLE_VALUE) throw CFileException(CFileException::invalidFile, m->path);
    if (m->prepared) return;
    if (!FlushFileBuffers(m->file)) m->Fail(GetLastError());
    m->prepared = true;
}

void CStdioFile::Commit()
{
    Prepare();
    if (!CloseHandle(std::exchange(m->file, INVALID_HANDLE_VALUE))) m->Fail(GetLastError());
    // ReplaceFileW keeps the earlier file's attributes and security.
    if (m->keepEarlier && m->targetExists) m->earlier = TempName(FolderOf(m->target));
    const BOOL done = m->targetExists
                          ? ReplaceFileW(m->target.c_str(), m->tempPath.c_str(),
                                         m->earlier.empty() ? nullptr : m->earlier.c_str(),
                                         REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                          : MoveFileExW(m->tempPath.c_str(), m->target.c_str(),
                                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!done) {
        m->earlier.clear();
        m->Fail(GetLastError());
    }
    m->tempPath.clear();
    m->committed = true;
    // Not every ReplaceFileW carries the attributes over (Wine's does not).
    if (m->targetExists) SetFileAttributesW(m->target.c_str(), m->targetAttributes);
}

void CStdioFile::State::PutBackEarlier() noexcept
{
    if (!earlier.empty())
        MoveFileExW(earlier.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    else if (committed && !targetExists)
        DeleteFileW(target.c_str());
    earlier.clear();
}

void CStdioFile::KeepEarlier() { m->keepEarlier = true; }
void CStdioFile::PutBackEarlier() noexcept { m->PutBackEarlier(); }

void CStdioFile::ForgetEarlier() noexcept
{
    if (!m->earlier.empty()) DeleteFileW(m->earlier.c_str());
    m->earlier.clear();
}

void CStdioFile::State::Discard() noexcept
{
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    file = INVALID_HANDLE_VALUE;
    if (!tempPath.empty()) DeleteFileW(tempPath.c_str());
    tempPath.clear();
}

void CStdioFile::State::Fail(DWORD error)
{
    Discard();
    Throw(error, path);
}
