#pragma once

#include "platform/window/CDialog.h"

// The About box, opened from the main dialog's system menu.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
