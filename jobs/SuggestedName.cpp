#include "jobs/SuggestedName.h"

#include "optics/Transmission.h"
#include "text/NameText.h"
#include "text/NumberText.h"

namespace {

std::string PlateSlug(double retardation)
{
    if (retardation == RedPlate) return "red-plate";
    if (retardation == QuarterWavePlate) return "quarter-wave-plate";
    return "plate-" + SlugOf(ShortestText(retardation)) + "-nm";
}

}  // namespace

std::string SuggestedName(std::string_view what, const EngineChoice& choice, const LabChart& lab,
                          std::string_view extension)
{
    const EngineSettings& s = choice.settings;
    std::string name = std::string(what) + "-" + SlugOf(choice.lightName);
    const auto add = [&name](const std::string& part) { name += "-" + part; };
    if (s.space != OutputSpace::Srgb) add(SlugOf(SpaceName(s.space)));
    const bool asSeen = s.adaptation == Adaptation::Bradford && s.gamut == GamutMapping::Hue &&
                        s.normalisation == Normalisation::LampWhite;
    if (asSeen) {
        add("as-seen");
    } else {
        if (s.adaptation == Adaptation::Bradford) add("bradford");
        if (s.adaptation == Adaptation::Cat16) add("cat16");
        if (s.gamut == GamutMapping::Hue) add("hue");
        if (s.normalisation == Normalisation::LampWhite) add("white");
    }
    if (lab.bothPolars)
        add("both-polars");
    else if (s.analyserDegrees == ParallelPolars)
        add("parallel");
    else if (s.analyserDegrees != CrossedPolars)
        add("analyser-" + SlugOf(ShortestText(s.analyserDegrees)));
    if (s.compensator.retardation > 0) add(PlateSlug(s.compensator.retardation) + (s.compensator.subtract ? "-subtracted" : ""));
    if (lab.stripPlate > 0) add(PlateSlug(lab.stripPlate));
    if (!s.dispersion.points.empty()) add("anomalous");
    if (s.tenDegreeObserver) add("10-degree");
    if (lab.paper == Paper::Letter) add("letter");
    return name + "." + std::string(extension);
}
