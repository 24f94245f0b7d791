#include "chart/MichelLevyReading.h"

#include <algorithm>
#include <cmath>

#include "chart/ColourName.h"
#include "chart/MichelLevyChart.h"
#include "chart/OrderMarks.h"
#include "colour/ColorTable.h"
#include "text/NumberText.h"

MichelLevyReading ReadChart(double retardation, double thickness, const std::vector<Mineral>& minerals)
{
    MichelLevyReading r{retardation, thickness, retardation / (1000 * thickness), OrderOf(retardation), {}, {}, {}};
    // The value as the read-out prints it, so that the list agrees with the number beside it.
    const double shown = ParseNumber(BirefringenceText(r.birefringence)).value_or(0);
    for (const Mineral& m : minerals)
        if (m.min <= shown + 1e-9 && shown <= m.max + 1e-9) {
            r.minerals.push_back(m.name);
            // Its largest value, as printed.
            if (BirefringenceText(m.max) == BirefringenceText(shown)) r.atLargest.push_back(m.name);
        }
    return r;
}

std::string BirefringenceText(double birefringence)
{
    return FixedText(birefringence, 3);
}

std::string ReadingText(const MichelLevyReading& r)
{
    const std::string colour = r.colour.empty() ? Ordinal(r.order) + " order" : r.colour;
    std::string text = GeneralText(r.retardation) + " nm, " + colour + ", at " + GeneralText(r.thickness) +
                       " \u00B5m: \u0394n \u2248 " + BirefringenceText(r.birefringence);
    for (std::size_t i = 0; i < r.minerals.size(); ++i) {
        text.append(i ? ", " : ": ").append(r.minerals[i]);
        if (std::find(r.atLargest.begin(), r.atLargest.end(), r.minerals[i]) != r.atLargest.end())
            text.append(" (its largest)");
    }
    if (!r.atLargest.empty())
        text.append(". A mineral shows its largest \u0394n only in a section parallel to its optic axis (or its optic "
                    "plane): among its grains, the highest colour is the one to read");
    return text;
}

std::string StripReadingText(double retardation, double plate, const std::string& plateName, bool added)
{
    // Subtracted, the smaller retardation goes from the larger.
    const double first = added ? retardation : std::max(retardation, plate);
    const double second = added ? plate : std::min(retardation, plate);
    const double shown = added ? first + second : first - second;
    return std::string("The ") + (added ? "+" : "\u2013") + " plate strip, " + plateName +
           (added ? " added: " : " subtracted: ") + GeneralText(first) + " nm " + (added ? "+ " : "\u2013 ") +
           GeneralText(second) + " nm = " + GeneralText(shown) + " nm, " + Ordinal(OrderOf(shown)) +
           " order";
}

std::string PinLabelText(double retardation, double thickness)
{
    return ReadingText(ReadChart(retardation, thickness, {}));
}

std::string PointReadingText(double retardation, double thickness, const EngineSettings& light)
{
    MichelLevyReading reading = ReadChart(retardation, thickness, BuiltInMinerals());
    reading.colour = NameColour(light, retardation).Text();
    std::string text = ReadingText(reading);
    if (thickness > ChartThickness)
        text.append(". The section's ")
            .append(ShortestText(thickness))
            .append(" \u00B5m lie above the chart, whose thickness scale ends at ")
            .append(ShortestText(ChartThickness))
            .append(" \u00B5m: the pin stands at its top edge.");
    return text;
}
