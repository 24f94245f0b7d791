// The desktop window's read-out of a point, for the page's tests to compare
// with: reading-text RETARDATION THICKNESS, or reading-text RETARDATION
// PLATE added|subtracted for a compensator strip.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chart/MichelLevyReading.h"
#include "jobs/EngineChoice.h"

int main(int argc, char** argv)
{
    if (argc == 3) {
        std::puts(PointReadingText(std::atof(argv[1]), std::atof(argv[2])).c_str());
        return 0;
    }
    if (argc == 4) {
        const double plate = std::atof(argv[2]);
        std::puts(StripReadingText(std::atof(argv[1]), plate, PlateName(plate), std::string(argv[3]) == "added").c_str());
        return 0;
    }
    return 2;
}
