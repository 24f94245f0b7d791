#include "ui/PictureLayout.h"

#include <algorithm>

void LayOutPicture(const CWnd& window, CWnd& frame, CWnd& readout, const PictureMargins& m, int smallest, int cx, int cy)
{
    CPoint corner{0, 0};
    frame.MapWindowPoints(&window, &corner, 1);
    const int right = std::max(corner.x + smallest, cx - m.right);
    const int bottom = std::max(corner.y + smallest, cy - m.bottom - m.readout - m.gap);
    frame.MoveWindow({corner.x, corner.y, right, bottom});
    readout.MoveWindow({corner.x, bottom + m.gap, right, bottom + m.gap + m.readout});
}
