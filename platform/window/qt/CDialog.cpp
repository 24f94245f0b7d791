/*
 * Ties a dialog object to the Qt widget that shows it, modally in DoModal or modelessly through
 * CreateIndirect. Both go through Initialise, which attaches the widget and a CWnd for each
 * template item before OnInitDialog runs, so the handler can already reach its controls. The modal
 * widget lives on DoModal's stack; the modeless one lives on the heap, and its destruction calls
 * PostNcDestroy.
 */
#include "platform/window/CDialog.h"

#include <QAbstractButton>

#include "platform/window/CMenu.h"
#include "platform/window/qt/SystemMenu.h"
#include "platform/window/CWinApp.h"
#include "platform/window/qt/DialogWidget.h"
#include "platform/system/WindowStyles.h"

CDialog::~CDialog()
{
    // A modeless window still open goes with its dialog object.
    if (QWidget* widget = GetWidget(); widget && m_modeless) {
        // Deleting the widget emits destroyed, which would call PostNcDestroy on a dialog that is
        // itself being destroyed, so the connection is cut first.
        QObject::disconnect(widget, &QObject::destroyed, nullptr, nullptr);
        delete widget;
    }
}

void CDialog::AttachToWindow(NativeWindow window)
{
    auto* widget = static_cast<DialogWidget*>(window);
    Attach(widget, m_template->id);
    for (std::size_t i = 0; i < m_template->items.size(); ++i) {
        auto item = std::make_unique<CWnd>();
        item->Attach(widget->Control(static_cast<int>(i)), m_template->items[i].id);
        m_children.push_back(std::move(item));
    }
    if (m_template->style & WS_SYSMENU) m_systemMenu = MakeSystemMenu();
}

namespace {

void Initialise(CDialog& dialog, DialogWidget& widget)
{
    dialog.AttachToWindow(&widget);
    // FALSE leaves the focus wherever OnInitDialog put it.
    if (!dialog.OnInitDialog()) return;
    // The focus goes to the first tab stop.
    const auto& items = dialog.Template().items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].style & WS_TABSTOP) {
            widget.Control(static_cast<int>(i))->setFocus(Qt::TabFocusReason);
            break;
        }
}

}  // namespace

INT_PTR CDialog::DoModal()
{
    if (!m_template) return -1;
    DialogWidget widget(*this, OwnerWindow());
    Initialise(*this, widget);
    const int result = widget.exec();

    // The widget goes away when this function returns, so neither the application nor this object
    // may go on referring to it.
    if (AfxGetApp() && AfxGetApp()->m_pMainWnd == this) AfxGetApp()->m_pMainWnd = nullptr;
    Detach();
    return result;
}

BOOL CDialog::CreateIndirect(const DialogTemplate* dialogTemplate, CWnd* parent)
{
    if (!BeginModeless(dialogTemplate, parent)) return FALSE;
    // Owned by the window it belongs to, which may be modal: Qt then lets it
    // take input, as Windows does an owned window.
    auto* widget = new DialogWidget(*this, OwnerWindow());
    QObject::connect(widget, &QObject::destroyed, [this] { PostNcDestroy(); });
    Initialise(*this, *widget);
    if (m_template->style & WS_VISIBLE) widget->show();
    return TRUE;
}

void CDialog::EndDialog(int result)
{
    // done() ends the exec() in DoModal, which then returns result. Without a widget the cast
    // gives nullptr and nothing happens.
    if (auto* dialog = qobject_cast<QDialog*>(GetWidget())) dialog->done(result);
}
