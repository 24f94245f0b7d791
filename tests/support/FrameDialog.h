#pragma once
// A dialog holding one static frame, the kind of control charts are drawn
// into, run while a test body draws and looks.

#include <functional>

#include "platform/window/CDialog.h"
#include "platform/system/WindowStyles.h"
#include "support/ModalDriver.h"

// Runs body with the frame (cx x cy dialog units) while its dialog is open.
inline void WithFrame(int cx, int cy, const std::function<void(CWnd* frame)>& body)
{
    const DialogItem items[] = {
        {1017, ControlClass::Static, WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, nullptr, 0, 0, cx, cy}};
    const DialogTemplate t = {950,     "Frame", WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, cx, cy,
                              "MS Sans Serif", 12,      items};
    CDialog dialog(&t);
    WhenModalAppears([&](QWidget*) {
        body(dialog.GetDlgItem(1017));
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}
