#include "chart/ColourName.h"

#include "chart/OrderMarks.h"
#include "cie/BuiltInCieData.h"
#include "optics/ColourAppearance.h"
#include "optics/OutputSpace.h"
#include "text/NumberText.h"

namespace {

// The eye adapted to its lamp sees the lamp's white as D65 (Bradford), at
// 20 % of a white of 320 cd/m^2, on a background of 20, in an average
// surround: CIE 159:2004's usual conditions for a lit page or a screen.
const ViewingConditions Seen{{95.047, 100.0, 108.883}, 64, 20};

// Below this CIECAM02 chroma a colour is named by its lightness alone:
// the first order's lavender grey reaches a chroma of 24 as the eye sees
// it, the first colours named by their hue (yellow, red) lie above 45.
constexpr double GreyChroma = 25;
constexpr double WhiteLightness = 75, BlackLightness = 12;

}  // namespace

std::string ColourName::Text() const
{
    std::string text = Ordinal(order) + "-order " + hue;
    return composition.empty() ? text : text + " (hue: " + composition + ")";
}

ColourName NameColour(const EngineSettings& settings, double retardation)
{
    EngineSettings s = settings;
    s.adaptation = Adaptation::Bradford;
    s.normalisation = Normalisation::LampWhite;
    s.space = OutputSpace::Srgb;
    s.gamut = GamutMapping::Clip;
    s.scale = 0;
    s.dispersion = {};
    s.range = {retardation, retardation + 1, 1};
    const Vector3 xyz = ComputeTable(s, BuiltInCieData())[0].xyz;
    const Appearance a = Ciecam02({100 * xyz[0], 100 * xyz[1], 100 * xyz[2]}, Seen);
    ColourName name{OrderOf(retardation), {}, {}};
    if (a.C < GreyChroma) {
        name.hue = a.J >= WhiteLightness ? "white" : a.J < BlackLightness ? "black" : "grey";
        return name;
    }
    const HueComposition hue = ComposeHue(a.H);
    name.hue = hue.first;
    name.composition = std::to_string(hue.firstShare) + " " + hue.first;
    if (hue.secondShare > 0) name.composition += ", " + std::to_string(hue.secondShare) + " " + hue.second;
    return name;
}
