#include "platform/CWinApp.h"

#include "platform/win32/HelpWindow.h"
#include "platform/win32/Win32.h"
#include "platform/win32/WidePath.h"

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

int AfxWinMain(int argc, char** argv)
{
    AfxWinInit(argc, argv);
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp* app = AfxGetApp();
    if (!app || !app->InitApplication()) return 1;
    // A dialog-based program does all its work inside InitInstance.
    if (app->InitInstance()) {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return app->ExitInstance();
}
