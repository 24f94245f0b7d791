#pragma once
// The system menu the layer gives each dialog with WS_SYSMENU on Linux,
// where the window manager owns the real one.

#include <memory>

#include "platform/window/CMenu.h"

// The usual window commands, Restore to Close.
std::unique_ptr<CMenu> MakeSystemMenu();
// Enables each window command as the window's style and state allow.
void UpdateSystemMenu(CMenu& menu, DWORD style, bool minimized, bool maximized);
