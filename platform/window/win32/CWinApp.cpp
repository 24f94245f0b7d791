#include "platform/window/CWinApp.h"

#include "platform/system/CommandLine.h"
#include "platform/window/CommandLineAnswer.h"
#include "platform/window/win32/HelpWindow.h"
#include "platform/window/win32/KeyRouting.h"
#include "platform/system/win32/Win32.h"
#include "platform/system/win32/WidePath.h"

namespace {
std::string g_appName;
}

HICON CWinApp::LoadIcon(UINT resourceId) const
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId), IMAGE_ICON, 0, 0,
                                         LR_DEFAULTSIZE | LR_SHARED));
}

// Windows draws dialog controls three-dimensional anyway.
BOOL CWinApp::Enable3dControlsStatic() { return TRUE; }

void CWinApp::OnHelp() { ShowHelpWindow(m_pMainWnd); }

std::string AfxGetAppName() { return g_appName; }

void AfxWinInit(int, char**)
{
    // The program file's name without its extension.
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    name = name.substr(name.find_last_of(L"\\/") + 1);
    g_appName = Narrow(name.substr(0, name.rfind(L'.')));
}

namespace {

// A program without a console of its own writes the answer where its output
// goes (a redirection), else to the console it was started from, else shows
// it in a message box.
int ShowAnswer(const std::string& text)
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((!out || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
        out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (!out || out == INVALID_HANDLE_VALUE) {
        MessageBoxW(nullptr, Widen(text).c_str(), Widen(AfxGetAppName()).c_str(), MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    DWORD written = 0;
    return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size()
               ? 0
               : 1;
}

}  // namespace

void AfxPostQuitMessage(int exitCode) { PostQuitMessage(exitCode); }

int AfxWinMain(int argc, char** argv)
{
    AfxWinInit(argc, argv);
    if (const auto text = CommandLineAnswer(AfxGetAppName(), CommandLineArguments(argc, argv))) return ShowAnswer(*text);
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp* app = AfxGetApp();
    if (!app || !app->InitApplication()) return 1;
    app->m_lpCmdLine = JoinedArguments(CommandLineArguments(argc, argv));
    // A dialog-based program does all its work inside InitInstance.
    if (app->InitInstance()) {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (RouteToDialog(&message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return app->ExitInstance();
}
