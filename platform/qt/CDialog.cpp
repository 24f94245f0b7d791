#include "platform/CDialog.h"

#include <QAbstractButton>

#include "platform/CMenu.h"
#include "platform/CWinApp.h"
#include "platform/qt/DialogWidget.h"
#include "platform/WindowStyles.h"
#include "res/DialogTemplates.h"

CDialog::CDialog(UINT templateId, CWnd* parent) : m_template(FindDialogTemplate(templateId)), m_parent(parent) {}

CDialog::CDialog(const DialogTemplate* dialogTemplate, CWnd* parent) : m_template(dialogTemplate), m_parent(parent)
{
}

INT_PTR CDialog::DoModal()
{
    if (!m_template) return -1;
    // Without a parent the application's main window owns the dialog.
    CWnd* owner = m_parent;
    if (!owner && AfxGetApp() && AfxGetApp()->m_pMainWnd != this) owner = AfxGetApp()->m_pMainWnd;

    DialogWidget widget(*this, owner ? owner->GetWidget() : nullptr);
    Attach(&widget, m_template->id);
    for (std::size_t i = 0; i < m_template->items.size(); ++i) {
        auto item = std::make_unique<CWnd>();
        item->Attach(widget.Control(static_cast<int>(i)), m_template->items[i].id);
        m_children.push_back(std::move(item));
    }
    if (m_template->style & WS_SYSMENU) m_systemMenu = MakeSystemMenu();

    if (OnInitDialog()) {
        // The focus goes to the first tab stop.
        for (std::size_t i = 0; i < m_template->items.size(); ++i)
            if (m_template->items[i].style & WS_TABSTOP) {
                widget.Control(static_cast<int>(i))->setFocus(Qt::TabFocusReason);
                break;
            }
    }
    const int result = widget.exec();

    if (AfxGetApp() && AfxGetApp()->m_pMainWnd == this) AfxGetApp()->m_pMainWnd = nullptr;
    Detach();
    return result;
}

void CDialog::EndDialog(int result)
{
    if (auto* dialog = qobject_cast<QDialog*>(GetWidget())) dialog->done(result);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx{saveAndValidate, this};
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0));
    if (message != WM_COMMAND) return CWnd::DefWindowProc(message, wParam, lParam);

    const UINT id = LOWORD(wParam);
    if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    } else if (HIWORD(wParam) == 0 && AfxGetApp()) {
        // Commands the dialog does not handle go on to the application.
        CWinApp* app = AfxGetApp();
        if (const MessageMap* map = app->GetMessageMap())
            if (const MessageEntry* entry = map->Find(WM_COMMAND, 0, id)) entry->call(app, wParam, lParam);
    }
    return 0;
}
