#pragma once
// Windows: the dialogs and their controls. A window dispatches the messages
// it receives through its class's message map; what no entry handles gets
// the window's default processing.

#include <memory>
#include <string>
#include <vector>

#include "platform/window/MessageMap.h"
#include "platform/system/Types.h"

// What the backend shows a window as (NativeWindow): each backend's folder
// holds its own backend/NativeWindow.h, and the build puts it on the path.
#include "backend/NativeWindow.h"

class CMenu;

// A key on its way to a window, before the dialog manager sees it.
struct KeyMessage {
    NativeWindow window;  // the window with the focus
    UINT message;         // WM_KEYDOWN
    WPARAM key;           // VK_LEFT ..., 'A' to 'Z'
    bool control;         // with the Ctrl key held
};

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    CWnd* GetDlgItem(int id) const;
    void GetClientRect(CRect* rect) const;
    // The window's outer edges, title bar and border included, on the screen.
    void GetWindowRect(CRect* rect) const;
    // A control's place in its dialog's client area.
    void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
    // The window's outer size (cx, cy) and place; SWP_NOMOVE keeps the
    // place, and the order among windows is kept.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    BOOL IsIconic() const;
    void SetWindowText(const char* text);
    // The text of a control: an edit field's, a static's or a button's.
    void SetDlgItemText(int id, const char* text);
    int GetDlgItemText(int id, std::string& text) const;
    // The height a static control's text takes, wrapped at width pixels in
    // its font, as the control draws it.
    int WrappedTextHeight(int width) const;
    // Gives this window the keyboard focus.
    void SetFocus();
    // Points from this window's client coordinates into to's.
    void MapWindowPoints(const CWnd* to, CPoint* points, UINT count) const;
    BOOL ShowWindow(int command);
    BOOL DestroyWindow();
    // A key for this window or one of its controls, before the dialog
    // manager: TRUE when the window has used it.
    virtual BOOL PreTranslateMessage(KeyMessage* message);
    // A dialog's controls then ask it for their tooltips (TTN_NEEDTEXT).
    void EnableToolTips(BOOL enable = TRUE);
    // Files dropped on the window then come to it as WM_DROPFILES.
    void DragAcceptFiles(BOOL accept = TRUE);
    HICON SetIcon(HICON icon, BOOL bigIcon);
    // The window's system menu, or nullptr for a window that has none.
    CMenu* GetSystemMenu(BOOL revert);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;

    // For the layer: the backend's window behind this one.
    NativeWindow GetWidget() const { return m_widget; }
    // A message from the user or the system. A failure that leaves a command
    // handler is shown in a message box; one that leaves a paint ends it.
    LRESULT DispatchFromPlatform(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // For the layer: the window is gone, and the object lets go of it.
    virtual void PostNcDestroy();

protected:
    // The default processing of the message being handled.
    LRESULT Default();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    void Attach(NativeWindow widget, int id);
    void Detach();

    std::vector<std::unique_ptr<CWnd>> m_children;
    std::unique_ptr<CMenu> m_systemMenu;

private:
    friend class CDialog;  // attaches the controls it builds

    struct CurrentMessage {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };

    NativeWindow m_widget = nullptr;
    int m_id = -1;
    CurrentMessage m_current;
};

// Packs a control's id and notification code as WM_COMMAND carries them.
constexpr WPARAM MAKEWPARAM(UINT low, UINT high) { return (low & 0xFFFF) | (high & 0xFFFF) << 16; }
constexpr UINT LOWORD(WPARAM w) { return w & 0xFFFF; }
constexpr UINT HIWORD(WPARAM w) { return (w >> 16) & 0xFFFF; }
