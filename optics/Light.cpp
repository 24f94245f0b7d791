#include "optics/Light.h"

#include <cmath>
#include <stdexcept>

#include "optics/PortableMath.h"

DaylightParameters Daylight(double t)
{
    // The lower branch also serves 3200 K and 3300 K, below where the published method begins.
    const double xD = t <= 7000
        ? -4.6070e9 / (t * t * t) + 2.9678e6 / (t * t) + 0.09911e3 / t + 0.244063
        : -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 0.24748e3 / t + 0.237040;
    const double yD = -3.000 * xD * xD + 2.870 * xD - 0.275;
    const double m = 0.0241 + 0.2562 * xD - 0.7341 * yD;
    return {xD, yD, (-1.3515 - 1.7703 * xD + 5.9114 * yD) / m, (0.0300 - 31.4424 * xD + 30.0717 * yD) / m};
}

Spectrum DaylightSpectrum(double t, const CieData& d)
{
    const DaylightParameters p = Daylight(t);
    Spectrum s;
    for (int i = 0; i < WavelengthCount; ++i) s[i] = d.s0[i] + p.m1 * d.s1[i] + p.m2 * d.s2[i];
    return s;
}

Spectrum BlackbodySpectrum(double t)
{
    // Wavelength in metres; c2 as the CIE defines illuminant A with it.
    const double c2 = 1.4388e-2;
    Spectrum s;
    for (int i = 0; i < WavelengthCount; ++i) {
        const double lambda = Wavelength(i) * 1e-9;
        s[i] = Pow(lambda, -5.0) / (Exp(c2 / (lambda * t)) - 1.0);
    }
    return s;
}

Spectrum IlluminantSpectrum(Illuminant code, const CieData& data)
{
    static const double temperatures[] = {0, 0, 3200, 3300, 4000, 5000, 5500, 6500, 6800, 7300, 9500};
    if (code == Eew) {
        Spectrum s;
        s.fill(1.0);
        return s;
    }
    if (code == CieA) return BlackbodySpectrum(2856.0);
    if (code >= D32 && code <= D95) return DaylightSpectrum(temperatures[code], data);
    throw std::invalid_argument("no illuminant " + std::to_string(code));
}
