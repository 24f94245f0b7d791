#include "platform/CFileDialog.h"

#include <vector>

#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/win32/Win32.h"
#include "platform/win32/WidePath.h"

INT_PTR CFileDialog::DoModal()
{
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
    const BOOL chosen = m_open ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
    if (!chosen) return IDCANCEL;
    m_path = Narrow(file.data());
    return IDOK;
}

