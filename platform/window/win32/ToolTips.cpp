// Tooltips the Windows way: a tooltip control over the dialog, one tool per
// control, whose text the dialog gives when asked (TTN_NEEDTEXT).

#include "platform/window/win32/ToolTips.h"

#include <iterator>
#include <string>

#include "platform/window/win32/DialogMessage.h"
#include "platform/system/win32/WidePath.h"

namespace {

const wchar_t TipsOf[] = L"vesk.tooltips";
// The text the tip shows now; one tip shows at a time.
std::wstring g_shown;

// The dialog's text for control id at the pointer.
std::wstring TextAtPointer(CDialog& dialog, int id)
{
    CWnd* control = dialog.GetDlgItem(id);
    if (!control) return {};
    POINT at{};
    GetCursorPos(&at);
    ScreenToClient(control->GetWidget(), &at);
    ToolTipRequest request{{control->GetWidget(), static_cast<UINT>(id), TTN_NEEDTEXT}, {at.x, at.y}, {}};
    bool defaultWanted = false;
    DialogMessage(dialog, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&request), defaultWanted);
    request.szText[sizeof request.szText - 1] = '\0';
    return Widen(request.szText);
}

}  // namespace

void CWnd::EnableToolTips(BOOL enable)
{
    if (!enable || !m_widget || GetPropW(m_widget, TipsOf)) return;
    const HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_widget, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    // The tooltip control is owned by the dialog and goes with it.
    SetPropW(m_widget, TipsOf, tips);
    // Static controls let the mouse through to the dialog: the tools are
    // the controls' rectangles on the dialog, each named by its control id.
    for (const auto& child : m_children) {
        if (!child->m_widget || child->m_id < 0) continue;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = m_widget;
        tool.uId = static_cast<UINT_PTR>(child->m_id);
        ::GetWindowRect(child->m_widget, &tool.rect);
        ::MapWindowPoints(nullptr, m_widget, reinterpret_cast<POINT*>(&tool.rect), 2);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

INT_PTR ToolTipText(CDialog& dialog, LPARAM lParam)
{
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
    if (!dialog.GetDlgItem(static_cast<int>(info->hdr.idFrom))) return FALSE;
    g_shown = TextAtPointer(dialog, static_cast<int>(info->hdr.idFrom));
    const std::size_t n = g_shown.copy(info->szText, std::size(info->szText) - 1);
    info->szText[n] = L'\0';
    info->lpszText = info->szText;
    return TRUE;
}

void FollowPointer(CDialog& dialog)
{
    const auto tips = static_cast<HWND>(GetPropW(dialog.GetWidget(), TipsOf));
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    if (!tips || !SendMessageW(tips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) return;
    if (TextAtPointer(dialog, static_cast<int>(tool.uId)) == g_shown) return;
    // A callback text asks the dialog again and redraws the tip at once.
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ToolsMoved(HWND dialog)
{
    const auto tips = static_cast<HWND>(GetPropW(dialog, TipsOf));
    if (!tips) return;
    SendMessageW(tips, TTM_POP, 0, 0);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    for (UINT i = 0; SendMessageW(tips, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool)); ++i) {
        const HWND control = GetDlgItem(dialog, static_cast<int>(tool.uId));
        if (!control) continue;
        ::GetWindowRect(control, &tool.rect);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&tool.rect), 2);
        SendMessageW(tips, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void ForgetToolTips(HWND dialog) { RemovePropW(dialog, TipsOf); }
