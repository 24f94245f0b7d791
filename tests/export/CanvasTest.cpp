// The canvases' one pen stack: a scoped pen gives way to the one before it,
// in the SVG's strokes and in the PDF's saved and restored states, and a pen
// set alone opens no scope.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "export/PdfCanvas.h"
#include "export/SvgCanvas.h"

namespace {

void Draw(Canvas& c)
{
    c.Pen(0.5);
    c.Line(0, 0, 10, 0);
    {
        const Canvas::PenScope outer(c, 2, 1, 1);
        c.Line(0, 1, 10, 1);
        {
            const Canvas::PenScope inner(c, 3);
            c.Line(0, 2, 10, 2);
        }
        c.Line(0, 3, 10, 3);
    }
    c.Line(0, 4, 10, 4);
    c.Pen(0.7);
}

TEST(CanvasTest, AScopedPenGivesWayToTheOneBefore)
{
    SvgCanvas svg(100, 100, "", "sRGB");
    Draw(svg);
    const std::string file = svg.Finish("pens");
    std::vector<std::string> strokes;
    const std::regex line(R"re(<line [^>]*stroke-width="([\d.]+)"( stroke-dasharray="[\d. ]+")?)re");
    for (auto m = std::sregex_iterator(file.begin(), file.end(), line); m != std::sregex_iterator(); ++m)
        strokes.push_back((*m)[1].str() + ((*m)[2].matched ? " dashed" : ""));
    EXPECT_EQ((std::vector<std::string>{"0.5", "2 dashed", "3", "2 dashed", "0.5"}), strokes);

    PdfCanvas pdf(100, 100, "");
    Draw(pdf);
    const std::string bytes = pdf.Finish({"pens", "", ""});
    std::size_t saved = 0, restored = 0;
    for (std::size_t at = 0; (at = bytes.find("q 0 0 0 RG", at)) != std::string::npos; ++at) ++saved;
    for (std::size_t at = 0; (at = bytes.find("\nQ\n", at)) != std::string::npos; ++at) ++restored;
    EXPECT_EQ(2u, saved);
    EXPECT_EQ(2u, restored) << "a pen set alone is restored by no Q";
}

}  // namespace
