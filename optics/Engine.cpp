#include "optics/Engine.h"

#include <algorithm>
#include <cmath>

#include "colour/ColorByte.h"
#include "optics/ClassicTables.h"
#include "optics/Round6.h"
#include "optics/SrgbConversion.h"

namespace {

Vector3 Scaled(const Vector3& v, double k) { return {v[0] * k, v[1] * k, v[2] * k}; }

// The rows' XYZ, adapted to the output space's own white at the lamp's
// luminance: an eye adapted to the lamp sees the lamp's white as white.
// Without adaptation they stay as the lamp gives them, in the CIE RGB
// chart's equal-energy white.
struct Adapted {
    std::vector<Vector3> xyz;
    Vector3 white;
};

// The sections of a dispersion, thickness t at row t x rows / thickness.
double SectionAt(const EngineSettings& s, int row) { return s.thickness * row / ColorTableRows; }

// The plates of the rows: the range's retardations, or sections of the
// dispersion, whose retardation at each wavelength is 1000 t dn(l).
std::vector<Retardation> PlatesOf(const EngineSettings& s)
{
    if (s.dispersion.points.empty()) return RangePlates(s.range);
    std::vector<Retardation> plates;
    for (int r = 0; r < ColorTableRows; ++r) {
        const double t = SectionAt(s, r);
        plates.push_back([t, d = &s.dispersion](double nm) { return t * (1000 * d->At(nm)); });
    }
    return plates;
}

// What a row is: its retardation, or its section's thickness.
double RowValue(const EngineSettings& s, int row)
{
    return s.dispersion.points.empty() ? s.range.At(row) : SectionAt(s, row);
}

Matrix3 AdaptationOf(const EngineSettings& s, const Vector3& white)
{
    return AdaptationMatrix(s.adaptation, white, Scaled(SpaceWhite(s.space), white[1]));
}

Adapted Adapt(const EngineSettings& s, const CieData& data)
{
    const Observer& observer = s.tenDegreeObserver ? data.observer10 : data.observer2;
    const std::vector<Retardation> plates = PlatesOf(s);
    Adapted a = s.measured.empty()
                    ? Adapted{PlateXyzRows(plates, GridOf(s.light, observer), s.analyserDegrees, s.compensator),
                              LightXyz(s.light, observer)}
                    : Adapted{FinePlateXyzRows(plates, s.measured, observer, s.analyserDegrees, s.compensator),
                              FineLightXyz(s.measured, observer)};
    if (!(a.white[1] > 0) || !std::isfinite(a.white[1]))
        throw NoLightError("the lamp gives no light the observer sees between 380 and 780 nm");
    const Matrix3 adapt = AdaptationOf(s, a.white);
    for (Vector3& v : a.xyz) v = adapt * v;
    return a;
}

// What the normalisation divides the table by: the largest CIE RGB value
// of the chart's standard range, adapted to CIE RGB's own white whatever
// the space, so that neither the rows asked for nor the space change a
// row's colour; the lamp's luminance; or what a given scale stands for.
double DivisorOf(const EngineSettings& s, const Adapted& a, const CieData& data)
{
    if (s.scale > 0) return 1 / s.scale;
    if (s.normalisation == Normalisation::LampWhite) return a.white[1];
    const RetardationRange chart;
    const bool standard = s.range.start == chart.start && s.range.stop == chart.stop && s.range.step == chart.step;
    const bool sameWhite = s.space == OutputSpace::CieRgb || s.adaptation == Adaptation::None;
    const bool plain = s.dispersion.points.empty();
    EngineSettings whole = s;
    whole.range = chart;
    whole.space = OutputSpace::CieRgb;
    whole.dispersion = {};
    const double largest = LargestCieRgb(standard && sameWhite && plain ? a.xyz : Adapt(whole, data).xyz);
    if (!(largest > 0) || !std::isfinite(largest))
        throw NoLightError("no light passes at these retardations: the table would be black");
    return largest;
}

// The classic stages: CIE RGB rounded as the tables store it; sRGB from
// those values' bytes, through the two profiles.
std::vector<ComputedRow> ClassicRows(const EngineSettings& s, const std::vector<Vector3>& xyz, double divisor,
                                     const std::vector<double>& values)
{
    const std::vector<Vector3> cie = ClassicCieRgb(xyz, divisor);
    const Matrix3 white = EqualEnergyWhite(s.space);
    std::vector<ComputedRow> rows;
    for (std::size_t r = 0; r < xyz.size(); ++r) {
        ComputedRow row{values[r], white * Scaled(xyz[r], 1 / divisor), cie[r], cie[r]};
        if (s.space == OutputSpace::Srgb) {
            const std::array<int, 3> bytes{ColorByte(cie[r][0]), ColorByte(cie[r][1]), ColorByte(cie[r][2])};
            const auto levels = SrgbLevels(bytes);
            row.linear = SrgbLinear(bytes);
            row.value = {Round6(levels[0] / 255.0), Round6(levels[1] / 255.0), Round6(levels[2] / 255.0)};
        }
        rows.push_back(row);
    }
    return rows;
}

// The stages after the sums, for adapted XYZ: the scale, the classic
// rounding or the space, gamut and encoding.
std::vector<ComputedRow> StagesOf(const EngineSettings& s, const std::vector<Vector3>& xyz, double divisor,
                                  const std::vector<double>& values)
{
    if (ClassicStages(s)) return ClassicRows(s, xyz, divisor, values);
    const double scale = 1 / divisor;

    const Matrix3 toSpace = XyzToSpace(s.space);
    // Adapted rows are in the space's white already.
    const Matrix3 white = s.adaptation == Adaptation::None ? EqualEnergyWhite(s.space) : Matrix3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    std::vector<ComputedRow> rows;
    for (std::size_t r = 0; r < xyz.size(); ++r) {
        const Vector3 scaled = white * Scaled(xyz[r], scale);
        const Vector3 linear = MapIntoGamut(s.gamut, s.space, toSpace * scaled);
        // Whole levels, rounded to the nearest: level / 255 is the double
        // whose ColorByte is that level again.
        const auto value = [&](int c) { return std::round(std::clamp(Encode(s.space, linear[c]), 0.0, 1.0) * 255) / 255; };
        rows.push_back({values[r], scaled, linear, {value(0), value(1), value(2)}});
    }
    return rows;
}

}  // namespace

double ThickestSection(const Dispersion& dispersion)
{
    double largest = 0;
    for (const DispersionPoint& p : dispersion.points) largest = std::max(largest, std::abs(p.birefringence));
    return largest > 0 ? MaxRetardation / (1000 * largest) : MaxRetardation;
}

bool ClassicStages(const EngineSettings& s)
{
    return s.adaptation == Adaptation::None && s.gamut == GamutMapping::Clip &&
           s.normalisation == Normalisation::TableMaximum && s.space != OutputSpace::DisplayP3;
}

double TableScale(const EngineSettings& settings, const CieData& data)
{
    return 1 / DivisorOf(settings, Adapt(settings, data), data);
}

std::vector<ComputedRow> ComputeTable(const EngineSettings& s, const CieData& data)
{
    const Adapted a = Adapt(s, data);
    std::vector<double> values;
    for (std::size_t r = 0; r < a.xyz.size(); ++r) values.push_back(RowValue(s, static_cast<int>(r)));
    return StagesOf(s, a.xyz, DivisorOf(s, a, data), values);
}

std::vector<ComputedRow> ColoursOf(const EngineSettings& s, std::vector<Vector3> xyz, const CieData& data)
{
    const Adapted chart = Adapt(s, data);
    const Matrix3 adapt = AdaptationOf(s, chart.white);
    for (Vector3& v : xyz) v = adapt * v;
    return StagesOf(s, xyz, DivisorOf(s, chart, data), std::vector<double>(xyz.size(), 0));
}
