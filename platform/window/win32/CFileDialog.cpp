#include "platform/window/CFileDialog.h"

#include <vector>

#include "platform/system/CResourceException.h"
#include "platform/window/CWinApp.h"
#include "platform/window/CWnd.h"
#include "platform/system/win32/Win32.h"
#include "platform/system/win32/WidePath.h"

namespace {

using FileNameDialog = BOOL(WINAPI*)(OPENFILENAMEW*);

// The common dialogs are loaded when first asked for: linked at start-up they
// bring shell32 and the printing and network libraries with them.
FileNameDialog CommonDialog(bool open)
{
    static const HMODULE dialogs = LoadLibraryW(L"comdlg32.dll");
    const FARPROC entry = dialogs ? GetProcAddress(dialogs, open ? "GetOpenFileNameW" : "GetSaveFileNameW") : nullptr;
    if (!entry) throw CResourceException();
    return reinterpret_cast<FileNameDialog>(reinterpret_cast<void*>(entry));
}

// The first file dialog of a session opens in the user's Documents folder,
// not in the folder vesk started in (the program's own, from a shortcut,
// where a standard user cannot write); later ones where the last file went.
std::wstring& LastFolder()
{
    static std::wstring folder;
    return folder;
}

std::wstring DocumentsFolder()
{
    using FolderPath = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, wchar_t*);
    const HMODULE shell = LoadLibraryW(L"shell32.dll");
    const FARPROC entry = shell ? GetProcAddress(shell, "SHGetFolderPathW") : nullptr;
    wchar_t path[MAX_PATH] = {};
    constexpr int Documents = 0x0005;  // CSIDL_PERSONAL
    if (!entry || reinterpret_cast<FolderPath>(reinterpret_cast<void*>(entry))(nullptr, Documents, nullptr, 0, path) != S_OK)
        return {};
    return path;
}

}  // namespace

INT_PTR CFileDialog::DoModal()
{
    const FileNameDialog run = CommonDialog(m_open);
    CWnd* owner = m_parent ? m_parent : (AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    // "TIFF(*.tif)|*.tif||": the common dialog wants NULs for the bars.
    std::wstring filter = Widen(m_filter);
    for (wchar_t& c : filter)
        if (c == L'|') c = L'\0';
    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring initial = Widen(m_fileName);
    initial.copy(file.data(), file.size() - 1);
    const std::wstring extension = Widen(m_defaultExtension);

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner ? owner->GetWidget() : nullptr;
    ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    ofn.Flags = m_flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
    if (LastFolder().empty()) LastFolder() = DocumentsFolder();
    ofn.lpstrInitialDir = LastFolder().empty() ? nullptr : LastFolder().c_str();
    const BOOL chosen = run(&ofn);
    if (!chosen) return IDCANCEL;
    m_path = Narrow(file.data());
    LastFolder().assign(file.data(), ofn.nFileOffset);
    return IDOK;
}

