#include "jobs/FigureFile.h"

#include <cmath>

#include "chart/ChartData.h"
#include "chart/PageText.h"
#include "cie/BuiltInCieData.h"
#include "export/PdfCanvas.h"
#include "export/PngImage.h"
#include "export/SvgCanvas.h"
#include "jobs/ChartFiles.h"
#include "jobs/DocumentCreator.h"
#include "jobs/EngineChoice.h"
#include "jobs/FieldRule.h"
#include "text/NumberText.h"

namespace {

// The page: A4 landscape, as the charts' own, the figure a circle this many
// points across, centred below the title.
const PageSize Page = SizeOf(Paper::A4);
constexpr double FigureSide = 400;

const char* ViewName(FigureView view)
{
    switch (view) {
    case FigureView::OpticAxis: return "optic axis centred";
    case FigureView::AcuteBisectrix: return "acute bisectrix centred";
    case FigureView::OpticNormal: return "optic normal centred (flash figure)";
    }
    return "";
}

std::string Drawn(Canvas& canvas, const FigureJob& figure, const Samples& samples, const EngineChoice& choice)
{
    const double left = (Page.width - FigureSide) / 2, bottom = (Page.height - FigureSide) / 2 - 10;
    canvas.Image(samples, left, bottom, FigureSide, FigureSide);
    const std::string title = "Interference figure \u2014 " + figure.crystal + ", " + ViewName(figure.settings.view);
    const std::string description = DescribeFigure(figure), settings = DescribeEngineChoice(choice);
    // The charts' page text, from the page's margin rather than the figure's edge.
    DrawPageEnd(canvas, Page, {PageMargin, bottom, left + FigureSide, bottom + FigureSide},
                {title, description, settings,
                 "Polariser east\u2013west, analyser north\u2013south" +
                     std::string(figure.settings.accessory > 0 ? "; the accessory's slow direction north-east\u2013south-west"
                                                               : "") +
                     ". Made by vesk."});
    return title;
}

}  // namespace

namespace {

const CrystalExample* BuiltInCrystal(const std::string& name)
{
    for (const CrystalExample& c : BuiltInCrystals())
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace

void SetTwoVz(FigureJob& figure, double degrees)
{
    // From the named crystal's own indices, however often the angle was set.
    const CrystalExample* own = BuiltInCrystal(figure.crystal);
    const Crystal c = own ? own->crystal : figure.settings.crystal;
    figure.settings.crystal = BiaxialCrystal(c.beta, degrees, c.gamma - c.alpha);
    figure.twoVz = degrees;
}

std::string OwnTwoVzText(const Crystal& crystal) { return ShortestText(std::round(TwoVzOf(crystal))); }

std::string TakeTwoVz(FigureJob& figure, const std::string& typed)
{
    if (const CrystalExample* own = BuiltInCrystal(figure.crystal); own && typed == OwnTwoVzText(own->crystal)) {
        figure.settings.crystal = own->crystal;
        figure.twoVz.reset();
        return {};
    }
    const std::optional<double> v = NumberWithin(TwoVzField, typed);
    if (!v) return RefusalText(TwoVzField, typed, figure.twoVz.value_or(std::round(TwoVzOf(figure.settings.crystal))));
    SetTwoVz(figure, *v);
    return {};
}

std::string DescribeFigure(const FigureJob& f)
{
    const FigureSettings& s = f.settings;
    return f.crystal + (f.twoVz ? " with 2Vz " + ShortestText(*f.twoVz) + " degrees" : "") + ", " + ViewName(s.view) + ", " + ShortestText(s.thickness) + " \u00B5m, NA " +
           ShortestText(s.aperture) + ", stage " + ShortestText(s.stageDegrees) + " degrees, " +
           (s.tiltDegrees != 0 ? "tilted " + ShortestText(s.tiltDegrees) + " degrees, " : "") +
           (s.accessory > 0 ? "accessory plate " + ShortestText(s.accessory) + " nm" : std::string("no accessory plate"));
}

std::string FigureFile(const std::string& extension, const EngineChoice& choice, const FigureJob& figure)
{
    const FigureSettings& s = figure.settings;
    Samples samples{s.size, s.size, FigurePixels(s, choice.settings, BuiltInCieData())};
    const std::string profile = ProfileOf(choice.settings);
    if (extension == "png")
        return PngFile(s.size, s.size, samples.rgb.data(), SpaceName(choice.settings.space), profile,
                       "Interference figure: " + DescribeFigure(figure) + "; " + DescribeEngineChoice(choice));
    if (extension == "svg") {
        SvgCanvas canvas(Page.width, Page.height, profile, SpaceName(choice.settings.space));
        const std::string title = Drawn(canvas, figure, samples, choice);
        return canvas.Finish(title);
    }
    PdfCanvas canvas(Page.width, Page.height, profile);
    const std::string title = Drawn(canvas, figure, samples, choice);
    return canvas.Finish({title, DescribeFigure(figure) + "; " + DescribeEngineChoice(choice),
                          DocumentCreator()});
}
