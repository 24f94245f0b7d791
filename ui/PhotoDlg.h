#pragma once

#include <optional>
#include <string>
#include <vector>

#include "jobs/MichelLevyChoice.h"
#include "jobs/PhotoView.h"
#include "platform/window/CDialog.h"
#include "ui/PictureLayout.h"
#include "ui/ShownPhoto.h"

// A photograph taken through the microscope, in a window of its own,
// modeless: opened by "Open..." or dropped on the window, read in the lamp
// of the window it was opened from. The photo's view does the reading; the
// window shows the photo scaled, the spot on it and what the view says.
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
    // Scales the photo to the frame, then shows it.
    void Rescale();
    void DrawPhoto();
    // The mode the radios show, which a tap goes by.
    void TakeMode();
    void Show(const PhotoRedraw& redraw);

    PhotoView m_view;
    PictureLayout m_layout;
    ShownPhoto m_shown;
    CPoint m_corner{0, 0};
};
