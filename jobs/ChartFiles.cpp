#include "jobs/ChartFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "chart/BirefringenceChart.h"
#include "chart/ChartImage.h"
#include "cie/BuiltInCieData.h"
#include "colour/ChoiceLabels.h"
#include "colour/ColorByte.h"
#include "export/ColorProfiles.h"
#include "export/DescribedTiff.h"
#include "export/D65Profiles.h"
#include "export/PdfCanvas.h"
#include "export/PdfText.h"
#include "export/PngImage.h"
#include "export/SvgCanvas.h"
#include "export/TiffImage.h"
#include "jobs/DocumentCreator.h"
#include "jobs/EngineChoice.h"
#include "optics/Transmission.h"
#include "text/NameText.h"
#include "text/NumberText.h"

namespace {

// The engine's chart as the table a chart is drawn from.
ColorTable EngineTable(const EngineSettings& settings)
{
    const std::vector<ComputedRow> rows = ComputeTable(settings, BuiltInCieData());
    ColorTable table;
    for (int r = 0; r < ColorTableRows; ++r) table[r] = {rows[r].value[0], rows[r].value[1], rows[r].value[2]};
    return table;
}

// One of the 22 built-in tables.
const ColorTable& ClassicTable(ColorSpace space, Illuminant illuminant)
{
    return (space == CieRgb ? ColorTables.cieRgb : ColorTables.srgb)[illuminant - 1];
}

// The table of a choice: the built-in one for the classic settings, which
// the engine would only compute again.
ColorTable ChoiceTable(const EngineChoice& choice)
{
    if (!choice.classic || !choice.illuminant) return EngineTable(choice.settings);
    return ClassicTable(choice.settings.space == OutputSpace::CieRgb ? CieRgb : Srgb, choice.illuminant);
}

// The strip of a choice in an image of its own: black where the chart
// leaves it, as the export image is before "OK".
std::unique_ptr<TiffImage> StripImage(const EngineChoice& choice)
{
    auto image = std::make_unique<TiffImage>();
    DrawChartPixels(*image, ChoiceTable(choice));
    return image;
}

// The encoded colours of retardations 0 to 10000 nm, 1 nm apart: what the
// birefringence chart's points look up.
std::function<std::array<double, 3>(double)> ColourOfRetardation(const EngineSettings& base)
{
    EngineSettings s = base;
    s.range = {0, 10000, 1};
    auto rows = std::make_shared<std::vector<ComputedRow>>(ComputeTable(s, BuiltInCieData()));
    return [rows](double nm) {
        const auto r = static_cast<std::size_t>(std::clamp(std::lround(nm), 0L, static_cast<long>(rows->size() - 1)));
        return std::array<double, 3>{(*rows)[r].value[0], (*rows)[r].value[1], (*rows)[r].value[2]};
    };
}

template <typename Draw>
std::string ChartFile(ChartFormat format, const EngineChoice& choice, const LabChart& lab, Draw draw)
{
    const PageSize size = SizeOf(lab.paper);
    const std::string profile = ProfileOf(choice.settings);
    if (format == ChartFormat::Svg) {
        SvgCanvas canvas(size.width, size.height, profile, SpaceName(choice.settings.space));
        const std::string title = draw(canvas);
        return canvas.Finish(title);
    }
    PdfCanvas canvas(size.width, size.height, profile);
    const std::string title = draw(canvas);
    return canvas.Finish({title, DescribeEngineChoice(choice, lab.stripPlate, lab.bothPolars),
                          DocumentCreator()});
}

}  // namespace

std::string LabChartFile(ChartKind kind, ChartFormat format, const EngineChoice& choice, const LabChart& lab)
{
    if (kind == ChartKind::MichelLevy) {
        const MichelLevyPage page = LabPage(choice, lab);
        return ChartFile(format, choice, lab, [&](Canvas& canvas) -> std::string {
            DrawMichelLevy(canvas, page);
            return "Michel-L\u00E9vy interference colour chart";
        });
    }
    const BirefringencePage page = LabBirefringencePage(choice, lab);
    return ChartFile(format, choice, lab, [&](Canvas& canvas) -> std::string {
        DrawBirefringenceChart(canvas, page);
        return "Birefringence and thickness chart";
    });
}

std::string CheckMineralRoom(ChartKind kind, const LabChart& lab)
{
    const PageSize size = SizeOf(lab.paper);
    double width = 0, height = 0;
    if (kind == ChartKind::Birefringence) {
        width = BirefringenceFieldWidth(lab.minerals, lab.paper, TextWidth);
        height = size.height;
    } else {
        MichelLevyPage page{{}, {}, {}, lab.paper, lab.minerals, {}, {}, {}};
        if (lab.stripPlate > 0) page.strips = CompensatorStrips{};
        if (lab.bothPolars) page.parallel = ColorTable{};
        const MichelLevyField f = FieldOf(page, TextWidth);
        width = f.right - f.left;
        height = f.top - f.stripsBottom;
    }
    if (width >= FieldShareLeast * size.width && height >= FieldShareLeast * size.height) return {};
    return "the " + std::to_string(lab.minerals.size()) +
           " minerals' names and range bars need more room than the page has: the chart's field would keep " +
           std::to_string(static_cast<int>(100 * std::max(0.0, std::min(width / size.width, height / size.height)))) +
           "% of the page; give fewer minerals, or fewer whose ranges overlap";
}

BirefringencePage LabBirefringencePage(const EngineChoice& choice, const LabChart& lab)
{
    return {ColourOfRetardation(choice.settings), ChartTitle(choice), DescribeEngineChoice(choice), lab.paper, lab.minerals};
}

MichelLevyPage LabPage(const EngineChoice& dispersed, const LabChart& lab)
{
    // The field shows plates of each retardation; a dispersion, its strip.
    EngineChoice choice = dispersed;
    choice.settings.dispersion = {};
    // A wider field: its 1000 rows computed by the engine across it.
    if (lab.retardation != ChartRetardation) {
        const double step = lab.retardation / ColorTableRows;
        choice.settings.range = {0, lab.retardation - step, step};
        choice.classic = false;
    }
    MichelLevyPage page{ChoiceTable(choice), ChartTitle(choice),
                        DescribeEngineChoice(dispersed, lab.stripPlate, lab.bothPolars), lab.paper, lab.minerals, {}, {}, {}};
    page.mineralLines = lab.mineralLines;
    page.retardation = lab.retardation;
    if (lab.retardation != ChartRetardation) page.title += ", 0 to " + ShortestText(lab.retardation) + " nm";
    if (!dispersed.settings.dispersion.points.empty()) {
        EngineSettings sections = dispersed.settings;
        sections.scale = TableScale(choice.settings, BuiltInCieData());
        page.dispersed = DispersedStrip{EngineTable(sections), dispersed.dispersionName, sections.thickness};
    }
    // The strips below the field at the field's scale: the parallel polars'
    // so that the two add up to the lamp's light, the plate's so that each
    // shows the field's colours shifted.
    if (!lab.bothPolars && lab.stripPlate <= 0) return page;
    const double scale = TableScale(choice.settings, BuiltInCieData());
    if (lab.bothPolars) {
        EngineSettings parallel = choice.settings;
        parallel.scale = scale;
        parallel.analyserDegrees = ParallelPolars;
        page.parallel = EngineTable(parallel);
        page.title += ", crossed and parallel polars";
    }
    if (lab.stripPlate > 0) {
        EngineSettings plate = choice.settings;
        plate.scale = scale;
        plate.compensator = {lab.stripPlate, false};
        const ColorTable added = EngineTable(plate);
        plate.compensator.subtract = true;
        page.strips = CompensatorStrips{added, EngineTable(plate), PlateName(lab.stripPlate)};
    }
    return page;
}

std::string TableFile(const EngineChoice& choice)
{
    const bool sections = !choice.settings.dispersion.points.empty();
    std::string csv = "# vesk-export --table: " + DescribeEngineChoice(choice) +
                      (sections ? std::string() : ", " + DescribeRange(choice.settings.range)) + "\n" +
                      (sections ? "thickness_um" : "retardation_nm") + ",X,Y,Z,r,g,b,R,G,B\n";
    for (const ComputedRow& row : ComputeTable(choice.settings, BuiltInCieData())) {
        csv += ShortestText(row.retardation);
        // The shortest decimals that read back as the same doubles: a dark
        // row keeps all its significant digits.
        for (double v : {row.xyz[0], row.xyz[1], row.xyz[2], row.linear[0], row.linear[1], row.linear[2]})
            csv.append(",").append(ShortestText(v));
        for (double v : row.value) csv.append(",").append(std::to_string(ColorByte(v)));
        csv += '\n';
    }
    return csv;
}

std::string EngineStripFile(const EngineChoice& choice)
{
    const std::unique_ptr<TiffImage> image = StripImage(choice);
    return DescribedTiff(*image, "Interference colours: " + DescribeEngineChoice(choice), ProfileOf(choice.settings),
                         DocumentCreator());
}

std::string StripPngFile(const EngineChoice& choice)
{
    const std::unique_ptr<TiffImage> image = StripImage(choice);
    return PngFile(TiffImageWidth, TiffImageHeight, image->data() + PixelAreaOffset, SpaceName(choice.settings.space),
                   ProfileOf(choice.settings), "Interference colours: " + DescribeEngineChoice(choice));
}

std::string ClassicChartFile(ColorSpace space, Illuminant illuminant)
{
    // "OK"'s image, composed in one of its own that starts from zeros.
    auto image = std::make_unique<TiffImage>();
    InitTiffImage(*image);
    ComposeChart(*image, ClassicTable(space, illuminant), space);
    return {reinterpret_cast<const char*>(image->data()), TiffImageSize};
}

std::string ChartFileName(ColorSpace space, Illuminant illuminant, std::string_view extension)
{
    return SlugOf(ColorSpaceLabel(space)) + "-" + SlugOf(IlluminantLabels[illuminant - 1]) + std::string(extension);
}

// The classic stages keep the classic profiles (sRGB's with its 563/256 power curve);
// the engine's own stages encode sRGB with the sRGB curve, and adapted CIE
// RGB reaches D50 as the engine adapted it.
std::string ProfileOf(const EngineSettings& settings)
{
    switch (settings.space) {
    case OutputSpace::CieRgb:
        if (settings.adaptation != Adaptation::None) return CieRgbAdaptedProfile(settings.adaptation);
        return {CieRgbProfile.begin(), CieRgbProfile.end()};
    case OutputSpace::Srgb:
        return ClassicStages(settings) ? std::string(SrgbProfile.begin(), SrgbProfile.end()) : SrgbCurveProfile();
    case OutputSpace::DisplayP3: break;
    }
    return DisplayP3Profile();
}
