/*
 * Turns the pixels round a spot into interference-colour candidates, and grains of known
 * birefringence into a section thickness. PhotoChartOf tabulates the lamp's colours first.
 * ReadPhotoSpot averages a disc in linear light, balances it by a white spot or by the photo's own
 * bright half, and compares the result with every row of that table, keeping the nearest row in
 * each order. ThicknessFromGrains runs the same reading on each grain and turns the formula round,
 * from retardation and birefringence to thickness. The text and CSV writers format a finished
 * reading and measure nothing again. Refused spots leave as a PictureError.
 */
#include "jobs/PhotoReading.h"

#include <algorithm>
#include <cmath>

#include "chart/ChartData.h"
#include "chart/ColourName.h"
#include "chart/OrderMarks.h"
#include "jobs/FieldRule.h"
#include "cie/BuiltInCieData.h"
#include "optics/Cielab.h"
#include "text/NumberText.h"

namespace {

constexpr int Orders = 4;
constexpr double LightnessWeight = 2;  // kL: lightness counts half
// Two candidates this close are about equally likely; beyond this no chart colour is near.
constexpr double Tie = 2, Far = 12;

// A level's linear light, from a table: a tap averages a disc and samples
// a large photo's 200,000 pixels for its grey world.
double Linear(std::uint8_t level)
{
    // The static is filled on the first call and then shared, so the sRGB decoding runs 256 times
    // in all, whatever the number of pixels.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) t[v] = Decode(OutputSpace::Srgb, v / 255.0);
        return t;
    }();
    return linear[level];
}
// Balancing can push a channel above full, so it is clamped before encoding: a linear 1.3 becomes
// level 255. The level is not rounded, which keeps small differences for the colour distance.
double Level(double linear) { return 255 * Encode(OutputSpace::Srgb, std::clamp(linear, 0.0, 1.0)); }

std::string Where(PhotoPoint at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

// The mean linear colour of a disc.
std::array<double, 3> DiscMean(const Picture& p, PhotoPoint at, int radius)
{
    // The centre must lie inside the photo. With a radius of 0 or more the centre pixel then
    // always counts, so the division by count below has at least 1 to divide by, even in a corner
    // where most of the disc is cut off.
    if (at.x < 0 || at.y < 0 || at.x >= p.width || at.y >= p.height)
        throw PictureError("the spot " + Where(at) + " lies outside the photo of " +
                           std::to_string(p.width) + " x " + std::to_string(p.height) + " pixels");
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = std::max(0, at.y - radius); y <= std::min(p.height - 1, at.y + radius); ++y)
        for (int x = std::max(0, at.x - radius); x <= std::min(p.width - 1, at.x + radius); ++x) {
            // The rim belongs to the disc: at radius 5 the offset (3, 4) gives 25 and is kept,
            // while (4, 4) gives 32 and is skipped.
            if ((x - at.x) * (x - at.x) + (y - at.y) * (y - at.y) > radius * radius) continue;
            // Three bytes a pixel, row after row without padding. The cast makes the row offset a
            // size_t product, so it does not overflow an int.
            const std::uint8_t* px = p.rgb.data() + 3 * (static_cast<std::size_t>(y) * p.width + x);
            for (int c = 0; c < 3; ++c) sum[c] += Linear(px[c]);
            ++count;
        }
    for (double& v : sum) v /= count;
    return sum;
}

// A grey world over the brighter half of the photo, every pixel of a large one sampled alike.
std::array<double, 3> BrightMean(const Picture& p)
{
    // Whole-number division sets the stride: 12,000,000 pixels give a step of 60 and 200,000
    // samples, while 399,999 still give a step of 1, so there are fewer than 400,000 samples.
    const std::size_t pixels = static_cast<std::size_t>(p.width) * p.height, step = std::max<std::size_t>(1, pixels / 200000);
    std::vector<std::array<double, 3>> samples;
    for (std::size_t i = 0; i < pixels; i += step)
        samples.push_back({Linear(p.rgb[3 * i]), Linear(p.rgb[3 * i + 1]), Linear(p.rgb[3 * i + 2])});
    const auto luma = [](const std::array<double, 3>& v) { return v[0] + v[1] + v[2]; };
    // The order is by descending brightness, so the brighter samples land in front of the middle
    // one. A full sort is not needed, as the sum below ignores the order within that half.
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end(),
                     [&](const auto& a, const auto& b) { return luma(a) > luma(b); });
    std::array<double, 3> sum{};
    // The middle sample is included, so 10 samples add up 6. It also means there must be at least
    // one sample: ReadPhotoSpot averages the spot first, which throws for a photo without pixels.
    for (std::size_t i = 0; i <= samples.size() / 2; ++i)
        for (int c = 0; c < 3; ++c) sum[c] += samples[i][c];
    // This is a sum, not divided by the number of samples. That is enough for the grey world,
    // where the gains are ratios between channels and a common factor cancels out.
    return sum;
}

std::string OrderName(int order) { return Ordinal(order) + " order"; }

}  // namespace

void CheckWhiteSpot(const Picture& photo, PhotoPoint at, int radius)
{
    const std::array<double, 3> white = DiscMean(photo, at, radius);
    // The brightest channel decides, so a strongly coloured white passes as long as one channel
    // reaches the limit.
    if (*std::max_element(white.begin(), white.end()) < DarkestWhite)
        throw PictureError("the spot " + Where(at) + " is too dark to set the white: take a bright neutral spot, such "
                           "as the background between parallel polars");
}

PhotoChart PhotoChartOf(const EngineSettings& lamp)
{
    // The lamp's settings are copied and the output side is fixed, so that the table is in sRGB
    // like the photo's pixels. The chart keeps the settings as they were given, and ReadPhotoSpot
    // names the colours by those.
    EngineSettings s = lamp;
    s.adaptation = Adaptation::Bradford;
    s.gamut = GamutMapping::Hue;
    s.normalisation = Normalisation::LampWhite;
    s.space = OutputSpace::Srgb;
    s.range = {0, std::floor(Orders * OrderMarkSpacing * RetardationStep), 1};
    PhotoChart chart{lamp, {}, {}};
    for (const ComputedRow& row : ComputeTable(s, BuiltInCieData())) {
        // The two lists grow together: one index gives a retardation and its colour in both.
        chart.retardation.push_back(row.retardation);
        chart.lab.push_back(SrgbToLab({255 * row.value[0], 255 * row.value[1], 255 * row.value[2]}));
    }
    return chart;
}

// The chart must be the one made for the lamp wanted, with rows in each of the four orders, since
// each order fills one candidate. The spot's thickness affects the birefringence and the minerals,
// not the colour match.
PhotoReading ReadPhotoSpot(const Picture& photo, const PhotoSpot& spot, const PhotoChart& chart)
{
    PhotoReading reading;
    const std::array<double, 3> colour = DiscMean(photo, spot.at, spot.radius);
    reading.greyWorld = !spot.white;
    // Checked before the white is used as a divisor, so that a dark spot is refused and does not
    // give huge gains.
    if (spot.white) CheckWhiteSpot(photo, *spot.white, spot.radius);
    const std::array<double, 3> white = spot.white ? DiscMean(photo, *spot.white, spot.radius) : BrightMean(photo);
    // Gains that make the white neutral; with a white spot, also its level full.
    const double grey = (white[0] + white[1] + white[2]) / 3;
    // Take a white of (0.8, 0.6, 0.4) and a spot of (0.4, 0.3, 0.2). As a white spot it gives
    // (0.5, 0.5, 0.5), the share of full white. As a grey world, grey is 0.6 and the result is
    // (0.3, 0.3, 0.3): the cast goes but the exposure stays. A channel where the white is 0 is
    // left as it is, to avoid dividing by zero.
    std::array<double, 3> balanced{};
    for (int c = 0; c < 3; ++c)
        balanced[c] = white[c] > 0 ? colour[c] * (spot.white ? 1 / white[c] : grey / white[c]) : colour[c];
    const Lab seen = SrgbToLab({Level(balanced[0]), Level(balanced[1]), Level(balanced[2])});

    // One slot an order, at index order - 1. The huge starting distance lets the first row of an
    // order take its slot, and on equal distances the lower retardation stays.
    std::vector<PhotoCandidate> best(Orders, PhotoCandidate{0, 0, {}, 1e300, 0, {}});
    for (std::size_t r = 0; r < chart.lab.size(); ++r) {
        // The cap keeps a row at the table's very end from indexing past the last slot.
        const int order = std::min(Orders, OrderOf(chart.retardation[r]));
        const double d = DeltaE2000(seen, chart.lab[r], LightnessWeight);
        if (d < best[order - 1].deltaE) best[order - 1] = {order, chart.retardation[r], {}, d, 0, {}};
    }
    for (PhotoCandidate& c : best) {
        const ColourName name = NameColour(chart.lamp, c.retardation);
        c.colour = Ordinal(name.order) + "-order " + name.hue;
        // Nanometres over micrometres, hence the 1000: 270 nm at 30 um gives 0.009.
        c.birefringence = c.retardation / (1000 * spot.thickness);
        for (const Mineral& m : BuiltInMinerals())
            if (m.min <= c.birefringence && c.birefringence <= m.max) c.minerals.push_back(m.name);
    }
    // From here a candidate's place is its rank and no longer its order, so an order has to be
    // looked up by its number.
    std::sort(best.begin(), best.end(), [](const PhotoCandidate& a, const PhotoCandidate& b) { return a.deltaE < b.deltaE; });
    reading.candidates = best;
    const PhotoCandidate& first = best[0];
    const PhotoCandidate& second = best[1];
    // Distance is tested before the tie: 13 and 13.5 read as no chart colour, 5 and 6.5 as equally
    // likely, and 5 and 7 as one clear candidate, since a gap of exactly 2 is no tie.
    if (first.deltaE > Far)
        reading.certainty = "No colour of the chart is near this one (CIEDE2000 " + FixedText(first.deltaE, 1) +
                            "): it may be no interference colour, or the camera changed it.";
    else if (second.deltaE - first.deltaE < Tie)
        reading.certainty = "The " + OrderName(first.order) + " and the " + OrderName(second.order) +
                            " are about equally likely: the red plate, or the colours towards the grain's edges, "
                            "would settle it.";
    else
        reading.certainty = "One clear candidate: the " + OrderName(first.order) + ", " + FixedText(first.retardation, 0) +
                            " nm.";
    if (reading.greyWorld) reading.certainty += " Balanced as a camera's automatic white balance does (a grey world).";
    return reading;
}

// The spot's own data go in a first line that starts with '#', before the header. Minerals are
// joined by semicolons so that they stay in one column, which is empty when none fits.
std::string PhotoReadingCsv(const PhotoReading& reading, const PhotoSpot& spot)
{
    std::string csv = "# the spot " + std::to_string(spot.at.x) + "," + std::to_string(spot.at.y) + ", radius " +
                      std::to_string(spot.radius) + " px, section " + FixedText(spot.thickness, 1) + " um\n" +
                      "rank,order,retardation_nm,delta_e2000,birefringence,minerals\n";
    int rank = 0;
    for (const PhotoCandidate& c : reading.candidates) {
        std::string minerals;
        for (const std::string& m : c.minerals) minerals += (minerals.empty() ? "" : ";") + m;
        csv += std::to_string(++rank) + "," + std::to_string(c.order) + "," + FixedText(c.retardation, 0) + "," +
               FixedText(c.deltaE, 1) + "," + FixedText(c.birefringence, 4) + "," + minerals + "\n";
    }
    return csv + "# " + reading.certainty + "\n";
}

// The thickness is only printed here. It must be the one the reading was made with, or the
// birefringence beside it will not match.
std::string PhotoReadingText(const PhotoReading& reading, double thickness)
{
    std::string text;
    const char* places[] = {"First choice", "second"};
    for (int k = 0; k < 2 && k < static_cast<int>(reading.candidates.size()); ++k) {
        const PhotoCandidate& c = reading.candidates[k];
        std::string minerals;
        // At most four minerals are named, each with a question mark, as a birefringence alone
        // does not settle the mineral.
        for (std::size_t m = 0; m < c.minerals.size() && m < 4; ++m) minerals += (m ? ", " : ": ") + c.minerals[m] + "?";
        text += std::string(k ? "; " : "") + places[k] + " " + c.colour + ", " + FixedText(c.retardation, 0) +
                " nm (\u0394E " + FixedText(c.deltaE, 1) + "), \u0394n " + FixedText(c.birefringence, 3) + " at " +
                ShortestText(thickness) + " \u00B5m" + minerals;
    }
    // The other orders' best, in brief: the list is one an order.
    for (std::size_t k = 2; k < reading.candidates.size(); ++k) {
        const PhotoCandidate& c = reading.candidates[k];
        text += std::string(k == 2 ? "; then " : ", ") + c.colour + ", " + FixedText(c.retardation, 0) + " nm (\u0394E " +
                FixedText(c.deltaE, 1) + ")";
    }
    return text + ". " + reading.certainty;
}

// One refused grain throws for the whole list, so a caller gets an estimate from all the grains or
// none.
ThicknessEstimate ThicknessFromGrains(const Picture& photo, const std::vector<KnownGrain>& grains, const PhotoSpot& spot,
                                      const PhotoChart& chart)
{
    ThicknessEstimate t;
    for (const KnownGrain& g : grains) {
        // The radius and the white carry over to each grain. The thickness does too, but nothing
        // used below depends on it.
        PhotoSpot at = spot;
        at.at = g.at;
        // A known grain's colour is taken in the first order, where a thin section's quartz or feldspar stands.
        const PhotoReading r = ReadPhotoSpot(photo, at, chart);
        const auto first = std::find_if(r.candidates.begin(), r.candidates.end(), [](const PhotoCandidate& c) { return c.order == 1; });
        // Quartz shows first-order colours at a thin section's thickness: a grain clearly of a higher order is another mineral.
        if (first->deltaE > r.candidates.front().deltaE + Tie)
            throw PictureError("the grain at " + Where(g.at) + " reads as " + r.candidates.front().colour +
                               ", not a first-order colour of quartz or feldspar: take a grain of first-order grey to white");
        // The birefringence formula solved for thickness: 270 nm over 0.009 gives 30 um.
        const double thickness = first->retardation / (1000 * g.birefringence);
        // A black or dark grey spot reads next to 0 nm: no grain's highest colour.
        if (thickness < ThicknessField.low || thickness > ThicknessField.high)
            throw PictureError("the grain at " + Where(g.at) + " reads " +
                               FixedText(first->retardation, 0) +
                               " nm, too dark to be its highest colour: take a grain at its brightest");
        t.each.push_back(thickness);
    }
    // Without grains the mean and the spread stay 0.
    if (t.each.empty()) return t;
    for (double v : t.each) t.mean += v / t.each.size();
    if (t.each.size() > 1) {
        // The sample deviation, over n - 1: 29 and 31 um have a mean of 30, squares of 2 and a
        // spread of 1.4. One grain would divide by zero, hence the test above.
        double squares = 0;
        for (double v : t.each) squares += (v - t.mean) * (v - t.mean);
        t.spread = std::sqrt(squares / (t.each.size() - 1));
    }
    return t;
}

KnownGrain QuartzGrainAt(PhotoPoint at)
{
    // The built-in minerals must hold an entry spelled exactly "quartz", as the result is used
    // directly.
    const auto quartz = std::find_if(BuiltInMinerals().begin(), BuiltInMinerals().end(),
                                     [](const Mineral& m) { return m.name == "quartz"; });
    return {at, quartz->max};
}

std::string ThicknessEstimate::Text(const std::string& mineral) const
{
    // Two grains of 29 and 31 um read "from 2 quartz grains: 30.0 µm (spread 1.4 µm)"; a single
    // grain has no spread to show.
    return "the section's thickness from " + std::to_string(each.size()) + " " + mineral +
           (each.size() == 1 ? " grain: " : " grains: ") + FixedText(mean, 1) + " \u00B5m" +
           (each.size() > 1 ? " (spread " + FixedText(spread, 1) + " \u00B5m)" : "");
}
