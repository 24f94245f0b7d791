#pragma once
// Pens: a pen object is created, owned by one CPen, selected into a drawing
// surface and deleted. Only solid pens one pixel wide can be created.

#include "platform/Types.h"

#ifdef _WIN32
// GDI's own pens.
struct HPEN__;
using HPEN = HPEN__*;
extern "C" __declspec(dllimport) HPEN __stdcall CreatePen(int style, int width, COLORREF color);
#else
struct PenObject {
    COLORREF color;
};
using HPEN = PenObject*;

// A new pen, or nullptr if the style or width cannot be drawn.
HPEN CreatePen(int style, int width, COLORREF color);
#endif

// How many pen objects exist at this moment.
int LivePenObjects();

class CPen {
public:
    CPen() = default;  // holds no pen
    CPen(int style, int width, COLORREF color);
    ~CPen();
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;

    BOOL CreatePen(int style, int width, COLORREF color);
    // Takes ownership of pen; fails if this CPen already holds one.
    BOOL Attach(HPEN pen);
    // Deletes the pen this CPen holds.
    BOOL DeleteObject();

    HPEN m_hObject = nullptr;
};
