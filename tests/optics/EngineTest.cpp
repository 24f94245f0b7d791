// The optics engine: the classic tables through the run-time code, the
// physics' identities, and published values for each stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <tuple>

#include "cie/BuiltInCieData.h"
#include "cie/TabulatedIlluminants.h"
#include "colour/ColorTable.h"
#include "optics/ClassicTables.h"
#include "optics/Engine.h"
#include "optics/Light.h"
#include "optics/OutputSpace.h"
#include "optics/PlateColours.h"
#include "optics/Transmission.h"

namespace {

// Returning a reference matters: tests keep references and pointers into the data, such as
// &Data().observer2 in a table of cases, and these must not point into a temporary.
const CieData& Data() { return BuiltInCieData(); }

// Sets the lamp and the space only. The other stages stay at the defaults of EngineSettings, which
// the exact comparison with the built-in tables relies on; other tests start from here and
// override single fields.
EngineSettings Classic(Illuminant code, OutputSpace space)
{
    EngineSettings s;
    s.light = IlluminantSpectrum(code, Data());
    s.space = space;
    return s;
}

// Divides X and Y by X + Y + Z, so a common scale drops out and sums need no averaging first: {1,
// 1, 1} and {5, 5, 5} both give 1/3, 1/3. The third element is filler. The sum must not be zero.
Vector3 Chromaticity(const Vector3& xyz)
{
    const double sum = xyz[0] + xyz[1] + xyz[2];
    return {xyz[0] / sum, xyz[1] / sum, 0};
}

TEST(EngineTest, ClassicSettingsGiveEachBuiltInTableExactly)
{
    for (Illuminant code = 1; code <= IlluminantCount; ++code)
        for (OutputSpace space : {OutputSpace::CieRgb, OutputSpace::Srgb}) {
            SCOPED_TRACE(testing::Message() << "illuminant " << code << ", space " << static_cast<int>(space));
            // Illuminant codes start at 1 and the arrays at 0, hence code - 1.
            const ColorTable& table =
                (space == OutputSpace::CieRgb ? ColorTables.cieRgb : ColorTables.srgb)[code - 1];
            const auto rows = ComputeTable(Classic(code, space), Data());
            // An assertion, not an expectation: the loop below indexes rows up to ColorTableRows
            // and would read past the end of a shorter result.
            ASSERT_EQ(static_cast<std::size_t>(ColorTableRows), rows.size());
            // Counts the rows that differ, so that a broken stage gives one failure for each table
            // instead of one for each row. The comparison is exact; multiples of 2.5 have exact
            // doubles, so row 3 must be at 7.5 nm precisely.
            int differing = 0;
            for (int r = 0; r < ColorTableRows; ++r)
                differing += rows[r].value[0] != table[r].red || rows[r].value[1] != table[r].green ||
                             rows[r].value[2] != table[r].blue || rows[r].retardation != 2.5 * r;
            EXPECT_EQ(0, differing);
        }
}

TEST(EngineTest, TransmissionBetweenPolars)
{
    struct Case {
        double retardation, wavelength, analyser, expected;
    };
    const Case cases[] = {
        {0, 550, CrossedPolars, 0},       {275, 550, CrossedPolars, 1},     {137.5, 550, CrossedPolars, 0.5},
        {550, 550, CrossedPolars, 0},     {0, 550, ParallelPolars, 1},      {275, 550, ParallelPolars, 0},
        {123, 480, 45, 0.5},              {275, 550, 30, 0.25},             {275, 550, -90, 1},
        {275, 550, 270, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.expected, Transmission(c.retardation, c.wavelength, PolarsAt(c.analyser)), 1e-15)
            << c.retardation << " nm at " << c.wavelength << " nm, analyser " << c.analyser;
}

TEST(EngineTest, ParallelPolarsPassWhatCrossedPolarsStop)
{
    const Spectrum light = IlluminantSpectrum(D65, Data());
    const RetardationRange range{0, 2000, 10};
    const auto crossed = PlateXyzRows(range, light, Data().observer2, CrossedPolars, {});
    const auto parallel = PlateXyzRows(range, light, Data().observer2, ParallelPolars, {});
    // At each wavelength the two transmissions are sin^2 and cos^2 of the same angle and add up to
    // 1, so the two XYZ sums must add up to the bare lamp's. The tolerance is relative to the lamp
    // because the sums are not scaled here.
    const Vector3 white = LightXyz(light, Data().observer2);
    for (std::size_t r = 0; r < crossed.size(); ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(white[c], crossed[r][c] + parallel[r][c], 1e-12 * white[c]) << r;
}

TEST(EngineTest, ACompensatorShiftsTheRetardationAddedOrSubtracted)
{
    const Spectrum light = IlluminantSpectrum(CieA, Data());
    const Observer& o = Data().observer2;
    const auto added = PlateXyzRows({}, light, o, CrossedPolars, {RedPlate, false});
    const auto shifted = PlateXyzRows({RedPlate, RedPlate + 2497.5, 2.5}, light, o, CrossedPolars, {});
    EXPECT_EQ(shifted, added);
    const auto subtracted = PlateXyzRows({}, light, o, CrossedPolars, {RedPlate, true});
    for (int r = 0; r < ColorTableRows; ++r) {
        const double folded = std::abs(2.5 * r - RedPlate);
        EXPECT_EQ(PlateXyz([folded](double) { return folded; }, GridOf(light, o), CrossedPolars, {}), subtracted[r]) << r;
    }
}

TEST(EngineTest, APlateOfOneWaveAtEveryWavelengthIsDarkBetweenCrossedPolars)
{
    // A retardation that follows the wavelength: the dispersion the interface allows.
    const Spectrum light = IlluminantSpectrum(D65, Data());
    const Vector3 dark = PlateXyz([](double nm) { return nm; }, GridOf(light, Data().observer2), CrossedPolars, {});
    const Vector3 white = LightXyz(light, Data().observer2);
    for (int c = 0; c < 3; ++c) EXPECT_LT(dark[c], 1e-20 * white[c]);
}

TEST(EngineTest, TheLampsWhitesMatchTheCieTables)
{
    // CIE 15:2004, Table T.3: illuminant A for both observers, and E.
    struct Case {
        const char* what;
        Spectrum light;
        const Observer* observer;
        double x, y;
    };
    Spectrum equal;
    // The level is arbitrary, because Chromaticity divides it out. A flat spectrum gives 1/3, 1/3
    // because the three colour matching functions have nearly equal sums.
    equal.fill(1);
    const Case cases[] = {
        {"A, 2 degrees", BlackbodySpectrum(2856), &Data().observer2, 0.44757, 0.40745},
        {"A, 10 degrees", BlackbodySpectrum(2856), &Data().observer10, 0.45117, 0.40594},
        {"E, 2 degrees", equal, &Data().observer2, 1.0 / 3, 1.0 / 3},
        {"E, 10 degrees", equal, &Data().observer10, 1.0 / 3, 1.0 / 3},
    };
    for (const Case& c : cases) {
        const Vector3 xy = Chromaticity(LightXyz(c.light, *c.observer));
        EXPECT_NEAR(c.x, xy[0], 2e-4) << c.what;
        EXPECT_NEAR(c.y, xy[1], 2e-4) << c.what;
    }
}

TEST(EngineTest, BradfordFromD65ToD50IsThePublishedMatrix)
{
    // Lindbloom's Bradford D65 to D50 matrix, from the same whites.
    const double published[3][3] = {{1.0478112, 0.0228866, -0.0501270},
                                     {0.0295424, 0.9904844, -0.0170491},
                                     {-0.0092345, 0.0150436, 0.7521316}};
    // The source white comes first and the target second; swapping them gives the inverse matrix.
    // Both whites have Y = 1, so the matrix changes no overall scale. The tolerance is five units
    // of the published seventh decimal.
    const Matrix3 m = AdaptationMatrix(Adaptation::Bradford, {0.95047, 1, 1.08883}, {0.96422, 1, 0.82521});
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(published[i][j], m[i][j], 5e-7) << i << "," << j;
}

TEST(EngineTest, AdaptationCarriesTheLampsWhiteOntoTheTargetWhite)
{
    const Vector3 lamp = LightXyz(BlackbodySpectrum(3200), Data().observer2);
    // The target is an equal-energy white with the lamp's own Y, so the mapping changes the colour
    // of the white but not its luminance.
    const Vector3 target{lamp[1], lamp[1], lamp[1]};
    for (Adaptation kind : {Adaptation::Bradford, Adaptation::Cat16}) {
        // The matrix scales each cone response by target over lamp, so the lamp's white itself
        // must land on the target to within rounding, whichever cone matrix is used.
        const Vector3 carried = AdaptationMatrix(kind, lamp, target) * lamp;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(target[c], carried[c], 1e-12 * target[c]) << static_cast<int>(kind);
    }
}

TEST(EngineTest, AsSeenTheHighOrderWhiteOfEachLampIsNeutral)
{
    for (Illuminant code : {D65, CieA})
        for (OutputSpace space : {OutputSpace::Srgb, OutputSpace::DisplayP3, OutputSpace::CieRgb}) {
            SCOPED_TRACE(testing::Message() << "illuminant " << code << ", space " << static_cast<int>(space));
            EngineSettings s = Classic(code, space);
            s.adaptation = Adaptation::Bradford;
            s.gamut = GamutMapping::Hue;
            s.normalisation = Normalisation::LampWhite;
            Vector3 mean{};
            int n = 0;
            // From 1500 nm up the colours wash out towards white: 1500/780 is 1.9 waves and
            // 1500/380 is 3.9, so about two full cycles of sin^2 fall inside the visible range.
            // The linear values are summed, since encoded ones do not add up as light does.
            for (const ComputedRow& row : ComputeTable(s, Data()))
                if (row.retardation >= 1500) {
                    for (int c = 0; c < 3; ++c) mean[c] += row.linear[c];
                    ++n;
                }
            const Matrix3 toXyz = ColorantMatrix(SpaceColorants(space));
            // Both colours go through the same matrix, so they are compared in the same XYZ; {1,
            // 1, 1} is the space's own white. The sum can be used as it is, since Chromaticity
            // removes its scale.
            const Vector3 seen = Chromaticity(toXyz * mean), white = Chromaticity(toXyz * Vector3{1, 1, 1});
            EXPECT_NEAR(white[0], seen[0], 0.02);
            EXPECT_NEAR(white[1], seen[1], 0.02);
            // Without adaptation a tungsten lamp's white is far from neutral.
            if (code != CieA) continue;
            // The rest of the settings stay as they were, so the difference from the run above
            // comes from the adaptation alone.
            s.adaptation = Adaptation::None;
            Vector3 plain{};
            for (const ComputedRow& row : ComputeTable(s, Data()))
                if (row.retardation >= 1500)
                    for (int c = 0; c < 3; ++c) plain[c] += row.linear[c];
            const Vector3 unadapted = Chromaticity(toXyz * plain);
            EXPECT_GT(std::hypot(unadapted[0] - white[0], unadapted[1] - white[1]), 0.02);
        }
}

// Each option changes only what it names: the normalisation the scale, the
// adaptation the white, the space and the gamut mapping the encoding; the
// rows' XYZ say so.
TEST(EngineTest, EachOptionChangesOnlyWhatItNames)
{
    for (Illuminant code : {D65, CieA}) {
        SCOPED_TRACE(testing::Message() << "illuminant " << code);
        const EngineSettings base = Classic(code, OutputSpace::Srgb);
        const std::vector<ComputedRow> classic = ComputeTable(base, Data());
        const auto with = [&](auto change) {
            EngineSettings s = base;
            change(s);
            return ComputeTable(s, Data());
        };
        const auto white = with([](EngineSettings& s) { s.normalisation = Normalisation::LampWhite; });
        const auto p3 = with([](EngineSettings& s) { s.space = OutputSpace::DisplayP3; });
        const auto hue = with([](EngineSettings& s) { s.gamut = GamutMapping::Hue; });
        int compared = 0;
        for (std::size_t r = 0; r < classic.size(); ++r) {
            EXPECT_EQ(classic[r].xyz, p3[r].xyz) << classic[r].retardation << " nm: the space";
            EXPECT_EQ(classic[r].xyz, hue[r].xyz) << classic[r].retardation << " nm: the gamut";
            if (classic[r].xyz[1] < 1e-6) continue;
            const Vector3 a = Chromaticity(classic[r].xyz), b = Chromaticity(white[r].xyz);
            EXPECT_NEAR(a[0], b[0], 1e-9) << classic[r].retardation << " nm: the normalisation";
            EXPECT_NEAR(a[1], b[1], 1e-9) << classic[r].retardation << " nm: the normalisation";
            ++compared;
        }
        EXPECT_GT(compared, 900);
        // The lamp's whole light, between parallel polars at 0 nm: adapted,
        // it is the space's white; not adapted, it is the same colour in
        // every space.
        const auto lampIn = [&](OutputSpace space, Adaptation kind, Illuminant light) {
            EngineSettings s = Classic(light, space);
            s.adaptation = kind;
            s.analyserDegrees = ParallelPolars;
            s.range = {0, 2.5, 2.5};
            return ComputeTable(s, Data())[0].xyz;
        };
        for (Adaptation kind : {Adaptation::Bradford, Adaptation::Cat16})
            for (auto [space, x, y] : {std::tuple{OutputSpace::Srgb, 0.3127, 0.3290},
                                       std::tuple{OutputSpace::DisplayP3, 0.3127, 0.3290},
                                       std::tuple{OutputSpace::CieRgb, 1 / 3.0, 1 / 3.0}}) {
                const Vector3 lamp = Chromaticity(lampIn(space, kind, code));
                EXPECT_NEAR(x, lamp[0], 1e-9) << static_cast<int>(space) << " " << static_cast<int>(kind);
                EXPECT_NEAR(y, lamp[1], 1e-9) << static_cast<int>(space) << " " << static_cast<int>(kind);
            }
        EXPECT_EQ(lampIn(OutputSpace::Srgb, Adaptation::None, code), lampIn(OutputSpace::DisplayP3, Adaptation::None, code));
    }
    // Not adapted, the equal-energy lamp is the CIE RGB chart's white, which
    // each D65 space shows as its own white.
    const Vector3 e = Chromaticity(ComputeTable([] {
        EngineSettings s = Classic(Eew, OutputSpace::Srgb);
        s.analyserDegrees = ParallelPolars;
        s.range = {0, 2.5, 2.5};
        return s;
    }(), Data())[0].xyz);
    EXPECT_NEAR(0.3127, e[0], 2e-4);
    EXPECT_NEAR(0.3290, e[1], 2e-4);
    // The classic table's XYZ mean its own colours: in linear sRGB they are
    // its values, within what its CIE RGB bytes round away (half a level of
    // each, carried into sRGB) where the colour is inside the gamut.
    // Rows the classic CIE RGB clips are not the colour of their XYZ.
    const auto inside = [](const Vector3& v) { return std::ranges::all_of(v, [](double c) { return c > 0.01 && c < 0.99; }); };
    const std::vector<ComputedRow> cie = ComputeTable(Classic(D65, OutputSpace::CieRgb), Data()),
                                   srgb = ComputeTable(Classic(D65, OutputSpace::Srgb), Data());
    int inGamut = 0;
    for (std::size_t r = 0; r < srgb.size(); ++r) {
        const Vector3 linear = XyzToSpace(OutputSpace::Srgb) * srgb[r].xyz;
        if (!inside(linear) || !inside(XyzToSpace(OutputSpace::CieRgb) * cie[r].xyz)) continue;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(srgb[r].linear[c], linear[c], 0.01 * linear[c] + 0.006) << srgb[r].retardation << " nm";
        ++inGamut;
    }
    EXPECT_GT(inGamut, 200);
}

// A birefringence that does not change with the wavelength gives the plain
// chart exactly: sections of 0.01 from 0 to 250 um are its plates of 0 to
// 2497.5 nm.
TEST(EngineTest, AConstantDispersionIsThePlainChart)
{
    for (OutputSpace space : {OutputSpace::Srgb, OutputSpace::CieRgb})
        for (Adaptation kind : {Adaptation::None, Adaptation::Bradford}) {
            SCOPED_TRACE(testing::Message() << "space " << static_cast<int>(space) << ", adaptation " << static_cast<int>(kind));
            EngineSettings plain = Classic(CieA, space);
            plain.adaptation = kind;
            EngineSettings sections = plain;
            sections.dispersion = {{{589.3, 0.01}}};
            sections.thickness = 250;
            const auto a = ComputeTable(plain, Data()), b = ComputeTable(sections, Data());
            ASSERT_EQ(a.size(), b.size());
            int differing = 0;
            for (std::size_t r = 0; r < a.size(); ++r) differing += a[r].value != b[r].value || a[r].xyz != b[r].xyz;
            EXPECT_EQ(0, differing);
            EXPECT_EQ(249.75, b.back().retardation) << "a row names its section's thickness";
        }
}

// Anomalous colours: a birefringence through zero at 560 nm, at most 0.002,
// passes no yellow-green at 30 um but some blue and red: an ink blue, where a
// constant 0.001 gives a grey (CIELAB of the colour as the eye adapted to
// the lamp sees it, at the lamp's white).
TEST(EngineTest, ABirefringenceThroughZeroGivesInkBlueInPlaceOfGrey)
{
    const auto lab = [](const Dispersion& d) {
        EngineSettings s = Classic(D65, OutputSpace::Srgb);
        s.adaptation = Adaptation::Bradford;
        s.normalisation = Normalisation::LampWhite;
        s.dispersion = d;
        s.thickness = 60;
        const Vector3 xyz = ComputeTable(s, Data())[500].xyz;  // 30 um
        const Vector3 white{0.3127 / 0.3290, 1.0, (1 - 0.3127 - 0.3290) / 0.3290};
        const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
        const double fx = f(xyz[0] / white[0]), fy = f(xyz[1] / white[1]), fz = f(xyz[2] / white[2]);
        return Vector3{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
    };
    const Vector3 blue = lab({{{380, -0.002 * 180 / 200}, {560, 0}, {780, 0.002}}});
    const Vector3 grey = lab({{{589.3, 0.001}}});
    EXPECT_LT(blue[2], -15) << "L* " << blue[0] << ", a* " << blue[1];
    // First-order grey is a little blue itself (b* about -8): a chroma below 10.
    EXPECT_LT(std::hypot(grey[1], grey[2]), 10) << "L* " << grey[0] << ", a* " << grey[1] << ", b* " << grey[2];
}

// A second, plain implementation of the adapted, colorimetric path, from
// published constants alone: the lamp's XYZ (the engine's unadapted CIE RGB
// rows), Bradford or CAT16 from the lamp's white to D65 (x 0.3127, y 0.3290)
// or, without adaptation, equal energy carried to D65, the space's
// published XYZ-to-RGB matrix, the sRGB transfer function, rounding to the
// nearest level. The engine agrees within one level.
TEST(EngineTest, AdaptedOutputsAgreeWithAPlainCalculationFromPublishedConstants)
{
    using M = std::array<std::array<double, 3>, 3>;
    using V = std::array<double, 3>;
    const auto times = [](const M& m, const V& v) {
        V r{};
        for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
        return r;
    };
    const auto inverse = [](const M& m) {
        const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        M r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
                r[i][j] = (m[a][c] * m[b][d] - m[a][d] * m[b][c]) / det;
            }
        return r;
    };
    // Lam (1985) for Bradford; Li et al. (2017) for CAT16.
    const M bradford = {{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
    const M cat16 = {{{0.401288, 0.650173, -0.051461}, {-0.250268, 1.204414, 0.045854}, {-0.002079, 0.048952, 0.953127}}};
    // IEC 61966-2-1 for sRGB; CSS Color 4's for Display P3.
    const M toSrgb = {{{3.2406, -1.5372, -0.4986}, {-0.9689, 1.8758, 0.0415}, {0.0557, -0.2040, 1.0570}}};
    const M toP3 = {{{2.493496911941425, -0.9313836179191239, -0.40271078445071684},
                     {-0.8294889695615747, 1.7626640603183463, 0.023624685841943577},
                     {0.03584583024378447, -0.07617238926804182, 0.9568845240076872}}};
    const V d65 = {0.3127 / 0.3290, 1.0, (1 - 0.3127 - 0.3290) / 0.3290};
    const auto encode = [](double v) {
        v = std::clamp(v, 0.0, 1.0);
        return std::lround(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055));
    };
    int compared = 0;
    for (Illuminant code : {CieA, D50, D65, D95})
        for (Adaptation adaptation : {Adaptation::None, Adaptation::Bradford, Adaptation::Cat16})
            for (OutputSpace space : {OutputSpace::Srgb, OutputSpace::DisplayP3}) {
                SCOPED_TRACE(testing::Message() << "illuminant " << code << ", adaptation "
                                                << static_cast<int>(adaptation) << ", space " << static_cast<int>(space));
                EngineSettings s = Classic(code, space);
                s.normalisation = Normalisation::LampWhite;
                // The lamp's XYZ as it gives it: CIE RGB's own white needs no carrying.
                EngineSettings plain = s;
                plain.space = OutputSpace::CieRgb;
                s.adaptation = adaptation;
                // Parallel polars at 0 nm pass the whole lamp: its white.
                plain.analyserDegrees = 0;
                plain.range = {0, 2.5, 2.5};
                const Vector3 w = ComputeTable(plain, Data())[0].xyz;
                const V white = {w[0], w[1], w[2]};
                plain.analyserDegrees = s.analyserDegrees;
                plain.range = s.range;
                const M cones = adaptation == Adaptation::Cat16 ? cat16 : bradford;
                // Without adaptation, the equal-energy white as the classic
                // CIE RGB profile carries it, by XYZ scaling to D50, then by
                // Bradford from D50 to D65.
                const V d50 = {0.9642, 1.0, 0.8249};
                const V from = adaptation == Adaptation::None ? times(cones, d50) : times(cones, white),
                        to = times(cones, d65);
                const auto adapted = [&](V xyz) {
                    if (adaptation == Adaptation::None)
                        for (int i = 0; i < 3; ++i) xyz[i] *= d50[i];
                    V c = times(cones, xyz);
                    for (int i = 0; i < 3; ++i) c[i] *= to[i] / from[i];
                    return times(inverse(cones), c);
                };
                const auto engine = ComputeTable(s, Data()), unadapted = ComputeTable(plain, Data());
                for (std::size_t r = 0; r < engine.size(); r += 7) {
                    const V xyz = adapted({unadapted[r].xyz[0], unadapted[r].xyz[1], unadapted[r].xyz[2]});
                    const V rgb = times(space == OutputSpace::Srgb ? toSrgb : toP3, xyz);
                    if (std::ranges::any_of(rgb, [](double c) { return c < 0 || c > 1; })) continue;
                    for (int c = 0; c < 3; ++c)
                        EXPECT_NEAR(encode(rgb[c]), std::lround(engine[r].value[c] * 255), 1)
                            << engine[r].retardation << " nm";
                    ++compared;
                }
            }
    EXPECT_GT(compared, 1000);
}

// Up to the largest retardation a table may reach, the engine's 5 nm sums
// stay within a just noticeable difference (CIE L*a*b*, equal-energy light)
// of a 0.1 nm integral with the lamp and the observer interpolated
// linearly: the limit is where the 5 nm grid still follows sin^2(pi G / l).
TEST(EngineTest, TheFiveNanometreSumsFollowAFineIntegralUpToTheLimit)
{
    const Observer& o = Data().observer2;
    const auto at = [](const Spectrum& f, double nm) {
        const double x = (nm - 380) / 5;
        const int i = std::min(static_cast<int>(x), WavelengthCount - 2);
        return f[i] + (f[i + 1] - f[i]) * (x - i);
    };
    const auto lab = [](const Vector3& xyz, const Vector3& white) {
        const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
        const double fx = f(xyz[0] / white[0]), fy = f(xyz[1] / white[1]), fz = f(xyz[2] / white[2]);
        return Vector3{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
    };
    EngineSettings s = Classic(Eew, OutputSpace::CieRgb);
    s.normalisation = Normalisation::LampWhite;
    s.gamut = GamutMapping::Hue;  // not the classic stages: XYZ scaled by the lamp's luminance
    s.range = {MaxRetardation - 1000, MaxRetardation, 25};
    const auto rows = ComputeTable(s, Data());
    // The fine integral's white, and each row's XYZ, scaled the same way.
    Vector3 white{};
    for (double nm = 380; nm <= 780; nm += 0.1)
        for (int c = 0; c < 3; ++c) white[c] += at(c == 0 ? o.xbar : c == 1 ? o.ybar : o.zbar, nm);
    double worst = 0;
    for (const ComputedRow& row : rows) {
        Vector3 fine{};
        for (double nm = 380; nm <= 780; nm += 0.1) {
            const double t = Transmission(row.retardation, nm, PolarsAt(CrossedPolars));
            for (int c = 0; c < 3; ++c) fine[c] += t * at(c == 0 ? o.xbar : c == 1 ? o.ybar : o.zbar, nm);
        }
        for (double& v : fine) v /= white[1];
        const Vector3 w = {white[0] / white[1], 1, white[2] / white[1]};
        const Vector3 a = lab(row.xyz, w), b = lab(fine, w);
        worst = std::max(worst, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
    }
    std::printf("5 nm sums against a 0.1 nm integral, %g to %g nm: at most %.3f dE76\n", s.range.start,
                s.range.stop, worst);
    EXPECT_LE(worst, 1.0);
}

// The CIE's own tables, as the data file holds them, give the whites CIE
// 15:2004 publishes for the 2-degree observer (Tables T.3 and T.8), within
// what summing 380 to 780 nm instead of the CIE's wider range leaves: the
// fifth decimal for the lamps of smooth spectra, the fourth for the
// fluorescent lamps' mercury lines.
TEST(EngineTest, TheCiesTabulatedIlluminantsGiveTheirPublishedWhites)
{
    const struct {
        const char* name;
        double x, y, tolerance;
    } cases[] = {{"A", 0.44757, 0.40745, 5e-5}, {"d50", 0.34567, 0.35850, 5e-5}, {"D55", 0.33242, 0.34743, 5e-5},
                 {"D65", 0.31272, 0.32903, 5e-5}, {"D75", 0.29902, 0.31485, 5e-5}, {"F2", 0.37208, 0.37529, 3e-4},
                 {"F7", 0.31292, 0.32933, 3e-4}, {"F11", 0.38052, 0.37713, 3e-4}};
    // The name d50 in lower case has to be found as well, so the lookup must ignore case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto light = TabulatedIlluminant(c.name);
        // An assertion, because the result is dereferenced on the next line.
        ASSERT_TRUE(light);
        const Vector3 xy = Chromaticity(LightXyz(light->spectrum, Data().observer2));
        EXPECT_NEAR(c.x, xy[0], c.tolerance);
        EXPECT_NEAR(c.y, xy[1], c.tolerance);
    }
    // An illuminant that is not in the tables gives an empty result, not the nearest one. The list
    // of names below is compared as one string, so its order and separators count too.
    EXPECT_FALSE(TabulatedIlluminant("D60"));
    EXPECT_EQ("A, D50, D55, D65, D75, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12", TabulatedIlluminantNames());
}

// A mapped colour lies within the mapping's just-noticeable difference (0.02
// in Oklab) of a colour of the input's lightness and hue.
TEST(EngineTest, HueMappingKeepsLightnessAndHueAndStaysInGamut)
{
    int mapped = 0;
    for (Illuminant code : {D65, CieA, Eew})
        for (OutputSpace space : {OutputSpace::CieRgb, OutputSpace::Srgb, OutputSpace::DisplayP3}) {
            EngineSettings s = Classic(code, space);
            s.normalisation = Normalisation::LampWhite;
            s.gamut = GamutMapping::Hue;
            const Matrix3 toSpace = XyzToSpace(space);
            for (const ComputedRow& row : ComputeTable(s, Data())) {
                for (double c : row.linear) {
                    EXPECT_GE(c, 0.0);
                    EXPECT_LE(c, 1.0);
                }
                // The colour before the mapping, computed again from the row's XYZ. The limits on
                // row.linear above are checked for each row, the lightness and hue only where this
                // colour is out of gamut and had to be mapped.
                const Vector3 wanted = toSpace * row.xyz;
                if (std::ranges::all_of(wanted, [](double c) { return c >= 0 && c <= 1; })) continue;
                ++mapped;
                const Vector3 before = SpaceOklab(space, wanted), after = SpaceOklab(space, row.linear);
                // The distance from the line of the input's lightness and hue.
                const double chroma = std::hypot(before[1], before[2]);
                // Splits the mapped colour's a and b into a part along the input's hue and a part
                // across it. With before at (0.1, 0) and after at (0.08, 0.01), along is 0.08 and
                // across 0.01: chroma may shrink freely, while the sideways part counts as an
                // error of hue.
                const double along = (after[1] * before[1] + after[2] * before[2]) / chroma;
                const double across = (after[2] * before[1] - after[1] * before[2]) / chroma;
                // A lightness above 1 is compared with 1, since nothing in the gamut is lighter
                // than white. The limit is the mapping's 0.02 plus a little for rounding.
                EXPECT_LE(std::hypot(after[0] - std::min(before[0], 1.0), across), 0.0201)
                    << row.retardation << " nm, lamp " << code;
                // The opposite hue also has nothing across, so the check above would accept a
                // colour of the complementary hue; a negative part along the hue gives it away.
                EXPECT_GE(along, -1e-9) << row.retardation << " nm, lamp " << code;
            }
        }
    EXPECT_GT(mapped, 1000) << "the charts have out-of-gamut colours to map";
}

// Along a line of constant lightness and hue the gamut can end, begin again
// and end once more (second-order yellow near the cusp); a mapping that took
// the nearest or the first end there jumped by up to 60 CIELAB units between
// rows 0.5 nm apart. The mapped colours change by little more than the
// colours themselves.
TEST(EngineTest, HueMappingChangesContinuouslyWithTheColour)
{
    const auto cielab = [](OutputSpace space, const Vector3& xyz) {
        // The white is the space's own, found by taking {1, 1, 1} back to XYZ, so that a neutral
        // colour has a and b of zero in each of the spaces.
        const Vector3 white = Inverse(XyzToSpace(space)) * Vector3{1, 1, 1};
        const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
        const double fx = f(xyz[0] / white[0]), fy = f(xyz[1] / white[1]), fz = f(xyz[2] / white[2]);
        return Vector3{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
    };
    struct Case {
        const char* lamp;
        OutputSpace space;
        Adaptation adaptation;
        double analyser;
    };
    const Case cases[] = {
        {"F2", OutputSpace::DisplayP3, Adaptation::None, CrossedPolars},
        {"A", OutputSpace::Srgb, Adaptation::Bradford, CrossedPolars},
        {"F2", OutputSpace::CieRgb, Adaptation::None, ParallelPolars},
        {"F11", OutputSpace::Srgb, Adaptation::Bradford, CrossedPolars},
        {"D65", OutputSpace::DisplayP3, Adaptation::Cat16, ParallelPolars},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lamp << ", space " << static_cast<int>(c.space) << ", polars " << c.analyser);
        EngineSettings s;
        // Each lamp in the cases must be a name TabulatedIlluminant knows, as the result is
        // dereferenced directly.
        s.light = TabulatedIlluminant(c.lamp)->spectrum;
        s.space = c.space;
        s.adaptation = c.adaptation;
        s.analyserDegrees = c.analyser;
        s.gamut = GamutMapping::Hue;
        s.normalisation = Normalisation::LampWhite;
        s.range = {700, 1300, 0.5};
        const Matrix3 toXyz = Inverse(XyzToSpace(c.space));
        Vector3 lastColour{}, lastMapped{};
        double worst = 0;
        for (const ComputedRow& row : ComputeTable(s, Data())) {
            const Vector3 colour = cielab(c.space, row.xyz), mapped = cielab(c.space, toXyz * row.linear);
            // The first row has no predecessor; lastColour and lastMapped are still zero there and
            // would show up as a jump.
            if (row.retardation > s.range.start) {
                const auto step = [](const Vector3& a, const Vector3& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); };
                // Only the excess counts: where the colour itself moves by 3 units and the mapped
                // one by 4, this gives 1. Fast changes of the chart itself are therefore not taken
                // for jumps of the mapping.
                worst = std::max(worst, step(mapped, lastMapped) - step(colour, lastColour));
            }
            lastColour = colour;
            lastMapped = mapped;
        }
        EXPECT_LE(worst, 2.0);
    }
}

TEST(EngineTest, DisplayP3ColorantsAreThePublishedPrimariesAdaptedToD50)
{
    const Colorants c = DisplayP3Colorants();
    // Runs from D50 back to D65, since the colorants are stored adapted to D50 while the published
    // primaries are relative to D65. The Z of the target is 1 - 0.3127 - 0.3290 = 0.3583 over y.
    const Matrix3 back = AdaptationMatrix(Adaptation::Bradford, {0.9642, 1, 0.8249}, {0.3127 / 0.3290, 1, 0.3583 / 0.3290});
    struct Case {
        XyzNumber colorant;
        double x, y;
    };
    for (const Case& k : {Case{c.red, 0.680, 0.320}, Case{c.green, 0.265, 0.690}, Case{c.blue, 0.150, 0.060}}) {
        // The colorants are fixed-point numbers with 65536 for 1.0.
        const Vector3 xy = Chromaticity(back * Vector3{k.colorant.x / 65536.0, k.colorant.y / 65536.0, k.colorant.z / 65536.0});
        EXPECT_NEAR(k.x, xy[0], 2e-4);
        EXPECT_NEAR(k.y, xy[1], 2e-4);
    }
    // The three add up to the D50 white of the connection space.
    EXPECT_NEAR(0.9642, (c.red.x + c.green.x + c.blue.x) / 65536.0, 3e-5);
    // Rounding three numbers to the nearest 1/65536 moves their sum by at most 1.5 units, about
    // 2.3e-5, which the tolerance of 3e-5 leaves room for.
    EXPECT_NEAR(1.0, (c.red.y + c.green.y + c.blue.y) / 65536.0, 3e-5);
    EXPECT_NEAR(0.8249, (c.red.z + c.green.z + c.blue.z) / 65536.0, 3e-5);
}

}  // namespace
