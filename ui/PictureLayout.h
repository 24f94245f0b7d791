#pragma once
// A window's picture and the read-out beneath it filling what the choices
// on the left leave, with the template's margins round them.

#include "platform/window/CWnd.h"

struct PictureMargins {
    int right, gap, readout, bottom;  // pixels
};

// The margins as the template sets frame and readout in window. The frame's
// margin at the top stands for those at the right and the bottom: the
// system may have made the window smaller than its template already.
PictureMargins PictureMarginsOf(const CWnd& window, CWnd& frame, CWnd& readout);

// Moves frame and readout, children of window, for a client area of
// cx x cy; the picture keeps smallest pixels each way. The read-out is the
// template's height, or readoutHeight where its text needs more.
void LayOutPicture(const CWnd& window, CWnd& frame, CWnd& readout, const PictureMargins& margins, int smallest, int cx,
                   int cy, int readoutHeight = 0);

// The read-out's width as LayOutPicture sets it.
int ReadoutWidth(const CWnd& window, const CWnd& frame, const PictureMargins& margins, int smallest, int cx);
