#include "platform/CWnd.h"

#include <exception>

#include "platform/CException.h"
#include "platform/CMenu.h"
#include "platform/CWinApp.h"
#include "platform/FailureReport.h"
#include "platform/win32/Win32.h"
#include "platform/win32/WidePath.h"

CWnd::CWnd() = default;

CWnd::~CWnd() = default;

void CWnd::Attach(NativeWindow widget, int id)
{
    m_widget = widget;
    m_id = id;
}

void CWnd::Detach()
{
    m_children.clear();
    m_systemMenu.reset();
    m_widget = nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    for (const auto& child : m_children)
        if (child->m_id == id) return child.get();
    return nullptr;
}

void CWnd::GetClientRect(CRect* rect) const
{
    RECT r{};
    if (m_widget) ::GetClientRect(m_widget, &r);
    *rect = {r.left, r.top, r.right, r.bottom};
}

BOOL CWnd::IsIconic() const { return m_widget && ::IsIconic(m_widget); }

void CWnd::SetWindowText(const char* text)
{
    if (m_widget) SetWindowTextW(m_widget, Widen(text).c_str());
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    if (!m_widget) return nullptr;
    return reinterpret_cast<HICON>(
        SendMessageW(m_widget, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

CMenu* CWnd::GetSystemMenu(BOOL revert)
{
    (void)revert;
    return m_systemMenu.get();
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (m_widget) ::CheckDlgButton(m_widget, id, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const { return m_widget ? ::IsDlgButtonChecked(m_widget, id) : BST_UNCHECKED; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Default() works on the message being handled; a nested one restores it.
    struct Restore {
        CWnd* wnd;
        CurrentMessage outer;
        ~Restore() { wnd->m_current = outer; }
    } restore{this, m_current};
    m_current = {message, wParam, lParam};

    const MessageMap* map = GetMessageMap();
    UINT code = 0, id = 0;
    if (message == WM_COMMAND) {
        code = HIWORD(wParam);
        id = LOWORD(wParam);
    } else if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NotifyHeader*>(lParam);
        code = header->code;
        id = header->idFrom;
    }
    const MessageEntry* entry = map ? map->Find(message, code, id) : nullptr;
    return entry ? entry->call(this, wParam, lParam) : DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::Default() { return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam); }

// The dialog manager does the default processing once the dialog procedure
// returns FALSE.
LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM)
{
    m_defaultWanted = true;
    return 0;
}

LRESULT CWnd::DispatchFromPlatform(UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        return SendMessage(message, wParam, lParam);
    } catch (const CException& e) {
        if (message != WM_PAINT) ReportFailure(this, e.GetErrorMessage());
    } catch (const std::exception& e) {
        if (message != WM_PAINT) ReportFailure(this, e.what());
    }
    return 0;
}

void ReportFailure(CWnd* owner, const std::string& text)
{
    MessageBoxW(owner ? owner->GetWidget() : nullptr, Widen(text).c_str(), Widen(AfxGetAppName()).c_str(),
                MB_OK | MB_ICONSTOP);
}
