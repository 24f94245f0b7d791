#pragma once
// Where the Michel-Levy window draws its page in a chart frame of a given
// size, as the window lays it out: the tests of both backends look there.

#include "chart/MichelLevyChart.h"
#include "jobs/ChartExport.h"
#include "optics/ScreenColours.h"
#include "platform/window/CDC.h"
#include "jobs/MichelLevyChoice.h"
#include "ui/ScreenCanvas.h"

// The page inside the frame's one-pixel outline.
inline PageView MichelLevyPageView(int width, int height)
{
    const PageSize size = SizeOf(Paper::A4);
    return FitPage(size.width, size.height, {1, 1, width - 1, height - 1});
}

// The field of the choice's chart in a frame of that size, its text
// measured in the screen's font on dc, as the window measures it.
inline MichelLevyField MichelLevyFieldOn(CDC& dc, const MichelLevyChoice& choice, int width, int height)
{
    const EngineChoice engine = EngineChoiceOf(choice);
    const ScreenColours colours(engine.settings);
    ScreenCanvas canvas(dc, MichelLevyPageView(width, height), colours);
    return FieldOf(LabPage(engine, LabChartOf(choice)), canvas.Measure());
}

// The frame's pixel in the middle of the table's row for retardation nm, at thickness um.
inline CPoint MichelLevyPixel(const MichelLevyField& f, int width, int height, double nm, double um)
{
    return MichelLevyPageView(width, height).ToScreen(f.X(nm + RetardationStep / 2), f.Y(um));
}
