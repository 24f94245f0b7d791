#pragma once
// The window behind a CWnd on Windows: its handle.

struct HWND__;
using NativeWindow = HWND__*;
