// Drives the real vesk.exe from another process, as a user's clicks would.
// Usage: drive-vesk.exe save WINDOWS_PATH
//          "OK", then "SAVE", the file name into the real save dialog, Escape
//        drive-vesk.exe open RESULT_FILE
//          waits for the window, writes "open" to RESULT_FILE, then Escape
//        drive-vesk.exe fit RESULT_FILE
//          checks that the window lies in the screen's work area, that it
//          opens at its top, "OK" leaves the view as it is, Tab
//          scrolls no more than it needs, scrolling reaches the chart's last
//          row and a focus moved by the program comes into view; then that
//          the Michel-Levy window (Ctrl+M) lies in the work area with its
//          chart and read-out in view, and its chart grows when the window
//          is sized to twice its area, and that the figure's (Ctrl+I) and
//          the photograph's (Ctrl+R) windows show their picture and
//          read-out in the work area; writes "fits" or what failed to
//          RESULT_FILE, then Escape
//        drive-vesk.exe michel-levy RESULT_FILE
//          opens the Michel-Levy window with Ctrl+M, closes it with Escape,
//          opens it again from the window menu (Shift+F10, Up four times,
//          Enter); opens the interference figure's window with Ctrl+I, its
//          figure in view, and closes it with Escape; writes "opened" or
//          what failed to RESULT_FILE, then Escape

#include <windows.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "Poll.h"

namespace {

constexpr int IdcSrgb = 1000, IdcShow = 1014, IdcSave = 1015, IdcChart = 1017, SaveNameBox = 1148;
constexpr int IdcMichelLevyChart = 1123, IdcMichelLevyReadout = 1124, IdcFigure = 1216, IdcFigureReadout = 1217;
constexpr int IdcFigureSave = 1215, IdcMichelLevyPhoto = 1131, IdcPhoto = 1306, IdcPhotoReadout = 1307,
              IdcPhotoQuartz = 1305;

// Presses and releases keys as the keyboard does, into the active window.
void Keys(std::initializer_list<WORD> down)
{
    std::vector<INPUT> inputs;
    for (WORD key : down) inputs.push_back({INPUT_KEYBOARD, {.ki = {key, 0, 0, 0, 0}}});
    for (auto key = down.end(); key != down.begin();) inputs.push_back({INPUT_KEYBOARD, {.ki = {*--key, 0, KEYEVENTF_KEYUP, 0, 0}}});
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

HWND MichelLevyWindow()
{
    const HWND found = FindWindowW(L"#32770", L"vesk - Michel-L\u00E9vy chart");
    return found && IsWindowVisible(found) ? found : nullptr;
}

HWND FigureWindow()
{
    const HWND found = FindWindowW(L"#32770", L"vesk - Interference figure");
    return found && IsWindowVisible(found) ? found : nullptr;
}

HWND PhotoWindow()
{
    const HWND found = FindWindowW(L"#32770", L"vesk - Photograph");
    return found && IsWindowVisible(found) ? found : nullptr;
}

}  // namespace

bool InView(HWND dialog, HWND child);

std::string OpensMichelLevy(HWND main)
{
    SetForegroundWindow(main);
    Keys({VK_CONTROL, 'M'});
    const HWND first = WaitFor(MichelLevyWindow);
    if (!first) return "Ctrl+M opened no Michel-Levy window";
    WaitFor([first] { return GetForegroundWindow() == first; });
    Keys({VK_ESCAPE});
    if (!WaitFor([first] { return !IsWindow(first); })) return "Escape did not close the Michel-Levy window";
    SetForegroundWindow(main);
    Keys({VK_SHIFT, VK_F10});
    if (!WaitFor([] {
            const HWND menu = FindWindowW(L"#32768", nullptr);
            return menu && IsWindowVisible(menu);
        }))
        return "Shift+F10 opened no window menu";
    for (int i = 0; i < 4; ++i) Keys({VK_UP});
    Keys({VK_RETURN});
    const HWND second = WaitFor(MichelLevyWindow);
    if (!second) return "the window menu opened no Michel-Levy window";
    Keys({VK_ESCAPE});
    WaitFor([second] { return !IsWindow(second); });
    SetForegroundWindow(main);
    Keys({VK_CONTROL, 'I'});
    const HWND figure = WaitFor(FigureWindow);
    if (!figure) return "Ctrl+I opened no interference figure's window";
    if (!InView(figure, GetDlgItem(figure, IdcFigure))) return "the interference figure is not in view";
    WaitFor([figure] { return GetForegroundWindow() == figure; });
    Keys({VK_ESCAPE});
    if (!WaitFor([figure] { return !IsWindow(figure); })) return "Escape did not close the figure's window";
    return "opened";
}

// Whether the window, frame included, lies in its screen's work area.
bool InWorkArea(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT& work = monitor.rcWork;
    return outer.left >= work.left && outer.top >= work.top && outer.right <= work.right && outer.bottom <= work.bottom;
}

// Whether child's rectangle lies wholly in the dialog's client area.
bool InView(HWND dialog, HWND child)
{
    RECT r{}, client{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(dialog, &client);
    return r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom;
}

// Whether the window's last control comes into view when it takes the
// focus, as Tab gives it: a window smaller than its choices scrolls to them.
bool LastInView(HWND window, int last)
{
    const HWND control = GetDlgItem(window, last);
    SendMessageW(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    return WaitFor([&] { return InView(window, control); });
}

// The Michel-Levy window is sized to the work area: its chart and read-out
// show together, and the chart follows the window's size.
std::string MichelLevyFits(HWND main)
{
    SetForegroundWindow(main);
    Keys({VK_CONTROL, 'M'});
    const HWND window = WaitFor(MichelLevyWindow);
    if (!window) return "Ctrl+M opened no Michel-Levy window";
    if (!InWorkArea(window)) return "the Michel-Levy window does not lie in the work area";
    RECT outer{};
    GetWindowRect(window, &outer);
    const HWND chart = GetDlgItem(window, IdcMichelLevyChart), readout = GetDlgItem(window, IdcMichelLevyReadout);
    const auto where = [window](HWND child) {
        RECT r{}, client{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        GetClientRect(window, &client);
        return std::to_string(r.left) + "," + std::to_string(r.top) + ".." + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + " in " + std::to_string(client.right) + "x" + std::to_string(client.bottom);
    };
    if (!InView(window, chart) || !InView(window, readout))
        return "the Michel-Levy chart (" + where(chart) + ") and read-out (" + where(readout) + ") do not both show";
    const auto size = [chart] {
        RECT r{};
        GetClientRect(chart, &r);
        return r;
    };
    // From a size that leaves room on any screen, to twice its area.
    SetWindowPos(window, nullptr, 0, 0, (outer.right - outer.left) * 13 / 20, (outer.bottom - outer.top) * 13 / 20,
                 SWP_NOMOVE | SWP_NOZORDER);
    const RECT before = size();
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, (outer.right - outer.left) * 141 / 100, (outer.bottom - outer.top) * 141 / 100,
                 SWP_NOMOVE | SWP_NOZORDER);
    if (!WaitFor([&] { return size().right > before.right * 13 / 10 && size().bottom > before.bottom * 13 / 10; }))
        return "the Michel-Levy chart did not grow with its window: " + std::to_string(before.right) + "x" +
               std::to_string(before.bottom) + " to " + std::to_string(size().right) + "x" + std::to_string(size().bottom);
    if (!InView(window, chart) || !InView(window, readout)) return "the grown chart and read-out do not both show";
    if (!LastInView(window, IdcMichelLevyPhoto)) return "the Michel-Levy window's last button does not come into view";
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitFor([window] { return !IsWindow(window); });
    return "fits";
}

// A window of a picture and its read-out, opened by Ctrl+key, lies in the
// work area with both in view, whatever the system made of its template,
// and scrolls to its last control.
std::string PictureWindowFits(HWND main, WORD key, HWND (*window)(), int picture, int readout, int last,
                              const std::string& name)
{
    SetForegroundWindow(main);
    Keys({VK_CONTROL, key});
    const HWND opened = WaitFor(window);
    if (!opened) return "no " + name + " opened";
    if (!InWorkArea(opened)) return "the " + name + " does not lie in the work area";
    if (!InView(opened, GetDlgItem(opened, picture)) || !InView(opened, GetDlgItem(opened, readout)))
        return "the " + name + "'s picture and read-out do not both show";
    if (!LastInView(opened, last)) return "the " + name + "'s last control does not come into view";
    PostMessageW(opened, WM_CLOSE, 0, 0);
    WaitFor([opened] { return !IsWindow(opened); });
    return "fits";
}

std::string Fits(HWND main)
{
    if (!InWorkArea(main)) return "the window does not lie in the work area";
    if (!(GetWindowLongPtrW(main, GWL_STYLE) & WS_VSCROLL)) return "no vertical scroll bar";
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &thread);
    if (thread.hwndFocus != GetDlgItem(main, IdcShow)) return "the focus does not start on OK";
    // Scroll positions cannot be read from another process: a control's place tells.
    const auto top = [main](int id) {
        RECT r{};
        GetWindowRect(GetDlgItem(main, id), &r);
        MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
        return r.top;
    };
    // At its top, scrolling to the top moves nothing.
    const LONG opened = top(IdcSrgb);
    SendMessageW(main, WM_VSCROLL, SB_TOP, 0);
    if (top(IdcSrgb) != opened) return "the dialog does not open at its top";
    const LONG before = top(IdcShow);
    SendMessageW(GetDlgItem(main, IdcShow), BM_CLICK, 0, 0);
    if (top(IdcShow) != before) return "OK scrolled the dialog";
    // Tab from OK: SAVE comes into view with the least scrolling, at the view's edge.
    PostMessageW(thread.hwndFocus, WM_KEYDOWN, VK_TAB, 0);
    PostMessageW(thread.hwndFocus, WM_KEYUP, VK_TAB, 0xC0000001);
    const HWND save = GetDlgItem(main, IdcSave);
    if (!WaitFor([&] {
            GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &thread);
            return thread.hwndFocus == save;
        }))
        return "Tab did not reach SAVE";
    // The focus shows here a moment before the dialog has scrolled to it.
    WaitFor([&] { return InView(main, save); });
    RECT r{}, client{};
    GetWindowRect(save, &r);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(main, &client);
    if (!InView(main, save)) return "the focus on SAVE is not in view after Tab";
    if (top(IdcShow) != before && r.bottom != client.bottom) return "Tab scrolled more than SAVE needs";
    // Line by line down, until the chart's last row, 1004 pixels down the
    // frame, shows (on a scaled screen the frame reaches further down).
    POINT last{};
    for (int line = 0; line < 200; ++line) {
        last = {5, 1004};
        MapWindowPoints(GetDlgItem(main, IdcChart), main, &last, 1);
        if (last.y >= 0 && last.y < client.bottom) break;
        SendMessageW(main, WM_VSCROLL, SB_LINEDOWN, 0);
    }
    if (last.y < 0 || last.y >= client.bottom) return "scrolling does not reach the chart's last row";
    // The focus moved by the program, from far down the chart, comes into view too.
    SendMessageW(main, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(main, IdcShow)), TRUE);
    if (!InView(main, GetDlgItem(main, IdcShow))) return "the focus on OK is not in view";
    for (const std::string& fits :
         {MichelLevyFits(main), PictureWindowFits(main, 'I', FigureWindow, IdcFigure, IdcFigureReadout, IdcFigureSave, "figure's window"),
          PictureWindowFits(main, 'R', PhotoWindow, IdcPhoto, IdcPhotoReadout, IdcPhotoQuartz, "photograph's window")})
        if (fits != "fits") return fits;
    return "fits";
}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) return 2;
    const std::wstring mode = argv[1], path = argv[2];
    // Shown only once its initialisation, the fit to the screen included, is done.
    const HWND main = WaitFor([] {
        const HWND found = FindWindowW(L"#32770", L"vesk");
        return found && IsWindowVisible(found) ? found : nullptr;
    });
    if (!main) {
        std::fprintf(stderr, "drive-vesk: no vesk window\n");
        return 1;
    }
    if (mode == L"fit" || mode == L"open" || mode == L"michel-levy") {
        const std::string result = mode == L"fit" ? Fits(main) : mode == L"michel-levy" ? OpensMichelLevy(main) : "open";
        if (FILE* out = _wfopen(path.c_str(), L"w")) {
            std::fputs(result.c_str(), out);
            std::fclose(out);
        }
        PostMessageW(main, WM_COMMAND, IDCANCEL, 0);
        return result == "fits" || result == "open" || result == "opened" ? 0 : 1;
    }
    SendMessageW(GetDlgItem(main, IdcShow), BM_CLICK, 0, 0);
    if (!WaitFor([] { return FindWindowW(L"#32770", L"vesk - sRGB, D65"); })) {
        std::fprintf(stderr, "drive-vesk: OK drew no chart\n");
        return 1;
    }
    PostMessageW(GetDlgItem(main, IdcSave), BM_CLICK, 0, 0);
    const HWND save = WaitFor([main] {
        HWND found = nullptr;
        for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w && !found;
             w = FindWindowExW(nullptr, w, L"#32770", nullptr))
            if (w != main && GetWindow(w, GW_OWNER) == main && IsWindowVisible(w)) found = w;
        return found;
    });
    if (!save) {
        std::fprintf(stderr, "drive-vesk: SAVE opened no dialog\n");
        return 1;
    }
    SetDlgItemTextW(save, SaveNameBox, path.c_str());
    PostMessageW(save, WM_COMMAND, IDOK, 0);
    WaitFor([save] { return !IsWindow(save); });
    PostMessageW(main, WM_COMMAND, IDCANCEL, 0);  // Escape
    return 0;
}
