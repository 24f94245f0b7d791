#include "platform/window/win32/DialogTemplateBytes.h"

#include <string>

#include "platform/system/WindowStyles.h"
#include "platform/system/win32/WidePath.h"

namespace {

class Words {
public:
    void Word(unsigned v) { m_words.push_back(static_cast<unsigned short>(v)); }
    void Dword(DWORD v)
    {
        Word(v & 0xFFFF);
        Word(v >> 16 & 0xFFFF);
    }
    void Text(const char* utf8)
    {
        for (wchar_t c : Widen(utf8 ? utf8 : "")) Word(static_cast<unsigned>(c));
        Word(0);
    }
    // Items start on a DWORD boundary.
    void AlignDword()
    {
        if (m_words.size() % 2) Word(0);
    }
    std::vector<unsigned short> m_words;
};

}  // namespace

std::vector<unsigned short> DialogTemplateBytes(const DialogTemplate& t)
{
    Words w;
    w.Word(1);       // dlgVer
    w.Word(0xFFFF);  // signature of the extended template
    w.Dword(0);      // helpID
    w.Dword(t.exStyle);
    w.Dword(t.style);
    w.Word(static_cast<unsigned>(t.items.size()));
    w.Word(static_cast<unsigned>(t.x));
    w.Word(static_cast<unsigned>(t.y));
    w.Word(static_cast<unsigned>(t.cx));
    w.Word(static_cast<unsigned>(t.cy));
    w.Word(0);  // no menu
    w.Word(0);  // the standard dialog class
    w.Text(t.caption);
    if (t.style & DS_SETFONT) {
        w.Word(static_cast<unsigned>(t.pointSize));
        w.Word(400);  // weight
        w.Word(0);    // not italic, default character set
        w.Text(t.font);
    }
    for (const DialogItem& item : t.items) {
        w.AlignDword();
        w.Dword(0);  // helpID
        w.Dword(0);  // exStyle
        w.Dword(item.style);
        w.Word(static_cast<unsigned>(item.x));
        w.Word(static_cast<unsigned>(item.y));
        w.Word(static_cast<unsigned>(item.cx));
        w.Word(static_cast<unsigned>(item.cy));
        w.Dword(static_cast<DWORD>(item.id));
        w.Word(0xFFFF);
        // The predefined classes' atoms.
        w.Word(item.cls == ControlClass::Button ? 0x0080 : item.cls == ControlClass::Edit ? 0x0081 : 0x0082);
        if (item.iconId) {
            w.Word(0xFFFF);  // an icon resource by number
            w.Word(static_cast<unsigned>(item.iconId));
        } else {
            w.Text(item.text);
        }
        w.Word(0);  // no creation data
    }
    return w.m_words;
}
