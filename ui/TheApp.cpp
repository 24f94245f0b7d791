#include "ui/ChartApp.h"

// The one application object; built into the program itself, so that it
// exists before main runs.
CChartApp theApp;
