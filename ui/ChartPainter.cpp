#include "ui/ChartPainter.h"

#include "chart/OrderMarks.h"
#include "colour/ColorByte.h"
#include "platform/CDC.h"
#include "platform/CWnd.h"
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
        dc.MoveTo(5, 5 + r);
        dc.LineTo(404, 5 + r);
        if (created) {
            dc.SelectObject(kept);
            g_rowPen.DeleteObject();
        }
    }

    dc.SelectObject(&g_blackPen);
    for (int x : {105, 205, 305}) {
        dc.MoveTo(x, 5);
        dc.LineTo(x, 1005);
    }
    // Lines at 200, 400, 600 and 800 are two pixels thick.
    for (int k = 1; k <= 24; ++k) {
        const int off = 40 * k;
        dc.MoveTo(5, off + 5);
        dc.LineTo(404, off + 5);
        if (off % 200 == 0) {
            dc.MoveTo(5, off + 6);
            dc.LineTo(404, off + 6);
        }
    }

    // The frame's bottom line covers the last row.
    dc.SelectObject(&g_whitePen);
    dc.MoveTo(4, 4);
    dc.LineTo(404, 4);
    dc.LineTo(404, 1004);
    dc.LineTo(4, 1004);
    dc.LineTo(4, 4);

    // Marks count from the top of the client area, not from the first row.
    for (int i = 1; i <= OrderMarkCount; ++i) {
        const int y = OrderMarkOffset(i);
        dc.MoveTo(404, y);
        dc.LineTo(503, y);
    }
}
