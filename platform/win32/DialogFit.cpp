#include "platform/win32/DialogFit.h"

#include "platform/win32/Win32.h"

#include <algorithm>

namespace {

HHOOK g_focusHook = nullptr;

int Position(HWND dialog, int bar)
{
    SCROLLINFO info{sizeof info, SIF_POS};
    GetScrollInfo(dialog, bar, &info);
    return info.nPos;
}

// Scrolls the content so that bar's position becomes to, within its range.
void ScrollTo(HWND dialog, int bar, int to)
{
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetScrollInfo(dialog, bar, &info);
    to = std::clamp(to, info.nMin, std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1));
    const int by = info.nPos - to;
    if (by == 0) return;
    info.fMask = SIF_POS;
    info.nPos = to;
    SetScrollInfo(dialog, bar, &info, TRUE);
    ScrollWindowEx(dialog, bar == SB_HORZ ? by : 0, bar == SB_VERT ? by : 0, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

// The keyboard focus, wherever it moves, comes into view.
LRESULT CALLBACK FocusHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_SETFOCUS) {
        const HWND dialog = GetParent(call->hwnd);
        if (dialog && (GetWindowLongPtrW(dialog, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL))) {
            RECT control{}, client{};
            GetWindowRect(call->hwnd, &control);
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&control), 2);
            GetClientRect(dialog, &client);
            // A control taller or wider than the view shows its top left corner.
            if (control.top < 0 || control.bottom > client.bottom)
                ScrollTo(dialog, SB_VERT, Position(dialog, SB_VERT) + control.top);
            if (control.left < 0 || control.right > client.right)
                ScrollTo(dialog, SB_HORZ, Position(dialog, SB_HORZ) + control.left);
        }
    }
    return CallNextHookEx(g_focusHook, code, wParam, lParam);
}

}  // namespace

void FitToWorkArea(HWND dialog)
{
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    RECT outer{}, client{};
    GetWindowRect(dialog, &outer);
    GetClientRect(dialog, &client);
    const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
    const int frameWidth = (outer.right - outer.left) - client.right;
    const int frameHeight = (outer.bottom - outer.top) - client.bottom;
    if (outer.right - outer.left <= workWidth && outer.bottom - outer.top <= workHeight) return;

    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    bool vertical = client.bottom + frameHeight > workHeight;
    const bool horizontal = client.right + frameWidth + (vertical ? bar : 0) > workWidth;
    vertical = vertical || client.bottom + frameHeight + (horizontal ? bar : 0) > workHeight;
    SetWindowLongPtrW(dialog, GWL_STYLE,
                      GetWindowLongPtrW(dialog, GWL_STYLE) | (vertical ? WS_VSCROLL : 0) | (horizontal ? WS_HSCROLL : 0));
    const int fullWidth = client.right, fullHeight = client.bottom;
    const int width = std::min(fullWidth + frameWidth + (vertical ? bar : 0), workWidth);
    const int height = std::min(fullHeight + frameHeight + (horizontal ? bar : 0), workHeight);
    SetWindowPos(dialog, nullptr, work.left + (workWidth - width) / 2, work.top + (workHeight - height) / 2, width,
                 height, SWP_NOZORDER | SWP_FRAMECHANGED);

    RECT view{};
    GetClientRect(dialog, &view);
    const struct {
        int bar;
        int full;
        LONG page;
    } bars[] = {{SB_VERT, fullHeight, view.bottom}, {SB_HORZ, fullWidth, view.right}};
    for (const auto& b : bars) {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, b.full - 1, static_cast<UINT>(b.page), 0, 0};
        SetScrollInfo(dialog, b.bar, &info, TRUE);
    }
    if (!g_focusHook) g_focusHook = SetWindowsHookExW(WH_CALLWNDPROCRET, FocusHook, nullptr, GetCurrentThreadId());
}

bool ScrollDialog(HWND dialog, unsigned message, unsigned long long wParam, long long)
{
    if (!(GetWindowLongPtrW(dialog, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL))) return false;
    if (message == WM_MOUSEWHEEL) {
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        ScrollTo(dialog, SB_VERT, Position(dialog, SB_VERT) - notches * 3 * 16);
        return true;
    }
    if (message != WM_VSCROLL && message != WM_HSCROLL) return false;
    const int bar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetScrollInfo(dialog, bar, &info);
    int to = info.nPos;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: to -= 16; break;
    case SB_LINEDOWN: to += 16; break;
    case SB_PAGEUP: to -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: to += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: to = info.nTrackPos; break;
    case SB_TOP: to = info.nMin; break;
    case SB_BOTTOM: to = info.nMax; break;
    default: break;
    }
    ScrollTo(dialog, bar, to);
    return true;
}
