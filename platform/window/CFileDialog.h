#pragma once
// The file dialog users see: Qt's own widget dialog, modal over its owner.

#include <memory>
#include <string>

#include "platform/system/Types.h"

class CWnd;

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;

class CFileDialog {
public:
    // filter: "description|pattern|" pairs, ended by an empty one ("||").
    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);
    ~CFileDialog();

    // IDOK when the user confirmed a file, IDCANCEL otherwise.
    INT_PTR DoModal();
    // The chosen file's full path, extension included.
    std::string GetPathName() const;

private:
    BOOL m_open;
    std::string m_defaultExtension, m_fileName, m_filter;
    DWORD m_flags;
    CWnd* m_parent;
    std::string m_path;
};
