#pragma once
// The dialog's side of its tooltip control.

#include "platform/window/CDialog.h"
#include "platform/system/win32/Win32.h"

// Answers the tooltip control's TTN_GETDISPINFO with the text the dialog
// gives for the control's point under the pointer.
INT_PTR ToolTipText(CDialog& dialog, LPARAM lParam);

// The pointer moved over the dialog: a tip that shows another text than the
// one at the pointer asks for it again, so that it follows the pointer
// within a control as well as from one control to the next.
void FollowPointer(CDialog& dialog);

// The dialog's controls moved (it scrolled): a tip showing goes, and each
// control's tool follows its control.
void ToolsMoved(HWND dialog);

// The dialog's window is destroyed, and its tooltip control with it.
void ForgetToolTips(HWND dialog);
