#pragma once
// A window's "Save..." driven through the real file dialog, as a user
// types a name into it.

#include <QFileDialog>
#include <QLineEdit>
#include <functional>
#include <string>

#include "support/ModalDriver.h"
#include "support/ProgramDriver.h"

// Presses "Save..." and gives the file dialog path; then answers what
// comes next, if anything.
inline void SaveAs(QWidget* window, const std::string& path, std::function<void(QWidget*)> next = {})
{
    WhenModalAppears([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(window, dialog->parentWidget()) << "modal over the window";
        auto* box = dialog->findChild<QLineEdit*>("fileNameEdit");
        box->setText(QString::fromStdString(path));
        if (next) WhenModalAppears(next);
        QTest::keyClick(box, Qt::Key_Return);
    });
    Click(Button(window, "Save..."));
}

// After a refused name: the message's text into message, then the save
// dialog that comes back, its offered name into offered, cancelled.
inline std::function<void(QWidget*)> RefusedAndBack(QString& message, QString& offered)
{
    return [&message, &offered](QWidget* box) {
        message = AcceptMessageBox(box);
        WhenModalAppears([&offered](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(nullptr, dialog) << "the save dialog comes back";
            offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            dialog->reject();
        });
    };
}
