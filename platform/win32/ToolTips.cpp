// Tooltips the Windows way: a tooltip control over the dialog, one tool per
// control, whose text the dialog gives when asked (TTN_NEEDTEXT).

#include "platform/CDialog.h"
#include "platform/win32/Win32.h"

void CWnd::EnableToolTips(BOOL enable)
{
    if (!enable || !m_widget) return;
    const HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_widget, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    // Static controls let the mouse through to the dialog: the tools are
    // the controls' rectangles on the dialog, each named by its control id.
    for (const auto& child : m_children) {
        if (!child->m_widget || child->m_id < 0) continue;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = m_widget;
        tool.uId = static_cast<UINT_PTR>(child->m_id);
        GetWindowRect(child->m_widget, &tool.rect);
        MapWindowPoints(nullptr, m_widget, reinterpret_cast<POINT*>(&tool.rect), 2);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}
