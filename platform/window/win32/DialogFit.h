#pragma once
// A dialog larger than the work area of its screen: the window is limited to
// that area, kept inside it, and its content scrolls (scroll bars, the
// mouse wheel, and the keyboard focus scrolls into view). A dialog the user
// can size is made smaller instead, and scrolls down to the controls its
// smaller view leaves below it.

struct HWND__;

// Centres a dialog that fits over its owner (or on the work area); limits
// one that does not, which then scrolls, or, with a sizing border, is made
// smaller.
void FitToWorkArea(HWND__* dialog);

// A dialog the user sizes lays its content out again at its new size from
// the top: it is scrolled back there first, and afterwards scrolls down
// to whatever control still lies below its view.
void BeforeResize(HWND__* dialog);
void AfterResize(HWND__* dialog);

// Scrolls a fitted dialog back to its top left corner, where it opens.
void ScrollToTop(HWND__* dialog);

// Scrolls a fitted dialog so that control comes into view.
void ScrollIntoView(HWND__* dialog, HWND__* control);

// The scroll messages of a fitted dialog; false for any other message.
bool ScrollDialog(HWND__* dialog, unsigned message, unsigned long long wParam, long long lParam);
