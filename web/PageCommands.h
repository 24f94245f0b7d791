#pragma once
// A chart's page as commands for the browser's <canvas>, one a line, in
// points from the page's bottom left; the images' pixels lie beside them,
// in sRGB, converted by the engine as the desktop window converts them.
//   P width on off              lines from now on: width, and dashes (0 0: solid)
//   L x0 y0 x1 y1               a line
//   R x y width height          a rectangle's outline
//   T size x y upwards width text
//                               text from its baseline's start, upwards 1 to
//                               read bottom to top, fitted to width: its
//                               width in Helvetica's, as the page was laid out
//   I x y width height columns rows offset
//                               an image: columns x rows RGBA pixels from
//                               offset in Pixels(), each one flat

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "export/Canvas.h"
#include "optics/ScreenColours.h"

class PageCommands : public Canvas {
public:
    explicit PageCommands(const ScreenColours& colours);

    void Line(double x0, double y0, double x1, double y1) override;
    void Rectangle(double x, double y, double width, double height) override;
    void Text(std::string_view text, double size, double x, double y, bool upwards) override;
    void Image(const Samples& samples, double x, double y, double width, double height) override;

    const std::string& Commands() const { return m_commands; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

private:
    void Start(char letter, std::initializer_list<double> numbers);  // a command's letter and numbers
    void Command(char letter, std::initializer_list<double> numbers);  // and its line's end
    void StrokeChanged(StrokeChange change) override;

    const ScreenColours& m_colours;
    std::string m_commands;
    std::vector<std::uint8_t> m_pixels;
};
