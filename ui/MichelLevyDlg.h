#pragma once

#include <optional>
#include <utility>

#include "chart/MichelLevyChart.h"
#include "jobs/FieldRule.h"
#include "platform/CDialog.h"
#include "ui/MichelLevyChoice.h"

// The Michel-Levy chart in a window of its own, modeless: the choices on
// the left, the chart on the right. Pointing at the chart reads the
// retardation there, with the section's thickness the birefringence and the
// minerals that can show it; a click pins a point, which the arrow keys
// move. "Save..." writes the PDF or SVG that vesk-export writes for the
// same choices.
class CMichelLevyDlg : public CDialog {
public:
    explicit CMichelLevyDlg(CWnd* parent = nullptr);

    // Makes the window, starting with the start's colours (the main
    // dialog's last "OK"), or brings it forward when it is open.
    void Open(CWnd* parent, const ClassicChart& start = {});
    BOOL PreTranslateMessage(KeyMessage* message) override;

    const MichelLevyChoice& Choice() const { return m_choice; }
    double Thickness() const { return m_thickness; }
    std::optional<double> Pin() const { return m_pin; }
    // The chart's field as the window last laid it out, in the screen's font.
    const MichelLevyField& Field() const { return m_field; }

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
    void OnSave();

private:
    // The field's value when it holds one within rule.
    std::optional<double> TakeField(int id, const FieldRule& rule, double current);

    // The chart frame and the read-out fill what the controls leave, with
    // the template's margins round them.
    struct Margins {
        int right, gap, readout, bottom;  // pixels
    };
    std::optional<Margins> m_margins;
    void StartSize();
    void LayOut(int cx, int cy);

    void Recompute();
    void DrawChart();
    // The retardation of the chart's column at point (the dialog's
    // coordinates), when the point lies on the field or its strips.
    std::optional<double> RetardationAt(CPoint point);
    // A point of the window on the chart's page, in points.
    std::pair<double, double> PagePoint(CPoint point);
    void ShowReading(std::optional<double> retardation);
    void MovePin(double retardation);
    void SetThickness(double thickness);

    ClassicChart m_start;
    MichelLevyChoice m_choice;
    double m_thickness = 30;
    MichelLevyPage m_page;
    MichelLevyField m_field{};
    std::optional<double> m_pin;
    std::string m_problem;  // why the chart cannot be shown, or empty
    std::string m_notice;   // why a field's text was refused, until the pointer reads the chart
};
