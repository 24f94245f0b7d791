#pragma once
// The application: one object, registered when it is constructed, that the
// layer's main initialises and runs.

#include <string>

#include "platform/window/CWnd.h"

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    HICON LoadIcon(UINT resourceId) const;
    // The three-dimensional look of dialog controls, which Qt styles always have.
    BOOL Enable3dControlsStatic();
    // Opens the help window.
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
    // The arguments after the program's name, separated by spaces.
    std::string m_lpCmdLine;
};

CWinApp* AfxGetApp();
// The executable's file name without its extension.
std::string AfxGetAppName();
// Names the application after argv[0]; main calls it before InitInstance.
void AfxWinInit(int argc, char** argv);
// Ends the application's message loop once the message running now is done.
void AfxPostQuitMessage(int exitCode);

// The program's life: initialise, run InitInstance, exit.
int AfxWinMain(int argc, char** argv);
