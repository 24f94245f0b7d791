#pragma once
// Runs the program's own start-up (the application object's InitInstance)
// and drives its main dialog through the real widgets.

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <functional>

#include "chart/ChartImage.h"
#include "colour/ColorSelection.h"
#include "export/TiffImage.h"
#include "support/FreshOk.h"
#include "support/ModalDriver.h"
#include "ui/AppState.h"
#include "ui/ChartApp.h"

// The program's application object (ui/TheApp.cpp).
extern CChartApp theApp;

// The button of dialog with this caption.
inline QAbstractButton* Button(QWidget* dialog, const QString& caption)
{
    for (auto* b : dialog->findChildren<QAbstractButton*>())
        if (b->text() == caption) return b;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

// Clicks where a user would: on a radio button's circle, a push button's middle.
inline void Click(QAbstractButton* b)
{
    const QPoint at = qobject_cast<QPushButton*>(b) ? b->rect().center() : QPoint(8, b->height() / 2);
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
}

// Back to the state of a freshly started process.
inline void ResetProgramState()
{
    g_colorSpace = 0;
    g_illuminant = 0;
    g_currentTable = nullptr;
    g_chartDrawn = 0;
    g_chartFrame = nullptr;
    g_tiffImage.fill(0);
}

// The visible top-level window of this title, or none.
inline QWidget* ShownWindow(const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
}

// Runs the program; body gets the main dialog once it is up. If body leaves
// the dialog open, Escape ends it. Returns whether InitInstance returned TRUE.
inline bool RunProgram(CChartApp& app, const std::function<void(QDialog*)>& body)
{
    WhenModalAppears([&](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        body(dialog);
        if (dialog->isVisible()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    return app.InitInstance();
}

// The export image after a fresh start and "OK" with this choice; the
// running program's image and choice are left as they were.
inline std::vector<std::uint8_t> ImageAfterOk(ColorSpace space, Illuminant illuminant)
{
    const std::vector<std::uint8_t> saved(g_tiffImage.begin(), g_tiffImage.end());
    const ColorTable* savedTable = g_currentTable;
    const ColorSpace savedSpace = g_colorSpace;
    const Illuminant savedIlluminant = g_illuminant;
    ComposeAsAfterOk(space, illuminant);
    std::vector<std::uint8_t> expected(g_tiffImage.begin(), g_tiffImage.end());
    std::copy(saved.begin(), saved.end(), g_tiffImage.begin());
    g_currentTable = savedTable;
    g_colorSpace = savedSpace;
    g_illuminant = savedIlluminant;
    return expected;
}

inline std::vector<std::uint8_t> CurrentImage() { return {g_tiffImage.begin(), g_tiffImage.end()}; }
