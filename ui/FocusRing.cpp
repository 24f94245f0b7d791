#include "ui/FocusRing.h"

void DrawFocusRing(CDC& dc, const CRect& area)
{
    const int w = FocusRingWidth;
    dc.FillSolidRect({area.left, area.top, area.right, area.top + w}, FocusRingColour);
    dc.FillSolidRect({area.left, area.bottom - w, area.right, area.bottom}, FocusRingColour);
    dc.FillSolidRect({area.left, area.top, area.left + w, area.bottom}, FocusRingColour);
    dc.FillSolidRect({area.right - w, area.top, area.right, area.bottom}, FocusRingColour);
}
