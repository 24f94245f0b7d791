#pragma once
// vesk's icon on a window of its own, in its title bar and the task bar,
// as the main dialog carries it.

#include "platform/window/CWnd.h"

void ShowProgramIcon(CWnd& window);
