#include "optics/MeasuredSpectrum.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "text/InputText.h"
#include "text/Lines.h"
#include "text/NumberText.h"

namespace {

bool Number(std::string_view text, double& value)
{
    const std::optional<double> number = ParseDataNumber(text);
    if (number) value = *number;
    return number.has_value();
}

struct Point {
    double nm, power;
};

// The mean of the straight lines between the points over each 1 nm band
// around 380, 381, ..., 780 nm (the bands at the ends as far as the points go).
FineSpectrum Bands(const std::vector<Point>& points)
{
    FineSpectrum bands(FineCount);
    std::size_t k = 0;
    for (int n = 0; n < FineCount; ++n) {
        const double from = std::max(FineWavelength(n) - 0.5, points.front().nm);
        const double to = std::min(FineWavelength(n) + 0.5, points.back().nm);
        while (k + 2 < points.size() && points[k + 1].nm <= from) ++k;
        double area = 0;
        for (std::size_t j = k; j + 1 < points.size() && points[j].nm < to; ++j) {
            const Point& a = points[j];
            const Point& b = points[j + 1];
            const double x0 = std::max(from, a.nm), x1 = std::min(to, b.nm);
            if (x1 <= x0) continue;
            const auto at = [&](double x) { return a.power + (b.power - a.power) * (x - a.nm) / (b.nm - a.nm); };
            area += (at(x0) + at(x1)) / 2 * (x1 - x0);
        }
        bands[n] = area / (to - from);
    }
    return bands;
}

}  // namespace

MeasuredLamp ParseSpectrumCsv(std::string_view text)
{
    std::vector<Point> points;
    int number = 0;
    bool first = true;
    while (!text.empty()) {
        const std::string_view raw = TakeLine(text);
        ++number;
        const std::string_view line = TrimmedText(raw);
        if (line.empty() || line.front() == '#') continue;
        const bool mayBeNames = std::exchange(first, false);
        const std::size_t comma = line.find(',');
        double nm = 0, power = 0;
        const bool numbers = comma != std::string_view::npos && line.find(',', comma + 1) == std::string_view::npos &&
                             Number(line.substr(0, comma), nm) && Number(line.substr(comma + 1), power);
        if (!numbers) {
            // A line of names: no number in either field.
            double ignored = 0;
            if (mayBeNames && comma != std::string_view::npos && !Number(line.substr(0, comma), ignored) &&
                !Number(line.substr(comma + 1), ignored))
                continue;
            throw SpectrumError("line " + std::to_string(number) +
                                            ": expected \"wavelength,power\" with two numbers, got " + QuotedInput(line));
        }
        if (power < 0)
            throw SpectrumError("line " + std::to_string(number) + ": the power is negative");
        if (!points.empty() && nm <= points.back().nm)
            throw SpectrumError("line " + std::to_string(number) + ": the wavelengths must rise");
        points.push_back({nm, power});
    }
    if (points.empty() || points.front().nm > Wavelength(0) || points.back().nm < Wavelength(WavelengthCount - 1))
        throw SpectrumError("the spectrum must cover 380 to 780 nm");
    // Only the spectrum's shape matters: scaled to its largest power, so that
    // no sum overflows or vanishes.
    double largest = 0;
    for (const Point& p : points) largest = std::max(largest, p.power);
    if (largest <= 0) throw SpectrumError("the spectrum has no power between 380 and 780 nm");
    for (Point& p : points) p.power /= largest;
    Spectrum s;
    std::size_t k = 0;
    for (int i = 0; i < WavelengthCount; ++i) {
        const double nm = Wavelength(i);
        while (points[k + 1].nm < nm) ++k;
        const Point& a = points[k];
        const Point& b = points[k + 1];
        s[i] = a.power + (b.power - a.power) * (nm - a.nm) / (b.nm - a.nm);
    }
    bool light = false;
    for (double p : s) light |= p > 0;
    if (!light) throw SpectrumError("the spectrum has no power between 380 and 780 nm");
    return {s, Bands(points)};
}
