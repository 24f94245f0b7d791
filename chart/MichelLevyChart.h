#pragma once
// The Michel-Levy chart: retardation along the bottom, section thickness up
// the side, the table's colours as 1000 vertical bands in the colour space's
// own ICC profile, and the lines of equal birefringence from the origin. A
// lab's chart adds the minerals' names at the lines' ends and strips with a
// compensator plate.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ChartData.h"
#include "colour/ColorTable.h"
#include "export/Canvas.h"

enum class Paper { A4, Letter };

struct PageSize {
    double width, height;  // points, landscape
};
PageSize SizeOf(Paper paper);

// The birefringence values that get a line, smallest first.
inline constexpr double BirefringenceLines[] = {
    0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007, 0.008, 0.009, 0.010, 0.012, 0.014, 0.016,
    0.018, 0.020, 0.025, 0.030, 0.035, 0.040, 0.045, 0.050, 0.06,  0.07,  0.08,  0.09,  0.10,
    0.12,  0.15,  0.20};

inline constexpr double ChartRetardation = ColorTableRows * RetardationStep;  // nm, the field's width
inline constexpr double ChartThickness = 50;                                  // um, the field's height
inline constexpr double SectionThickness = 30;                                // um, the standard thin section
// The colours with a compensator plate, added and subtracted.
struct CompensatorStrips {
    ColorTable added, subtracted;
    std::string plate;  // e.g. "red plate, 551 nm"
};

// A mineral whose birefringence changes with the wavelength, in sections
// from 0 um at the field's left to thickness at its right.
struct DispersedStrip {
    ColorTable table;
    std::string name;
    double thickness;  // um
};

// A page laid out for a screen instead of a sheet: its size in points,
// which the screen shows at a scale that sets smallestText (points) large
// enough to read. It keeps a narrow margin and its title alone; the sheet's
// explanation, legend and footer are left out.
struct ScreenPage {
    PageSize size;
    double smallestText;
};

struct MichelLevyPage {
    ColorTable table;
    std::string title;     // what the chart shows, after "Michel-Lévy interference colour chart — "
    std::string settings;  // the footer: every setting in effect
    Paper paper = Paper::A4;
    std::vector<Mineral> minerals;
    std::optional<CompensatorStrips> strips;
    // The colours between parallel polars, in a strip right below the field
    // (crossed): the complementary colours one above the other.
    std::optional<ColorTable> parallel;
    std::optional<DispersedStrip> dispersed;
    // Each mineral's own line from the origin at its largest birefringence,
    // to its name where the line leaves the field.
    bool mineralLines = false;
    // The retardation across the field, in nm; the table's 1000 rows span it.
    double retardation = ChartRetardation;
    // Laid out for a screen, or for the paper.
    std::optional<ScreenPage> screen = std::nullopt;
};
// The page's size: its screen's, or its paper's.
PageSize SizeOf(const MichelLevyPage& page);

// The smallest text a sheet's chart sets: the minerals' names, the strips'
// labels and the footer, in points. A screen that shows it legibly shows
// the sheet as it is.
inline constexpr double SheetSmallestText = 6.5;

// The least share of the page's width and of its height a chart's field
// keeps: a list of minerals whose names and bars would need more room is
// refused, since its chart could not be read.
inline constexpr double FieldShareLeast = 0.45;

// Where the colour field lies on the page, in points from its bottom-left
// corner, and how nm and um map onto it; the strips, when there are any,
// lie between stripsBottom and bottom.
struct MichelLevyField {
    double left, bottom, right, top, stripsBottom;
    double retardation = ChartRetardation;  // nm across
    double X(double nm) const { return left + (right - left) * nm / retardation; }
    double Y(double um) const { return bottom + (top - bottom) * um / ChartThickness; }
    double Retardation(double x) const { return (x - left) / (right - left) * retardation; }
    // The retardation of the column at a point of the page: that of the
    // table's row at its left edge, whose colour it shows; none off the
    // field and its strips.
    std::optional<double> ColumnAt(double x, double y) const;
};
// measure: the width of text in the font the page is drawn in.
MichelLevyField FieldOf(const MichelLevyPage& page, const TextMeasure& measure);

// Returns the field as it laid it out, in the canvas's font.
MichelLevyField DrawMichelLevy(Canvas& canvas, const MichelLevyPage& page);

// The page to show in a frame of width x height pixels whose every text is
// to be at least smallestPixels high: the sheet itself where the frame shows
// it so, or else a screen's page of the frame's shape at the scale that
// does, without the minerals' names where they would leave the field less
// than its share; a frame too small even for that shows the sheet, small.
MichelLevyPage ScreenPageOf(const MichelLevyPage& sheet, double width, double height, double smallestPixels,
                            const TextMeasure& measure);

// What lies at a height on the page, between the sides of its field f.
enum class ChartPart { Field, ParallelStrip, AddedStrip, SubtractedStrip, DispersedStrip, Elsewhere };
ChartPart PartAt(const MichelLevyPage& page, const MichelLevyField& f, double y);
