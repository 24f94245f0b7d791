#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "jobs/MichelLevyView.h"
#include "platform/window/CDialog.h"
#include "ui/PictureLayout.h"

class CFigureDlg;
class CPhotoDlg;

// The Michel-Levy chart in a window of its own, modeless: the choices on
// the left, the chart on the right. Pointing at the chart reads the
// retardation there, with the section's thickness the birefringence and the
// minerals that can show it; a click pins a point, which the arrow keys
// move. "Save..." writes the PDF or SVG that vesk-export writes for the
// same choices. A shell round MichelLevyView, which answers every event.
class CMichelLevyDlg : public CDialog {
public:
    explicit CMichelLevyDlg(CWnd* parent = nullptr);
    ~CMichelLevyDlg() override;

    // Makes the window, starting with the start's colours (the main
    // dialog's last "OK"), or brings it forward when it is open.
    void Open(CWnd* parent, const ClassicChart& start = {});
    // The window on its own, as the program: as seen by the eye.
    BOOL CreateAlone();
    BOOL PreTranslateMessage(KeyMessage* message) override;

    const MichelLevyChoice& Choice() const { return m_view.Choice(); }
    double Thickness() const { return m_view.Thickness(); }
    std::optional<double> Pin() const { return m_view.Pin(); }
    // The chart's field as the window last laid it out, in the screen's font.
    const MichelLevyField& Field() const { return m_view.Field(); }
    // The page shown, laid out for the frame.
    const MichelLevyPage& Page() const { return m_view.Page(); }

protected:
    BOOL OnInitDialog() override;
    // Enter takes what the fields hold; Escape and the close button close the window.
    void OnOK() override;
    void OnCancel() override;
    const MessageMap* GetMessageMap() const override;

    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnChoice();
    void OnFieldDone();
    // The chart shows while it has the keys.
    void OnChartFocus();
    void OnChartBlur();
    void OnSave();
    // The interference figure in the window's light.
    void OnFigure();
    void OnPhoto();

private:

    // The chart frame and the read-out fill what the controls leave, with
    // the template's margins round them.
    PictureLayout m_layout;
    void StartSize();

    // Shows what an event of the view changed.
    void Show(const Redraw& redraw);
    void DrawChart();
    // A point of the window on the chart's page, when it lies on the chart's frame.
    std::optional<PagePoint> PageAt(CPoint point);

    MichelLevyChoice m_start;
    MichelLevyView m_view;
    bool m_chartFocused = false;
    std::unique_ptr<CFigureDlg> m_figure;
    std::unique_ptr<CPhotoDlg> m_photo;
};
