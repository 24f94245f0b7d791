#include "platform/window/win32/KeyRouting.h"

#include "platform/window/CDialog.h"
#include "platform/window/win32/FocusHook.h"
#include "platform/system/win32/Win32.h"

namespace {

const wchar_t Modeless[] = L"vesk.modeless";
thread_local HHOOK t_filter = nullptr;
// The message being routed now: the dialog manager's own call of the hook
// for it passes (Windows may hand the hook a copy, so it is compared by
// value); a modal loop that a handler runs meanwhile routes its own.
thread_local const MSG* t_routing = nullptr;

bool BeingRouted(const MSG& m)
{
    const MSG* r = t_routing;
    return r && r->hwnd == m.hwnd && r->message == m.message && r->wParam == m.wParam && r->lParam == m.lParam &&
           r->time == m.time && r->pt.x == m.pt.x && r->pt.y == m.pt.y;
}

// The layer dialog whose window, or one of whose controls, msg is for.
HWND DialogWindowOf(const MSG& msg)
{
    const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    return IsLayerDialog(root) ? root : nullptr;
}

bool Route(MSG& msg)
{
    const HWND window = DialogWindowOf(msg);
    if (!window) return false;
    if (msg.message == WM_KEYDOWN) {
        auto* dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrW(window, DWLP_USER));
        KeyMessage key{msg.hwnd, WM_KEYDOWN, msg.wParam, GetKeyState(VK_CONTROL) < 0};
        if (dialog && dialog->PreTranslateMessage(&key)) return true;
    }
    // A modal dialog's own loop goes on to its dialog manager.
    if (!GetPropW(window, Modeless)) return false;
    const MSG* outer = t_routing;
    t_routing = &msg;
    const bool taken = IsDialogMessageW(window, &msg);
    t_routing = outer;
    return taken;
}

LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && !BeingRouted(*msg) && Route(*msg)) return TRUE;
    return CallNextHookEx(t_filter, code, wParam, lParam);
}

}  // namespace

void RouteKeysOf(HWND dialog, bool modeless)
{
    if (modeless) SetPropW(dialog, Modeless, reinterpret_cast<HANDLE>(1));
    if (!t_filter) t_filter = SetWindowsHookExW(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId());
}

void StopRouting(HWND dialog) { RemovePropW(dialog, Modeless); }

bool RouteToDialog(MSG* message) { return !BeingRouted(*message) && Route(*message); }
