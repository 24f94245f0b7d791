#pragma once
// Qt's widget file dialog with the habits of the file dialogs the templates
// come from: a name with wildcards filters the list instead of naming a file,
// and the question before replacing a file shows its name as plain text.

#include <QFileDialog>

class FileNameDialog : public QFileDialog {
public:
    FileNameDialog(QWidget* parent, bool confirmOverwrite);

    void accept() override;

private:
    bool m_confirmOverwrite;
};
