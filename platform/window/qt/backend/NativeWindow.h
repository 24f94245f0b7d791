#pragma once
// The window behind a CWnd on Qt: its widget.

class QWidget;
using NativeWindow = QWidget*;
