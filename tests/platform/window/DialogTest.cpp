// The dialog machinery on a small template of its own: radio groups as the
// WS_GROUP bits say, dialog keys, tab stops, the system menu and the report
// of a failure in a command handler.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <string>
#include <vector>

#include "platform/window/CDialog.h"
#include "platform/window/CMenu.h"
#include "platform/window/DialogCases.h"
#include "platform/window/ModelessContract.h"
#include "platform/window/NavigationCases.h"
#include "platform/system/WindowStyles.h"
#include "support/ModalDriver.h"

namespace {

using dialogs::ExtraCommand;

// The shared table's dialog, with its controls' widgets at hand.
class TestDialog : public dialogs::LoggingDialog {
public:
    QWidget* Control(int id) { return GetDlgItem(id)->GetWidget(); }
    bool Checked(int id) { return IsDlgButtonChecked(id) == BST_CHECKED; }
};

// Runs body while the dialog is open; returns the dialog's result.
INT_PTR RunOpen(CDialog& dialog, std::function<void()> body)
{
    WhenModalAppears([&](QWidget*) {
        body();
        if (dialog.GetWidget() && dialog.GetWidget()->isVisible()) dialog.EndDialog(dialogs::StillOpen);
    });
    return dialog.DoModal();
}

void ClickRadio(QWidget* radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2)); }

void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(target, key, mods); }

TEST(DialogTest, RadioButtonsFollowTheirWsGroupGroups)
{
    TestDialog d;
    RunOpen(d, [&] {
        ClickRadio(d.Control(104));
        ClickRadio(d.Control(101));
        EXPECT_TRUE(d.Checked(101));
        ClickRadio(d.Control(103));
        EXPECT_TRUE(d.Checked(103));
        EXPECT_FALSE(d.Checked(101)) << "same group, across the group box";
        EXPECT_TRUE(d.Checked(104)) << "another group keeps its button";
        ClickRadio(d.Control(103));
        EXPECT_TRUE(d.Checked(103)) << "a click never unchecks";
        EXPECT_EQ((std::vector<std::string>{"B1", "A1"}), d.log) << "clicks reach their handlers";
    });
}

TEST(DialogTest, ArrowKeysMoveWithinTheRadioGroupAndCheck)
{
    TestDialog d;
    RunOpen(d, [&] {
        ClickRadio(d.Control(101));
        Key(d.Control(101), Qt::Key_Down);
        EXPECT_TRUE(d.Checked(102));
        EXPECT_FALSE(d.Checked(101));
        EXPECT_EQ(d.Control(102), QApplication::focusWidget());
        Key(d.Control(102), Qt::Key_Up);
        Key(d.Control(101), Qt::Key_Up);
        EXPECT_TRUE(d.Checked(103)) << "wraps within the group";
        EXPECT_FALSE(d.Checked(104));
        EXPECT_EQ((std::vector<std::string>{"A1", "A2", "A1"}), d.log);
    });
}

TEST(DialogTest, TabVisitsTabStopsAndOneButtonOfEachRadioGroupStartingAtTheFirstTabStop)
{
    TestDialog d;
    RunOpen(d, [&] {
        EXPECT_EQ(d.Control(201), QApplication::focusWidget());
        // With nothing checked a group offers its first button, else its checked one.
        const auto tabs = [&](Qt::Key key, int count) {
            std::vector<int> visited;
            for (int i = 0; i < count; ++i) {
                Key(QApplication::focusWidget(), key);
                visited.push_back(QApplication::focusWidget()->property("id").toInt());
            }
            return visited;
        };
        for (int id : {101, 102, 103, 104, 105, 201, 202, 301}) d.Control(id)->setProperty("id", id);
        EXPECT_EQ((std::vector<int>{202, 101, 104, 201}), tabs(Qt::Key_Tab, 4));
        ClickRadio(d.Control(103));
        d.Control(201)->setFocus();
        EXPECT_EQ((std::vector<int>{202, 103, 104, 201}), tabs(Qt::Key_Tab, 4));
        EXPECT_EQ((std::vector<int>{104, 103, 202, 201}), tabs(Qt::Key_Backtab, 4));
    });
}

TEST(DialogTest, EnterPressesTheFocusedPushButtonAndOtherwiseEndsWithOk)
{
    TestDialog d;
    const INT_PTR result = RunOpen(d, [&] {
        Key(d.Control(201), Qt::Key_Return);
        EXPECT_EQ(std::vector<std::string>{"Run"}, d.log);
        EXPECT_TRUE(d.GetWidget()->isVisible());
        ClickRadio(d.Control(104));
        Key(d.Control(104), Qt::Key_Return);
    });
    EXPECT_EQ(IDOK, result);
}

TEST(DialogTest, EscapeAndTheCloseButtonEndWithCancel)
{
    TestDialog escape;
    EXPECT_EQ(IDCANCEL, RunOpen(escape, [&] { Key(escape.Control(201), Qt::Key_Escape); }));
    TestDialog closeButton;
    EXPECT_EQ(IDCANCEL, RunOpen(closeButton, [&] { closeButton.GetWidget()->close(); }));
    EXPECT_EQ(std::vector<std::string>{"sys " + std::to_string(SC_CLOSE)}, closeButton.log);
}

TEST(DialogTest, RightClickOpensTheSystemMenuWithWindowCommandsAndTheAppendedEntry)
{
    TestDialog d;
    QStringList items;
    QList<bool> enabled;
    RunOpen(d, [&] {
        WhenMenuOpens([&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                items << a->text();
                enabled << a->isEnabled();
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), d.GetWidget()->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(d.GetWidget(), &event);
    });
    QStringList expected;
    QList<bool> expectedEnabled;
    for (const dialogs::MenuItem& item : dialogs::SystemMenu) {
        expected << QString::fromStdString(item.text);
        expectedEnabled << item.enabled;
    }
    EXPECT_EQ(expected, items);
    EXPECT_EQ(expectedEnabled, enabled);
}

TEST(DialogTest, AppendedSystemMenuEntryReachesTheSysCommandHandler)
{
    TestDialog d;
    RunOpen(d, [&] {
        WhenMenuOpens([](QMenu* menu) { ChooseMenuItem(menu, "Extra"); });
        Key(d.Control(201), Qt::Key_Space, Qt::AltModifier);
        EXPECT_EQ(std::vector<std::string>{"sys " + std::to_string(ExtraCommand)}, d.log);
        EXPECT_TRUE(d.GetWidget()->isVisible());
    });
}

TEST(DialogTest, AFailureInACommandHandlerIsOneStopMessageAndTheDialogGoesOn)
{
    TestDialog d;
    int boxes = 0;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    RunOpen(d, [&] {
        WhenModalAppears([&](QWidget* modal) {
            ++boxes;
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(nullptr, box);
            caption = box->windowTitle();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            text = AcceptMessageBox(modal);
        });
        QTest::mouseClick(d.Control(202), Qt::LeftButton);
        EXPECT_TRUE(d.GetWidget()->isVisible());
        QTest::mouseClick(d.Control(201), Qt::LeftButton);
    });
    EXPECT_EQ(1, boxes);
    EXPECT_EQ("vesk", caption);
    EXPECT_EQ("Access to /data/chart.tif was denied.", text);
    EXPECT_EQ(QMessageBox::Critical, icon);
    EXPECT_EQ(1, buttons);
    EXPECT_EQ(std::vector<std::string>{"Run"}, d.log) << "the dialog went on";
}

TEST(DialogTest, AFailureInAPaintEndsThePaintWithoutAMessage)
{
    TestDialog d;
    RunOpen(d, [&] {
        d.failInPaint = true;
        d.GetWidget()->repaint();
        d.failInPaint = false;
        EXPECT_EQ(std::vector<std::string>{"paint failed"}, d.log);
        EXPECT_EQ(d.GetWidget(), QApplication::activeModalWidget()) << "no message box";
        QTest::mouseClick(d.Control(201), Qt::LeftButton);
        EXPECT_EQ((std::vector<std::string>{"paint failed", "Run"}), d.log);
    });
}

// The table of the dialogs' promises the Win32 backend is tested with too.
TEST(DialogTest, TheDialogsPromisesHold)
{
    using namespace dialogs;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        LoggingDialog d;
        const auto control = [&d](int id) { return d.GetDlgItem(id)->GetWidget(); };
        int messages = 0;
        QString message;
        // A message box is answered as soon as it shows, as a user would.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            ++messages;
            message = AcceptMessageBox(box);
        });
        answer.start(10);
        std::vector<int> checked;
        int focus = 0;
        const INT_PTR result = RunOpen(d, [&] {
            for (const Step& step : c.steps) {
                if (!d.GetWidget() || !d.GetWidget()->isVisible()) break;
                QWidget* focused = QApplication::focusWidget();
                switch (step.act) {
                case Act::Click: {
                    QWidget* w = control(step.control);
                    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
                    break;
                }
                case Act::Return: Key(focused, Qt::Key_Return); break;
                case Act::Escape: Key(focused, Qt::Key_Escape); break;
                case Act::Down: Key(focused, Qt::Key_Down); break;
                case Act::Up: Key(focused, Qt::Key_Up); break;
                case Act::CloseButton: d.GetWidget()->close(); break;
                case Act::Extra:
                    WhenMenuOpens([](QMenu* menu) { ChooseMenuItem(menu, "Extra"); });
                    Key(focused, Qt::Key_Space, Qt::AltModifier);
                    break;
                case Act::FailingPaint:
                    d.failInPaint = true;
                    d.GetWidget()->repaint();
                    break;
                }
            }
            if (!d.GetWidget() || !d.GetWidget()->isVisible()) return;
            for (int id = 101; id <= 105; ++id)
                if (d.IsDlgButtonChecked(id) == BST_CHECKED) checked.push_back(id);
            for (const DialogItem& item : navigation::Items)
                if (item.id > 0 && control(item.id) == QApplication::focusWidget()) focus = item.id;
        });
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.log, d.log);
        EXPECT_EQ(c.messages, messages);
        if (c.messages) {
            EXPECT_EQ(FailureMessage, message.toStdString());
        }
        if (c.result == StillOpen) {
            EXPECT_EQ(c.checked, checked);
            if (c.focus) {
                EXPECT_EQ(c.focus, focus);
            }
        }
    }
}

// The table of Tab and arrow keys the rules' functions and the Windows
// dialog manager are tested with.
class NavigationDialog : public CDialog {
public:
    explicit NavigationDialog(const navigation::Case& c) : CDialog(&navigation::Template), m_case(c) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_case.checked) CheckDlgButton(m_case.checked, BST_CHECKED);
        if (m_case.disabled) GetDlgItem(m_case.disabled)->GetWidget()->setEnabled(false);
        if (m_case.hidden) GetDlgItem(m_case.hidden)->GetWidget()->hide();
        return TRUE;
    }

private:
    const navigation::Case& m_case;
};

TEST(DialogTest, TabAndArrowsFollowTheTable)
{
    using namespace navigation;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        NavigationDialog d(c);
        std::array<int, 4> visits{};
        WhenModalAppears([&](QWidget*) {
            d.GetDlgItem(c.from)->GetWidget()->setFocus();
            const Qt::Key key = c.key == Tab ? Qt::Key_Tab : c.key == Backtab ? Qt::Key_Backtab
                              : c.key == Down ? Qt::Key_Down : Qt::Key_Up;
            for (int& visit : visits) {
                Key(QApplication::focusWidget(), key);
                for (const DialogItem& item : Items)
                    if (d.GetDlgItem(item.id) && d.GetDlgItem(item.id)->GetWidget() == QApplication::focusWidget())
                        visit = item.id;
            }
            d.EndDialog(IDCANCEL);
        });
        d.DoModal();
        EXPECT_EQ(c.visits, visits);
    }
}

TEST(DialogTest, AModelessDialogTakesItsFieldsBoxAndPointerAndIsMadeAgain)
{
    modeless::NotesDialog d;
    ASSERT_TRUE(d.CreateIndirect(&modeless::Template));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.GetWidget()));
    EXPECT_FALSE(QApplication::activeModalWidget()) << "Create returns with the window open, not modal";
    const auto control = [&d](int id) { return d.GetDlgItem(id)->GetWidget(); };
    const modeless::UserActions user{
        [&] { QTest::mouseClick(control(modeless::Box), Qt::LeftButton, {}, QPoint(6, control(modeless::Box)->height() / 2)); },
        [&] {
            control(modeless::Edit)->setFocus();
            control(modeless::Box)->setFocus();
        },
        [&](int x, int y) { QTest::mouseMove(control(modeless::Frame), QPoint(x, y)); },
        [&](int x, int y) { QTest::mousePress(control(modeless::Frame), Qt::LeftButton, {}, QPoint(x, y)); },
    };
    EXPECT_EQ(std::vector<std::string>{}, modeless::ModelessFaults(d, user));
}

}  // namespace
