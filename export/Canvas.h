#pragma once
// A page to draw a chart on, in points from its bottom-left corner: black
// lines, Helvetica text and images of RGB samples in the chart's colour
// space. The PDF and the SVG of a chart are the same drawing on two canvases.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Samples {
    int width, height;
    std::vector<std::uint8_t> rgb;  // rows from the top, 3 bytes a sample
};

// The width in points of text at a size, in some font.
using TextMeasure = std::function<double(std::string_view text, double size)>;

// How lines are drawn: black, width points wide, dashed when on > 0.
struct Stroke {
    double width = 1, on = 0, off = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Lines from now on are drawn so.
    void Pen(double width, double dashOn = 0, double dashOff = 0);
    // A pen for as long as the scope lasts; the one before comes back after.
    class PenScope {
    public:
        PenScope(Canvas& canvas, double width, double dashOn = 0, double dashOff = 0);
        ~PenScope();
        PenScope(const PenScope&) = delete;
        PenScope& operator=(const PenScope&) = delete;

    private:
        Canvas& m_canvas;
    };

    virtual void Line(double x0, double y0, double x1, double y1) = 0;
    virtual void Rectangle(double x, double y, double width, double height) = 0;
    // Text with its baseline starting at (x, y); upwards reads bottom to top.
    virtual void Text(std::string_view text, double size, double x, double y, bool upwards = false) = 0;
    // The samples stretched over the rectangle, each one flat (no interpolation).
    virtual void Image(const Samples& samples, double x, double y, double width, double height) = 0;
    // The text's width in points, in the font the canvas sets it in:
    // Helvetica's widths, which the PDF and the SVG set it with.
    virtual double TextWidth(std::string_view text, double size);
    // TextWidth, for laying a page out before drawing it.
    TextMeasure Measure();

    void Centred(std::string_view text, double size, double x, double y);

protected:
    const Stroke& CurrentStroke() const { return m_stroke; }
    // The stroke changed: set alone, set as a scope opens, or back to the
    // one before as a scope closes.
    enum class StrokeChange { Set, Opened, Closed };
    virtual void StrokeChanged(StrokeChange) {}

private:
    Stroke m_stroke;
    std::vector<Stroke> m_saved;
};
