// The main dialog from the keyboard alone: arrows within the template's
// groups, Tab through the tab stops and one button of each radio group, the
// focus frame, and the keys that open the dialog's menu.

#include <gtest/gtest.h>

#include <QMenu>
#include <QRadioButton>

#include "support/KeyTable.h"
#include "support/Pixels.h"
#include "support/ProgramDriver.h"

namespace {


// The focused control's caption; "chart" for the chart frame.
QString FocusName()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "none";
    if (g_chartFrame && focus == g_chartFrame->GetWidget()) return "chart";
    return focus->accessibleName();
}

QString Checked(QDialog* d)
{
    QStringList checked;
    for (const char* caption : RadioCaptions)
        if (Button(d, caption)->isChecked()) checked << caption;
    return checked.join(", ");
}

Qt::Key KeyNamed(const QString& name)
{
    if (name == "Down") return Qt::Key_Down;
    if (name == "Up") return Qt::Key_Up;
    if (name == "Right") return Qt::Key_Right;
    if (name == "Tab") return Qt::Key_Tab;
    if (name == "Backtab") return Qt::Key_Backtab;
    if (name == "Space") return Qt::Key_Space;
    ADD_FAILURE() << "no key " << name.toStdString();
    return Qt::Key_unknown;
}

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(KeyboardTest, KeysMoveTheFocusAndCheckAsTheDialogManagerDoes)
{
    for (const KeyCase& c : KeyCases) {
        SCOPED_TRACE(c.keys);
        RunProgram(theApp, [&](QDialog* d) {
            QStringList foci;
            for (const QString& key : QString(c.keys).split(' ')) {
                QTest::keyClick(QApplication::focusWidget(), KeyNamed(key));
                // Names of more than one word are set off by bars.
                const QString name = FocusName();
                foci << (name.contains(' ') ? "|" + name + "|" : name);
            }
            EXPECT_EQ(c.foci, foci.join(' ').toStdString());
            EXPECT_EQ(c.checked, Checked(d).toStdString());
            EXPECT_EQ(Checked(d).startsWith("CIE RGB") ? CieRgb : Srgb, g_colorSpace) << "the handlers ran";
        });
    }
}

TEST_F(KeyboardTest, TheFocusedControlShowsItsFocusFrameFromTheStart)
{
    RunProgram(theApp, [](QDialog* d) {
        QAbstractButton* ok = Button(d, "OK");
        const QImage atStart = Rendered(ok);
        QTest::keyClick(ok, Qt::Key_Tab);
        const QImage unfocused = Rendered(ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(ok, QApplication::focusWidget());
        EXPECT_NE(atStart, unfocused) << "focus shows";
        EXPECT_EQ(Rendered(ok), atStart) << "the same frame as after a Tab";
    });
}

TEST_F(KeyboardTest, ShiftF10AndTheMenuKeyOpenTheDialogsMenuWithTheAboutBox)
{
    for (const auto& [key, mods] : {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        SCOPED_TRACE(key);
        QString about;
        RunProgram(theApp, [&](QDialog* d) {
            WhenMenuOpens([&](QMenu* menu) {
                WhenModalAppears([&](QWidget* box) {
                    about = box->windowTitle();
                    static_cast<QDialog*>(box)->reject();
                });
                ChooseMenuItem(menu, "&About vesk...");
            });
            QTest::keyClick(Button(d, "OK"), key, mods);
            EXPECT_TRUE(d->isVisible());
        });
        EXPECT_EQ("About vesk", about.toStdString());
    }
}

}  // namespace
