#include "web/RedPlateFigure.h"

#include "chart/ColourName.h"
#include "cie/BuiltInCieData.h"
#include "colour/ColorByte.h"
#include "optics/ScreenColours.h"
#include "text/NumberText.h"

namespace {

constexpr double Widest = 1650, Step = 5, Grey = 100;  // nm
constexpr int Width = 330, Band = 18, Gap = 16;  // pixels: one a step

}  // namespace

RedPlateFigure MakeRedPlateFigure(const EngineSettings& light)
{
    const ScreenColours screen(light);
    const char* labels[] = {"the field", "+ red plate (slow directions parallel)", "\u2013 red plate (crossed)"};
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(Width) + " " +
                      std::to_string(3 * (Band + Gap)) + "\" role=\"img\" aria-labelledby=\"red-plate-caption\">";
    for (int strip = 0; strip < 3; ++strip) {
        EngineSettings s = light;
        s.range = {0, Widest - Step, Step};
        s.scale = TableScale(light, BuiltInCieData());
        if (strip > 0) s.compensator = {RedPlate, strip == 2};
        const std::vector<ComputedRow> rows = ComputeTable(s, BuiltInCieData());
        const int top = strip * (Band + Gap) + Gap - 4;
        svg += "<text x=\"0\" y=\"" + std::to_string(top - 3) + "\" font-size=\"11\">" + labels[strip] + "</text>";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto c = screen(static_cast<std::uint8_t>(ColorByte(rows[r].value[0])),
                                  static_cast<std::uint8_t>(ColorByte(rows[r].value[1])),
                                  static_cast<std::uint8_t>(ColorByte(rows[r].value[2])));
            svg += "<rect x=\"" + std::to_string(r) + "\" y=\"" + std::to_string(top) + "\" width=\"1.2\" height=\"" +
                   std::to_string(Band) + "\" fill=\"rgb(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," +
                   std::to_string(c[2]) + ")\"/>";
        }
        // The first-order grey's place, marked on each strip.
        const double x = Grey / Step;
        svg += "<line x1=\"" + ShortestText(x) + "\" y1=\"" + std::to_string(top - 2) + "\" x2=\"" + ShortestText(x) +
               "\" y2=\"" + std::to_string(top + Band + 2) + "\" stroke=\"black\" stroke-width=\"1\"/>";
    }
    svg += "</svg>";
    const std::string added = NameColour(light, Grey + RedPlate).Text(), taken = NameColour(light, RedPlate - Grey).Text();
    return {svg, "The red plate at work, 0 to " + ShortestText(Widest) + " nm left to right: a " + ShortestText(Grey) +
                     " nm first-order grey (the mark) turns " + added + " with the plate added (" +
                     ShortestText(Grey + RedPlate) + " nm) and " + taken + " with it subtracted (" +
                     ShortestText(RedPlate - Grey) + " nm): the grain's slow direction lies along the plate's where it "
                     "turns blue."};
}
