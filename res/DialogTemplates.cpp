#include "res/Resources.h"

#include "platform/system/WindowStyles.h"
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

constexpr ControlClass Edit = ControlClass::Edit;
constexpr DWORD Radio = Child | BS_AUTORADIOBUTTON;
constexpr DWORD Field = Child | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP;
constexpr DWORD Label = Child | SS_LEFT | WS_GROUP;
constexpr DWORD Box = Child | BS_GROUPBOX | WS_GROUP;

// The choices on the left in tab order, the chart to the right and the
// read-out beneath it. Each group box begins the group of its buttons.
const DialogItem MichelLevyItems[] = {
    // id                   class   style                              text                         x    y    cx   cy
    {-1,                    Static, Label,                             "Section thickness (\u00B5m):", 5,  7,  78,  10},
    {IDC_ML_THICKNESS,      Edit,   Field,                             "30",                        85,   5,  38,  13},
    {-1,                    Button, Box,                               "Light",                      5,  22, 120, 96},
    {IDC_ML_EEW,            Button, Radio,                             "EEW",                       11,  33,  50,  10},
    {IDC_ML_EEW + 1,        Button, Radio,                             "D32",                       11,  44,  50,  10},
    {IDC_ML_EEW + 2,        Button, Radio,                             "D33",                       11,  55,  50,  10},
    {IDC_ML_EEW + 3,        Button, Radio,                             "D40",                       11,  66,  50,  10},
    {IDC_ML_EEW + 4,        Button, Radio,                             "D50",                       11,  77,  50,  10},
    {IDC_ML_EEW + 5,        Button, Radio,                             "D55",                       11,  88,  50,  10},
    {IDC_ML_EEW + 6,        Button, Radio,                             "D65",                       66,  33,  50,  10},
    {IDC_ML_EEW + 7,        Button, Radio,                             "D68",                       66,  44,  50,  10},
    {IDC_ML_EEW + 8,        Button, Radio,                             "D73",                       66,  55,  50,  10},
    {IDC_ML_EEW + 9,        Button, Radio,                             "D95",                       66,  66,  50,  10},
    {IDC_ML_EEW + 10,       Button, Radio,                             "CIE A",                     66,  77,  50,  10},
    {IDC_ML_BLACKBODY,      Button, Radio,                             "Blackbody",                 66,  88,  55,  10},
    {IDC_ML_KELVIN,         Edit,   Field,                             "3200",                      66, 100,  38,  13},
    {-1,                    Static, Label,                             "K",                        107, 102,  12,  10},
    {-1,                    Button, Box,                               "Colours",                    5, 122, 120, 34},
    {IDC_ML_CLASSIC,        Button, Radio,                             "classic tables",            11, 133, 105,  10},
    {IDC_ML_AS_SEEN,        Button, Radio,                             "as seen by the eye",        11, 144, 105,  10},
    {-1,                    Button, Box,                               "Compensator strips",         5, 160, 120, 45},
    {IDC_ML_NO_PLATE,       Button, Radio,                             "none",                      11, 171, 105,  10},
    {IDC_ML_RED_PLATE,      Button, Radio,                             "red plate, 551 nm",         11, 182, 105,  10},
    {IDC_ML_QUARTER_PLATE,  Button, Radio,                             "quarter-wave plate, 147 nm", 11, 193, 110, 10},
    {-1,                    Button, Box,                               "Polars",                     5, 209, 120, 34},
    {IDC_ML_CROSSED,        Button, Radio,                             "crossed",                   11, 220, 105,  10},
    {IDC_ML_PARALLEL,       Button, Radio,                             "parallel",                  11, 231, 105,  10},
    {IDC_ML_MINERALS,       Button, Child | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, "mineral names", 7, 249, 110, 10},
    {IDC_ML_ANOMALOUS,      Button, Child | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, "anomalous strip (example)", 7, 261, 118, 10},
    {IDC_ML_MINERAL_LINES,  Button, Child | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, "each mineral's own line", 7, 273, 118, 10},
    {-1,                    Button, Box,                               "Retardation up to",          5, 286, 120, 23},
    {IDC_ML_RETARDATION,    Button, Radio,                             "2500",                      11, 297,  33,  10},
    {IDC_ML_RETARDATION + 1, Button, Radio,                            "5000",                      46, 297,  33,  10},
    {IDC_ML_RETARDATION + 2, Button, Radio,                            "10000 nm",                  81, 297,  42,  10},
    {IDC_ML_SAVE,           Button, Child | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, "Save...",        5, 314,  55,  14},
    {IDC_ML_FIGURE,         Button, Child | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, "Interference figure...", 5, 332, 90, 14},
    {IDC_ML_PHOTO,          Button, Child | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, "Read a photograph...", 5, 350, 90, 14},
    {IDC_ML_CHART,          Static, Child | SS_BLACKFRAME | WS_TABSTOP | WS_GROUP, nullptr,        130,   4, 392, 342},
    {IDC_ML_READOUT,        Static, Label,                             nullptr,                    130, 349, 392,  28},
};

// The choices on the left in tab order, the figure to the right and the
// read-out beneath it. The crystals' names come from their data at start.
const DialogItem FigureItems[] = {
    // id                     class   style                              text                         x    y    cx   cy
    {-1,                      Static, Label,                             "Section thickness (\u00B5m):", 5,  7,  78,  10},
    {IDC_FIG_THICKNESS,       Edit,   Field,                             "30",                        85,   5,  38,  13},
    {-1,                      Static, Label,                             "Stage (degrees):",           5,  23,  78,  10},
    {IDC_FIG_STAGE,           Edit,   Field,                             "0",                         85,  21,  38,  13},
    {-1,                      Static, Label,                             "2Vz (degrees):",             5,  39,  78,  10},
    {IDC_FIG_TWO_V,           Edit,   Field,                             "0",                         85,  37,  38,  13},
    {-1,                      Button, Box,                               "Crystal",                    5,  54, 120, 56},
    {IDC_FIG_CRYSTAL,         Button, Radio,                             "quartz",                    11,  65, 105,  10},
    {IDC_FIG_CRYSTAL + 1,     Button, Radio,                             "calcite",                   11,  76, 105,  10},
    {IDC_FIG_CRYSTAL + 2,     Button, Radio,                             "muscovite",                 11,  87, 105,  10},
    {IDC_FIG_CRYSTAL + 3,     Button, Radio,                             "olivine",                   11,  98, 105,  10},
    {-1,                      Button, Box,                               "Centred",                    5, 114, 120, 45},
    {IDC_FIG_OPTIC_AXIS,      Button, Radio,                             "an optic axis",             11, 125, 105,  10},
    {IDC_FIG_BISECTRIX,       Button, Radio,                             "the acute bisectrix",       11, 136, 105,  10},
    {IDC_FIG_OPTIC_NORMAL,    Button, Radio,                             "the optic normal (flash)",  11, 147, 105,  10},
    {-1,                      Button, Box,                               "Accessory plate",            5, 163, 120, 45},
    {IDC_FIG_NO_PLATE,        Button, Radio,                             "none",                      11, 174, 105,  10},
    {IDC_FIG_RED_PLATE,       Button, Radio,                             "red plate, 551 nm",         11, 185, 105,  10},
    {IDC_FIG_QUARTER_PLATE,   Button, Radio,                             "quarter-wave plate, 147 nm", 11, 196, 110, 10},
    {-1,                      Button, Box,                               "Objective",                  5, 212, 120, 45},
    {IDC_FIG_NA,              Button, Radio,                             "NA 0.65",                   11, 223, 105,  10},
    {IDC_FIG_NA + 1,          Button, Radio,                             "NA 0.85",                   11, 234, 105,  10},
    {IDC_FIG_NA + 2,          Button, Radio,                             "NA 0.95",                   11, 245, 105,  10},
    {IDC_FIG_SAVE,            Button, Child | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, "Save...",        5, 263,  55,  14},
    {IDC_FIG_FIGURE,          Static, Child | SS_BLACKFRAME | WS_TABSTOP | WS_GROUP, nullptr,        130,   4, 250, 250},
    {IDC_FIG_READOUT,         Static, Label,                             nullptr,                    130, 257, 250,  40},
};

// The choices on the left in tab order, the photo to the right and the
// read-out beneath it.
const DialogItem PhotoItems[] = {
    // id                     class   style                              text                         x    y    cx   cy
    {IDC_PH_OPEN,             Button, Child | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, "Open...",        5,   5,  55,  14},
    {-1,                      Static, Label,                             "Section thickness (\u00B5m):", 5, 26,  78,  10},
    {IDC_PH_THICKNESS,        Edit,   Field,                             "30",                        85,  24,  38,  13},
    {-1,                      Static, Label,                             "Spot radius (pixels):",      5,  42,  78,  10},
    {IDC_PH_RADIUS,           Edit,   Field,                             "5",                         85,  40,  38,  13},
    {-1,                      Button, Box,                               "A click on the photo",       5,  57, 120,  45},
    {IDC_PH_READ,             Button, Radio,                             "reads the colour",          11,  68, 105,  10},
    {IDC_PH_WHITE,            Button, Radio,                             "sets the white",            11,  79, 105,  10},
    {IDC_PH_QUARTZ,           Button, Radio,                             "is a quartz grain",         11,  90, 105,  10},
    {IDC_PH_PHOTO,            Static, Child | SS_BLACKFRAME | WS_TABSTOP | WS_GROUP, nullptr,        130,   4, 300, 225},
    {IDC_PH_READOUT,          Static, Label | SS_NOPREFIX,               nullptr,                    130, 232, 300,  48},
};

const DialogTemplate Templates[] = {
    {IDD_CHART_DIALOG, "vesk",
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT,
     WS_EX_APPWINDOW, 0, 0, 314, 507, "MS Sans Serif", 12, ChartDialogItems},
    {IDD_ABOUTBOX, "About vesk", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 235, 55,
     "MS Sans Serif", 12, AboutBoxItems},
    {IDD_MICHEL_LEVY, "vesk - Michel-L\u00E9vy chart",
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | DS_SETFONT, 0,
     0, 0, 526, 380, "MS Sans Serif", 12, MichelLevyItems},
    {IDD_FIGURE, "vesk - Interference figure",
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | DS_SETFONT, 0,
     0, 0, 384, 300, "MS Sans Serif", 12, FigureItems},
    {IDD_PHOTO, "vesk - Photograph",
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | DS_SETFONT, 0,
     0, 0, 434, 284, "MS Sans Serif", 12, PhotoItems},
};

static_assert((WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT) ==
              0x90CA00C0);
static_assert((WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT) == 0x80C800C0);

}  // namespace

const std::span<const DialogTemplate> DialogTemplates = Templates;
