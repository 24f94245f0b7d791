// Clicks through the real installer from another process, as a new user
// would, and reads what its pages show.
// Usage: drive-installer.exe RESULT_FILE
//   waits for the installer's window; on each page checks what a user
//   meets there and presses Next, Install and at last Finish (with "Run
//   vesk" unticked); writes
//   "installed" or what failed to RESULT_FILE, and the finish page's text
//   after it.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Poll.h"

namespace {

constexpr int NextButton = 1, BrandingLine = 1028;

std::wstring Text(HWND hwnd)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string Narrow(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// The installer's window: NSIS names it "<name> Setup".
HWND Installer()
{
    HWND found = nullptr;
    EnumWindows(
        [](HWND w, LPARAM out) {
            const std::wstring title = Text(w);
            if (IsWindowVisible(w) && title.starts_with(L"vesk ") && title.ends_with(L" Setup")) {
                *reinterpret_cast<HWND*>(out) = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The visible controls of the current page, the header and buttons included.
std::vector<HWND> Controls(HWND installer)
{
    std::vector<HWND> controls;
    EnumChildWindows(
        installer,
        [](HWND w, LPARAM out) {
            if (IsWindowVisible(w)) reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    return controls;
}

HWND ControlWith(HWND installer, const wchar_t* words)
{
    for (HWND w : Controls(installer))
        if (Text(w).find(words) != std::wstring::npos) return w;
    return nullptr;
}

void PressNext(HWND installer)
{
    PostMessageW(installer, WM_COMMAND, MAKEWPARAM(NextButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(installer, NextButton)));
}

// Waits for the page that shows words, then presses Next on it.
bool Through(HWND installer, const wchar_t* words)
{
    if (!WaitFor([&] { return ControlWith(installer, words); })) return false;
    PressNext(installer);
    return true;
}

std::string Drive(HWND installer, std::string& finishText)
{
    const std::wstring branding = Text(GetDlgItem(installer, BrandingLine));
    if (branding.find(L"vesk") == std::wstring::npos || branding.find(L"Nullsoft") != std::wstring::npos)
        return "the branding line reads \"" + Narrow(branding) + "\"";
    if (!Through(installer, L"Welcome")) return "no welcome page";

    const HWND currentUser = WaitFor([&] { return ControlWith(installer, L"PATH for the current user"); });
    if (!currentUser) return "no options page";
    if (SendMessageW(currentUser, BM_GETCHECK, 0, 0) != BST_CHECKED) return "\"current user\" is not chosen at first";
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    // The page sets its focus a moment after it shows.
    WaitFor([&] {
        GetGUIThreadInfo(GetWindowThreadProcessId(installer, nullptr), &thread);
        return thread.hwndFocus == currentUser;
    });
    if (thread.hwndFocus != currentUser)
        return "the options page's focus is on \"" + Narrow(Text(thread.hwndFocus)) + "\", not the chosen button";
    PressNext(installer);

    if (!Through(installer, L"Destination Folder")) return "no folder page";
    if (!Through(installer, L"Start Menu")) return "no Start-menu page";
    const HWND finish = WaitFor([&] { return ControlWith(installer, L"vesk-export --help"); });
    for (HWND w : Controls(installer)) finishText += Narrow(Text(w)) + "\n";
    if (!finish) return "the finish page does not say how to run vesk-export";
    if (!ControlWith(installer, L"PATH")) return "the finish page does not speak of the PATH";
    // It offers to start vesk, ticked; the test leaves it unticked.
    const HWND run = ControlWith(installer, L"Run vesk");
    if (!run) return "the finish page does not offer to run vesk";
    if (SendMessageW(run, BM_GETCHECK, 0, 0) != BST_CHECKED) return "\"Run vesk\" is not ticked at first";
    SendMessageW(run, BM_SETCHECK, BST_UNCHECKED, 0);
    PressNext(installer);
    return "installed";
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) return 2;
    const HWND installer = WaitFor(Installer);
    std::string finishText;
    const std::string result = installer ? Drive(installer, finishText) : "no installer window";
    if (FILE* out = _wfopen(argv[1], L"wb")) {
        std::fprintf(out, "%s\n%s", result.c_str(), finishText.c_str());
        std::fclose(out);
    }
    // A failed run ends the installer: closing it would ask whether to quit.
    if (installer && result != "installed") {
        DWORD process = 0;
        GetWindowThreadProcessId(installer, &process);
        if (const HANDLE h = OpenProcess(PROCESS_TERMINATE, FALSE, process)) {
            TerminateProcess(h, 1);
            CloseHandle(h);
        }
    }
    return result == "installed" ? 0 : 1;
}
