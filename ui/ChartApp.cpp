#include "ui/ChartApp.h"

#include "ui/ChartDlg.h"

BOOL CChartApp::InitApplication() { return CWinApp::InitApplication(); }

BOOL CChartApp::InitInstance()
{
    Enable3dControlsStatic();
    CChartDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    return FALSE;
}

const MessageMap* CChartApp::GetMessageMap() const
{
    static const MessageMap map{nullptr, {OnCommand(ID_HELP, &CWinApp::OnHelp)}};
    return &map;
}
