#include "platform/window/qt/FileNameDialog.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QMessageBox>

FileNameDialog::FileNameDialog(QWidget* parent, bool confirmOverwrite)
    : QFileDialog(parent), m_confirmOverwrite(confirmOverwrite)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);  // asked here, in plain text
    // Through a proxy the views' file model can be reached to filter by a typed pattern.
    setProxyModel(new QIdentityProxyModel(this));
}

void FileNameDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return;
    const QFileInfo chosen(files.front());
    const QString name = chosen.fileName();
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        // Choosing a file type again sets the type's own pattern.
        if (auto* model = qobject_cast<QFileSystemModel*>(proxyModel()->sourceModel()))
            model->setNameFilters(name.split(QLatin1Char(';'), Qt::SkipEmptyParts));
        return;
    }
    if (m_confirmOverwrite && acceptMode() == AcceptSave && chosen.exists() && !chosen.isDir()) {
        QMessageBox question(QMessageBox::Warning, windowTitle(),
                             tr("%1 already exists.\nDo you want to replace it?").arg(name),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setTextFormat(Qt::PlainText);
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() != QMessageBox::Yes) return;
    }
    QFileDialog::accept();
}
