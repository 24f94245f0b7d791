#pragma once
// A chart's page on screen: drawn on a window's surface at a scale, with
// one-pixel lines, smoothed text and flat samples, so that the window
// shows what the PDF and the SVG show.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "export/Canvas.h"
#include "optics/ScreenColours.h"
#include "platform/window/CDC.h"

// Where the page lies in the window: pixels per point and the pixel of the
// page's top-left corner.
struct PageView {
    double scale;
    double left, top;
    double pageHeight;  // points

    CPoint ToScreen(double x, double y) const;
    // The page's point at a pixel's centre.
    std::pair<double, double> ToPage(CPoint p) const;
};

// The page fitted into a client area, centred.
PageView FitPage(double pageWidth, double pageHeight, const CRect& area);

class ScreenCanvas : public Canvas {
public:
    // colours: how the chart's samples show on the screen.
    ScreenCanvas(CDC& dc, const PageView& view, const ScreenColours& colours);
    ~ScreenCanvas() override;

    void Line(double x0, double y0, double x1, double y1) override;
    void Rectangle(double x, double y, double width, double height) override;
    void Text(std::string_view text, double size, double x, double y, bool upwards) override;
    void Image(const Samples& samples, double x, double y, double width, double height) override;
    // In the screen's font, at the size the page's scale gives it, and no
    // smaller than legible.
    double TextWidth(std::string_view text, double size) override;

private:
    CFont& FontFor(int pixels, bool upwards);
    int Pixels(double size) const;  // a font's height on screen

    CDC& m_dc;
    PageView m_view;
    const ScreenColours& m_colours;
    std::map<std::pair<int, bool>, std::unique_ptr<CFont>> m_fonts;
    CFont* m_previousFont;
};
