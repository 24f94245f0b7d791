#pragma once
// The mark a picture that takes the keys shows while it has the focus: a
// ring of the system's selection blue just inside its frame, drawn over
// the picture's own margin.

#include "platform/window/CDC.h"

inline constexpr COLORREF FocusRingColour = RGB(0, 120, 215);
inline constexpr int FocusRingWidth = 2;  // pixels

// area: the frame's inside.
void DrawFocusRing(CDC& dc, const CRect& area);
