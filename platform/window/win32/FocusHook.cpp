#include "platform/window/win32/FocusHook.h"

#include "platform/window/win32/DialogFit.h"
#include "platform/system/win32/Win32.h"

namespace {

const wchar_t LayerDialog[] = L"vesk.dialog";
thread_local HHOOK t_hook = nullptr;
thread_local HHOOK t_keys = nullptr;

// Enter presses the default push button. Focus that reaches a push button
// other than by the dialog manager's keys leaves the default where it was;
// WM_NEXTDLGCTL with a window moves it to the focused button, or back to
// none for any other control.
LRESULT CALLBACK FocusMoved(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_DESTROY) RemovePropW(call->hwnd, LayerDialog);
    if (code == HC_ACTION && call->message == WM_SETFOCUS) {
        const HWND dialog = GetParent(call->hwnd);
        if (dialog && GetPropW(dialog, LayerDialog)) {
            SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(call->hwnd), TRUE);
            ScrollIntoView(dialog, call->hwnd);
        }
    }
    return CallNextHookEx(t_hook, code, wParam, lParam);
}

// The Menu key opens the window menu as Shift+F10 does. Wine's default
// processing has no such rule, so the key's release becomes the one
// WM_CONTEXTMENU here, for every system alike.
LRESULT CALLBACK KeyTaken(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_KEYUP && msg->wParam == VK_APPS) {
        const HWND root = GetAncestor(msg->hwnd, GA_ROOT);
        if (root && GetPropW(root, LayerDialog)) {
            PostMessageW(root, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(msg->hwnd), -1);
            msg->message = WM_NULL;
        }
    }
    return CallNextHookEx(t_keys, code, wParam, lParam);
}

}  // namespace

bool IsLayerDialog(HWND window) { return window && GetPropW(window, LayerDialog); }

void FollowFocus(HWND dialog)
{
    SetPropW(dialog, LayerDialog, reinterpret_cast<HANDLE>(1));
    if (!t_hook) t_hook = SetWindowsHookExW(WH_CALLWNDPROCRET, FocusMoved, nullptr, GetCurrentThreadId());
    if (!t_keys) t_keys = SetWindowsHookExW(WH_GETMESSAGE, KeyTaken, nullptr, GetCurrentThreadId());
}
