#include "ui/ChartApp.h"

#include "res/Resources.h"
#include "res/resource.h"
#include "ui/ChartDlg.h"
#include "ui/MichelLevyDlg.h"

// Built before main, so the layer has the resources before it answers the
// command line.
CChartApp::CChartApp() { UseProgramResources(VeskResources()); }
CChartApp::~CChartApp() = default;

BOOL CChartApp::InitApplication() { return CWinApp::InitApplication(); }

BOOL CChartApp::InitInstance()
{
    Enable3dControlsStatic();
    if ((" " + m_lpCmdLine + " ").find(" --michel-levy ") != std::string::npos) {
        m_michelLevy = std::make_unique<CMichelLevyDlg>();
        m_pMainWnd = m_michelLevy.get();
        return m_michelLevy->CreateAlone();
    }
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
