#pragma once
// A window of the program opened as a user opens it: by its Ctrl key from
// the main dialog, closed by Escape, then by its button in the Michel-Lévy
// window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "support/ProgramDriver.h"

inline void ExpectOpensFromMainAndMichelLevy(const QString& title, Qt::Key key, const QString& button)
{
    ResetProgramState();
    const auto windowOpen = [&] { return ShownWindow(title); };
    RunProgram(theApp, [&](QDialog* main) {
        QTest::keyClick(main, key, Qt::ControlModifier);
        QWidget* window = windowOpen();
        ASSERT_NE(nullptr, window) << "Ctrl+" << QKeySequence(key).toString().toStdString() << " opens the window";
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(nullptr, windowOpen()) << "Escape closes it";

        QTest::keyClick(main, Qt::Key_M, Qt::ControlModifier);
        QWidget* michelLevy = ShownWindow(QString::fromUtf8("vesk - Michel-L\u00E9vy chart"));
        ASSERT_NE(nullptr, michelLevy);
        Click(Button(michelLevy, button));
        window = windowOpen();
        ASSERT_NE(nullptr, window) << "the Michel-Levy window's button opens it";
        window->close();
        michelLevy->close();
        QApplication::processEvents();
    });
}
