#pragma once
// Pens: a pen object is created, owned by one CPen, selected into a drawing
// surface and deleted. Only solid pens one pixel wide can be created.

#include "platform/system/Types.h"

// The backend's pen, behind a pointer that reads the same on every platform.
struct PenObject;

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
    BOOL Attach(PenObject* pen);
    // Deletes the pen this CPen holds.
    BOOL DeleteObject();

    PenObject* m_hObject = nullptr;
};
