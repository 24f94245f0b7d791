#pragma once

#include <memory>

#include "platform/window/CDialog.h"
#include "jobs/MichelLevyChoice.h"

class CFigureDlg;
class CPhotoDlg;
class CMichelLevyDlg;

// The main dialog: colour space and illuminant on the left, the chart frame
// on the right, "OK" to draw and compose the chart, "SAVE" to write it.
class CChartDlg : public CDialog {
public:
    explicit CChartDlg(CWnd* parent = nullptr);
    ~CChartDlg() override;

    // Ctrl+M opens the Michel-Levy window, Ctrl+I the interference figure's.
    BOOL PreTranslateMessage(KeyMessage* message) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnSrgb();
    void OnCieRgb();
    void OnEew();
    void OnD32();
    void OnD33();
    void OnD40();
    void OnD50();
    void OnD55();
    void OnD65();
    void OnD68();
    void OnD73();
    void OnD95();
    void OnCieA();
    void OnChartFrame();
    void OnShowChart();
    void OnSave();
    void OnChartTip(ToolTipRequest* tip);

    void OpenMichelLevy();
    void OpenFigure();
    void OpenPhoto();

    HICON m_hIcon;
    std::unique_ptr<CMichelLevyDlg> m_michelLevy;
    std::unique_ptr<CFigureDlg> m_figure;
    std::unique_ptr<CPhotoDlg> m_photo;
    ClassicChart m_shown;  // the chart of the last "OK", which the other windows start with
};
