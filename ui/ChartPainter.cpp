#include "ui/ChartPainter.h"

#include "chart/ClassicGrid.h"
#include "chart/OrderMarks.h"
#include "colour/ColorByte.h"
#include "platform/window/CDC.h"
#include "platform/window/CWnd.h"
#include "ui/ChartPens.h"

void PaintChart(CWnd* frame, const ColorTable& table)
{
    CClientDC dc(frame);
    CRect client;
    frame->GetClientRect(&client);
    dc.FillSolidRect(client, RGB(0, 0, 0));

    // One pen per row, deleted only once it is no longer selected. A row
    // whose pen cannot be made is drawn with the current pen.
    for (int r = 0; r < ColorTableRows; ++r) {
        const ColorRow& row = table[r];
        const BOOL created =
            g_rowPen.CreatePen(PS_SOLID, 1, RGB(ColorByte(row.red), ColorByte(row.green), ColorByte(row.blue)));
        CPen* kept = created ? dc.SelectObject(&g_rowPen) : nullptr;
        dc.MoveTo(ScreenChartLeft, ScreenChartTop + r);
        dc.LineTo(ScreenRowEnd, ScreenChartTop + r);
        if (created) {
            dc.SelectObject(kept);
            g_rowPen.DeleteObject();
        }
    }

    dc.SelectObject(&g_blackPen);
    for (int column : GridColumns) {
        dc.MoveTo(ScreenChartLeft + column, ScreenChartTop);
        dc.LineTo(ScreenChartLeft + column, ScreenChartTop + ColorTableRows);
    }
    for (int k = 1; k <= GridLineCount; ++k) {
        const int row = GridLineSpacing * k;
        dc.MoveTo(ScreenChartLeft, ScreenChartTop + row);
        dc.LineTo(ScreenRowEnd, ScreenChartTop + row);
        if (IsThickGridLine(row)) {
            dc.MoveTo(ScreenChartLeft, ScreenChartTop + row + 1);
            dc.LineTo(ScreenRowEnd, ScreenChartTop + row + 1);
        }
    }

    // The frame's bottom line covers the last row.
    dc.SelectObject(&g_whitePen);
    constexpr int left = ScreenChartLeft - 1, top = ScreenChartTop - 1;
    constexpr int bottom = ScreenChartTop + ColorTableRows - 1;
    dc.MoveTo(left, top);
    dc.LineTo(ScreenRowEnd, top);
    dc.LineTo(ScreenRowEnd, bottom);
    dc.LineTo(left, bottom);
    dc.LineTo(left, top);

    // Marks count from the top of the client area, not from the first row.
    for (int i = 1; i <= OrderMarkCount; ++i) {
        const int y = OrderMarkOffset(i);
        dc.MoveTo(ScreenRowEnd, y);
        dc.LineTo(ScreenRowEnd + 99, y);
    }
}
