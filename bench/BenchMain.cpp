// Runs every benchmark inside the program's own main dialog on Qt's offscreen
// platform, then reports each step as a ratio to its baseline.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

#include "bench/RatioReporter.h"
#include "bench/WineBench.h"
#include "platform/window/CWinApp.h"
#include "ui/ChartApp.h"

extern CChartApp theApp;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    char name[] = "vesk";
    char* programArgs[] = {name};
    AfxWinInit(1, programArgs);
    benchmark::Initialize(&argc, argv);

    RatioReporter reporter(
        {
            {"BM_SelectAndCompose", "BM_MemcpyImage", 3.0},
            {"BM_PaintChart", "BM_QPainterChart", 1.0},
            {"BM_Ok", "BM_MemcpyImage", 0.0},
            {"BM_Repaint", "BM_QPainterChart", 1.2},
            {"BM_SafeSave", "BM_WriteFsyncRename", 1.1},
            {"BM_ExportTiff", "BM_PlainWriteTiff", 1.1},
            {"BM_ExportMichelLevy", "BM_PlainWritePdf", 1.5},
            {"BM_StartVesk", "BM_StartSizedDialog", 1.1},
            {"BM_StartVesk", "BM_StartEmptyDialog", 1.3},
        },
        {
            {"BM_StartVesk", "BM_StartSizedDialog", 2.0},
            {"BM_StartVesk", "BM_StartEmptyDialog", 6.0},
            {"BM_WineVesk", "BM_WinePlainDialog", 4.0},
        });
    // The dialog benchmarks need the main dialog open: run them all in its loop.
    QTimer::singleShot(0, [&] {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        if (theApp.m_pMainWnd) theApp.m_pMainWnd->SendMessage(WM_CLOSE);
    });
    theApp.InitInstance();
    ReportWindowsProgram();
    benchmark::Shutdown();
}
