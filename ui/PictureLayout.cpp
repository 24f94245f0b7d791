#include "ui/PictureLayout.h"

#include <algorithm>

void PictureLayout::Start(CWnd& window, int frameId, int readoutId)
{
    m_window = &window;
    m_frameId = frameId;
    m_readoutId = readoutId;
    m_readoutHeight = 0;
    CWnd* frame = window.GetDlgItem(frameId);
    CWnd* readout = window.GetDlgItem(readoutId);
    CRect picture, text;
    frame->GetClientRect(&picture);
    readout->GetClientRect(&text);
    CPoint corners[] = {{picture.left, picture.top}, {picture.right, picture.bottom}, {text.left, text.top},
                        {text.right, text.bottom}};
    frame->MapWindowPoints(&window, &corners[0], 2);
    readout->MapWindowPoints(&window, &corners[2], 2);
    m_margins = PictureMargins{corners[0].y, corners[2].y - corners[1].y, corners[3].y - corners[2].y, corners[0].y};
}

int PictureLayout::ReadoutWidth(CWnd& frame, int cx) const
{
    CPoint corner{0, 0};
    frame.MapWindowPoints(m_window, &corner, 1);
    return std::max(m_smallest, cx - m_margins->right - corner.x);
}

void PictureLayout::Resized(int cx, int cy)
{
    CWnd* frame = m_margins ? m_window->GetDlgItem(m_frameId) : nullptr;
    CWnd* readout = frame ? m_window->GetDlgItem(m_readoutId) : nullptr;
    if (!readout) return;
    m_cx = cx;
    m_cy = cy;
    m_readoutHeight = readout->WrappedTextHeight(ReadoutWidth(*frame, cx));
    Place(*frame, *readout, cx, cy);
}

bool PictureLayout::ReadoutChanged()
{
    CWnd* frame = m_margins ? m_window->GetDlgItem(m_frameId) : nullptr;
    CWnd* readout = frame ? m_window->GetDlgItem(m_readoutId) : nullptr;
    if (!readout) return false;
    // The size the window last gave, the view beside a scroll bar where it has one.
    const int needs = readout->WrappedTextHeight(ReadoutWidth(*frame, m_cx));
    if (needs <= std::max(m_margins->readout, m_readoutHeight)) return false;
    m_readoutHeight = needs;
    Place(*frame, *readout, m_cx, m_cy);
    return true;
}

void PictureLayout::Place(CWnd& frame, CWnd& readout, int cx, int cy)
{
    const PictureMargins& m = *m_margins;
    CPoint corner{0, 0};
    frame.MapWindowPoints(m_window, &corner, 1);
    const int height = std::max(m.readout, m_readoutHeight);
    const int right = corner.x + ReadoutWidth(frame, cx);
    const int bottom = std::max(corner.y + m_smallest, cy - m.bottom - height - m.gap);
    frame.MoveWindow({corner.x, corner.y, right, bottom});
    readout.MoveWindow({corner.x, bottom + m.gap, right, bottom + m.gap + height});
}
