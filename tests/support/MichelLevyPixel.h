#pragma once
// Where the Michel-Levy window draws its page in a chart frame of a given
// size, as the window lays it out: the tests of both backends look there.

#include "chart/MichelLevyChart.h"
#include "ui/ScreenCanvas.h"
#include "ui/MichelLevyChoice.h"

// The page inside the frame's one-pixel outline.
inline PageView MichelLevyView(int width, int height)
{
    const PageSize size = SizeOf(Paper::A4);
    return FitPage(size.width, size.height, {1, 1, width - 1, height - 1});
}

inline MichelLevyField MichelLevyFieldOf(const MichelLevyChoice& choice)
{
    return FieldOf(LabPage(EngineChoiceOf(choice), LabChartOf(choice)));
}

// The frame's pixel in the middle of the table's row for retardation nm, at thickness um.
inline CPoint MichelLevyPixel(const MichelLevyChoice& choice, int width, int height, double nm, double um)
{
    const MichelLevyField f = MichelLevyFieldOf(choice);
    return MichelLevyView(width, height).ToScreen(f.X(nm + RetardationStep / 2), f.Y(um));
}
