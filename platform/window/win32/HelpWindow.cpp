#include "platform/window/win32/HelpWindow.h"

#include <algorithm>
#include <string>

#include "platform/window/CWinApp.h"
#include "platform/window/CWnd.h"
#include "platform/system/ProgramResources.h"
#include "platform/system/win32/Win32.h"
#include "platform/system/win32/WidePath.h"

namespace {

const wchar_t ClassName[] = L"VeskHelpWindow";
constexpr int HelpWidth = 640, HelpHeight = 720;
HWND g_help = nullptr;

// The help's Markdown as plain text, as an edit control shows it. The
// source's lines are wrapped for a terminal; here each paragraph and list
// item is one line, which the control wraps to the window's width.
std::wstring PlainHelp()
{
    std::string text, line;
    bool open = false;  // the last line written continues on the next
    for (const char* p = ProgramResourcesInUse().help;; ++p) {
        if (*p && *p != '\n') {
            line += *p;
            continue;
        }
        const bool heading = !line.empty() && line.front() == '#';
        while (!line.empty() && line.front() == '#') line.erase(0, 1);
        const bool continues = open && !heading && !line.empty() && !line.starts_with("- ");
        if (continues)
            line.erase(0, line.find_first_not_of(' '));
        else if (!line.empty() && line.front() == ' ')
            line.erase(0, 1);
        for (auto at = line.find('`'); at != std::string::npos; at = line.find('`')) line.erase(at, 1);
        if (continues) {
            text += " " + line;
        } else {
            if (!text.empty()) text += "\r\n";
            text += line;
        }
        open = !line.empty() && !heading;
        line.clear();
        if (!*p) break;
    }
    return Widen(text + "\r\n");
}

// Escape closes the help, as it closes a dialog.
LRESULT CALLBACK TextKeys(HWND text, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        DestroyWindow(GetParent(text));
        return 0;
    }
    return DefSubclassProc(text, message, wParam, lParam);
}

// Beside the owner where the work area has room, on its right or else its
// left; centred over it where there is none.
void PlaceBeside(HWND help, HWND owner)
{
    RECT size{}, beside{};
    GetWindowRect(help, &size);
    GetWindowRect(owner, &beside);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const LONG width = size.right - size.left, height = size.bottom - size.top;
    LONG x = beside.left + (beside.right - beside.left - width) / 2;
    if (beside.right + width <= work.right)
        x = beside.right;
    else if (beside.left - width >= work.left)
        x = beside.left - width;
    const LONG y = std::max(work.top, std::min(beside.top, work.bottom - height));
    SetWindowPos(help, nullptr, std::max(work.left, x), y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK HelpProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        MoveWindow(GetWindow(hwnd, GW_CHILD), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        SetFocus(GetWindow(hwnd, GW_CHILD));  // the text takes the keys
        return 0;
    case WM_DESTROY:
        g_help = nullptr;
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void ShowHelpWindow(CWnd* owner)
{
    if (!g_help) {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = HelpProcedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512))  /* IDC_ARROW */;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = ClassName;
        RegisterClassW(&windowClass);
        const std::wstring title = Widen(AfxGetAppName() + " Help");
        // 640 x 720 pixels of text at 96 dpi, as large again as the font is on a scaled screen.
        const HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        // A small screen's work area holds it all the same.
        RECT size{0, 0, MulDiv(HelpWidth, dpi, 96), MulDiv(HelpHeight, dpi, 96)};
        AdjustWindowRectEx(&size, WS_OVERLAPPEDWINDOW, FALSE, 0);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(owner ? owner->GetWidget() : nullptr, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& work = monitor.rcWork;
        g_help = CreateWindowExW(0, ClassName, title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                 std::min(size.right - size.left, work.right - work.left),
                                 std::min(size.bottom - size.top, work.bottom - work.top),
                                 owner ? owner->GetWidget() : nullptr, nullptr, instance, nullptr);
        const HWND text = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", PlainHelp().c_str(),
                                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                              ES_AUTOVSCROLL,
                                          0, 0, 0, 0, g_help, nullptr, instance, nullptr);
        SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
        SetWindowSubclass(text, TextKeys, 0, 0);
        if (owner && owner->GetWidget()) {
            // The program's icons, as its main window shows them.
            for (WPARAM kind : {ICON_BIG, ICON_SMALL})
                SendMessageW(g_help, WM_SETICON, kind, SendMessageW(owner->GetWidget(), WM_GETICON, kind, 0));
            PlaceBeside(g_help, owner->GetWidget());
        }
        RECT client{};
        GetClientRect(g_help, &client);
        MoveWindow(text, 0, 0, client.right, client.bottom, FALSE);
    }
    ShowWindow(g_help, SW_SHOW);
    SetForegroundWindow(g_help);
}
