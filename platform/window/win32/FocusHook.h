#pragma once
// Wherever the keyboard focus moves in one of the layer's dialogs (keys, a
// click, the program's own SetFocus), the default push button follows it as
// the dialog manager keeps it for Tab, and a scrolled dialog brings the
// control into view. The Menu key opens the window menu.

struct HWND__;

// Marks a dialog as the layer's and makes sure the thread's hook runs.
void FollowFocus(HWND__* dialog);

// Whether window is one of the layer's dialogs.
bool IsLayerDialog(HWND__* window);
