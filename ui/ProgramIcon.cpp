#include "ui/ProgramIcon.h"

#include "platform/window/CWinApp.h"
#include "res/resource.h"

void ShowProgramIcon(CWnd& window)
{
    CWinApp* app = AfxGetApp();
    if (!app) return;
    const HICON icon = app->LoadIcon(IDR_MAINFRAME);
    window.SetIcon(icon, TRUE);
    window.SetIcon(icon, FALSE);
}
