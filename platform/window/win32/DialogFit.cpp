#include "platform/window/win32/DialogFit.h"

#include "platform/window/win32/ToolTips.h"

#include "platform/system/win32/Win32.h"

#include <algorithm>

namespace {

int Position(HWND dialog, int bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(dialog, bar, &info);
    return info.nPos;
}

// Scrolls the content so that bar's position becomes to, within its range.
void ScrollTo(HWND dialog, int bar, int to)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(dialog, bar, &info);
    to = std::clamp(to, info.nMin, std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1));
    const int by = info.nPos - to;
    if (by == 0) return;
    info.fMask = SIF_POS;
    info.nPos = to;
    SetScrollInfo(dialog, bar, &info, TRUE);
    const int dx = bar == SB_HORZ ? by : 0, dy = bar == SB_VERT ? by : 0;
    if (IsWindowVisible(dialog)) {
        ScrollWindowEx(dialog, dx, dy, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
        ToolsMoved(dialog);
        return;
    }
    // A dialog not shown yet (its first focus) scrolls nothing with
    // ScrollWindowEx: its controls are moved one by one.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        SetWindowPos(child, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ToolsMoved(dialog);
}

bool Resizable(HWND dialog) { return (GetWindowLongPtrW(dialog, GWL_STYLE) & WS_THICKFRAME) != 0; }

}  // namespace

void ScrollToTop(HWND dialog)
{
    if (!(GetWindowLongPtrW(dialog, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL))) return;
    ScrollTo(dialog, SB_VERT, 0);
    ScrollTo(dialog, SB_HORZ, 0);
}

void BeforeResize(HWND dialog)
{
    if (Resizable(dialog)) ScrollTo(dialog, SB_VERT, 0);
}

void AfterResize(HWND dialog)
{
    if (!Resizable(dialog)) return;
    RECT view{};
    GetClientRect(dialog, &view);
    LONG bottom = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        bottom = std::max(bottom, r.bottom);
    }
    // With a margin as wide as the frame's; a range within the view hides the bar.
    const LONG full = bottom + GetSystemMetrics(SM_CYFRAME);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, full > view.bottom ? full - 1 : 0,
                    static_cast<UINT>(view.bottom), 0, 0};
    SetScrollInfo(dialog, SB_VERT, &info, TRUE);
}

void FitToWorkArea(HWND dialog)
{
    // Centred over its owner, or on the owner's screen when it has none shown.
    const HWND owner = GetWindow(dialog, GW_OWNER);
    const bool overOwner = owner && IsWindowVisible(owner) && !IsIconic(owner);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(overOwner ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    RECT outer{}, client{}, around = work;
    GetWindowRect(dialog, &outer);
    GetClientRect(dialog, &client);
    if (overOwner) GetWindowRect(owner, &around);
    // The window at width x height, centred over around and kept in the work area.
    const auto place = [&](int width, int height, UINT flags) {
        const int x = std::clamp<int>(around.left + (around.right - around.left - width) / 2, work.left, work.right - width);
        const int y = std::clamp<int>(around.top + (around.bottom - around.top - height) / 2, work.top, work.bottom - height);
        SetWindowPos(dialog, nullptr, x, y, width, height, flags | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
    const int frameWidth = (outer.right - outer.left) - client.right;
    const int frameHeight = (outer.bottom - outer.top) - client.bottom;
    if (outer.right - outer.left <= workWidth && outer.bottom - outer.top <= workHeight) {
        place(outer.right - outer.left, outer.bottom - outer.top, SWP_NOSIZE);
        AfterResize(dialog);
        return;
    }
    // A window the user can size is made smaller instead: its content follows.
    if (Resizable(dialog)) {
        place(std::min<int>(outer.right - outer.left, workWidth), std::min<int>(outer.bottom - outer.top, workHeight), 0);
        AfterResize(dialog);
        return;
    }

    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    bool vertical = client.bottom + frameHeight > workHeight;
    const bool horizontal = client.right + frameWidth + (vertical ? bar : 0) > workWidth;
    vertical = vertical || client.bottom + frameHeight + (horizontal ? bar : 0) > workHeight;
    SetWindowLongPtrW(dialog, GWL_STYLE,
                      GetWindowLongPtrW(dialog, GWL_STYLE) | (vertical ? WS_VSCROLL : 0) | (horizontal ? WS_HSCROLL : 0));
    const int fullWidth = client.right, fullHeight = client.bottom;
    place(std::min(fullWidth + frameWidth + (vertical ? bar : 0), workWidth),
          std::min(fullHeight + frameHeight + (horizontal ? bar : 0), workHeight), SWP_FRAMECHANGED);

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
}

void ScrollIntoView(HWND dialog, HWND control)
{
    if (!(GetWindowLongPtrW(dialog, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL))) return;
    RECT box{}, client{};
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&box), 2);
    GetClientRect(dialog, &client);
    // The least scrolling that shows the control; one larger than the view
    // shows its top left corner.
    const auto by = [](LONG low, LONG high, LONG view) { return low < 0 ? low : high > view ? std::min(high - view, low) : 0; };
    if (const int dy = by(box.top, box.bottom, client.bottom)) ScrollTo(dialog, SB_VERT, Position(dialog, SB_VERT) + dy);
    if (const int dx = by(box.left, box.right, client.right)) ScrollTo(dialog, SB_HORZ, Position(dialog, SB_HORZ) + dx);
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
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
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
