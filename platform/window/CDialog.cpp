#include "platform/window/CDialog.h"

#include "platform/window/CWinApp.h"
#include "platform/window/DialogTemplateTable.h"

CDialog::CDialog(UINT templateId, CWnd* parent) : m_template(FindDialogTemplate(templateId)), m_parent(parent) {}

CDialog::CDialog(const DialogTemplate* dialogTemplate, CWnd* parent) : m_template(dialogTemplate), m_parent(parent)
{
}

NativeWindow CDialog::OwnerWindow() const
{
    CWnd* owner = m_parent;
    if (!owner && AfxGetApp() && AfxGetApp()->m_pMainWnd != this) owner = AfxGetApp()->m_pMainWnd;
    return owner ? owner->GetWidget() : nullptr;
}

void CDialog::PostNcDestroy()
{
    const bool endsLoop = m_modeless && AfxGetApp() && AfxGetApp()->m_pMainWnd == this;
    CWnd::PostNcDestroy();
    if (!endsLoop) return;
    AfxGetApp()->m_pMainWnd = nullptr;
    AfxPostQuitMessage(0);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) { return CreateIndirect(FindDialogTemplate(templateId), parent); }

bool CDialog::BeginModeless(const DialogTemplate* dialogTemplate, CWnd* parent)
{
    if (GetWidget() || !dialogTemplate) return false;
    m_template = dialogTemplate;
    m_parent = parent;
    m_modeless = true;
    return true;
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
