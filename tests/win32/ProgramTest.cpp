// The program on the Win32 backend, under Wine on a virtual display: its own
// InitInstance runs the real dialog from the template, and a script on a
// timer presses its buttons, reads its pixels with GDI and answers the real
// save dialog and message box, as a user would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "chart/ChartData.h"
#include "cie/BuiltInCieData.h"
#include "colour/ColorByte.h"
#include "colour/ColorSelection.h"
#include "export/TiffImage.h"
#include "jobs/MichelLevyChoice.h"
#include "optics/InterferenceFigure.h"
#include "res/resource.h"
#include "ui/AppState.h"
#include "ui/ChartApp.h"
#include "ui/ChartTip.h"
#include "ui/FocusRing.h"
#include "support/GrainsPhoto.h"
#include "support/MichelLevyPixel.h"
#include "support/ThreadDialogs.h"
#include "support/KeyTable.h"
#include "platform/system/win32/Win32.h"

#include <shlobj.h>

extern CChartApp theApp;

namespace {

const char* KeyTableCaption(int id) { return RadioCaptions[id - IDC_SRGB]; }

// Steps run one after the other from a timer; each says when it is done.
std::vector<std::function<bool()>>* g_steps = nullptr;
std::size_t g_step = 0;
ULONGLONG g_deadline = 0;

HWND MainWindow();
HWND OtherDialog();

std::string Text(HWND hwnd, int id = 0);

// What the screen showed when a step waited too long, for the failure.
std::string g_seen;

// A step that waits longer than the run may take ends the program.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_steps && g_step < g_steps->size() && (*g_steps)[g_step]()) ++g_step;
    if (GetTickCount64() > g_deadline) {
        if (g_seen.empty()) {
            g_seen = "main window " + (MainWindow() ? "\"" + Text(MainWindow()) + "\"" : std::string("none")) +
                     (IsWindowVisible(MainWindow()) ? ", shown" : ", hidden") + "; other dialog " +
                     (OtherDialog() ? "\"" + Text(OtherDialog()) + "\"" : std::string("none"));
        }
        if (const HWND other = OtherDialog()) PostMessageW(other, WM_COMMAND, IDCANCEL, 0);
        if (MainWindow()) PostMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
    }
}

// Runs the program's start-up with the steps; false if they did not all run.
bool RunProgram(std::vector<std::function<bool()>> steps)
{
    g_steps = &steps;
    g_step = 0;
    g_seen.clear();
    g_deadline = GetTickCount64() + 30000;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, Tick);
    theApp.InitInstance();
    KillTimer(nullptr, timer);
    g_steps = nullptr;
    return g_step == steps.size();
}

HWND MainWindow() { return theApp.m_pMainWnd ? theApp.m_pMainWnd->GetWidget() : nullptr; }

// The visible dialog of this thread other than the main one, if any.
HWND OtherDialog() { return OtherThreadDialog(MainWindow()); }

std::string Text(HWND hwnd, int id)
{
    wchar_t text[512] = {};
    if (id) GetDlgItemTextW(hwnd, id, text, 512);
    else GetWindowTextW(hwnd, text, 512);
    return AsciiText(text);
}

std::vector<char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TempFile(const char* name)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    std::string path;
    for (const wchar_t* p = folder; *p; ++p) path += static_cast<char>(*p);
    return path + name;
}

constexpr int SaveNameBox = 1148;  // the common save dialog's file name box

// A step that types path into the save dialog once it is open, and confirms.
std::function<bool()> AnswerSaveDialog(const std::string& path)
{
    return [path] {
        const HWND save = OtherDialog();
        if (!save) return false;
        const std::wstring wide(path.begin(), path.end());
        SetDlgItemTextW(save, SaveNameBox, wide.c_str());
        PostMessageW(save, WM_COMMAND, IDOK, 0);
        return true;
    };
}

// The folder the save dialog shows.
std::wstring SaveDialogFolder(HWND save)
{
    wchar_t folder[MAX_PATH] = {};
    SendMessageW(save, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    std::wstring path = folder;
    while (!path.empty() && path.back() == L'\\') path.pop_back();
    return path;
}

// The first file dialog of the run: it must come before every other case that saves.
TEST(ProgramTest, TheFirstSaveOpensInDocumentsAndTheNextWhereTheLastWent)
{
    wchar_t documents[MAX_PATH] = {};
    ASSERT_EQ(S_OK, SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, documents));
    const std::string path = TempFile("vesk-first-save-test.tif");
    std::wstring temp(path.begin(), path.end());
    temp.erase(temp.rfind(L'\\'));
    DeleteFileA(path.c_str());
    std::wstring first, second;
    const auto openSave = [] {
        PostMessageW(GetDlgItem(MainWindow(), IDC_SAVE), BM_CLICK, 0, 0);
        return true;
    };
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [] {
            SendMessageW(GetDlgItem(MainWindow(), IDC_SHOW), BM_CLICK, 0, 0);
            return true;
        },
        openSave,
        [&] {
            const HWND save = OtherDialog();
            if (!save) return false;
            first = SaveDialogFolder(save);
            return !first.empty();
        },
        AnswerSaveDialog(path),
        [&] { return !OtherDialog() && ReadAll(path).size() == TiffImageSize; },
        openSave,
        [&] {
            const HWND save = OtherDialog();
            if (!save) return false;
            second = SaveDialogFolder(save);
            if (second.empty()) return false;
            PostMessageW(save, WM_COMMAND, IDCANCEL, 0);
            return true;
        },
        [] {
            if (OtherDialog()) return false;
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    DeleteFileA(path.c_str());
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    EXPECT_EQ(0, _wcsicmp(documents, first.c_str())) << AsciiText(first.c_str()) << " is not Documents";
    EXPECT_EQ(0, _wcsicmp(temp.c_str(), second.c_str())) << AsciiText(second.c_str()) << " is not where the last went";
}

TEST(ProgramTest, OkDrawsTheTablesRowsAndSaveWritesTheImageThroughTheRealDialog)
{
    const std::string path = TempFile("vesk-program-test.tif");
    DeleteFileA(path.c_str());
    int mismatches = -1;
    int fontHeight = 0, dpi = 0;
    std::string title;
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [] {
            SendMessageW(GetDlgItem(MainWindow(), IDC_SHOW), BM_CLICK, 0, 0);
            return true;
        },
        [&] {
            // Every row not crossed by a grid line, read back from the screen.
            const HWND frame = GetDlgItem(MainWindow(), IDC_CHART);
            const HDC dc = GetDC(frame);
            mismatches = 0;
            for (int r = 0; r < ColorTableRows - 1; ++r) {
                if (r > 0 && (r % 40 == 0 || (r % 200 == 1 && r > 1))) continue;
                const ColorRow& c = (*g_currentTable)[r];
                mismatches += GetPixel(dc, 50, 5 + r) != RGB(ColorByte(c.red), ColorByte(c.green), ColorByte(c.blue));
            }
            ReleaseDC(frame, dc);
            title = Text(MainWindow());
            // The dialog scales with its font: 12 points at the screen's resolution.
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(MainWindow(), WM_GETFONT, 0, 0)), sizeof font, &font);
            fontHeight = std::abs(font.lfHeight);
            const HDC screen = GetDC(nullptr);
            dpi = GetDeviceCaps(screen, LOGPIXELSY);
            ReleaseDC(nullptr, screen);
            return true;
        },
        [] {
            PostMessageW(GetDlgItem(MainWindow(), IDC_SAVE), BM_CLICK, 0, 0);
            return true;
        },
        AnswerSaveDialog(path),
        [&] { return !OtherDialog() && ReadAll(path).size() == TiffImageSize; },
        [] {
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    EXPECT_EQ(0, mismatches) << "rows drawn in another colour, one device pixel each";
    std::printf("screen at %d dpi: the dialog's font %d pixels high\n", dpi, fontHeight);
    EXPECT_NEAR(12.0 * dpi / 72, fontHeight, 1.0);
    EXPECT_EQ("vesk - sRGB, D65", title.substr(title.find("vesk -") == std::string::npos ? 0 : title.find("vesk -")));
    const std::vector<char> saved = ReadAll(path);
    ASSERT_EQ(TiffImageSize, saved.size());
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), reinterpret_cast<const char*>(g_tiffImage.data())));
    DeleteFileA(path.c_str());
}

// The names of a menu's items.
std::vector<std::string> MenuItems(HMENU menu)
{
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        std::string narrow;
        for (const wchar_t* p = text; *p; ++p) narrow += static_cast<char>(*p);
        items.push_back(narrow);
    }
    return items;
}

TEST(ProgramTest, TheSystemMenuOpensTheAboutBoxF1TheHelpAndTheChartExplainsItself)
{
    std::vector<std::string> menu;
    std::string about, help, tip;
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [&] {
            menu = MenuItems(GetSystemMenu(MainWindow(), FALSE));
            PostMessageW(MainWindow(), WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
            return true;
        },
        [&] {
            const HWND box = OtherDialog();
            if (!box) return false;
            about = Text(box);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&] {
            if (OtherDialog()) return false;
            // F1 reaches the dialog manager as WM_HELP.
            HELPINFO info{};
            info.cbSize = sizeof info;
            SendMessageW(MainWindow(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            const HWND window = FindWindowW(L"VeskHelpWindow", nullptr);
            if (window) {
                help = Text(window);
                const HWND text = GetWindow(window, GW_CHILD);
                const int length = GetWindowTextLengthW(text);
                help += length > 1000 ? " (long text)" : " (short text)";
                DestroyWindow(window);
            }
            return true;
        },
        [&] {
            // The tooltip control asks for the chart frame's text with the pointer on row 221.
            SendMessageW(GetDlgItem(MainWindow(), IDC_SHOW), BM_CLICK, 0, 0);
            const HWND frame = GetDlgItem(MainWindow(), IDC_CHART);
            POINT at{50, 5 + 221};
            ClientToScreen(frame, &at);
            SetCursorPos(at.x, at.y);
            NMTTDISPINFOW info{};
            info.hdr.hwndFrom = nullptr;
            info.hdr.idFrom = IDC_CHART;
            info.hdr.code = TTN_GETDISPINFOW;
            SendMessageW(MainWindow(), WM_NOTIFY, IDC_CHART, reinterpret_cast<LPARAM>(&info));
            for (const wchar_t* p = info.lpszText; p && *p; ++p) tip += static_cast<char>(*p);
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    ASSERT_GE(menu.size(), 2u);
    EXPECT_NE(menu.end(), std::find(menu.begin(), menu.end(), "&About vesk...")) << "Wine adds entries of its own";
    EXPECT_EQ("About vesk", about);
    EXPECT_EQ(AfxGetAppName() + " Help (long text)", help);
    const ColorRow& c = (*g_currentTable)[221];
    EXPECT_EQ("552.5 nm, 2nd order, RGB " + std::to_string(ColorByte(c.red)) + " " + std::to_string(ColorByte(c.green)) +
                  " " + std::to_string(ColorByte(c.blue)),
              tip);
}

// The focused control's caption; "chart" for the chart frame.
std::string FocusName()
{
    const HWND focus = GetFocus();
    if (focus == GetDlgItem(MainWindow(), IDC_CHART)) return "chart";
    std::string name = Text(focus);
    name.erase(std::remove(name.begin(), name.end(), '&'), name.end());
    return name.find(' ') == std::string::npos ? name : "|" + name + "|";
}

std::string CheckedNames()
{
    std::string names;
    for (int id = IDC_SRGB; id <= IDC_CIEA; ++id)
        if (IsDlgButtonChecked(MainWindow(), id) == BST_CHECKED) {
            if (!names.empty()) names += ", ";
            names += KeyTableCaption(id);
        }
    return names;
}

// Keys go through the real dialog manager: posted to the focused control,
// they reach IsDialogMessage in the dialog's own loop.
TEST(ProgramTest, KeysMoveTheFocusAndCheckAsTheDialogManagerDoes)
{
    for (const KeyCase& c : KeyCases) {
        SCOPED_TRACE(c.keys);
        std::vector<std::string> keys;
        for (const char* p = c.keys; *p;) {
            const char* end = std::strchr(p, ' ');
            keys.emplace_back(p, end ? end : p + std::strlen(p));
            p = end ? end + 1 : p + std::strlen(p);
        }
        std::string foci, checked;
        std::vector<std::function<bool()>> steps{[] { return MainWindow() && IsWindowVisible(MainWindow()); }};
        for (const std::string& key : keys) {
            steps.push_back([key] {
                const UINT vk = key == "Down" ? VK_DOWN : key == "Up" ? VK_UP : key == "Right" ? VK_RIGHT
                              : key == "Space" ? VK_SPACE : VK_TAB;
                BYTE state[256];
                GetKeyboardState(state);
                state[VK_SHIFT] = key == "Backtab" ? 0x80 : 0;
                SetKeyboardState(state);
                PostMessageW(GetFocus(), WM_KEYDOWN, vk, 0);
                PostMessageW(GetFocus(), WM_KEYUP, vk, 0xC0000001);
                return true;
            });
            steps.push_back([&foci] {
                BYTE state[256];
                GetKeyboardState(state);
                state[VK_SHIFT] = 0;
                SetKeyboardState(state);
                foci += (foci.empty() ? "" : " ") + FocusName();
                return true;
            });
        }
        steps.push_back([&checked] {
            checked = CheckedNames();
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        });
        ASSERT_TRUE(RunProgram(steps)) << "stopped at step " << g_step << ": " << g_seen;
        EXPECT_EQ(c.foci, foci);
        EXPECT_EQ(c.checked, checked);
    }
}

TEST(ProgramTest, AFailedSaveShowsOneStopMessageAndTheDialogGoesOn)
{
    const std::string path = TempFile("no-such-folder\\chart.tif");
    std::string text, caption;
    bool stillOpen = false;
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [] {
            SendMessageW(GetDlgItem(MainWindow(), IDC_SHOW), BM_CLICK, 0, 0);
            PostMessageW(GetDlgItem(MainWindow(), IDC_SAVE), BM_CLICK, 0, 0);
            return true;
        },
        AnswerSaveDialog(path),
        [&] {
            const HWND box = OtherDialog();
            if (!box || GetDlgItem(box, SaveNameBox)) return false;
            text = Text(box, 0xFFFF);
            caption = Text(box);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&] {
            if (OtherDialog()) return false;
            stillOpen = IsWindowVisible(MainWindow());
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    EXPECT_EQ(path + " contains an invalid path.", text);
    EXPECT_EQ(AfxGetAppName(), caption);
    EXPECT_TRUE(stillOpen);
}

// Posts a key press to the focused control, where the dialog manager meets it.
void PressKey(UINT vk)
{
    PostMessageW(GetFocus(), WM_KEYDOWN, vk, 0);
    PostMessageW(GetFocus(), WM_KEYUP, vk, 0xC0000001);
}

// A left click in the middle of a control, as the mouse gives it.
void ClickControl(int id)
{
    const HWND control = GetDlgItem(MainWindow(), id);
    RECT r{};
    GetClientRect(control, &r);
    const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(control, WM_LBUTTONUP, 0, at);
}

// Enter presses the focused push button however the focus reached it; with
// the focus on a radio button it ends the program, as the dialog has no
// default push button.
TEST(ProgramTest, EnterPressesTheFocusedPushButtonAndEndsTheProgramFromARadioButton)
{
    const struct {
        const char* before;  // Tab, Space, "click OK", or "SAVE Escape"
        const char* outcome;
    } cases[] = {
        {"", "draws"},
        {"Tab Tab click-OK", "draws"},
        {"click-OK click-SAVE Escape click-OK", "draws"},
        {"Space", "draws"},
        {"Tab Tab", "ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        std::vector<std::function<bool()>> steps{[] { return MainWindow() && IsWindowVisible(MainWindow()); }};
        for (const char* p = c.before; *p;) {
            const char* end = std::strchr(p, ' ');
            const std::string action(p, end ? end : p + std::strlen(p));
            p = end ? end + 1 : p + std::strlen(p);
            if (action == "Tab" || action == "Space")
                steps.push_back([action] {
                    PressKey(action == "Tab" ? VK_TAB : VK_SPACE);
                    return true;
                });
            else if (action == "click-OK")
                steps.push_back([] {
                    ClickControl(IDC_SHOW);
                    return true;
                });
            else if (action == "click-SAVE")
                steps.push_back([] {
                    ClickControl(IDC_SAVE);
                    return true;
                });
            else if (action == "Escape")
                steps.insert(steps.end(), {[] {
                                               const HWND save = OtherDialog();
                                               if (!save) return false;
                                               PostMessageW(save, WM_COMMAND, IDCANCEL, 0);
                                               return true;
                                           },
                                           [] { return !OtherDialog(); }});
        }
        std::string outcome = "ends";
        steps.push_back([] {
            if (OtherDialog()) return false;
            SetWindowTextW(MainWindow(), L"vesk");  // "OK" names the chart in the title
            PressKey(VK_RETURN);
            return true;
        });
        steps.push_back([&outcome] {
            outcome = Text(MainWindow()) == "vesk - sRGB, D65" ? "draws" : "keeps running, draws nothing";
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        });
        RunProgram(steps);
        EXPECT_EQ(c.outcome, outcome);
    }
}

// The chart frame's pixels at rows first..last (frame coordinates), compared
// with the table's colours; grid rows are left out.
int WrongRows(int first, int last)
{
    const HWND frame = GetDlgItem(MainWindow(), IDC_CHART);
    const HDC dc = GetDC(frame);
    int wrong = 0;
    for (int r = first; r <= last; ++r) {
        if (r > 0 && (r % 40 == 0 || (r % 200 == 1 && r > 1))) continue;
        const ColorRow& c = (*g_currentTable)[r];
        wrong += GetPixel(dc, 50, 5 + r) != RGB(ColorByte(c.red), ColorByte(c.green), ColorByte(c.blue));
    }
    ReleaseDC(frame, dc);
    return wrong;
}

// Whatever part of the frame is repainted, the chart comes back over the
// dialog's own painting.
TEST(ProgramTest, ARepaintedPartOfTheFrameShowsTheChartAgain)
{
    int wrong = -1;
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [] {
            SendMessageW(GetDlgItem(MainWindow(), IDC_SHOW), BM_CLICK, 0, 0);
            return true;
        },
        [&wrong] {
            RECT part{};
            GetWindowRect(GetDlgItem(MainWindow(), IDC_CHART), &part);
            MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT*>(&part), 2);
            part.top += 100;
            part.bottom = part.top + 300;
            InvalidateRect(MainWindow(), &part, TRUE);
            UpdateWindow(MainWindow());
            wrong = WrongRows(95, 405);
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    EXPECT_EQ(0, wrong) << "rows that kept the dialog's grey";
}

// The chart frame's border pixels down both sides, from top to bottom.
std::vector<COLORREF> FrameSides(int top, int bottom)
{
    const HWND frame = GetDlgItem(MainWindow(), IDC_CHART);
    RECT client{};
    GetClientRect(frame, &client);
    const HDC dc = GetDC(frame);
    std::vector<COLORREF> sides;
    for (int y = top; y < bottom; ++y) {
        sides.push_back(GetPixel(dc, 0, y));
        sides.push_back(GetPixel(dc, client.right - 1, y));
    }
    ReleaseDC(frame, dc);
    return sides;
}

TEST(ProgramTest, AFullAndAPartialRepaintPaintTheFramesBorderAlike)
{
    std::vector<COLORREF> full, partial;
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [] {
            SendMessageW(GetDlgItem(MainWindow(), IDC_SHOW), BM_CLICK, 0, 0);
            return true;
        },
        [&] {
            RedrawWindow(MainWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            full = FrameSides(100, 400);
            RECT part{};
            GetWindowRect(GetDlgItem(MainWindow(), IDC_CHART), &part);
            MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT*>(&part), 2);
            part.top += 100;
            part.bottom = part.top + 300;
            InvalidateRect(MainWindow(), &part, TRUE);
            UpdateWindow(MainWindow());
            partial = FrameSides(100, 400);
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full, partial);
    EXPECT_EQ(std::count(full.begin(), full.end(), RGB(0, 0, 0)), static_cast<std::ptrdiff_t>(full.size()))
        << "the frame's border is not black";
}

// The tooltip control of a dialog, once it shows.
HWND ShownToolTip()
{
    HWND found = nullptr;
    for (HWND w = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); w && !found;
         w = FindWindowExW(nullptr, w, TOOLTIPS_CLASSW, nullptr))
        if (GetWindow(w, GW_OWNER) == MainWindow() && IsWindowVisible(w)) found = w;
    return found;
}

// Moves the pointer to a row of the chart, as the mouse does.
void PointAtRow(int row)
{
    const HWND frame = GetDlgItem(MainWindow(), IDC_CHART);
    POINT at{50, 5 + row};
    ClientToScreen(frame, &at);
    SetCursorPos(at.x, at.y);
    ScreenToClient(MainWindow(), &at);
    PostMessageW(MainWindow(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
}

TEST(ProgramTest, TheChartsTooltipFollowsThePointerFromRowToRow)
{
    const int rows[] = {300, 301, 303, 311};  // moves of 1, 2 and 8 rows
    std::vector<std::string> shown, expected;
    std::vector<std::function<bool()>> steps{
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [] {
            SendMessageW(GetDlgItem(MainWindow(), IDC_SHOW), BM_CLICK, 0, 0);
            return true;
        },
    };
    for (const int row : rows) {
        steps.push_back([row] {
            PointAtRow(row);
            return true;
        });
        // The tip shows once the pointer rests for its delay; then its text is read.
        steps.push_back([row, &shown, &expected] {
            const HWND tip = ShownToolTip();
            if (!tip) return false;
            shown.push_back(Text(tip));
            expected.push_back(ChartTipText({50, 5 + row}));
            return true;
        });
    }
    steps.push_back([] {
        SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    ASSERT_TRUE(RunProgram(steps)) << "stopped at step " << g_step << ": " << g_seen;
    EXPECT_EQ(expected, shown);
}

// The main dialog opens centred on the screen's work area, the About box
// centred over the main dialog.
TEST(ProgramTest, TheDialogsOpenCentred)
{
    RECT work{}, main{}, about{};
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [&] {
            MONITORINFO monitor{};
            monitor.cbSize = sizeof monitor;
            GetMonitorInfoW(MonitorFromWindow(MainWindow(), MONITOR_DEFAULTTONEAREST), &monitor);
            work = monitor.rcWork;
            GetWindowRect(MainWindow(), &main);
            PostMessageW(MainWindow(), WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
            return true;
        },
        [&] {
            const HWND box = OtherDialog();
            if (!box) return false;
            GetWindowRect(box, &about);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        },
        [] {
            if (OtherDialog()) return false;
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    const auto middle = [](LONG a, LONG b) { return (a + b) / 2; };
    EXPECT_NEAR(middle(work.left, work.right), middle(main.left, main.right), 1);
    EXPECT_NEAR(middle(work.top, work.bottom), middle(main.top, main.bottom), 1);
    EXPECT_NEAR(middle(main.left, main.right), middle(about.left, about.right), 1);
    EXPECT_NEAR(middle(main.top, main.bottom), middle(about.top, about.bottom), 1);
}

// The window menu, as the help promises on both platforms.
TEST(ProgramTest, ShiftF10TheMenuKeyAndARightClickOpenTheWindowMenu)
{
    const struct {
        const char* way;
        std::function<void()> open;
    } ways[] = {
        {"Shift+F10", [] {
             BYTE state[256];
             GetKeyboardState(state);
             state[VK_SHIFT] = 0x80;
             SetKeyboardState(state);
             PostMessageW(GetFocus(), WM_SYSKEYDOWN, VK_F10, 0);
             PostMessageW(GetFocus(), WM_SYSKEYUP, VK_F10, 0xC0000001);
         }},
        {"the Menu key", [] {
             PostMessageW(GetFocus(), WM_KEYDOWN, VK_APPS, 0);
             PostMessageW(GetFocus(), WM_KEYUP, VK_APPS, 0xC0000001);
         }},
        {"a right-click", [] {
             PostMessageW(MainWindow(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));
             PostMessageW(MainWindow(), WM_RBUTTONUP, 0, MAKELPARAM(3, 3));
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        std::vector<std::string> items;
        const bool ran = RunProgram({
            [] {
                if (!MainWindow() || !IsWindowVisible(MainWindow())) return false;
                // Keys go to the active window's focus.
                SetForegroundWindow(MainWindow());
                return IsChild(MainWindow(), GetFocus()) != FALSE;
            },
            [&] {
                w.open();
                return true;
            },
            [&] {
                const HWND menu = FindWindowW(L"#32768", nullptr);
                if (!menu || !IsWindowVisible(menu)) return false;
                items = MenuItems(GetSystemMenu(MainWindow(), FALSE));
                EndMenu();
                return true;
            },
            [] {
                BYTE state[256];
                GetKeyboardState(state);
                state[VK_SHIFT] = 0;
                SetKeyboardState(state);
                SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
                return true;
            },
        });
        EXPECT_TRUE(ran) << "no menu opened, stopped at step " << g_step << ": " << g_seen;
        EXPECT_NE(items.end(), std::find(items.begin(), items.end(), "&About vesk..."));
    }
}

// F1's help opens beside the dialog, where the screen has room, with vesk's
// icon, and speaks of Windows; Escape closes it.
TEST(ProgramTest, TheHelpOpensBesideTheDialogWithTheIconAndEscapeClosesIt)
{
    RECT main{}, help{};
    bool icon = false, closed = false, windowsWords = false;
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [&] {
            // The test program has no icon of its own: the dialog is given one.
            const HICON shown = LoadIconW(nullptr, MAKEINTRESOURCEW(32516));  // IDI_INFORMATION
            SendMessageW(MainWindow(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(shown));
            HELPINFO info{};
            info.cbSize = sizeof info;
            SendMessageW(MainWindow(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            const HWND window = FindWindowW(L"VeskHelpWindow", nullptr);
            if (!window) return false;
            GetWindowRect(MainWindow(), &main);
            GetWindowRect(window, &help);
            icon = shown && SendMessageW(window, WM_GETICON, ICON_BIG, 0) == reinterpret_cast<LRESULT>(shown);
            const HWND text = GetWindow(window, GW_CHILD);
            std::wstring words(static_cast<std::size_t>(GetWindowTextLengthW(text)) + 1, L'\0');
            words.resize(static_cast<std::size_t>(GetWindowTextW(text, words.data(), static_cast<int>(words.size()))));
            windowsWords = words.find(L"Command Prompt") != std::wstring::npos &&
                           words.find(L"man vesk-export") == std::wstring::npos;
            PostMessageW(text, WM_KEYDOWN, VK_ESCAPE, 0);
            PostMessageW(text, WM_KEYUP, VK_ESCAPE, 0xC0000001);
            return true;
        },
        [&] {
            closed = FindWindowW(L"VeskHelpWindow", nullptr) == nullptr;
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    RECT both{};
    EXPECT_FALSE(IntersectRect(&both, &main, &help)) << "the help covers the dialog";
    EXPECT_TRUE(icon);
    EXPECT_TRUE(closed) << "Escape did not close the help";
    EXPECT_TRUE(windowsWords) << "the help tells how to run vesk-export on Windows, not of man";
}

// At 96 dpi and on a scaled screen (at-resolution.sh): 640 x 720 pixels of
// text as large again as the screen's scale, and the source's paragraphs
// flowed into the window's width.
TEST(ProgramTest, TheHelpIsSizedForTheScreenAndFlowsItsParagraphs)
{
    RECT client{};
    std::wstring words;
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [&] {
            HELPINFO info{};
            info.cbSize = sizeof info;
            SendMessageW(MainWindow(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            const HWND window = FindWindowW(L"VeskHelpWindow", nullptr);
            if (!window) return false;
            GetClientRect(window, &client);
            const HWND text = GetWindow(window, GW_CHILD);
            words.resize(static_cast<std::size_t>(GetWindowTextLengthW(text)) + 1);
            words.resize(static_cast<std::size_t>(GetWindowTextW(text, words.data(), static_cast<int>(words.size()))));
            DestroyWindow(window);
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    std::printf("help at %d dpi: %ld x %ld client pixels\n", dpi, client.right, client.bottom);
    EXPECT_NEAR(640.0 * dpi / 96, client.right, 1.0);
    EXPECT_NEAR(720.0 * dpi / 96, client.bottom, 1.0);
    EXPECT_NE(std::wstring::npos, words.find(L"polarised-light microscopy: the colours that white light"));
    EXPECT_NE(std::wstring::npos, words.find(L"\r\n- Choose a colour space and an illuminant, then press"));
    EXPECT_EQ(std::wstring::npos, words.find(L"microscopy: the\r\n"));
}

// The Michel-Levy window of this thread, when it is open.
HWND MichelLevyWindow()
{
    const HWND found = FindWindowW(L"#32770", L"vesk - Michel-L\u00E9vy chart");
    return found && IsWindowVisible(found) ? found : nullptr;
}

// A window of the program's, held to draw on or measure with.
struct HeldWindow : CWnd {
    explicit HeldWindow(HWND window) { Attach(window, 0); }
    ~HeldWindow() override { Detach(); }
};

// Where retardation nm and thickness um lie in the window's chart, in the
// window's client coordinates, for its opening choice (sRGB D65).
POINT MichelLevyPoint(HWND window, double nm, double um)
{
    const HWND chart = GetDlgItem(window, IDC_ML_CHART);
    RECT client{};
    GetClientRect(chart, &client);
    HeldWindow held(chart);
    CClientDC dc(&held);
    const MichelLevyShown shown = MichelLevyOn(dc, {}, client.right, client.bottom);
    const CPoint p = MichelLevyPixel(shown, client.right, client.bottom, nm, um);
    POINT at{p.x, p.y};
    MapWindowPoints(chart, window, &at, 1);
    return at;
}

void PressKey(HWND to, UINT key, bool control = false)
{
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_CONTROL] = control ? 0x80 : 0;
    SetKeyboardState(state);
    PostMessageW(to, WM_KEYDOWN, key, 0);
    PostMessageW(to, WM_KEYUP, key, 0xC0000001);
}

// The retardation the read-out names first.
double ReadRetardation(HWND window) { return std::atof(Text(window, IDC_ML_READOUT).c_str()); }

TEST(ProgramTest, TheMichelLevyWindowOpensFromCtrlMAndTheMenuDrawsReadsAndPins)
{
    int wrongColours = -1;
    std::string reading, afterUp;
    std::vector<std::string> menu;
    double pinned = 0, movedRight = 0;
    bool pinFocused = false, ringShown = false, keptByFirstEscape = false, closedByEscape = false;
    std::string readoutAfterEscape;
    const bool ran = RunProgram({
        [] {
            if (!MainWindow() || !IsWindowVisible(MainWindow())) return false;
            SetForegroundWindow(MainWindow());
            return IsChild(MainWindow(), GetFocus()) != FALSE;
        },
        [] {
            PressKey(GetFocus(), 'M', true);
            return true;
        },
        // GDI shows the classic sRGB D65 table's colours where no line crosses.
        [&] {
            const HWND window = MichelLevyWindow();
            if (!window) return false;
            PressKey(GetFocus(), 0);
            const HWND chart = GetDlgItem(window, IDC_ML_CHART);
            const HDC dc = GetDC(chart);
            wrongColours = 0;
            for (double nm : {300.0, 690.0, 1400.0, 2300.0}) {
                POINT at = MichelLevyPoint(window, nm, 1);
                MapWindowPoints(window, chart, &at, 1);
                const COLORREF shown = GetPixel(dc, at.x, at.y);
                bool matches = false;
                for (int r = static_cast<int>(nm / 2.5) - 1; r <= static_cast<int>(nm / 2.5) + 1; ++r) {
                    const ColorRow& c = ColorTables.srgb[D65 - 1][r];
                    matches = matches || shown == RGB(ColorByte(c.red), ColorByte(c.green), ColorByte(c.blue));
                }
                wrongColours += !matches;
            }
            ReleaseDC(chart, dc);
            // The pointer itself, as the mouse moves it.
            POINT at = MichelLevyPoint(window, 690, 20);
            PostMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
            ClientToScreen(window, &at);
            SetCursorPos(at.x, at.y);
            return true;
        },
        [&] {
            reading = Text(MichelLevyWindow(), IDC_ML_READOUT);
            const POINT at = MichelLevyPoint(MichelLevyWindow(), 1000, 20);
            PostMessageW(MichelLevyWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            return true;
        },
        // The click pins and gives the chart the keys; Right moves the pin a row on.
        [&] {
            pinFocused = GetFocus() == GetDlgItem(MichelLevyWindow(), IDC_ML_CHART);
            const HWND chart = GetDlgItem(MichelLevyWindow(), IDC_ML_CHART);
            const HDC dc = GetDC(chart);
            ringShown = GetPixel(dc, 2, 2) == FocusRingColour;
            ReleaseDC(chart, dc);
            pinned = ReadRetardation(MichelLevyWindow());
            PressKey(GetFocus(), VK_RIGHT);
            return true;
        },
        [&] {
            movedRight = ReadRetardation(MichelLevyWindow());
            PressKey(GetFocus(), VK_UP);
            return true;
        },
        [&] {
            afterUp = Text(MichelLevyWindow(), IDC_ML_THICKNESS);
            PressKey(GetFocus(), VK_ESCAPE);
            return true;
        },
        // The first Escape drops the pin and keeps the window; the second closes it.
        [&] {
            keptByFirstEscape = MichelLevyWindow() != nullptr;
            if (keptByFirstEscape) readoutAfterEscape = Text(MichelLevyWindow(), IDC_ML_READOUT);
            PressKey(GetFocus(), VK_ESCAPE);
            return true;
        },
        [&] {
            closedByEscape = MichelLevyWindow() == nullptr;
            menu = MenuItems(GetSystemMenu(MainWindow(), FALSE));
            PostMessageW(MainWindow(), WM_SYSCOMMAND, IDM_MICHEL_LEVY, 0);
            return true;
        },
        [&] {
            if (!MichelLevyWindow()) return false;
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    EXPECT_EQ(0, wrongColours);
    EXPECT_NE(std::string::npos, reading.find(" nm, 2nd-order blue (hue: ")) << reading;
    EXPECT_NE(std::string::npos, reading.find("), at 30 ")) << reading;
    EXPECT_NE(std::string::npos, reading.find("0.023: ")) << reading;
    EXPECT_NE(std::string::npos, reading.find("augite")) << reading;
    EXPECT_TRUE(pinFocused);
    EXPECT_TRUE(ringShown) << "the focused chart shows its ring";
    EXPECT_LE(std::abs(pinned - 1000), 2.5);
    EXPECT_DOUBLE_EQ(pinned + 2.5, movedRight);
    EXPECT_EQ("31", afterUp);
    EXPECT_TRUE(keptByFirstEscape);
    EXPECT_EQ(0u, readoutAfterEscape.find("Point at the chart")) << readoutAfterEscape;
    EXPECT_TRUE(closedByEscape);
    ASSERT_GE(menu.size(), 4u);
    EXPECT_EQ("Michel-L\xE9vy chart...\tCtrl+M", menu[menu.size() - 4]);
    EXPECT_EQ("Interference figure...\tCtrl+I", menu[menu.size() - 3]);
    EXPECT_EQ("Read a photograph...\tCtrl+R", menu[menu.size() - 2]);
    EXPECT_EQ("&About vesk...", menu.back());
    EXPECT_EQ(nullptr, MichelLevyWindow()) << "the window goes with the main dialog";
}

HWND FigureWindow()
{
    const HWND found = FindWindowW(L"#32770", L"vesk - Interference figure");
    return found && IsWindowVisible(found) ? found : nullptr;
}

// GDI shows the engine's figure of quartz, as the window opens, centred in
// its frame at the frame's size up to 400 pixels; the arrow keys turn the stage.
TEST(ProgramTest, TheFigureWindowDrawsTheEngineFigureAndItsKeysTurnTheStage)
{
    int checked = 0, wrong = -1;
    std::string stage, readout;
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [] {
            PostMessageW(MainWindow(), WM_SYSCOMMAND, IDM_FIGURE, 0);
            return true;
        },
        [&] {
            const HWND window = FigureWindow();
            if (!window) return false;
            const HWND frame = GetDlgItem(window, IDC_FIG_FIGURE);
            RECT area{};
            GetClientRect(frame, &area);
            FigureSettings f{BuiltInCrystals().front().crystal};
            f.size = std::clamp(static_cast<int>(std::min(area.right, area.bottom)) - 2, 64, 400);
            const int left = (area.right - f.size) / 2, top = (area.bottom - f.size) / 2;
            const std::vector<std::uint8_t> pixels =
                FigurePixels(f, EngineChoiceOf(ChoiceOf(ClassicChart{})).settings, BuiltInCieData());
            const HDC dc = GetDC(frame);
            wrong = 0;
            for (int j = f.size / 8; j < f.size; j += f.size / 4)
                for (int i = f.size / 8; i < f.size; i += f.size / 4) {
                    const std::uint8_t* p = &pixels[3 * (static_cast<std::size_t>(j) * f.size + i)];
                    wrong += GetPixel(dc, left + i, top + j) != RGB(p[0], p[1], p[2]);
                    ++checked;
                }
            ReleaseDC(frame, dc);
            readout = Text(window, IDC_FIG_READOUT);
            SetFocus(frame);
            PressKey(frame, VK_LEFT);
            return true;
        },
        [&] {
            stage = Text(FigureWindow(), IDC_FIG_STAGE);
            if (stage == "0") return false;
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    EXPECT_EQ(16, checked);
    EXPECT_EQ(0, wrong) << "of " << checked << " pixels";
    EXPECT_EQ(0u, readout.find("Put the red plate in")) << readout;
    EXPECT_EQ("1", stage);
    EXPECT_EQ(nullptr, FigureWindow()) << "the window goes with the main dialog";
}

HWND PhotoWindow()
{
    const HWND found = FindWindowW(L"#32770", L"vesk - Photograph");
    return found && IsWindowVisible(found) ? found : nullptr;
}

// Files dropped on a window, as the shell hands them over.
void DropFiles(HWND window, const std::wstring& path)
{
    const std::size_t bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::copy(path.begin(), path.end(), reinterpret_cast<wchar_t*>(drop + 1));
    GlobalUnlock(memory);
    PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

// A photo dropped on the window, by a name beyond the ANSI code page,
// shows whole through GDI; a click on a grain reads its colour.
TEST(ProgramTest, ThePhotoWindowOpensADroppedPhotoAndAClickReadsIt)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"\u0434\u0443\u043D\u0438\u0442.png";
    {
        const std::string bytes = GrainsPhoto();
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    int checked = 0, wrong = -1, readoutHeight = 0, textHeight = -1;
    bool belowPhoto = false;
    std::string opened, reading;
    const bool ran = RunProgram({
        [] { return MainWindow() && IsWindowVisible(MainWindow()); },
        [] {
            PostMessageW(MainWindow(), WM_SYSCOMMAND, IDM_PHOTO, 0);
            return true;
        },
        [&] {
            if (!PhotoWindow()) return false;
            DropFiles(PhotoWindow(), path);
            return true;
        },
        [&] {
            opened = Text(PhotoWindow(), IDC_PH_READOUT);
            if (opened.find("pixels") == std::string::npos) return false;
            // The photo fills the frame's inside, its shape kept, centred.
            const HWND frame = GetDlgItem(PhotoWindow(), IDC_PH_PHOTO);
            RECT area{};
            GetClientRect(frame, &area);
            const int photoWidth = GrainWidth * 3, margin = 2 + 2 * FocusRingWidth;
            const double scale = std::min(static_cast<double>(area.right - margin) / photoWidth,
                                          static_cast<double>(area.bottom - margin) / GrainsHeight);
            const int width = static_cast<int>(std::lround(photoWidth * scale)), height = static_cast<int>(std::lround(GrainsHeight * scale));
            const int left = (area.right - width) / 2, top = (area.bottom - height) / 2;
            const HDC dc = GetDC(frame);
            wrong = 0;
            for (int g = 0; g < 3; ++g) {
                const auto c = ChartColour(Grains[g]);
                wrong += GetPixel(dc, left + GrainMiddle(g) * width / photoWidth, top + 90 * height / GrainsHeight) != RGB(c[0], c[1], c[2]);
                ++checked;
            }
            wrong += GetPixel(dc, left + width / 2, top + 5 * height / GrainsHeight) != RGB(255, 255, 255);
            ++checked;
            ReleaseDC(frame, dc);
            POINT at{left + GrainMiddle(1) * width / photoWidth, top + 90 * height / GrainsHeight};
            MapWindowPoints(frame, PhotoWindow(), &at, 1);
            PostMessageW(PhotoWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            return true;
        },
        [&] {
            reading = Text(PhotoWindow(), IDC_PH_READOUT);
            if (reading.find("First choice") == std::string::npos) return false;
            // The height the static's text takes, wrapped in its font, against the height it has.
            const HWND label = GetDlgItem(PhotoWindow(), IDC_PH_READOUT);
            RECT box{}, frame{}, text{};
            GetWindowRect(label, &box);
            GetWindowRect(GetDlgItem(PhotoWindow(), IDC_PH_PHOTO), &frame);
            text.right = box.right - box.left;
            const HDC dc = GetDC(label);
            const HGDIOBJ was = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
            std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(label)) + 1, L'\0');
            wide.resize(static_cast<std::size_t>(GetWindowTextW(label, wide.data(), static_cast<int>(wide.size()))));
            DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &text, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
            SelectObject(dc, was);
            ReleaseDC(label, dc);
            readoutHeight = box.bottom - box.top;
            textHeight = text.bottom;
            belowPhoto = frame.bottom <= box.top;
            SendMessageW(MainWindow(), WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    DeleteFileW(path.c_str());
    ASSERT_TRUE(ran) << "stopped at step " << g_step << ": " << g_seen;
    EXPECT_NE(std::string::npos, opened.find(", 240 x 120 pixels")) << opened;
    EXPECT_EQ(4, checked);
    EXPECT_EQ(0, wrong) << "of " << checked << " pixels";
    EXPECT_EQ(0u, reading.find("First choice 2nd-order ")) << reading;
    const std::size_t nm = reading.find(", ");
    ASSERT_NE(std::string::npos, nm) << reading;
    EXPECT_NEAR(700, std::atof(reading.c_str() + nm + 2), 15) << reading;
    EXPECT_GE(readoutHeight, textHeight) << "the read-out holds its whole text: " << reading;
    EXPECT_TRUE(belowPhoto);
    EXPECT_EQ(nullptr, PhotoWindow()) << "the window goes with the main dialog";
}

}  // namespace
