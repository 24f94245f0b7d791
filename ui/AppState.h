#pragma once
// The main dialog's process-wide state (the choice itself lives with the
// colour tables).

class CWnd;

// Set by the first "OK" and never cleared.
extern int g_chartDrawn;
// The chart frame control of the main dialog; not owned.
extern CWnd* g_chartFrame;
