// Runs a GoogleTest suite inside a QApplication on Qt's offscreen platform,
// with the application named as the program is.

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "platform/window/CWinApp.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program keeps it, whatever the user's locale: numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    char name[] = "/usr/bin/vesk";
    char* programArgs[] = {name};
    AfxWinInit(1, programArgs);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
