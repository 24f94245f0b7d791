#include "jobs/EngineChoice.h"

#include <utility>

#include "cie/BuiltInCieData.h"
#include "colour/ChoiceLabels.h"
#include "optics/Light.h"
#include "text/InputText.h"
#include "text/NumberText.h"

EngineChoice IlluminantChoice(Illuminant code)
{
    EngineChoice c;
    c.settings.light = IlluminantSpectrum(code, BuiltInCieData());
    c.lightName = std::string(IlluminantLabels[code - 1]);
    c.illuminant = code;
    return c;
}

EngineChoice ClassicChoice(ColorSpace space, Illuminant code)
{
    EngineChoice c = IlluminantChoice(code);
    c.settings.space = space == CieRgb ? OutputSpace::CieRgb : OutputSpace::Srgb;
    return c;
}

std::string SetTemperatureLight(EngineChoice& c, bool blackbody, double kelvin)
{
    const double lowest = blackbody ? BlackbodyLowest : DaylightLowest;
    const double highest = blackbody ? BlackbodyHighest : DaylightHighest;
    if (!(kelvin >= lowest && kelvin <= highest))
        return std::string("the temperature ") + ShortestText(kelvin) + " K is out of range: " +
               (blackbody ? "a blackbody" : "daylight") + " takes " + ShortestText(lowest) + " to " +
               ShortestText(highest) + " K";
    SetSpectrumLight(c, blackbody ? BlackbodySpectrum(kelvin) : DaylightSpectrum(kelvin, BuiltInCieData()),
                     std::string(blackbody ? "blackbody " : "daylight ") + ShortestText(kelvin) + " K");
    return {};
}

void SetSpectrumLight(EngineChoice& c, Spectrum light, const std::string& name)
{
    c.settings.light = std::move(light);
    c.settings.measured.clear();
    // A file's name may hold any byte: every output names it escaped.
    c.lightName = EscapedText(name);
    c.illuminant = 0;
    c.classic = false;
}

void SetMeasuredLight(EngineChoice& c, MeasuredLamp lamp, const std::string& name)
{
    SetSpectrumLight(c, lamp.grid, name);
    c.settings.measured = std::move(lamp.bands);
}

void SetOutputSpace(EngineChoice& c, OutputSpace space)
{
    c.settings.space = space;
    if (space == OutputSpace::DisplayP3) c.classic = false;
}

void SetDispersion(EngineChoice& c, Dispersion dispersion, const std::string& name)
{
    c.settings.dispersion = std::move(dispersion);
    c.dispersionName = EscapedText(name);
    c.classic = false;
}

void SetAsSeen(EngineChoice& c)
{
    c.settings.adaptation = Adaptation::Bradford;
    c.settings.gamut = GamutMapping::Hue;
    c.settings.normalisation = Normalisation::LampWhite;
    c.classic = false;
}

std::string DescribeEngineChoice(const EngineChoice& c, double stripPlate, bool bothPolars)
{
    const EngineSettings& s = c.settings;
    std::string polars = bothPolars                            ? "crossed, and parallel in the strip below the field"
                         : s.analyserDegrees == CrossedPolars  ? "crossed"
                         : s.analyserDegrees == ParallelPolars ? "parallel"
                                                               : "analyser at " + ShortestText(s.analyserDegrees) + " degrees";
    std::string compensator = "none";
    if (s.compensator.retardation > 0)
        compensator = ShortestText(s.compensator.retardation) + " nm " + (s.compensator.subtract ? "subtracted" : "added");
    else if (stripPlate > 0)
        compensator = PlateName(stripPlate) + " added and subtracted in the strips below the field";
    const char* adaptation = s.adaptation == Adaptation::None ? "none" : s.adaptation == Adaptation::Bradford ? "Bradford" : "CAT16";
    const std::string sections = s.dispersion.points.empty()
                                     ? std::string()
                                     : ", birefringence " + c.dispersionName + " in sections of 0 to " +
                                           ShortestText(s.thickness) + " um";
    return "light " + c.lightName + ", observer " + (s.tenDegreeObserver ? "CIE 1964 10-degree" : "CIE 1931 2-degree") +
           sections + ", polars " + polars + ", compensator " + compensator + ", adaptation " + adaptation + ", gamut " +
           (s.gamut == GamutMapping::Clip ? "clip" : "hue") + ", normalise " +
           (s.normalisation == Normalisation::TableMaximum ? "max" : "white") + ", colour space " + SpaceName(s.space);
}

std::string ChartTitle(const EngineChoice& c)
{
    const EngineSettings& s = c.settings;
    const EngineSettings classic;
    const bool classicOptics = s.tenDegreeObserver == classic.tenDegreeObserver &&
                               s.analyserDegrees == classic.analyserDegrees && s.compensator.retardation == 0;
    const bool classicEye = s.adaptation == classic.adaptation && s.gamut == classic.gamut &&
                            s.normalisation == classic.normalisation;
    const bool asSeen = s.adaptation == Adaptation::Bradford && s.gamut == GamutMapping::Hue &&
                        s.normalisation == Normalisation::LampWhite;
    if (!classicOptics || !(classicEye || asSeen)) return DescribeEngineChoice(c);
    return (c.illuminant ? "illuminant " : "light ") + c.lightName + ", " + SpaceName(s.space) +
           (asSeen ? ", as seen by the eye" : "");
}

std::string PlateName(double retardation)
{
    if (retardation == RedPlate) return "red plate (551 nm)";
    if (retardation == QuarterWavePlate) return "quarter-wave plate (147 nm)";
    return "plate of " + ShortestText(retardation) + " nm";
}

std::string SpaceName(OutputSpace space)
{
    return space == OutputSpace::CieRgb ? "CIE RGB" : space == OutputSpace::Srgb ? "sRGB" : "Display P3";
}

std::string DescribeRange(const RetardationRange& r)
{
    return "range " + ShortestText(r.start) + ":" + ShortestText(r.stop) + ":" + ShortestText(r.step) + " nm";
}

