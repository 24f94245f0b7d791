// The Windows dialog manager itself, through the Win32 backend, on the
// tables the layer's rules and the Qt backend are tested with: Tab and the
// arrow keys, and the dialogs' other promises.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/CDialog.h"
#include "platform/window/DialogCases.h"
#include "platform/window/ModelessContract.h"
#include "platform/window/NavigationCases.h"
#include "platform/window/win32/KeyRouting.h"
#include "platform/system/win32/Win32.h"
#include "support/ThreadDialogs.h"

namespace {

using namespace navigation;

// The template's dialog with a case's states set as it opens.
class NavigationDialog : public CDialog {
public:
    explicit NavigationDialog(const Case& c) : CDialog(&navigation::Template), m_case(c) {}

protected:
    // The base class runs first, then the case's states go onto the controls. An id of 0 means
    // none, so that state is left as the template has it.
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
    // Only a reference: the case must outlive the dialog, as the entries of the static table do.
    const Case& m_case;
};

// A timer callback gets no pointer of the caller's, so the running steps are reached through these
// globals. They point at the caller's locals and are null between runs.
std::vector<std::function<bool()>>* g_steps = nullptr;
std::size_t g_step = 0;
std::function<void()>* g_answer = nullptr;  // answers what a step made appear

// Answers first, then tries one step. The index moves on only after a step returns true, so one
// that returns false is tried again at the next tick. If a step runs a message loop itself, Tick
// can be entered again with that same step still current.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_answer) (*g_answer)();
    if (g_steps && g_step < g_steps->size() && (*g_steps)[g_step]()) ++g_step;
}

// Runs the dialog modally while the steps run from a timer, one a tick,
// until each says it is done; returns the dialog's result.
INT_PTR RunWithSteps(CDialog& dialog, std::vector<std::function<bool()>>& steps)
{
    // DoModal blocks until the dialog ends, so everything the test does meanwhile must come from
    // Tick, which the modal loop calls by dispatching the timer's messages. With no window given,
    // SetTimer chooses the id itself, and KillTimer needs the one returned. One of the steps, or
    // what it sets off, has to end the dialog, or this never returns.
    g_steps = &steps;
    g_step = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, Tick);
    const INT_PTR result = dialog.DoModal();
    KillTimer(nullptr, timer);
    g_steps = nullptr;
    return result;
}

// Each case makes ten steps: one to wait for the window and set the focus, four pairs of a key
// press and a reading, and one to close.
TEST(DialogTest, TheDialogManagerFollowsTheTable)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        NavigationDialog dialog(c);
        std::array<int, 4> visits{};
        std::vector<std::function<bool()>> steps{[&] {
            if (!dialog.GetWidget() || !IsWindowVisible(dialog.GetWidget())) return false;
            // With TRUE as the last argument the WPARAM is the control's handle. The dialog
            // manager moves the focus itself, as it would for a key.
            SendMessageW(dialog.GetWidget(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(dialog.GetWidget(), c.from)),
                         TRUE);
            return true;
        }};
        // Press and reading are separate steps because the posted keys are handled only after the
        // step has returned to the modal loop. Reading the focus in the same step would give the
        // control from before the press.
        for (int& visit : visits) {
            steps.push_back([&c] {
                const UINT vk = c.key == Tab || c.key == Backtab ? VK_TAB : c.key == Down ? VK_DOWN : VK_UP;
                BYTE keys[256];
                GetKeyboardState(keys);
                // Posted key messages do not change the key state, and the dialog manager looks
                // there for Shift to tell Tab from Backtab. The high bit, 0x80, means down; it is
                // written on every press, so the other keys clear it.
                keys[VK_SHIFT] = c.key == Backtab ? 0x80 : 0;
                SetKeyboardState(keys);
                PostMessageW(GetFocus(), WM_KEYDOWN, vk, 0);
                PostMessageW(GetFocus(), WM_KEYUP, vk, 0xC0000001);
                return true;
            });
            steps.push_back([&visit] {
                // Control ids can come back as 16 bits without a sign: the group box's -1 would
                // read as 65535, and the cast makes it -1 again, as the table has it.
                visit = static_cast<short>(GetDlgCtrlID(GetFocus()));
                return true;
            });
        }
        // Releases Shift in the thread's key state, which outlives the dialog: after a Backtab
        // case it would still count as held in the next one.
        steps.push_back([&] {
            BYTE keys[256];
            GetKeyboardState(keys);
            keys[VK_SHIFT] = 0;
            SetKeyboardState(keys);
            dialog.EndDialog(IDCANCEL);
            return true;
        });
        RunWithSteps(dialog, steps);
        // Fewer steps would mean the dialog ended early, leaving zeros in the visits not yet read.
        EXPECT_EQ(steps.size(), g_step);
        EXPECT_EQ(c.visits, visits);
    }
}

// A real click: the button takes the focus on the press and acts on the release.
void Click(HWND control)
{
    RECT r;
    GetClientRect(control, &r);
    // The client area starts at 0, so bottom is its height: the point lies 5 pixels in, halfway
    // down.
    const LPARAM at = MAKELPARAM(5, r.bottom / 2);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(control, WM_LBUTTONUP, 0, at);
}

void Key(UINT vk)
{
    // Both messages are posted before either is handled, so the release goes to the same window as
    // the press even if the press moves the focus.
    PostMessageW(GetFocus(), WM_KEYDOWN, vk, 0);
    PostMessageW(GetFocus(), WM_KEYUP, vk, 0xC0000001);
}

// Plays each case's steps on a fresh dialog, then compares its result, its log and the message
// boxes seen. The checked buttons and the focus exist only while the window does, so they are
// collected in a last step and compared only for cases that leave the dialog open.
TEST(DialogTest, TheDialogsPromisesHold)
{
    using dialogs::Act, dialogs::LoggingDialog, dialogs::Step;
    for (const dialogs::Case& c : dialogs::Cases) {
        SCOPED_TRACE(c.what);
        LoggingDialog dialog;
        int messages = 0;
        std::string message;
        std::vector<int> checked;
        int focus = 0;
        const auto hwnd = [&dialog] { return dialog.GetWidget(); };
        std::vector<std::function<bool()>> steps{[&] { return hwnd() && IsWindowVisible(hwnd()); }};
        for (const Step& step : c.steps) {
            steps.push_back([&, step] {
                // While another dialog of the thread is up, such as a message box, the step waits
                // and is tried again at a later tick.
                if (OtherThreadDialog(hwnd())) return false;
                switch (step.act) {
                case Act::Click: Click(::GetDlgItem(hwnd(), step.control)); break;
                case Act::Return: Key(VK_RETURN); break;
                case Act::Escape: Key(VK_ESCAPE); break;
                case Act::Down: Key(VK_DOWN); break;
                case Act::Up: Key(VK_UP); break;
                case Act::CloseButton: PostMessageW(hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
                case Act::Extra: PostMessageW(hwnd(), WM_SYSCOMMAND, dialogs::ExtraCommand, 0); break;
                case Act::FailingPaint:
                    // The flag is set before the paint is forced: UpdateWindow sends WM_PAINT at
                    // once instead of leaving it for the message loop.
                    dialog.failInPaint = true;
                    InvalidateRect(hwnd(), nullptr, TRUE);
                    UpdateWindow(hwnd());
                    break;
                }
                return true;
            });
        }
        steps.push_back([&] {
            if (!hwnd()) return true;
            if (OtherThreadDialog(hwnd())) return false;
            // Ids are gathered in rising order, so the table must list them that way.
            for (int id = 101; id <= 105; ++id)
                if (IsDlgButtonChecked(hwnd(), id) == BST_CHECKED) checked.push_back(id);
            focus = GetDlgCtrlID(GetFocus());
            // This result marks a dialog that none of the case's steps closed. A dialog that ended
            // by itself has already returned its own result from DoModal.
            dialog.EndDialog(dialogs::StillOpen);
            return true;
        });
        // A message box is answered before the next step, as a user would.
        std::function<void()> answer = [&] {
            // Runs at each tick ahead of the step. The OK is posted, so the box closes only after
            // Tick has returned to its message loop; posted messages come before timer messages,
            // which keeps one box from being counted twice.
            if (const HWND box = hwnd() ? OtherThreadDialog(hwnd()) : nullptr) {
                ++messages;
                wchar_t text[256] = {};
                GetDlgItemTextW(box, 0xFFFF, text, 256);
                message = AsciiText(text);
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
        };
        g_answer = &answer;
        const INT_PTR result = RunWithSteps(dialog, steps);
        // The answer is a local of this loop pass and must not be reached from a later run.
        g_answer = nullptr;
        // The last step reads a dialog still open; an ended one leaves it waiting.
        EXPECT_EQ(c.result == dialogs::StillOpen ? steps.size() : steps.size() - 1, g_step) << "the steps all ran";
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.log, dialog.log);
        EXPECT_EQ(c.messages, messages);
        if (c.messages) {
            EXPECT_EQ(dialogs::FailureMessage, message);
        }
        if (c.result == dialogs::StillOpen) {
            EXPECT_EQ(c.checked, checked);
            // A focus of 0 in the table means the case does not say where it should be.
            if (c.focus) {
                EXPECT_EQ(c.focus, focus);
            }
        }
    }
}

// Windows sets the commands' states only while it shows the menu, so the
// texts are read here; Wine adds an entry of its own, "About Wine", before
// the program's.
TEST(DialogTest, TheSystemMenuHoldsTheWindowCommandsAndTheAppendedEntry)
{
    dialogs::LoggingDialog dialog;
    std::vector<std::string> texts;
    std::vector<std::function<bool()>> steps{
        [&] { return dialog.GetWidget() && IsWindowVisible(dialog.GetWidget()); },
        [&] {
            // FALSE gives the window's own menu with the entries added to it; TRUE would reset it
            // to the standard one.
            const HMENU menu = GetSystemMenu(dialog.GetWidget(), FALSE);
            for (int i = 0; i < GetMenuItemCount(menu); ++i) {
                // A separator has no text, so it stays in the list as an empty string and its
                // place is compared too.
                wchar_t text[64] = {};
                GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
                const std::string narrow = AsciiText(text);
                // "&Close\tAlt+F4" becomes "&Close"; without a tab, find gives npos and the whole
                // text is kept.
                texts.push_back(narrow.substr(0, narrow.find('\t')));  // without the shortcut's name
            }
            dialog.EndDialog(IDCANCEL);
            return true;
        },
    };
    RunWithSteps(dialog, steps);
    if (const auto wine = std::find(texts.begin(), texts.end(), "&About Wine"); wine != texts.end())
        texts.erase(wine, wine + 2);  // the entry and the separator after it
    std::vector<std::string> expected;
    for (const dialogs::MenuItem& item : dialogs::SystemMenu) expected.push_back(item.text);
    EXPECT_EQ(expected, texts);
}

// Runs the thread's messages as the program's own loop does, until done
// says so or two seconds have passed.
void PumpUntil(const std::function<bool()>& done)
{
    // The queue is emptied before done is asked, and at least once. A message the dialog routing
    // has taken is not dispatched again. Running out of time is not reported here: the caller's
    // own checks have to notice it.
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
    // Cleared so that a code printed by the assertion does not stem from an earlier call.
    SetLastError(0);
    const BOOL made = d.CreateIndirect(&modeless::Template);
    ASSERT_TRUE(made) << GetLastError();
    const auto item = [&d](int id) { return ::GetDlgItem(d.GetWidget(), id); };
    PumpUntil([&] { return IsWindowVisible(d.GetWidget()) != FALSE; });
    SetForegroundWindow(d.GetWidget());
    // The count is taken before the action, because a handler may already have run by the time
    // SendMessageW or SetFocus returns; counting afterwards would wait the full two seconds for
    // nothing.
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
            // The field gets the focus first, so that it surely has one to lose when the box takes
            // it.
            SetFocus(item(modeless::Edit));
            SetFocus(item(modeless::Box));
            PumpUntil(heardMore(before));
        },
        [&](int x, int y) {
            pointer(x, y);
            // Waits for this very point, since moves heard earlier or on the way may name others.
            PumpUntil([&, x, y] { return !d.heard.empty() && d.heard.back() == "move " + std::to_string(x) + " " + std::to_string(y); });
        },
        [&](int x, int y) {
            pointer(x, y);
            // Press and release go in one call, so no other input falls between them and the
            // button is not left held. Without a move flag they act where the cursor stands.
            INPUT press[2] = {{INPUT_MOUSE, {.mi = {0, 0, 0, MOUSEEVENTF_LEFTDOWN, 0, 0}}},
                              {INPUT_MOUSE, {.mi = {0, 0, 0, MOUSEEVENTF_LEFTUP, 0, 0}}}};
            SendInput(2, press, sizeof(INPUT));
            // Any press ends the wait, so one told at a wrong point is reported with the text
            // heard.
            PumpUntil([&d] { return !d.heard.empty() && d.heard.back().rfind("press", 0) == 0; });
        },
    };
    EXPECT_EQ(std::vector<std::string>{}, modeless::ModelessFaults(d, user));
}

}  // namespace
