/*
 * Keeps at most one help window at a time: a call builds it if none exists, and otherwise only
 * brings it forward, leaving its title and text as they were.
 */
#include "platform/window/qt/HelpWindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

void ShowHelpWindow(QWidget* owner, const QString& title, const QString& text)
{
    // Closing deletes the dialog, which sets this pointer to null, so the next call builds a new
    // window.
    static QPointer<QDialog> open;
    if (!open) {
        // A child of the modal main dialog, so that its modality does not block it.
        open = new QDialog(owner, Qt::Window);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->setWindowTitle(title);
        auto* browser = new QTextBrowser(open);
        browser->setOpenLinks(false);
        browser->setMarkdown(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, open);
        QObject::connect(buttons, &QDialogButtonBox::rejected, open, &QDialog::close);
        auto* layout = new QVBoxLayout(open);
        layout->addWidget(browser);
        layout->addWidget(buttons);
        const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        const QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : QSize(640, 720);
        // On a free area of 1024 by 600, nine tenths leaves 540 in height: 640 by 540.
        open->resize(QSize(640, 720).boundedTo(room));
    }
    open->show();
    open->raise();
    open->activateWindow();
}
