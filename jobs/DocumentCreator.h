#pragma once
// The program a PDF or a TIFF names as its creator: vesk, whichever front
// end saved it, so that the window, the page and vesk-export write the
// same bytes.

#include <string>

#include "res/Version.h"

inline std::string DocumentCreator() { return "vesk " + std::string(Version.productVersionText); }
