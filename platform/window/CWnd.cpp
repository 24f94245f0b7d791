// What windows do alike on every backend: their controls, the message maps
// and the report of a failure that leaves a command handler.

#include "platform/window/CWnd.h"

#include <exception>

#include "platform/system/CException.h"
#include "platform/window/CMenu.h"
#include "platform/window/FailureReport.h"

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

void CWnd::PostNcDestroy() { Detach(); }

CWnd* CWnd::GetDlgItem(int id) const
{
    for (const auto& child : m_children)
        if (child->m_id == id) return child.get();
    return nullptr;
}

CMenu* CWnd::GetSystemMenu(BOOL revert)
{
    (void)revert;
    return m_systemMenu.get();
}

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

BOOL CWnd::PreTranslateMessage(KeyMessage*) { return FALSE; }

LRESULT CWnd::Default() { return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam); }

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
