#pragma once
// The CIE's tabulated illuminants (data/cie/cie-illuminants-5nm.txt): A,
// D50, D55, D65, D75 and F1 to F12 as CIE 15:2004 lists them. The classic
// D50 and D65 are CIE daylight computed at 5000 K and 6500 K; these are the
// CIE's own tables, at about 5003 K and 6504 K.

#include <optional>
#include <string>
#include <string_view>

#include "optics/Spectrum.h"

struct TabulatedLight {
    std::string name;  // as the table spells it: "D65", "F2"
    Spectrum spectrum;
};

// The table's illuminant of that name (case aside), or none.
std::optional<TabulatedLight> TabulatedIlluminant(std::string_view name);

// The names the table holds, "A, D50, ..., F12".
std::string TabulatedIlluminantNames();
