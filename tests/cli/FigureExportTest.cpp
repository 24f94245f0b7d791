// vesk-export --interference-figure: the PNG holds the figure the optics
// computes, with its profile and its settings; the PDF and the SVG are the
// same figure on a page that names it, read back with qpdf, poppler,
// librsvg and Qt's PNG reader.

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QImage>

#include <cstring>
#include <fstream>
#include <iterator>

#include "cie/BuiltInCieData.h"
#include "optics/Light.h"
#include "optics/InterferenceFigure.h"
#include "support/ExportFixture.h"

namespace {

using FigureExportTest = ExportFixture;

// Decodes the PNG with Qt and compares it with pixels computed here in the same process, so that
// the command line's reading of its options is tested along with the image.
TEST_F(FigureExportTest, APngIsTheFigureTheOpticsComputesWithItsProfileAndSettings)
{
    const std::string png = Written("--interference-figure --crystal calcite --plate red --size 128 --stage 20", "f.png");
    QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(QSize(128, 128), image.size());
    EXPECT_FALSE(image.colorSpace().iccProfile().isEmpty());
    EXPECT_NE(std::string::npos, image.text("Description").toStdString().find(
                                     "Interference figure: calcite, optic axis centred, 30 \u00B5m, NA 0.85, stage 20 "
                                     "degrees, accessory plate 551 nm; light D65"));

    // These repeat the options given above. The thickness and the aperture are left at their
    // defaults, so a default that differs between the program and the library shows up as unequal
    // rows.
    FigureSettings f;
    f.crystal = UniaxialCrystal(1.658, 1.485);
    f.accessory = 551;
    f.size = 128;
    f.stageDegrees = 20;
    EngineSettings s;
    s.light = IlluminantSpectrum(D65, BuiltInCieData());
    const std::vector<std::uint8_t> expected = FigurePixels(f, s, BuiltInCieData());
    image = image.convertToFormat(QImage::Format_RGB888);
    int unequal = 0;
    // Compared row by row because QImage may pad its lines to a multiple of four bytes, while the
    // expected pixels follow each other without gaps, 3 * 128 bytes to a row.
    for (int y = 0; y < 128; ++y) unequal += std::memcmp(&expected[3 * 128 * y], image.constScanLine(y), 3 * 128) != 0;
    EXPECT_EQ(0, unequal) << "rows that differ from the optics' figure";
}

TEST_F(FigureExportTest, ThePdfAndTheSvgAreTheFigureOnAPageThatNamesIt)
{
    const std::string pdf = Written("--interference-figure --crystal muscovite --view acute-bisectrix --size 96", "f.pdf");
    EXPECT_EQ(0, Command("qpdf --check " + pdf).status);
    const std::string text = Command("pdftotext -raw " + pdf + " -").out;
    EXPECT_NE(std::string::npos, text.find("Interference figure \u2014 muscovite, acute bisectrix centred")) << text;
    // pdfimages prints width and height in columns, and the spaces in the pattern keep 96 from
    // matching inside a longer number.
    EXPECT_NE(std::string::npos, Command("pdfimages -list " + pdf).out.find(" 96    96 ")) << "the figure's samples";

    const std::string svg = Written("--interference-figure --crystal olivine --view optic-normal --size 96", "f.svg");
    const CommandRun rendered = Command("rsvg-convert -o " + dir_.file("f-svg.png") + " " + svg);
    EXPECT_EQ(0, rendered.status) << rendered.out;
    std::ifstream in(svg);
    // The extra brackets around the first iterator keep the line from being read as the
    // declaration of a function.
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, content.find("olivine, optic normal centred (flash figure)"));
}

}  // namespace
