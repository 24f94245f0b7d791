#include "platform/window/CPen.h"

CPen::CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

CPen::~CPen() { DeleteObject(); }

BOOL CPen::Attach(PenObject* pen)
{
    if (!pen || m_hObject) return FALSE;
    m_hObject = pen;
    return TRUE;
}
