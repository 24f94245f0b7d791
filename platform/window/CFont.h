#pragma once
// Fonts: a font object is created, owned by one CFont and selected into a
// drawing surface for TextOut. The height is in pixels; an escapement of
// 900 (tenths of a degree) sets text reading upwards; NONANTIALIASED_QUALITY
// writes only the text's own colour, ANTIALIASED_QUALITY smooths its edges.

#include "platform/system/Types.h"

// The backend's font, behind a pointer that reads the same on every platform.
struct FontObject;

class CFont {
public:
    CFont() = default;  // holds no font
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, const char* faceName);
    BOOL DeleteObject();

    FontObject* m_hObject = nullptr;
};
