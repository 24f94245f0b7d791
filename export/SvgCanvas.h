#pragma once
// An SVG drawing through Canvas, for slides and papers: vector lines and
// text, and each image embedded as a PNG that carries the ICC profile.

#include <string>
#include <vector>

#include "export/Canvas.h"

class SvgCanvas : public Canvas {
public:
    SvgCanvas(double width, double height, std::string icc, std::string profileName);

    void Line(double x0, double y0, double x1, double y1) override;
    void Rectangle(double x, double y, double width, double height) override;
    void Text(std::string_view text, double size, double x, double y, bool upwards) override;
    void Image(const Samples& samples, double x, double y, double width, double height) override;

    // The file, titled title.
    std::string Finish(const std::string& title) const;

private:
    std::string StrokeAttributes() const;
    double Flip(double y) const { return m_height - y; }

    double m_width, m_height;
    std::string m_icc, m_profileName, m_body;
};
