#include "platform/window/CFont.h"

#include "platform/window/win32/FontObject.h"
#include "platform/system/win32/WidePath.h"

CFont::~CFont() { DeleteObject(); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* faceName)
{
    if (m_hObject) return FALSE;
    const HFONT font = CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                   charSet, outPrecision, clipPrecision, quality, pitchAndFamily,
                                   Widen(faceName ? faceName : "").c_str());
    if (!font) return FALSE;
    m_hObject = new FontObject{font};
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    if (!m_hObject) return FALSE;
    ::DeleteObject(m_hObject->font);
    delete m_hObject;
    m_hObject = nullptr;
    return TRUE;
}
