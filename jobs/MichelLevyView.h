#pragma once
// The Michel-Levy view without a screen: the choice, the section's
// thickness, the pin and the notice. It takes the pointer, a tap, a key and
// the fields' text, and gives the read-out, the pin's label and what to
// draw again. The window is a shell round it that draws what it gives.

#include <optional>
#include <string>

#include "chart/MichelLevyChart.h"
#include "jobs/MichelLevyChoice.h"

// A point of the chart's page, in points from its bottom-left corner.
struct PagePoint {
    double x, y;
};

enum class ViewKey { Left, Right, Up, Down, Escape };

// What an event changed, for the shell to show again.
struct Redraw {
    bool chart = false;           // the page, and the pin on it
    bool readout = false;         // the line below the chart
    bool thicknessField = false;  // the field's text: ThicknessText()
    bool kelvinField = false;     // KelvinText()
};

class MichelLevyView {
public:
    // Starts from a choice and 30 um.
    explicit MichelLevyView(const MichelLevyChoice& start = {});

    Redraw Choose(const MichelLevyChoice& choice);
    // The pointer over a point of the page, or off it.
    Redraw Point(std::optional<PagePoint> at);
    // A click or a tap pins the column there; off the field it does nothing.
    Redraw Tap(PagePoint at);
    // A key on the chart (Escape anywhere): nothing when the view leaves it
    // to the window, as Escape without a pin, which closes it.
    std::optional<Redraw> Key(ViewKey key);
    // The fields' text once done with: a value that is no number within its
    // rule is refused, its field shows the last good one again and the
    // read-out says why. A decimal comma is as good as a point.
    Redraw FieldsDone(const std::string& thickness, const std::string& kelvin);
    // The frame the shell shows the chart in, in pixels, and the smallest
    // text it may show there: a frame too small for the sheet's text gets a
    // page laid out for it (see ScreenPageOf).
    Redraw ShowIn(double width, double height, double smallestPixels);
    // The field as the shell laid the page out, in its own font.
    void Laid(const MichelLevyField& field) { m_field = field; }
    // The hint speaks of a finger and the shell's buttons, or of a mouse and keys.
    void UseTouch(bool touch) { m_touch = touch; }

    const MichelLevyChoice& Choice() const { return m_choice; }
    double Thickness() const { return m_thickness; }
    std::optional<double> Pin() const { return m_pin; }
    // The page shown: the sheet, or a screen's page for the frame.
    const MichelLevyPage& Page() const { return m_page; }
    // Why the choice shows no chart, or empty.
    const std::string& Problem() const { return m_problem; }
    // The page's light, whose colours are shown and named.
    const EngineSettings& Light() const { return m_light; }
    const MichelLevyField& Field() const { return m_field; }
    std::string Readout() const;
    // The pin's values, to stand beside it on the chart.
    std::string PinLabel() const;
    std::string ThicknessText() const;
    std::string KelvinText() const;

private:
    Redraw Recompute();
    // The page for the frame, from the sheet.
    void Fit();
    Redraw MovePin(double retardation);
    void SetThickness(double thickness);

    MichelLevyChoice m_choice;
    double m_thickness = 30;
    MichelLevyPage m_sheet;  // as the files have it
    MichelLevyPage m_page;
    struct Frame {
        double width, height, smallest;
    };
    std::optional<Frame> m_frame;
    EngineSettings m_light;  // the page's, which names the colours read
    MichelLevyField m_field{};
    std::optional<double> m_pin;
    // What the pointer reads, while it is on the field or a strip.
    std::optional<double> m_pointed;
    ChartPart m_part = ChartPart::Elsewhere;
    std::string m_problem;  // why the chart cannot be shown, or empty
    std::string m_notice;   // why a field's text was refused, until the pointer reads the chart
    bool m_touch = false;
};
