#include "jobs/MichelLevyView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "chart/MichelLevyReading.h"
#include "export/PdfText.h"
#include "jobs/FieldRule.h"
#include "text/NumberText.h"

namespace {

// A row of the field, and where the arrows start without a pin: the row in
// the middle of the field.
double RowStep(const MichelLevyPage& page) { return page.retardation / ColorTableRows; }
double MiddleRow(const MichelLevyPage& page) { return std::floor(page.retardation / 2 / RowStep(page)) * RowStep(page); }
constexpr Redraw Everything{true, true, false, false};
constexpr Redraw ReadoutOnly{false, true, false, false};

}  // namespace

MichelLevyView::MichelLevyView(const MichelLevyChoice& start) : m_choice(start) { Recompute(); }

Redraw MichelLevyView::Recompute()
{
    try {
        const EngineChoice choice = EngineChoiceOf(m_choice);
        m_sheet = LabPage(choice, LabChartOf(m_choice));
        Fit();
        m_light = choice.settings;
        m_problem.clear();
    } catch (const std::exception& e) {
        // The last chart stays, and the read-out says why the new one is not shown.
        m_problem = e.what();
    }
    m_pointed.reset();
    return Everything;
}

void MichelLevyView::Fit()
{
    m_page = m_frame ? ScreenPageOf(m_sheet, m_frame->width, m_frame->height, m_frame->smallest, TextWidth) : m_sheet;
}

Redraw MichelLevyView::ShowIn(double width, double height, double smallestPixels)
{
    if (m_frame && m_frame->width == width && m_frame->height == height && m_frame->smallest == smallestPixels) return {};
    m_frame = Frame{width, height, smallestPixels};
    Fit();
    return Everything;
}

Redraw MichelLevyView::Choose(const MichelLevyChoice& choice)
{
    m_choice = choice;
    return Recompute();
}

Redraw MichelLevyView::Point(std::optional<PagePoint> at)
{
    m_pointed = at ? m_field.ColumnAt(at->x, at->y) : std::nullopt;
    m_part = m_pointed ? PartAt(m_page, m_field, at->y) : ChartPart::Elsewhere;
    // A notice stays until the pointer reaches the chart.
    if (m_pointed) m_notice.clear();
    return ReadoutOnly;
}

Redraw MichelLevyView::Tap(PagePoint at)
{
    const std::optional<double> column = m_field.ColumnAt(at.x, at.y);
    if (!column) return {};
    return MovePin(*column);
}

Redraw MichelLevyView::MovePin(double retardation)
{
    m_notice.clear();
    m_pointed.reset();
    m_pin = std::clamp(retardation, 0.0, m_page.retardation - RowStep(m_page));
    return Everything;
}

void MichelLevyView::SetThickness(double thickness)
{
    m_thickness = thickness;
    m_pointed.reset();
}

std::optional<Redraw> MichelLevyView::Key(ViewKey key)
{
    // Escape drops a pin first; with none it is the window's.
    if (key == ViewKey::Escape) {
        if (!m_pin) return std::nullopt;
        m_pin.reset();
        m_pointed.reset();
        return Everything;
    }
    // The arrows move the pin, from the middle of the field at first: a
    // row of the table across, a micrometre up and down.
    const double start = m_pin.value_or(MiddleRow(m_page));
    switch (key) {
    case ViewKey::Left: return MovePin(m_pin ? start - RowStep(m_page) : start);
    case ViewKey::Right: return MovePin(m_pin ? start + RowStep(m_page) : start);
    default: break;
    }
    m_notice.clear();
    m_pin = start;
    SetThickness(std::clamp(m_thickness + (key == ViewKey::Up ? 1 : -1), ThicknessField.low, ThicknessField.high));
    return Redraw{true, true, true, false};
}

Redraw MichelLevyView::FieldsDone(const std::string& thickness, const std::string& kelvin)
{
    m_notice.clear();
    m_pointed.reset();
    Redraw redraw = ReadoutOnly;
    if (const auto t = NumberWithin(ThicknessField, thickness)) {
        if (*t != m_thickness) {
            SetThickness(*t);
            redraw.chart = redraw.thicknessField = true;
        }
    } else {
        m_notice = RefusalText(ThicknessField, thickness, m_thickness);
        redraw.thicknessField = true;
    }
    if (const auto k = NumberWithin(KelvinField, kelvin)) {
        if (*k != m_choice.kelvin) {
            m_choice.kelvin = *k;
            if (m_choice.blackbody) redraw.chart = Recompute().chart;
        }
    } else {
        m_notice = RefusalText(KelvinField, kelvin, m_choice.kelvin);
        redraw.kelvinField = true;
    }
    return redraw;
}

std::string MichelLevyView::Readout() const
{
    // On a compensator strip the plate's retardation goes with the field's.
    if (m_pointed && (m_part == ChartPart::AddedStrip || m_part == ChartPart::SubtractedStrip) && m_page.strips)
        return StripReadingText(*m_pointed, m_choice.plate, m_page.strips->plate, m_part == ChartPart::AddedStrip);
    const std::optional<double> read = m_pointed ? m_pointed : m_pin;
    if (!m_notice.empty()) return m_notice;
    if (!m_problem.empty()) return "This choice shows no chart: " + m_problem + ".";
    if (read) return PointReadingText(*read, m_thickness, m_light);
    return m_touch ? "Drag a finger over the chart to read it; a tap pins a point, and the buttons below move it."
                   : "Point at the chart to read it; a click pins a point, and the arrow keys move it.";
}

std::string MichelLevyView::PinLabel() const
{
    // The read-out's own words, without the minerals, which the line below the chart gives.
    return m_pin ? " " + PinLabelText(*m_pin, m_thickness) + " " : std::string();
}

std::string MichelLevyView::ThicknessText() const { return ShortestText(m_thickness); }
std::string MichelLevyView::KelvinText() const { return ShortestText(m_choice.kelvin); }
