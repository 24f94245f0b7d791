/*
 * Runs a file dialog set up from the object's members and stores the chosen path in m_path, which
 * is written only when the result is IDOK. Without a parent, the application's main window is the
 * owner, if there is one.
 */
#include "platform/window/CFileDialog.h"

#include "platform/window/CWinApp.h"
#include "platform/window/CWnd.h"
#include "platform/window/qt/FileNameDialog.h"

INT_PTR CFileDialog::DoModal()
{
    CWnd* owner = m_parent ? m_parent : (AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr);
    FileNameDialog dialog(owner ? owner->GetWidget() : nullptr, m_flags & OFN_OVERWRITEPROMPT);
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!m_defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(m_defaultExtension));

    // "TIFF(*.tif)|*.tif||" lists one type, shown as its description.
    QStringList filters;
    const QStringList parts = QString::fromStdString(m_filter).split(QLatin1Char('|'));
    // Parts are read in pairs up to an empty description: the example splits into four parts, the
    // last two empty, so the loop ends at i = 2.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        // Qt takes the patterns from the parentheses, so "Text" with "*.txt" becomes "Text
        // (*.txt)".
        filters << (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))
                        ? description
                        : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!m_fileName.empty()) dialog.selectFile(QString::fromStdString(m_fileName));

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
    m_path = dialog.selectedFiles().front().toStdString();
    return IDOK;
}

