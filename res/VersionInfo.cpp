#include "res/Resources.h"

// The texts read 2.0 while the numbers stay 1.0.0.1 and 1.0.0.0.
const VersionInfo Version = {
    {1, 0, 0, 1},
    {1, 0, 0, 0},
    "2.0",
    "2.0",
    "vesk",
    "vesk",
    "vesk.EXE",
    "vesk - Interference Colour Chart",
    "vesk - Interference Colour Chart",
    "the vesk developers",
    "Copyright (C) 2026 the vesk developers",
    "",
    "",
    "",
};
