#pragma once
// Answers modal dialogs from a timer, the way a user would while the dialog's
// own loop runs: the answer runs once the next modal window has shown up.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

// Every 10 ms until it returns true, or for 10 s, after which onTimeout runs.
inline void PollUntil(std::function<bool()> done, std::function<void()> onTimeout)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        const bool finished = done();
        if (!finished && clock->elapsed() <= 10000) return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!finished) onTimeout();
    });
    timer->start(10);
}

// Calls answer with the first modal window other than the one active now.
inline void WhenModalAppears(std::function<void(QWidget*)> answer)
{
    QWidget* before = QApplication::activeModalWidget();
    PollUntil(
        [=] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == before || !modal->isVisible()) return false;
            // Keys go to the active window: wait until the new one is.
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal, 2000)) << "the modal window became active";
            answer(modal);
            return true;
        },
        [] {
            ADD_FAILURE() << "no modal window appeared";
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(0);
        });
}

// The text of the message box that is open now, after closing it with OK.
// Every box the layer shows holds plain text, whatever a path looks like.
inline QString AcceptMessageBox(QWidget* modal)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return QStringLiteral("<not a message box>");
    EXPECT_EQ(Qt::PlainText, box->textFormat()) << "no markup guessed in " << box->text().toStdString();
    const QString text = box->text();
    box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
    return text;
}

// Calls answer with the popup menu that opens next.
inline void WhenMenuOpens(std::function<void(QMenu*)> answer)
{
    PollUntil(
        [=] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu) answer(menu);
            return menu != nullptr;
        },
        [] { ADD_FAILURE() << "no menu opened"; });
}

// Clicks the item of menu with this text.
inline void ChooseMenuItem(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return;
        }
    ADD_FAILURE() << "no menu item " << text.toStdString();
    menu->close();
}

// The items of menu, separators as "-".
inline QStringList MenuItems(QMenu* menu)
{
    QStringList items;
    for (QAction* a : menu->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return items;
}
