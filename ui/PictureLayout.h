#pragma once
// A window's picture and the read-out beneath it filling what the choices
// on the left leave, with the template's margins round them.

#include "platform/window/CWnd.h"

struct PictureMargins {
    int right, gap, readout, bottom;  // pixels
};

// Moves frame and readout, children of window, for a client area of
// cx x cy; the picture keeps smallest pixels each way.
void LayOutPicture(const CWnd& window, CWnd& frame, CWnd& readout, const PictureMargins& margins, int smallest, int cx,
                   int cy);
