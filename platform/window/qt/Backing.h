#pragma once
// The image of a window's client area that drawing surfaces write to on Qt,
// and showing it.

#include <QImage>

#include "platform/window/CWnd.h"

// nullptr for a window that keeps no image.
QImage* BackingImage(const CWnd& wnd);
void ShowBackingImage(const CWnd& wnd) noexcept;
