#include "platform/win32/KeyRouting.h"

#include "platform/CDialog.h"
#include "platform/win32/Win32.h"

namespace {

const wchar_t Modeless[] = L"vesk.modeless";
thread_local HHOOK t_filter = nullptr;
thread_local bool t_inside = false;  // the dialog manager's own call of the hook

// The layer dialog whose window, or one of whose controls, msg is for.
HWND DialogWindowOf(const MSG& msg)
{
    const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    return root && GetPropW(root, L"vesk.dialog") ? root : nullptr;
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
    t_inside = true;
    const bool taken = IsDialogMessageW(window, &msg);
    t_inside = false;
    return taken;
}

LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == MSGF_DIALOGBOX && !t_inside && Route(*reinterpret_cast<MSG*>(lParam))) return TRUE;
    return CallNextHookEx(t_filter, code, wParam, lParam);
}

}  // namespace

void RouteKeysOf(HWND dialog, bool modeless)
{
    if (modeless) SetPropW(dialog, Modeless, reinterpret_cast<HANDLE>(1));
    if (!t_filter) t_filter = SetWindowsHookExW(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId());
}

void StopRouting(HWND dialog) { RemovePropW(dialog, Modeless); }

bool RouteToDialog(MSG* message) { return !t_inside && Route(*message); }
