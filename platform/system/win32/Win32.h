#pragma once
// <windows.h> for the Windows backend. Include it after the layer's own
// headers: its macros then only shadow constants of the same values, and
// the few that would rename the layer's members are undone here.

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#undef SendMessage
#undef DefWindowProc
#undef AppendMenu
#undef LoadIcon
#undef SetWindowText
#undef SetDlgItemText
#undef GetDlgItemText
#undef CreateFont
#undef TextOut
