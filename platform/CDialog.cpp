#include "platform/CDialog.h"

#include "platform/CWinApp.h"
#include "platform/DialogTemplateTable.h"

CDialog::CDialog(UINT templateId, CWnd* parent) : m_template(FindDialogTemplate(templateId)), m_parent(parent) {}

CDialog::CDialog(const DialogTemplate* dialogTemplate, CWnd* parent) : m_template(dialogTemplate), m_parent(parent)
{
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
    } else {
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
    return 0;
}
