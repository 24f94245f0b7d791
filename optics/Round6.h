#pragma once

#include "text/NumberText.h"

// The double nearest to x rounded to 6 decimals: exactly what the compiler
// makes of the generated text "%.6f".
inline double Round6(double x) { return *ParseNumber(FixedText(x, 6)); }
