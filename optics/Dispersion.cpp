#include "optics/Dispersion.h"

#include <algorithm>
#include <utility>

#include "optics/Matrix3.h"
#include "text/InputText.h"
#include "text/Lines.h"
#include "text/NumberText.h"

double Dispersion::At(double nm) const
{
    if (points.empty()) return 0;
    if (nm <= points.front().nm) return points.front().birefringence;
    if (nm >= points.back().nm) return points.back().birefringence;
    const auto after = std::upper_bound(points.begin(), points.end(), nm,
                                        [](double x, const DispersionPoint& p) { return x < p.nm; });
    const DispersionPoint& a = *(after - 1);
    const DispersionPoint& b = *after;
    if (nm == a.nm) return a.birefringence;
    return a.birefringence + (b.birefringence - a.birefringence) * (nm - a.nm) / (b.nm - a.nm);
}

Dispersion CauchyDispersion(double atF, double atD, double atC)
{
    const auto row = [](double nm) { return Vector3{1, 1 / (nm * nm), 1 / (nm * nm * nm * nm)}; };
    const Vector3 f = row(FraunhoferF), d = row(FraunhoferD), c = row(FraunhoferC);
    const Matrix3 m = {{{f[0], f[1], f[2]}, {d[0], d[1], d[2]}, {c[0], c[1], c[2]}}};
    const Vector3 k = Inverse(m) * Vector3{atF, atD, atC};
    Dispersion dispersion;
    for (int nm = 380; nm <= 780; ++nm) {
        const Vector3 r = row(nm);
        dispersion.points.push_back({double(nm), k[0] * r[0] + k[1] * r[1] + k[2] * r[2]});
    }
    return dispersion;
}

Dispersion ParseDispersionCsv(std::string_view text)
{
    Dispersion d;
    bool first = true;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = TrimmedText(TakeLine(text));
        if (line.empty() || line.front() == '#') continue;
        const bool mayBeNames = std::exchange(first, false);
        const std::size_t comma = line.find(',');
        const bool twoFields = comma != std::string_view::npos && line.find(',', comma + 1) == std::string_view::npos;
        const auto nm = twoFields ? ParseDataNumber(line.substr(0, comma)) : std::nullopt;
        const auto dn = twoFields ? ParseDataNumber(line.substr(comma + 1)) : std::nullopt;
        if (!nm || !dn) {
            if (mayBeNames && twoFields && !nm && !dn) continue;  // a line of names
            throw DispersionError("line " + std::to_string(number) +
                                  ": expected \"wavelength,birefringence\" with two numbers, got " + QuotedInput(line));
        }
        if (*nm <= 0 || std::abs(*dn) > 1)
            throw DispersionError("line " + std::to_string(number) +
                                  ": a wavelength above 0 nm and a birefringence of -1 to 1 are needed");
        if (!d.points.empty() && *nm <= d.points.back().nm)
            throw DispersionError("line " + std::to_string(number) + ": the wavelengths must rise");
        d.points.push_back({*nm, *dn});
    }
    if (d.points.empty()) throw DispersionError("the file holds no birefringence");
    return d;
}
