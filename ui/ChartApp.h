#pragma once

#include <memory>

#include "platform/window/CWinApp.h"

class CMichelLevyDlg;

// The application: runs the main dialog and ends when it closes.
class CChartApp : public CWinApp {
public:
    CChartApp();
    ~CChartApp() override;
    BOOL InitApplication() override;
    // Runs the main dialog and returns FALSE, so that no message loop
    // follows; with --michel-levy, opens the Michel-Levy window alone and
    // returns TRUE: the loop then runs until the window closes.
    BOOL InitInstance() override;
    const MessageMap* GetMessageMap() const override;

private:
    std::unique_ptr<CMichelLevyDlg> m_michelLevy;
};
