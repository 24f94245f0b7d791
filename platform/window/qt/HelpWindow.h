#pragma once
// The application's help: a window of its own beside the dialogs, which
// stays open while the user goes on working.

#include <QString>

class QWidget;

// Shows text (Markdown) in the help window, owned by owner; a window that is
// open already comes to the front.
void ShowHelpWindow(QWidget* owner, const QString& title, const QString& text);
