#include "platform/DialogTemplateTable.h"

#include "platform/WindowStyles.h"
#include "res/resource.h"

namespace {

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD Illuminant = Child | BS_AUTORADIOBUTTON | BS_LEFT | BS_TOP;
constexpr ControlClass Button = ControlClass::Button;
constexpr ControlClass Static = ControlClass::Static;

// Template order is the order of tabbing and of radio-button groups: each
// colour-space button is a group of its own, and the group that begins at
// "Select color space" holds all eleven illuminants.
const DialogItem ChartDialogItems[] = {
    // id          class   style                                  text                  x    y    cx   cy
    {-1,           Button, Child | BS_GROUPBOX | WS_GROUP,         "Select illuminant",   5,  65,  70, 125},
    {IDC_SRGB,     Button, Child | BS_AUTORADIOBUTTON | WS_GROUP,  "sRGB",               17,  26,  33,  10},
    {IDC_CIERGB,   Button, Child | BS_AUTORADIOBUTTON | WS_GROUP,  "CIE RGB",            17,  36,  43,  10},
    {-1,           Button, Child | BS_GROUPBOX | WS_GROUP,         "Select color space",  7,  15,  68,  39},
    {IDC_EEW,      Button, Illuminant,                             "EEW",                17,  74,  38,  10},
    {IDC_D32,      Button, Illuminant,                             "D32",                17,  85,  38,  10},
    {IDC_D33,      Button, Illuminant,                             "D33",                17,  95,  38,  10},
    {IDC_D40,      Button, Illuminant,                             "D40",                17, 104,  38,  10},
    {IDC_D50,      Button, Illuminant,                             "D50",                17, 114,  38,  10},
    {IDC_D55,      Button, Illuminant,                             "D55",                17, 125,  38,  10},
    {IDC_D65,      Button, Illuminant,                             "D65",                17, 135,  38,  10},
    {IDC_D68,      Button, Illuminant,                             "D68",                17, 145,  38,  10},
    {IDC_D73,      Button, Illuminant,                             "D73",                17, 154,  38,  10},
    {IDC_D95,      Button, Illuminant,                             "D95",                17, 165,  38,  10},
    {IDC_CIEA,     Button, Illuminant,                             "CIE A",              17, 175,  33,  10},
    {IDC_SHOW,     Button, Child | BS_PUSHBUTTON | WS_TABSTOP,     "OK",                  7, 230,  50,  14},
    {IDC_SAVE,     Button, Child | BS_PUSHBUTTON | WS_TABSTOP,     "SAVE",                7, 253,  50,  14},
    {IDC_CHART,    Static, Child | SS_BLACKFRAME,                  nullptr,              80,   0, 231, 505},
    {-1,           Static, Child | SS_LEFT | WS_GROUP,             "vesk Version 2.0",    9,   4,  48,   8},
    {-1,           Static, Child | SS_LEFT | WS_GROUP,
     "Select illuminant and press OK button to show chart",                               5, 200,  65,  24},
};

const DialogItem AboutBoxItems[] = {
    {-1,    Static, Child | SS_ICON,                                nullptr,     11, 17,  20, 20, IDR_MAINFRAME},
    {-1,    Static, Child | SS_LEFT | SS_NOPREFIX | WS_GROUP,
     "vesk - Interference Colour Chart\nVersion 2.0",                           40, 10, 135, 20},
    {-1,    Static, Child | SS_LEFT | WS_GROUP,
     "Copyright (C) 2026 the vesk developers. All rights reserved.",           40, 30, 185, 15},
    {IDOK,  Button, Child | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, "OK",     178,  7,  50, 14},
};

const DialogTemplate Templates[] = {
    {IDD_CHART_DIALOG, "vesk",
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT,
     WS_EX_APPWINDOW, 0, 0, 314, 507, "MS Sans Serif", 12, ChartDialogItems},
    {IDD_ABOUTBOX, "About vesk", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 235, 55,
     "MS Sans Serif", 12, AboutBoxItems},
};

static_assert((WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT) ==
              0x90CA00C0);
static_assert((WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT) == 0x80C800C0);

}  // namespace

const DialogTemplate* FindDialogTemplate(unsigned id)
{
    for (const DialogTemplate& t : Templates)
        if (static_cast<unsigned>(t.id) == id) return &t;
    return nullptr;
}
