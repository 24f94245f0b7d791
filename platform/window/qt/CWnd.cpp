/*
 * Carries out Win32-style window calls on the Qt widget held in m_widget, which may be null and is
 * tested before use. Calls that name a control by its id find it through GetDlgItem and then
 * choose by the widget's Qt class, so an id without a fitting control is passed over.
 * DefWindowProc supplies default actions: there a close command becomes WM_CLOSE, which in turn
 * only hides the widget. BackingImage and ShowBackingImage serve drawing, the first giving the
 * image to draw into and the second asking for a repaint.
 */
#include "platform/window/CWnd.h"

#include "platform/window/qt/Backing.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <exception>

#include "platform/window/CDC.h"
#include "platform/system/CException.h"
#include "platform/window/qt/CIcon.h"
#include "platform/window/CMenu.h"
#include "platform/window/qt/DialogWidget.h"
#include "platform/window/qt/Drawable.h"
#include "platform/window/FailureReport.h"

void CWnd::GetClientRect(CRect* rect) const
{
    *rect = m_widget ? CRect{0, 0, m_widget->width(), m_widget->height()} : CRect{};
}

void CWnd::GetWindowRect(CRect* rect) const
{
    // QRect::right() is left + width - 1, while a CRect's right edge lies just outside. A frame at
    // 10 that is 100 wide must give right = 110, not 109, so the edges are added up from the size.
    const QRect r = m_widget ? m_widget->frameGeometry() : QRect();
    *rect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CWnd::MoveWindow(const CRect& rect, BOOL repaint)
{
    if (!m_widget) return;
    // Controls are made at a fixed size; a moved one keeps its new one.
    m_widget->setFixedSize(rect.Width(), rect.Height());
    m_widget->move(rect.left, rect.top);
    if (repaint) m_widget->update();
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_widget) return FALSE;
    // Qt sizes the client area: the frame, once the window manager has
    // made one, comes off the outer size.
    const QSize frame = m_widget->frameGeometry().size() - m_widget->geometry().size();
    // An outer size of 400 x 300 with a frame taking 10 x 30 leaves a client area of 390 x 270.
    // Before there is a frame the difference is zero and the whole size goes to the client area.
    m_widget->resize(cx - frame.width(), cy - frame.height());
    if (!(flags & SWP_NOMOVE)) m_widget->move(x, y);
    return TRUE;
}

BOOL CWnd::IsIconic() const { return m_widget && m_widget->isMinimized(); }

void CWnd::EnableToolTips(BOOL enable)
{
    if (auto* dialog = dynamic_cast<DialogWidget*>(m_widget)) dialog->EnableToolTips(enable);
}

void CWnd::DragAcceptFiles(BOOL accept)
{
    if (m_widget) m_widget->setAcceptDrops(accept);
}

void CWnd::SetWindowText(const char* text)
{
    if (m_widget) m_widget->setWindowTitle(QString::fromUtf8(text));
}

void CWnd::SetDlgItemText(int id, const char* text)
{
    // An unknown id leaves w null, every cast below then fails and nothing is set. Null text
    // clears the control. Setting a dialog's edit field to a different text emits textChanged, so
    // the owner is sent EN_CHANGE before this returns.
    CWnd* item = GetDlgItem(id);
    QWidget* w = item ? item->m_widget : nullptr;
    const QString string = QString::fromUtf8(text ? text : "");
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(string);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(string);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(string);
}

int CWnd::WrappedTextHeight(int width) const
{
    const auto* label = qobject_cast<const QLabel*>(m_widget);
    if (!label) return 0;
    // Measured as the label wraps, not by its heightForWidth: a control's
    // fixed size holds that to its present width.
    const QMargins margins = label->contentsMargins();
    const int around = 2 * label->margin();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // The text gets the width left inside both kinds of margin, and a height of 1 << 20 so that it
    // is not limited downwards. With width 200, a label margin of 2 and no contents margins, it
    // wraps at 196 and 4 is added to its height.
    const QRect text = QFontMetrics(label->font())
                           .boundingRect(0, 0, width - margins.left() - margins.right() - around, 1 << 20, flags, label->text());
    return text.height() + margins.top() + margins.bottom() + around;
}

int CWnd::GetDlgItemText(int id, std::string& text) const
{
    CWnd* item = GetDlgItem(id);
    QWidget* w = item ? item->m_widget : nullptr;
    QString string;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        string = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(w))
        string = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        string = button->text();
    text = string.toStdString();
    // The length counts UTF-8 bytes, not characters: a single "é" gives 2. A missing control gives
    // an empty text and 0, just as an empty one does.
    return static_cast<int>(text.size());
}

void CWnd::SetFocus()
{
    if (m_widget) m_widget->setFocus(Qt::OtherFocusReason);
}

void CWnd::MapWindowPoints(const CWnd* to, CPoint* points, UINT count) const
{
    if (!m_widget || !to || !to->m_widget) return;
    for (UINT i = 0; i < count; ++i) {
        // Going through screen coordinates lets the two windows be unrelated; neither has to be
        // the other's parent.
        const QPoint p = to->m_widget->mapFromGlobal(m_widget->mapToGlobal(QPoint(points[i].x, points[i].y)));
        points[i] = {p.x(), p.y()};
    }
}

BOOL CWnd::ShowWindow(int command)
{
    if (!m_widget) return FALSE;
    // Read before anything changes, because the result tells whether the window was visible
    // earlier, not whether the call worked.
    const bool wasVisible = m_widget->isVisible();
    if (command == SW_HIDE) {
        m_widget->hide();
    } else {
        // show() alone would keep a minimized or maximized state; showNormal() ends it.
        if (command == SW_RESTORE) m_widget->showNormal();
        m_widget->show();
        m_widget->raise();
        m_widget->activateWindow();
    }
    return wasVisible;
}

BOOL CWnd::DestroyWindow()
{
    QWidget* widget = m_widget;
    if (!widget) return FALSE;
    // The window may be handling the very message that ends it: Qt deletes
    // it once that is done, and this object lets go of it now, as on Windows.
    QObject::disconnect(widget, &QObject::destroyed, nullptr, nullptr);
    widget->hide();
    widget->deleteLater();
    // Comes last because an override may delete this object, so no member may be touched after it.
    PostNcDestroy();
    return TRUE;
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    // One window icon serves both sizes here; Qt picks the size it needs.
    (void)bigIcon;
    if (m_widget && icon) m_widget->setWindowIcon(icon->WindowIcon());
    return icon;
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    // setChecked emits no clicked signal, so the dialog gets no BN_CLICKED for it. A value other
    // than BST_CHECKED unchecks the button.
    if (CWnd* item = GetDlgItem(id))
        if (auto* button = qobject_cast<QAbstractButton*>(item->m_widget)) button->setChecked(check == BST_CHECKED);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    if (CWnd* item = GetDlgItem(id))
        if (auto* button = qobject_cast<QAbstractButton*>(item->m_widget))
            return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

QImage* BackingImage(const CWnd& wnd)
{
    // The image stays the widget's own; the caller must not delete it. The result is null for a
    // widget that is not a Drawable.
    auto* drawable = dynamic_cast<Drawable*>(wnd.GetWidget());
    return drawable ? &drawable->Backing() : nullptr;
}

void ShowBackingImage(const CWnd& wnd) noexcept
{
    // update() only schedules a paint, so several calls in a row can end in one repaint.
    if (wnd.GetWidget()) wnd.GetWidget()->update();
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_ICONERASEBKGND:
        // The message carries its CDC as a pointer in wParam. The result is 1, background erased,
        // even when there was nothing to fill.
        if (auto* dc = reinterpret_cast<CDC*>(wParam); dc && m_widget) {
            const QColor ground = m_widget->palette().color(QPalette::Window);
            CRect client;
            GetClientRect(&client);
            dc->FillSolidRect(client, RGB(ground.red(), ground.green(), ground.blue()));
        }
        return 1;
    case WM_SYSCOMMAND:
        if (!m_widget) return 0;
        // Windows keeps the low four bits of a system command for itself, so they are masked off:
        // 0xF063 is still SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0) {
        // Sent as a message, so that the window's own WM_CLOSE handler can act before the default
        // below.
        case SC_CLOSE: SendMessage(WM_CLOSE); break;
        case SC_MINIMIZE: m_widget->showMinimized(); break;
        case SC_MAXIMIZE: m_widget->showMaximized(); break;
        case SC_RESTORE: m_widget->showNormal(); break;
        case SC_MOVE:
            // The window manager carries out the move, which needs a native window; windowHandle()
            // is null until there is one.
            if (QWindow* window = m_widget->windowHandle()) window->startSystemMove();
            break;
        case SC_SIZE:
            if (QWindow* window = m_widget->windowHandle()) window->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
            break;
        default: break;
        }
        return 0;
    case WM_CLOSE:
        if (m_widget) m_widget->hide();
        return 0;
    default:
        return 0;
    }
}

