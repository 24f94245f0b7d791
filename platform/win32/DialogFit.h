#pragma once
// A dialog larger than the work area of its screen: the window is limited to
// that area, kept inside it, and its content scrolls (scroll bars, the
// mouse wheel, and the keyboard focus scrolls into view).

struct HWND__;

// Limits the dialog when it does not fit; a dialog that fits is left as it is.
void FitToWorkArea(HWND__* dialog);

// The scroll messages of a fitted dialog; false for any other message.
bool ScrollDialog(HWND__* dialog, unsigned message, unsigned long long wParam, long long lParam);
