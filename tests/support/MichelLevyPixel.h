#pragma once
// Where the Michel-Levy window draws its page in a chart frame of a given
// size, as the window lays it out: the tests of both backends look there.

#include <algorithm>

#include "chart/MichelLevyChart.h"
#include "export/PdfText.h"
#include "jobs/ChartExport.h"
#include "optics/ScreenColours.h"
#include "platform/window/CDC.h"
#include "jobs/MichelLevyChoice.h"
#include "ui/ScreenCanvas.h"

// The page the window shows, by its size, and its field.
struct MichelLevyShown {
    PageSize size;
    MichelLevyField field;
};

// The page inside the frame's one-pixel outline.
inline PageView MichelLevyPageView(const PageSize& size, int width, int height)
{
    return FitPage(size.width, size.height, {1, 1, width - 1, height - 1});
}

// The choice's chart as the window shows it in a frame of that size: its
// page for the frame, with text no smaller than 9 pixels at 96 dpi, and its
// text measured in the screen's font on dc, as the window measures it.
inline MichelLevyShown MichelLevyOn(CDC& dc, const MichelLevyChoice& choice, int width, int height)
{
    const EngineChoice engine = EngineChoiceOf(choice);
    const ScreenColours colours(engine.settings);
    const MichelLevyPage page = ScreenPageOf(LabPage(engine, LabChartOf(choice)), width - 2, height - 2,
                                             9 * std::max(96, dc.GetDeviceCaps(LOGPIXELSY)) / 96.0, TextWidth);
    ScreenCanvas canvas(dc, MichelLevyPageView(SizeOf(page), width, height), colours);
    return {SizeOf(page), FieldOf(page, canvas.Measure())};
}

// The frame's pixel in the middle of the table's row for retardation nm, at thickness um.
inline CPoint MichelLevyPixel(const MichelLevyShown& shown, int width, int height, double nm, double um)
{
    return MichelLevyPageView(shown.size, width, height).ToScreen(shown.field.X(nm + RetardationStep / 2), shown.field.Y(um));
}
