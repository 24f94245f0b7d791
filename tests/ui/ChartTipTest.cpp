// Pointing at the chart tells what is there: the row's retardation, its
// interference order and its colour; nothing is drawn for it.

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QToolTip>

#include "support/Pixels.h"
#include "support/ProgramDriver.h"

namespace {

// What the chart frame's tooltip says for the pointer at (x, y) of the frame.
std::string TipAt(int x, int y)
{
    QToolTip::hideText();
    for (int i = 0; i < 200 && QToolTip::isVisible(); ++i) QTest::qWait(5);
    QWidget* frame = g_chartFrame->GetWidget();
    QHelpEvent event(QEvent::ToolTip, QPoint(x, y), frame->mapToGlobal(QPoint(x, y)));
    QApplication::sendEvent(frame, &event);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
}

std::string ColourText(const Rgb& c)
{
    return "RGB " + std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]);
}

class ChartTipTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(ChartTipTest, TellsRetardationOrderAndColourOfTheRowUnderThePointer)
{
    RunProgram(theApp, [](QDialog* d) {
        EXPECT_EQ("", TipAt(50, 5)) << "no chart, no tip";
        Click(Button(d, "CIE RGB"));
        Click(Button(d, "D50"));
        Click(Button(d, "OK"));
        const QImage shown = Rendered(g_chartFrame->GetWidget());
        const ColorTable& table = ColorTables.cieRgb[D50 - 1];

        struct Case {
            int row;
            const char* text;  // before the colour
            bool visible;      // the row's colour shows at the pointer (the frame's line covers the last row)
        };
        for (const Case& c : {Case{0, "0 nm, 1st order, ", true}, Case{220, "550 nm, 1st order, ", true},
                              Case{221, "552.5 nm, 2nd order, ", true}, Case{439, "1097.5 nm, 2nd order, ", true},
                              Case{441, "1102.5 nm, 3rd order, ", true}, Case{999, "2497.5 nm, 5th order, ", false}}) {
            SCOPED_TRACE(c.row);
            EXPECT_EQ(c.text + ColourText(RowColour(table, c.row)), TipAt(50, 5 + c.row));
            if (c.visible) {
                EXPECT_EQ(RowColour(table, c.row), PixelOf(shown, 50, 5 + c.row));
            }
        }
        for (const auto& [x, y] : {std::pair{4, 100}, std::pair{404, 100}, std::pair{450, 225}, std::pair{50, 4},
                                   std::pair{50, 1005}})
            EXPECT_EQ("", TipAt(x, y)) << "off the rows at " << x << ", " << y;
        EXPECT_EQ(shown, Rendered(g_chartFrame->GetWidget())) << "nothing drawn for the tips";
    });
}

}  // namespace
