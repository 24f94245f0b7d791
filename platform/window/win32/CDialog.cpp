#include "platform/window/CDialog.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/window/CMenu.h"
#include "platform/window/CWinApp.h"
#include "platform/window/DialogItemKinds.h"
#include "platform/system/WindowStyles.h"
#include "platform/window/win32/DialogFit.h"
#include "platform/window/win32/DialogMessage.h"
#include "platform/window/win32/DialogTemplateBytes.h"
#include "platform/window/win32/FocusHook.h"
#include "platform/window/win32/KeyRouting.h"
#include "platform/window/win32/MenuObject.h"
#include "platform/window/win32/ToolTips.h"
#include "platform/system/win32/Win32.h"
#include "platform/system/win32/WidePath.h"

namespace {

// Checking a radio button makes it a tab stop and unchecking takes that
// away, so a group with none checked could not be reached from the
// keyboard: its first button is made a tab stop.
void OfferUncheckedGroupsToTab(HWND hwnd, const DialogTemplate& t)
{
    const auto& items = t.items;
    for (std::size_t first = 0; first < items.size();) {
        const std::size_t end = GroupBounds(items, first).second;
        HWND firstRadio = nullptr;
        bool anyChecked = false;
        for (std::size_t i = first; i < end; ++i) {
            if (!IsAutoRadio(items[i])) continue;
            const HWND radio = GetDlgItem(hwnd, items[i].id);
            if (!firstRadio) firstRadio = radio;
            anyChecked = anyChecked || SendMessageW(radio, BM_GETCHECK, 0, 0) == BST_CHECKED;
        }
        if (firstRadio && !anyChecked)
            SetWindowLongPtrW(firstRadio, GWL_STYLE, GetWindowLongPtrW(firstRadio, GWL_STYLE) | WS_TABSTOP);
        first = end;
    }
}

// Shift+F10, the Menu key and a right-click arrive as WM_CONTEXTMENU: they
// open the window menu at the pointer, or from the keyboard at the client
// area's top left corner, and its command goes where the menu's would.
void ShowWindowMenu(HWND hwnd, LPARAM at)
{
    POINT p{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (at == -1) {
        p = {0, 0};
        ClientToScreen(hwnd, &p);
    }
    const UINT command = static_cast<UINT>(TrackPopupMenu(GetSystemMenu(hwnd, FALSE), TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                          p.x, p.y, 0, hwnd, nullptr));
    if (command) SendMessageW(hwnd, WM_SYSCOMMAND, command, 0);
}

CDialog* DialogOf(HWND hwnd) { return reinterpret_cast<CDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER)); }

}  // namespace

namespace {

// The answer of the message running now; messages sent from a handler nest.
thread_local bool* t_defaultWanted = nullptr;

}  // namespace

void AskForDefaultProcessing()
{
    if (t_defaultWanted) *t_defaultWanted = true;
}

// Runs one message through the dialog's map; tells whether the dialog
// manager is to do its default processing after it.
LRESULT DialogMessage(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, bool& defaultWanted)
{
    bool* const outer = std::exchange(t_defaultWanted, &defaultWanted);
    defaultWanted = false;
    const LRESULT result = wnd.DispatchFromPlatform(message, wParam, lParam);
    t_defaultWanted = outer;
    return result;
}

namespace {

// The dialog's window made: the dialog takes it over, initialises, and is fitted.
INT_PTR InitDialog(HWND hwnd, LPARAM lParam)
{
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    dialog->AttachToWindow(hwnd);
    FollowFocus(hwnd);
    RouteKeysOf(hwnd, dialog->IsModeless());
    const bool focusFirst = dialog->OnInitDialog();
    OfferUncheckedGroupsToTab(hwnd, dialog->Template());
    FitToWorkArea(hwnd);
    // The focus goes to the first tab stop of the template, once the
    // dialog is fitted; a dialog that scrolls still opens at its top, where
    // its first choices are.
    if (focusFirst)
        for (const DialogItem& item : dialog->Template().items)
            if (item.style & WS_TABSTOP) {
                SetFocus(GetDlgItem(hwnd, item.id));
                break;
            }
    ScrollToTop(hwnd);
    return FALSE;
}

// A message for the dialog's message map, and its answer to the dialog manager.
INT_PTR Dispatch(HWND hwnd, CDialog& dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    bool defaultWanted = false;
    const LRESULT result = DialogMessage(dialog, message, wParam, lParam, defaultWanted);
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && dialog.GetWidget())
        OfferUncheckedGroupsToTab(hwnd, dialog.Template());
    if (defaultWanted) return FALSE;
    if (message == WM_QUERYDRAGICON) return static_cast<INT_PTR>(result);
    SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR CALLBACK DialogProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) return InitDialog(hwnd, lParam);
    CDialog* dialog = DialogOf(hwnd);
    if (!dialog) return FALSE;
    if (ScrollDialog(hwnd, message, wParam, lParam)) return TRUE;
    switch (message) {
    case WM_HELP:
        message = WM_COMMAND;  // F1: the application's help command
        wParam = MAKEWPARAM(ID_HELP, 0);
        lParam = 0;
        break;
    case WM_CONTEXTMENU:
        if (!(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_SYSMENU)) return FALSE;
        ShowWindowMenu(hwnd, lParam);
        return TRUE;
    case WM_DESTROY:
        ForgetToolTips(hwnd);
        return FALSE;
    case WM_NCDESTROY:
        StopRouting(hwnd);
        dialog->PostNcDestroy();
        return FALSE;
    case WM_MOUSEMOVE:
        FollowPointer(*dialog);
        break;
    case WM_LBUTTONDOWN:
        break;
    case WM_DROPFILES: {
        // The handler hears of the files by their UTF-8 paths.
        const auto drop = reinterpret_cast<HDROP>(wParam);
        std::vector<std::string> paths;
        for (UINT i = 0, count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0); i < count; ++i) {
            std::wstring path(DragQueryFileW(drop, i, nullptr, 0), L'\0');
            DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
            paths.push_back(Narrow(path));
        }
        DragFinish(drop);
        return Dispatch(hwnd, *dialog, message, 0, reinterpret_cast<LPARAM>(&paths));
    }
    case WM_NOTIFY:
        if (reinterpret_cast<NMHDR*>(lParam)->code == TTN_GETDISPINFOW) return ToolTipText(*dialog, lParam);
        return FALSE;
    case WM_PAINT:
        // The default painting fills the dialog, controls' area included:
        // it comes first, so that what the dialog draws stays on top.
        if (!IsIconic(hwnd)) {
            PAINTSTRUCT paint;
            BeginPaint(hwnd, &paint);
            EndPaint(hwnd, &paint);
        }
        break;
    case WM_SIZE: {
        BeforeResize(hwnd);
        const INT_PTR result = Dispatch(hwnd, *dialog, message, wParam, lParam);
        AfterResize(hwnd);
        return result;
    }
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_QUERYDRAGICON:
        break;
    default:
        return FALSE;
    }
    return Dispatch(hwnd, *dialog, message, wParam, lParam);
}

// A black frame is painted black every time. Wine paints it in its own
// window-frame grey, and only when the frame itself repaints: over the
// chart drawn black into it, the border's colour depended on which paint
// ran last.
LRESULT CALLBACK BlackFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        const LRESULT result = DefSubclassProc(frame, message, wParam, lParam);
        const UINT code = message == WM_SETFOCUS ? STN_SETFOCUS : STN_KILLFOCUS;
        SendMessageW(GetParent(frame), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(frame), code), reinterpret_cast<LPARAM>(frame));
        return result;
    }
    if (message != WM_PAINT) return DefSubclassProc(frame, message, wParam, lParam);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(frame, &paint);
    RECT client{};
    GetClientRect(frame, &client);
    FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(frame, &paint);
    return 0;
}

}  // namespace

void CDialog::AttachToWindow(NativeWindow hwnd)
{
    Attach(hwnd, m_template->id);
    // The dialog manager makes the controls in the template's order, each
    // after the last: the children in that order are the items', those that
    // share the id -1 of labels and group boxes included.
    HWND child = ::GetWindow(hwnd, GW_CHILD);
    for (const DialogItem& item : m_template->items) {
        auto control = std::make_unique<CWnd>();
        control->Attach(child, item.id);
        if (item.cls == ControlClass::Static && (item.style & SS_TYPEMASK) == SS_BLACKFRAME)
            SetWindowSubclass(child, BlackFrame, 0, 0);
        m_children.push_back(std::move(control));
        child = child ? ::GetWindow(child, GW_HWNDNEXT) : nullptr;
    }
    if (m_template->style & WS_SYSMENU)
        m_systemMenu = std::make_unique<CMenu>(std::make_unique<MenuObject>(MenuObject{::GetSystemMenu(hwnd, FALSE)}));
}

CDialog::~CDialog()
{
    // A modeless window still open goes with its dialog object.
    if (GetWidget() && m_modeless) ::DestroyWindow(GetWidget());
}

BOOL CDialog::CreateIndirect(const DialogTemplate* dialogTemplate, CWnd* parent)
{
    if (!BeginModeless(dialogTemplate, parent)) return FALSE;
    const std::vector<unsigned short> bytes = DialogTemplateBytes(*m_template);
    const HWND hwnd = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                                 reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), OwnerWindow(),
                                                 DialogProcedure, reinterpret_cast<LPARAM>(this));
    return hwnd != nullptr;
}

INT_PTR CDialog::DoModal()
{
    if (!m_template) return -1;
    const std::vector<unsigned short> bytes = DialogTemplateBytes(*m_template);
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                                   reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), OwnerWindow(),
                                                   DialogProcedure, reinterpret_cast<LPARAM>(this));
    if (AfxGetApp() && AfxGetApp()->m_pMainWnd == this) AfxGetApp()->m_pMainWnd = nullptr;
    Detach();
    return result;
}

void CDialog::EndDialog(int result)
{
    if (GetWidget()) ::EndDialog(GetWidget(), result);
}

