#include "platform/window/CWnd.h"

#include "platform/window/win32/DialogMessage.h"

#include <exception>

#include "platform/system/CException.h"
#include "platform/window/CMenu.h"
#include "platform/window/CWinApp.h"
#include "platform/window/FailureReport.h"
#include "platform/system/win32/Win32.h"
#include "platform/system/win32/WidePath.h"

void CWnd::GetClientRect(CRect* rect) const
{
    RECT r{};
    if (m_widget) ::GetClientRect(m_widget, &r);
    *rect = {r.left, r.top, r.right, r.bottom};
}

void CWnd::GetWindowRect(CRect* rect) const
{
    RECT r{};
    if (m_widget) ::GetWindowRect(m_widget, &r);
    *rect = {r.left, r.top, r.right, r.bottom};
}

void CWnd::MoveWindow(const CRect& rect, BOOL repaint)
{
    if (m_widget) ::MoveWindow(m_widget, rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return m_widget && ::SetWindowPos(m_widget, insertAfter ? insertAfter->GetWidget() : nullptr, x, y, cx, cy, flags);
}

BOOL CWnd::IsIconic() const { return m_widget && ::IsIconic(m_widget); }

void CWnd::SetWindowText(const char* text)
{
    if (m_widget) SetWindowTextW(m_widget, Widen(text).c_str());
}

void CWnd::SetDlgItemText(int id, const char* text)
{
    if (m_widget) SetDlgItemTextW(m_widget, id, Widen(text ? text : "").c_str());
}

int CWnd::WrappedTextHeight(int width) const
{
    if (!m_widget) return 0;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(m_widget)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(m_widget, text.data(), static_cast<int>(text.size()))));
    const HDC dc = GetDC(m_widget);
    if (!dc) return 0;
    // The control's own font, which a fresh surface does not hold.
    const auto own = reinterpret_cast<HFONT>(::SendMessageW(m_widget, WM_GETFONT, 0, 0));
    const HGDIOBJ was = own ? SelectObject(dc, own) : nullptr;
    RECT r{0, 0, width, 0};
    // An ampersand marks a mnemonic, as the control draws it, unless it has SS_NOPREFIX.
    const UINT prefix = (GetWindowLongW(m_widget, GWL_STYLE) & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | prefix);
    if (was) SelectObject(dc, was);
    ReleaseDC(m_widget, dc);
    return r.bottom;
}

int CWnd::GetDlgItemText(int id, std::string& text) const
{
    text.clear();
    const HWND item = m_widget ? ::GetDlgItem(m_widget, id) : nullptr;
    if (!item) return 0;
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(item, wide.data(), static_cast<int>(wide.size()))));
    text = Narrow(wide);
    return static_cast<int>(text.size());
}

void CWnd::DragAcceptFiles(BOOL accept)
{
    if (m_widget) ::DragAcceptFiles(m_widget, accept);
}

void CWnd::SetFocus()
{
    if (m_widget) ::SetFocus(m_widget);
}

void CWnd::MapWindowPoints(const CWnd* to, CPoint* points, UINT count) const
{
    if (!m_widget || !to || !to->m_widget) return;
    for (UINT i = 0; i < count; ++i) {
        POINT p{points[i].x, points[i].y};
        ::MapWindowPoints(m_widget, to->m_widget, &p, 1);
        points[i] = {p.x, p.y};
    }
}

BOOL CWnd::ShowWindow(int command)
{
    if (!m_widget) return FALSE;
    const BOOL wasVisible = ::ShowWindow(m_widget, command);
    if (command != SW_HIDE) SetForegroundWindow(m_widget);
    return wasVisible;
}

// The window's WM_NCDESTROY lets this object go of it.
BOOL CWnd::DestroyWindow() { return m_widget && ::DestroyWindow(m_widget); }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    if (!m_widget) return nullptr;
    return reinterpret_cast<HICON>(
        SendMessageW(m_widget, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (m_widget) ::CheckDlgButton(m_widget, id, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const { return m_widget ? ::IsDlgButtonChecked(m_widget, id) : BST_UNCHECKED; }

// The dialog manager does the default processing once the dialog procedure
// returns FALSE.
LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM)
{
    AskForDefaultProcessing();
    return 0;
}

void ReportFailure(CWnd* owner, const std::string& text)
{
    MessageBoxW(owner ? owner->GetWidget() : nullptr, Widen(text).c_str(), Widen(AfxGetAppName()).c_str(),
                MB_OK | MB_ICONSTOP);
}
