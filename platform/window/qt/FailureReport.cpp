/*
 * Shows a failure text as a critical message box titled with the application's name, and returns
 * only once the user has dismissed it.
 */
#include "platform/window/FailureReport.h"

#include <QMessageBox>

#include "platform/window/CWinApp.h"
#include "platform/window/CWnd.h"

void ReportFailure(CWnd* owner, const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(AfxGetAppName()), QString::fromStdString(text),
                    QMessageBox::Ok, owner ? owner->GetWidget() : nullptr);
    box.setTextFormat(Qt::PlainText);  // a path is never markup
    box.exec();
}
