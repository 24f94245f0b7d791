#pragma once
// Dialogs built from a dialog template: modal (DoModal) or modeless (Create).

#include "platform/window/CWnd.h"
#include "platform/system/DialogTemplate.h"

class CDialog;

class CDataExchange {
public:
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

class CDialog : public CWnd {
public:
    // The template with this resource id.
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    // A template held in memory.
    explicit CDialog(const DialogTemplate* dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Shows the dialog and runs it until EndDialog; returns its result.
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    // Makes the dialog's window from the template and returns at once; the
    // window shows when the template says WS_VISIBLE. A modeless dialog ends
    // with DestroyWindow.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // The same from a template held in memory.
    BOOL CreateIndirect(const DialogTemplate* dialogTemplate, CWnd* parent = nullptr);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    // Exchanges the data, then ends the dialog with IDOK.
    virtual void OnOK();
    // Ends the dialog with IDCANCEL.
    virtual void OnCancel();

    const DialogTemplate& Template() const { return *m_template; }
    // For the layer: takes the window the platform made for the template, with its controls.
    void AttachToWindow(NativeWindow window);
    bool IsModeless() const { return m_modeless; }
    // A modeless main window that is gone ends the application's message loop.
    void PostNcDestroy() override;

protected:
    virtual void DoDataExchange(CDataExchange* dx);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;


private:
    // The window the dialog's own belongs to: its parent, or without one the
    // application's main window; nothing for the main window itself.
    NativeWindow OwnerWindow() const;
    // Takes the template for a modeless window; false while one is open.
    bool BeginModeless(const DialogTemplate* dialogTemplate, CWnd* parent);

    const DialogTemplate* m_template;
    CWnd* m_parent;
    bool m_modeless = false;
};
