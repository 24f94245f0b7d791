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

#include "platform/CDialog.h"
#include "platform/CFileException.h"
#include "platform/CMenu.h"
#include "platform/ModelessContract.h"
#include "platform/NavigationCases.h"
#include "platform/WindowStyles.h"
#include "support/ModalDriver.h"

namespace {

constexpr UINT ExtraCommand = 0x0020;

// The table's controls, in a dialog that can also be minimised.
const DialogTemplate TestTemplate = {
    900, "Test", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 170, 70,
    "MS Sans Serif", 12, navigation::Items};

class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(&TestTemplate) {}

    std::vector<std::string> log;
    bool failInPaint = false;

    QWidget* Control(int id) { return GetDlgItem(id)->GetWidget(); }
    bool Checked(int id) { return IsDlgButtonChecked(id) == BST_CHECKED; }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        GetSystemMenu(FALSE)->AppendMenu(MF_SEPARATOR);
        GetSystemMenu(FALSE)->AppendMenu(MF_STRING, ExtraCommand, "Extra");
        return TRUE;
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{nullptr,
                                    {
                                        OnBnClicked(101, &TestDialog::OnA1),
                                        OnBnClicked(102, &TestDialog::OnA2),
                                        OnBnClicked(104, &TestDialog::OnB1),
                                        OnBnClicked(201, &TestDialog::OnRun),
                                        OnBnClicked(202, &TestDialog::OnFail),
                                        OnWmSysCommand(&TestDialog::OnSysCommand),
                                        OnWmPaint(&TestDialog::OnPaint),
                                    }};
        return &map;
    }

private:
    void OnA1() { log.push_back("A1"); }
    void OnA2() { log.push_back("A2"); }
    void OnB1() { log.push_back("B1"); }
    void OnRun() { log.push_back("Run"); }
    void OnFail() { throw CFileException(CFileException::accessDenied, "/data/chart.tif"); }
    void OnPaint()
    {
        if (failInPaint) {
            log.push_back("paint failed");
            throw CFileException(CFileException::genericException, "paint");
        }
        Default();
    }
    void OnSysCommand(UINT id, LPARAM)
    {
        log.push_back("sys " + std::to_string(id));
        if ((id & 0xFFF0) != ExtraCommand) Default();
    }
};

// Runs body while the dialog is open; returns the dialog's result.
INT_PTR RunOpen(TestDialog& dialog, std::function<void()> body)
{
    WhenModalAppears([&](QWidget*) {
        body();
        if (dialog.GetWidget() && dialog.GetWidget()->isVisible()) dialog.EndDialog(-7);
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
    EXPECT_EQ((QStringList{"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "", "&Close", "", "Extra"}), items);
    EXPECT_EQ((QList<bool>{false, true, false, true, false, true, true, true, true}), enabled);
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
