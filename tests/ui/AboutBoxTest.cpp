#include <gtest/gtest.h>

#include <QLabel>

#include "support/Pixels.h"
#include "support/ProgramDriver.h"

namespace {

// Opens the About box from the system menu's last entry and runs body in it.
void WithAboutBox(QDialog* main, const std::function<void(QDialog* about)>& body)
{
    WhenMenuOpens([](QMenu* menu) { ChooseMenuItem(menu, "&About vesk..."); });
    WhenModalAppears([&](QWidget* modal) { body(qobject_cast<QDialog*>(modal)); });
    QTest::keyClick(main, Qt::Key_Space, Qt::AltModifier);
}

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

// A click on a control given to its window, where modality applies.
void ClickThroughWindow(QDialog* window, QAbstractButton* control)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, QPoint(8, control->height() / 2)));
}

TEST_F(AboutBoxTest, OpensCentredOverTheMainDialogWithOkAsDefault)
{
    RunProgram(theApp, [](QDialog* main) {
        ClickThroughWindow(main, Button(main, "D50"));
        ASSERT_TRUE(Button(main, "D50")->isChecked()) << "the click reaches the dialog while nothing is in front";
        WithAboutBox(main, [&](QDialog* about) {
            EXPECT_EQ("About vesk", about->windowTitle().toStdString());
            EXPECT_EQ(main, about->parentWidget());
            const QPoint offset = about->geometry().center() - main->geometry().center();
            EXPECT_LE(offset.manhattanLength(), 2);
            auto* ok = qobject_cast<QPushButton*>(Button(about, "OK"));
            EXPECT_TRUE(ok->isDefault());
            QStringList texts;
            for (auto* label : about->findChildren<QLabel*>()) texts << label->text();
            EXPECT_TRUE(texts.join("\n").contains("Version 2.0"));
            // Modal: a click on the main dialog's window, as the window system
            // gives it, reaches no button while the box is open.
            ClickThroughWindow(main, Button(main, "EEW"));
            EXPECT_FALSE(Button(main, "EEW")->isChecked()) << "About box is modal";
            Click(ok);
        });
        EXPECT_EQ(main, QApplication::activeModalWidget());
    });
}

TEST_F(AboutBoxTest, EveryWayOfClosingItLeavesTheMainDialogAsItWas)
{
    const std::vector<std::pair<const char*, std::function<void(QDialog*)>>> ways = {
        {"OK", [](QDialog* about) { Click(Button(about, "OK")); }},
        {"Enter", [](QDialog* about) { QTest::keyClick(Button(about, "OK"), Qt::Key_Return); }},
        {"Escape", [](QDialog* about) { QTest::keyClick(Button(about, "OK"), Qt::Key_Escape); }},
        {"close button", [](QDialog* about) { about->close(); }},
    };
    RunProgram(theApp, [&](QDialog* main) {
        Click(Button(main, "CIE RGB"));
        Click(Button(main, "D73"));
        Click(Button(main, "OK"));
        Click(Button(main, "EEW"));
        const QImage chart = Rendered(g_chartFrame->GetWidget());
        const std::vector<std::uint8_t> image = CurrentImage();
        for (const auto& [name, close] : ways) {
            SCOPED_TRACE(name);
            bool aboutClosed = false;
            WithAboutBox(main, [&](QDialog* about) {
                close(about);
                aboutClosed = !about->isVisible();
            });
            EXPECT_TRUE(aboutClosed);
            EXPECT_TRUE(main->isVisible());
            EXPECT_EQ(CieRgb, g_colorSpace);
            EXPECT_EQ(Eew, g_illuminant);
            EXPECT_EQ(&ColorTables.cieRgb[D73 - 1], g_currentTable);
            main->repaint();
            EXPECT_EQ(chart, Rendered(g_chartFrame->GetWidget()));
            EXPECT_EQ(image, CurrentImage());
        }
    });
}

}  // namespace
