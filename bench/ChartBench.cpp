// "OK" and a repaint in the running main dialog, against copying the export
// image and against a plain QPainter drawing the same picture.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstring>

#include "chart/ChartImage.h"
#include "ui/ChartPainter.h"
#include "chart/OrderMarks.h"
#include "colour/ColorByte.h"
#include "colour/ColorSelection.h"
#include "export/TiffImage.h"
#include "platform/window/CWinApp.h"
#include "ui/AppState.h"

namespace {

// Presses "OK" in the main dialog, as a click would.
void PressOk()
{
    for (auto* b : AfxGetApp()->m_pMainWnd->GetWidget()->findChildren<QAbstractButton*>())
        if (b->text() == QLatin1String("OK")) b->click();
}

void BM_MemcpyImage(benchmark::State& state)
{
    static TiffImage copy;
    for (auto _ : state) {
        std::memcpy(copy.data(), g_tiffImage.data(), TiffImageSize);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyImage);

// The chart as a plain QPainter draws it: the black ground, then the same
// 1,039 lines (1000 rows, 3 + 28 grid lines, 4 sides, 4 marks).
void BM_QPainterChart(benchmark::State& state)
{
    PressOk();
    const ColorTable& table = *g_currentTable;
    QImage image(g_chartFrame->GetWidget()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::black);
        for (int r = 0; r < ColorTableRows; ++r) {
            p.setPen(QColor(ColorByte(table[r].red), ColorByte(table[r].green), ColorByte(table[r].blue)));
            p.drawLine(5, 5 + r, 403, 5 + r);
        }
        p.setPen(Qt::black);
        for (int x : {105, 205, 305}) p.drawLine(x, 5, x, 1004);
        for (int k = 1; k <= 24; ++k) {
            p.drawLine(5, 40 * k + 5, 403, 40 * k + 5);
            if (k % 5 == 0) p.drawLine(5, 40 * k + 6, 403, 40 * k + 6);
        }
        p.setPen(Qt::white);
        p.drawLine(4, 4, 403, 4);
        p.drawLine(404, 4, 404, 1003);
        p.drawLine(404, 1004, 5, 1004);
        p.drawLine(4, 1004, 4, 5);
        for (int i = 1; i <= OrderMarkCount; ++i) p.drawLine(404, OrderMarkOffset(i), 502, OrderMarkOffset(i));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QPainterChart);

void BM_SelectAndCompose(benchmark::State& state)
{
    Illuminant next = 1;
    for (auto _ : state) {
        g_illuminant = next;
        next = next % IlluminantCount + 1;
        SelectColorTable();
        ComposeChartImage(*g_currentTable);
        benchmark::ClobberMemory();
    }
    g_illuminant = D65;
}
BENCHMARK(BM_SelectAndCompose);

void BM_PaintChart(benchmark::State& state)
{
    PressOk();
    for (auto _ : state) PaintChart(g_chartFrame, *g_currentTable);
}
BENCHMARK(BM_PaintChart);

// The whole handler of "OK": select, paint, compose.
void BM_Ok(benchmark::State& state)
{
    for (auto _ : state) PressOk();
}
BENCHMARK(BM_Ok);

// The dialog's paint handler with a chart drawn.
void BM_Repaint(benchmark::State& state)
{
    PressOk();
    for (auto _ : state) AfxGetApp()->m_pMainWnd->SendMessage(WM_PAINT);
}
BENCHMARK(BM_Repaint);

}  // namespace
