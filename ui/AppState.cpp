#include "ui/AppState.h"

int g_chartDrawn = 0;
CWnd* g_chartFrame = nullptr;
