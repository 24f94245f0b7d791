#include "platform/window/CPen.h"

#include "platform/window/win32/PenObject.h"

namespace {
int g_livePens = 0;
}

int LivePenObjects() { return g_livePens; }

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    // As on every backend: one pen at a time, solid and one pixel wide.
    if (m_hObject || style != PS_SOLID || width != 1) return FALSE;
    const ::HPEN pen = ::CreatePen(style, width, color);
    if (!pen) return FALSE;
    Attach(new PenObject{pen});
    ++g_livePens;
    return TRUE;
}

BOOL CPen::DeleteObject()
{
    if (!m_hObject) return FALSE;
    ::DeleteObject(m_hObject->pen);
    delete m_hObject;
    m_hObject = nullptr;
    --g_livePens;
    return TRUE;
}
