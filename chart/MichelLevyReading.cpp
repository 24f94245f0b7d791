#include "chart/MichelLevyReading.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "chart/OrderMarks.h"
#include "colour/ColorTable.h"

namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

MichelLevyReading ReadChart(double retardation, double thickness, const std::vector<Mineral>& minerals)
{
    constexpr double OrderLength = OrderMarkSpacing * RetardationStep;
    MichelLevyReading r{retardation, thickness, retardation / (1000 * thickness),
                        static_cast<int>(retardation / OrderLength) + 1, {}};
    // The value as the read-out prints it, so that the list agrees with the number beside it.
    const std::string text = BirefringenceText(r.birefringence);
    double shown = 0;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    for (const Mineral& m : minerals)
        if (m.min <= shown + 1e-9 && shown <= m.max + 1e-9) r.minerals.push_back(m.name);
    return r;
}

std::string BirefringenceText(double birefringence)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", birefringence);
    return text;
}

std::string ReadingText(const MichelLevyReading& r)
{
    std::string text = Number(r.retardation) + " nm, " + Ordinal(r.order) + " order, at " + Number(r.thickness) +
                       " \u00B5m: \u0394n \u2248 " + BirefringenceText(r.birefringence);
    for (std::size_t i = 0; i < r.minerals.size(); ++i) text.append(i ? ", " : ": ").append(r.minerals[i]);
    return text;
}
