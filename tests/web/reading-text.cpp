// The desktop window's read-out, for the page's tests to compare with:
// reading-text RETARDATION THICKNESS for a point; reading-text RETARDATION
// PLATE added|subtracted for a compensator strip; reading-text refuse
// thickness|kelvin TEXT CURRENT for a field's text it does not take;
// reading-text pin RETARDATION THICKNESS for what a pin carries beside it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chart/MichelLevyReading.h"
#include "cie/BuiltInCieData.h"
#include "jobs/EngineChoice.h"
#include "jobs/FieldRule.h"
#include "optics/Light.h"

int main(int argc, char** argv)
{
    if (argc == 3) {
        // The page's light when it is pointed at: D65.
        EngineSettings d65;
        d65.light = IlluminantSpectrum(D65, BuiltInCieData());
        std::puts(PointReadingText(std::atof(argv[1]), std::atof(argv[2]), d65).c_str());
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "pin") {
        std::puts(PinLabelText(std::atof(argv[2]), std::atof(argv[3])).c_str());
        return 0;
    }
    if (argc == 5 && std::string(argv[1]) == "refuse") {
        const FieldRule& rule = std::string(argv[2]) == "kelvin" ? KelvinField : ThicknessField;
        std::puts(RefusalText(rule, argv[3], std::atof(argv[4])).c_str());
        return 0;
    }
    if (argc == 4) {
        const double plate = std::atof(argv[2]);
        std::puts(StripReadingText(std::atof(argv[1]), plate, PlateName(plate), std::string(argv[3]) == "added").c_str());
        return 0;
    }
    return 2;
}
