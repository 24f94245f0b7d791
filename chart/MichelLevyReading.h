#pragma once
// What a point of the Michel-Levy chart says of a section: the retardation
// where the colour stands, the section's thickness, the birefringence
// between them, the interference order, and the minerals that can show it.

#include <string>
#include <vector>

#include "chart/ChartData.h"
#include "optics/Engine.h"

struct MichelLevyReading {
    double retardation;    // nm
    double thickness;      // um
    double birefringence;  // retardation / thickness, both in nm
    int order;             // 1 from 0 to 551 nm, 2 up to 1102 nm, ...
    std::vector<std::string> minerals;
    std::vector<std::string> atLargest;  // those of them whose largest birefringence it is
    std::string colour;    // its name with its order ("2nd-order blue (hue: ...)"), or empty
};

// The minerals are those whose range holds the birefringence as it is
// shown, to three decimals (BirefringenceText).
MichelLevyReading ReadChart(double retardation, double thickness, const std::vector<Mineral>& minerals);

// The birefringence to three decimals, e.g. "0.023".
std::string BirefringenceText(double birefringence);

// "690 nm, 2nd order, at 30 µm: Δn ≈ 0.023: augite, hornblende", the
// colour's name in place of the order where there is one; the minerals are
// left out when there are none to name.
std::string ReadingText(const MichelLevyReading& reading);

// What a point of the field says, with the built-in minerals and the
// colour's name in the light of settings; a section thicker than the
// chart's thickness scale stands at its top edge, and the text says so.
std::string PointReadingText(double retardation, double thickness, const EngineSettings& light);

// What a pin carries beside it: the reading's numbers, without the
// minerals and the colour's name, which the read-out gives.
std::string PinLabelText(double retardation, double thickness);

// A compensator strip's colour at a retardation of the field: the plate's
// retardation added, or the smaller of the two taken from the larger, e.g.
// "The + plate strip, red plate (551 nm) added: 1000 nm + 551 nm = 1551 nm,
// 3rd order".
std::string StripReadingText(double retardation, double plate, const std::string& plateName, bool added);
