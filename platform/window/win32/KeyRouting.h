#pragma once
// Keys for a layer dialog's window go first to the dialog's
// PreTranslateMessage, then to the dialog manager. A modal dialog's loop
// asks the dialog manager of its own window only; the thread's message
// filter hook, which that loop calls for every message, brings the same
// keys to a modeless dialog.

struct HWND__;
struct tagMSG;

// Makes sure the hook runs; a modeless dialog's messages then pass its
// dialog manager, until StopRouting.
void RouteKeysOf(HWND__* dialog, bool modeless);
void StopRouting(HWND__* dialog);

// What the application's own message loop asks of each message: true when
// a dialog has taken it.
bool RouteToDialog(tagMSG* message);
