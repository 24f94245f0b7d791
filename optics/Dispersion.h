#pragma once
// A birefringence that changes with the wavelength, as that of chlorite,
// zoisite, vesuvianite or melilite does, some through zero: the cause of
// their anomalous interference colours.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct DispersionPoint {
    double nm, birefringence;
};

// Straight lines between the points, the ends' values beyond them; no
// points: no dispersion.
struct Dispersion {
    std::vector<DispersionPoint> points;
    double At(double nm) const;
};

// The Fraunhofer lines at which mineralogical tables give refractive indices.
inline constexpr double FraunhoferF = 486.1, FraunhoferD = 589.3, FraunhoferC = 656.3;

// The birefringence through its values at the F, D and C lines by the
// Cauchy-type form dn(l) = A + B / l^2 + C / l^4, sampled every 1 nm from
// 380 to 780 nm (so that each wavelength a sum takes is a sample).
Dispersion CauchyDispersion(double atF, double atD, double atC);

// A fault in a dispersion file, with the number of its line.
class DispersionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "wavelength,birefringence" lines in nm, rising, with a line of names,
// blank lines and "#" comments allowed. Throws DispersionError.
Dispersion ParseDispersionCsv(std::string_view text);

// The built-in examples, each clearly an illustration and no measured
// mineral: the name it is chosen by and what it is called on a chart.
struct ExampleDispersion {
    std::string_view name, title;
    double atF, atD, atC;
};
inline constexpr ExampleDispersion ExampleDispersions[] = {
    // Through zero near 550 nm: the yellow-green passes no more than a
    // section of no birefringence would, the blue and the red a little,
    // so that first-order grey turns ink blue.
    {"example:zero-near-550", "illustrative dn through 0 near 550 nm", -0.0013, 0.0006, 0.0015},
    // Larger in the blue than in the red, as in many minerals but stronger.
    {"example:larger-in-blue", "illustrative dn 0.012 (F) to 0.009 (C)", 0.0120, 0.0100, 0.0090},
};
