#pragma once

#include "platform/CWinApp.h"

// The application: runs the main dialog and ends when it closes.
class CChartApp : public CWinApp {
public:
    BOOL InitApplication() override;
    // Runs the main dialog; always FALSE, so no message loop follows.
    BOOL InitInstance() override;
    const MessageMap* GetMessageMap() const override;
};
