#include "platform/window/CPen.h"

#include "platform/window/qt/PenObject.h"

namespace {

int g_livePens = 0;

// A new pen, or nullptr if the style or width cannot be drawn.
PenObject* NewPen(int style, int width, COLORREF color)
{
    if (style != PS_SOLID || width != 1) return nullptr;
    ++g_livePens;
    return new PenObject{color};
}

}  // namespace

int LivePenObjects() { return g_livePens; }

// A pen holding one makes no second.
BOOL CPen::CreatePen(int style, int width, COLORREF color) { return !m_hObject && Attach(NewPen(style, width, color)); }

BOOL CPen::DeleteObject()
{
    if (!m_hObject) return FALSE;
    delete m_hObject;
    m_hObject = nullptr;
    --g_livePens;
    return TRUE;
}
