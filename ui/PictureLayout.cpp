#include "ui/PictureLayout.h"

#include <algorithm>

PictureMargins PictureMarginsOf(const CWnd& window, CWnd& frame, CWnd& readout)
{
    CRect picture, text;
    frame.GetClientRect(&picture);
    readout.GetClientRect(&text);
    CPoint corners[] = {{picture.left, picture.top}, {picture.right, picture.bottom}, {text.left, text.top},
                        {text.right, text.bottom}};
    frame.MapWindowPoints(&window, &corners[0], 2);
    readout.MapWindowPoints(&window, &corners[2], 2);
    return {corners[0].y, corners[2].y - corners[1].y, corners[3].y - corners[2].y, corners[0].y};
}

namespace {

CPoint CornerOf(const CWnd& window, const CWnd& frame)
{
    CPoint corner{0, 0};
    frame.MapWindowPoints(&window, &corner, 1);
    return corner;
}

}  // namespace

int ReadoutWidth(const CWnd& window, const CWnd& frame, const PictureMargins& m, int smallest, int cx)
{
    const CPoint corner = CornerOf(window, frame);
    return std::max(corner.x + smallest, cx - m.right) - corner.x;
}

void LayOutPicture(const CWnd& window, CWnd& frame, CWnd& readout, const PictureMargins& m, int smallest, int cx, int cy,
                   int readoutHeight)
{
    const CPoint corner = CornerOf(window, frame);
    const int height = std::max(m.readout, readoutHeight);
    const int right = corner.x + ReadoutWidth(window, frame, m, smallest, cx);
    const int bottom = std::max(corner.y + smallest, cy - m.bottom - height - m.gap);
    frame.MoveWindow({corner.x, corner.y, right, bottom});
    readout.MoveWindow({corner.x, bottom + m.gap, right, bottom + m.gap + height});
}
