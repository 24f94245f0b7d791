#include "platform/CPen.h"

namespace {
int g_livePens = 0;
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    if (style != PS_SOLID || width != 1) return nullptr;
    ++g_livePens;
    return new PenObject{color};
}

int LivePenObjects() { return g_livePens; }

CPen::CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

CPen::~CPen() { DeleteObject(); }

BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }

BOOL CPen::Attach(HPEN pen)
{
    if (!pen || m_hObject) return FALSE;
    m_hObject = pen;
    return TRUE;
}

BOOL CPen::DeleteObject()
{
    if (!m_hObject) return FALSE;
    delete m_hObject;
    m_hObject = nullptr;
    --g_livePens;
    return TRUE;
}
