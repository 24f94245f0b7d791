#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "jobs/FigureFile.h"
#include "jobs/MichelLevyChoice.h"
#include "platform/window/CDialog.h"
#include "ui/PictureLayout.h"

// An interference figure in a window of its own, modeless: the choices on
// the left, the figure on the right in the light of the window it was
// opened from. Pointing at the figure reads the direction there, the arrow
// keys turn the stage, and the read-out says what the red plate shows.
// "Save..." writes the PNG, PDF or SVG that vesk-export
// --interference-figure writes for the same choices.
class CFigureDlg : public CDialog {
public:
    CFigureDlg();

    // Makes the window in the light of choice, or brings it forward in that light.
    void Open(CWnd* parent, const MichelLevyChoice& choice);
    BOOL PreTranslateMessage(KeyMessage* message) override;

    // The figure a save writes.
    const FigureJob& Figure() const { return m_figure; }
    // The figure as the window shows it: its side in pixels and its square's
    // top-left corner in the frame.
    int Side() const { return m_side; }
    CPoint Corner() const { return m_corner; }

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
    // The figure shows while it has the keys.
    void OnFigureFocus();
    void OnFigureBlur();
    void OnSave();

private:
    // The frame and the read-out fill what the controls leave, with the
    // template's margins round them.
    PictureLayout m_layout;

    // The lamp, eye and polars the figure is seen in: those of the window it
    // was opened from, without its strips' plate.
    MichelLevyChoice Light() const;
    // Works out the figure at the frame's size, then shows it.
    void Recompute();
    void DrawFigure();
    void ShowReadout(const std::string& text);
    void TurnStage(double degrees);
    // The crystal's 2Vz in its field: the one set, or its own to the degree.
    void ShowTwoVz();
    // The figure's point (east, north; 1 at the aperture's edge) under a
    // point of the window.
    std::optional<std::pair<double, double>> FigureAt(CPoint point);

    MichelLevyChoice m_choice;
    FigureJob m_figure;
    std::vector<std::uint8_t> m_shown;  // the figure on screen, three bytes a pixel
    int m_side = 0;
    CPoint m_corner{0, 0};
    std::string m_reading;  // what the red plate shows
    std::string m_notice;   // a refused field's text, until the next choice
    bool m_figureFocused = false;
};
