#pragma once
// One message through a window's message map, outside the dialog procedure.

#include "platform/window/CWnd.h"

// Tells whether the handler asked for the default processing after it.
LRESULT DialogMessage(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, bool& defaultWanted);

// Called by the default processing of the message DialogMessage is running:
// the dialog manager is to do its own after the handler.
void AskForDefaultProcessing();
