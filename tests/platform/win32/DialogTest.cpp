// The Windows dialog manager itself, through the Win32 backend, on the
// table of Tab and arrow keys the layer's rules and the Qt backend are
// tested with.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/CDialog.h"
#include "platform/ModelessContract.h"
#include "platform/NavigationCases.h"
#include "platform/win32/KeyRouting.h"
#include "platform/win32/Win32.h"

namespace {

using namespace navigation;

// The template's dialog with a case's states set as it opens.
class NavigationDialog : public CDialog {
public:
    explicit NavigationDialog(const Case& c) : CDialog(&navigation::Template), m_case(c) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        const HWND dialog = GetWidget();
        if (m_case.checked) CheckDlgButton(m_case.checked, BST_CHECKED);
        if (m_case.disabled) EnableWindow(::GetDlgItem(dialog, m_case.disabled), FALSE);
        if (m_case.hidden) ::ShowWindow(::GetDlgItem(dialog, m_case.hidden), SW_HIDE);
        return TRUE;
    }

private:
    const Case& m_case;
};

std::vector<std::function<bool()>>* g_steps = nullptr;
std::size_t g_step = 0;

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_steps && g_step < g_steps->size() && (*g_steps)[g_step]()) ++g_step;
}

TEST(DialogTest, TheDialogManagerFollowsTheTable)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        NavigationDialog dialog(c);
        std::array<int, 4> visits{};
        std::vector<std::function<bool()>> steps{[&] {
            if (!dialog.GetWidget() || !IsWindowVisible(dialog.GetWidget())) return false;
            SendMessageW(dialog.GetWidget(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(dialog.GetWidget(), c.from)),
                         TRUE);
            return true;
        }};
        for (int& visit : visits) {
            steps.push_back([&c] {
                const UINT vk = c.key == Tab || c.key == Backtab ? VK_TAB : c.key == Down ? VK_DOWN : VK_UP;
                BYTE keys[256];
                GetKeyboardState(keys);
                keys[VK_SHIFT] = c.key == Backtab ? 0x80 : 0;
                SetKeyboardState(keys);
                PostMessageW(GetFocus(), WM_KEYDOWN, vk, 0);
                PostMessageW(GetFocus(), WM_KEYUP, vk, 0xC0000001);
                return true;
            });
            steps.push_back([&visit] {
                visit = static_cast<short>(GetDlgCtrlID(GetFocus()));
                return true;
            });
        }
        steps.push_back([&] {
            BYTE keys[256];
            GetKeyboardState(keys);
            keys[VK_SHIFT] = 0;
            SetKeyboardState(keys);
            dialog.EndDialog(IDCANCEL);
            return true;
        });
        g_steps = &steps;
        g_step = 0;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, Tick);
        dialog.DoModal();
        KillTimer(nullptr, timer);
        g_steps = nullptr;
        EXPECT_EQ(steps.size(), g_step);
        EXPECT_EQ(c.visits, visits);
    }
}

// Runs the thread's messages as the program's own loop does, until done
// says so or two seconds have passed.
void PumpUntil(const std::function<bool()>& done)
{
    const ULONGLONG end = GetTickCount64() + 2000;
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!RouteToDialog(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        if (done()) return;
        Sleep(10);
    } while (GetTickCount64() < end);
}

TEST(DialogTest, AModelessDialogTakesItsFieldsBoxAndPointerAndIsMadeAgain)
{
    modeless::NotesDialog d;
    SetLastError(0);
    const BOOL made = d.CreateIndirect(&modeless::Template);
    ASSERT_TRUE(made) << GetLastError();
    const auto item = [&d](int id) { return ::GetDlgItem(d.GetWidget(), id); };
    PumpUntil([&] { return IsWindowVisible(d.GetWidget()) != FALSE; });
    SetForegroundWindow(d.GetWidget());
    const auto heardMore = [&d](std::size_t before) { return [&d, before] { return d.heard.size() > before; }; };
    // The real pointer onto the frame's point: the static passes it to the dialog.
    const auto pointer = [&](int x, int y) {
        POINT at{x, y};
        ClientToScreen(item(modeless::Frame), &at);
        SetCursorPos(at.x, at.y);
    };
    const modeless::UserActions user{
        [&] {
            const std::size_t before = d.heard.size();
            SendMessageW(item(modeless::Box), BM_CLICK, 0, 0);
            PumpUntil(heardMore(before));
        },
        [&] {
            const std::size_t before = d.heard.size();
            SetFocus(item(modeless::Edit));
            SetFocus(item(modeless::Box));
            PumpUntil(heardMore(before));
        },
        [&](int x, int y) {
            pointer(x, y);
            PumpUntil([&, x, y] { return !d.heard.empty() && d.heard.back() == "move " + std::to_string(x) + " " + std::to_string(y); });
        },
        [&](int x, int y) {
            pointer(x, y);
            INPUT press[2] = {{INPUT_MOUSE, {.mi = {0, 0, 0, MOUSEEVENTF_LEFTDOWN, 0, 0}}},
                              {INPUT_MOUSE, {.mi = {0, 0, 0, MOUSEEVENTF_LEFTUP, 0, 0}}}};
            SendInput(2, press, sizeof(INPUT));
            PumpUntil([&d] { return !d.heard.empty() && d.heard.back().rfind("press", 0) == 0; });
        },
    };
    EXPECT_EQ(std::vector<std::string>{}, modeless::ModelessFaults(d, user));
}

}  // namespace
