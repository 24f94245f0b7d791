#pragma once
// Dialog units: positions in templates scale with the dialog's font.

#include <QFont>
#include <QRect>

#include "platform/system/DialogTemplate.h"

// The sans-serif font that stands in for a template's font; dialog units
// are measured in it.
QFont DialogFont(const DialogTemplate& t);

// The font controls write their text in: the dialog font made just small
// enough that a line fits the height of one vertical base unit (8 dialog
// units), as it does in the fonts templates are laid out for. In the wider
// sans-serif fonts of Linux desktops the dialog font itself clips the
// template's texts.
QFont ControlTextFont(const DialogTemplate& t);

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int cx, int cy) const;

private:
    double m_baseX;  // average width of the 52 letters
    double m_baseY;  // the font's pixel size
};
