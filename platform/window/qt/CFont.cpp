/*
 * Turns font creation parameters into a QFont inside a FontObject that the CFont owns. It holds at
 * most one, so CreateFont fails until DeleteObject has released the last.
 */
#include "platform/window/CFont.h"

#include "platform/window/qt/FontObject.h"

CFont::~CFont() { DeleteObject(); }

BOOL CFont::CreateFont(int height, int, int escapement, int, int weight, BYTE italic, BYTE, BYTE, BYTE, BYTE, BYTE,
                       BYTE quality, BYTE, const char* faceName)
{
    if (m_hObject || height == 0) return FALSE;
    QFont font(QString::fromUtf8(faceName ? faceName : ""));
    // A negative height is the letters' own size, as Qt's pixel size is.
    font.setPixelSize(height < 0 ? -height : height);
    // Weights fall into two classes: 699 gives normal, 700 bold.
    font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setStyleStrategy(quality == NONANTIALIASED_QUALITY ? QFont::NoAntialias : QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Escapement counts tenths of a degree, so 900 is text running upwards; other angles come out
    // level.
    m_hObject = new FontObject{font, escapement == 900};
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    if (!m_hObject) return FALSE;
    delete m_hObject;
    m_hObject = nullptr;
    return TRUE;
}
