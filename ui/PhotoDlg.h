#pragma once

#include <optional>
#include <string>
#include <vector>

#include "jobs/MichelLevyChoice.h"
#include "jobs/PhotoReading.h"
#include "platform/window/CDialog.h"
#include "ui/PictureLayout.h"
#include "ui/ShownPhoto.h"

// A photograph taken through the microscope, in a window of its own,
// modeless: opened by "Open..." or dropped on the window, read against the
// chart of the lamp of the window it was opened from. A click on the photo
// reads the colour there, sets the white, or takes a quartz grain's
// highest colour for the section's thickness; with the photo focused, the
// arrow keys move the spot and Enter clicks it.
class CPhotoDlg : public CDialog {
public:
    CPhotoDlg();

    // Makes the window in the light of choice, or brings it forward in that light.
    void Open(CWnd* parent, const MichelLevyChoice& choice);
    // Opens the photo at the UTF-8 path; a photo that cannot be read is
    // reported, and the one shown stays.
    void OpenPhoto(const std::string& path);
    BOOL PreTranslateMessage(KeyMessage* message) override;

    // The photo as the window shows it, and its top-left corner in the frame.
    const ShownPhoto& Shown() const { return m_shown; }
    CPoint Corner() const { return m_corner; }

protected:
    BOOL OnInitDialog() override;
    // Enter takes what the fields hold, or clicks the spot of a focused
    // photo; Escape and the close button close the window.
    void OnOK() override;
    void OnCancel() override;
    const MessageMap* GetMessageMap() const override;

    void OnPaint();
    void OnSize(UINT type, int cx, int cy);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnDropFiles(const std::vector<std::string>& paths);
    void OnOpen();
    void OnFieldDone();
    void OnPhotoFocus();
    void OnPhotoBlur();

private:
    std::optional<PictureMargins> m_margins;
    void LayOut(int cx, int cy);
    // Scales the photo to the frame, then shows it.
    void Rescale();
    void DrawPhoto();
    void ShowReadout(const std::string& text);
    // What a click at a pixel of the photo does in the mode chosen.
    void Click(PhotoPoint at);
    void ReadSpot();
    const PhotoChart& Chart();
    PhotoSpot SpotAt(PhotoPoint at) const;

    MichelLevyChoice m_choice;
    std::optional<PhotoChart> m_chart;
    MichelLevyChoice m_chartChoice;  // the light m_chart is for
    Picture m_photo;
    ShownPhoto m_shown;
    CPoint m_corner{0, 0};
    std::optional<PhotoPoint> m_spot;   // the spot last clicked or moved to
    std::optional<PhotoPoint> m_white;  // the neutral spot, once set
    std::vector<KnownGrain> m_quartz;   // quartz grains clicked in this photo
    std::string m_notice;               // a refused field's text, until a field is taken
    double m_thickness = 30;
    int m_radius = 5;
    bool m_photoFocused = false;
};
