// The dialog manager's keys: Escape, Enter, Tab, the arrows within groups,
// F1, and the keys that open the dialog's menu or close it.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "platform/window/CDialog.h"
#include "platform/window/CWinApp.h"
#include "platform/window/DialogItemKinds.h"
#include "platform/window/DialogNavigation.h"
#include "platform/window/qt/DialogWidget.h"

std::vector<int> DialogWidget::Group(int index) const
{
    const auto [first, end] = GroupBounds(m_owner.Template().items, static_cast<std::size_t>(index));
    std::vector<int> group;
    for (std::size_t i = first; i < end; ++i) group.push_back(static_cast<int>(i));
    return group;
}

std::vector<ControlState> DialogWidget::States() const
{
    std::vector<ControlState> states;
    for (QWidget* control : m_controls) {
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        states.push_back({control->isVisibleTo(this), control->isEnabled(), button && button->isChecked()});
    }
    return states;
}

namespace {

// The Windows key code of the keys a dialog may take for itself first.
UINT VirtualKey(int key)
{
    switch (key) {
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    default: return key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<UINT>(key) : 0;
    }
}

}  // namespace

// Enter presses the focused push button; without one it means the default
// push button, or IDOK.
void DialogWidget::EnterKey(QWidget* focus, long focusIndex, bool onControl)
{
    const auto& items = m_owner.Template().items;
    if (onControl && IsPushButton(items[focusIndex])) {
        static_cast<QPushButton*>(focus)->click();
        return;
    }
    int id = IDOK;
    for (const DialogItem& item : items)
        if (item.cls == ControlClass::Button && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) id = item.id;
    Command(id);
}

// Tab and Shift+Tab: from outside the controls, Tab starts at the first stop
// and Shift+Tab at the last.
void DialogWidget::TabKey(bool backward, long focusIndex, bool onControl)
{
    const auto& items = m_owner.Template().items;
    const std::size_t n = m_controls.size();
    const std::size_t from = onControl ? static_cast<std::size_t>(focusIndex) : (backward ? 0 : n - 1);
    const std::vector<ControlState> states = States();
    const std::size_t to = NextTabStop(items, states, from, backward);
    if (IsTabStop(items, states, to)) m_controls[to]->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

// The arrows move to the next control of the group that can take the focus,
// whatever its kind, and check an automatic radio button; an edit field
// keeps them for its caret.
bool DialogWidget::ArrowKey(bool backward, long focusIndex, bool onControl)
{
    const auto& items = m_owner.Template().items;
    if (!onControl || IsEdit(items[focusIndex])) return false;
    const std::size_t next = NextInGroup(items, States(), static_cast<std::size_t>(focusIndex), backward);
    if (next != static_cast<std::size_t>(focusIndex)) {
        m_controls[next]->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        auto* button = qobject_cast<QAbstractButton*>(m_controls[next]);
        if (IsAutoRadio(items[next]) && !button->isChecked()) button->click();
    }
    return true;
}

// F1 asks the main window for help, or this dialog where there is none.
void DialogWidget::HelpKey()
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->DispatchFromPlatform(WM_COMMAND, MAKEWPARAM(ID_HELP, 0));
    else
        Command(ID_HELP);
}

bool DialogWidget::DialogKey(QKeyEvent* event, QWidget* focus)
{
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const auto focusIndex = std::find(m_controls.begin(), m_controls.end(), focus) - m_controls.begin();
    const bool onControl = focusIndex < static_cast<long>(m_controls.size());

    if (const UINT key = VirtualKey(event->key())) {
        KeyMessage message{focus ? focus : this, WM_KEYDOWN, key, (mods & Qt::ControlModifier) != 0};
        if (m_owner.PreTranslateMessage(&message)) return true;
    }

    switch (event->key()) {
    case Qt::Key_Escape: Command(IDCANCEL); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: EnterKey(focus, focusIndex, onControl); return true;
    case Qt::Key_F1:
        if (mods) return false;
        HelpKey();
        return true;
    case Qt::Key_Space:
        if (mods != Qt::AltModifier) return false;
        ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
        return true;
    case Qt::Key_F4:
        if (mods != Qt::AltModifier) return false;
        m_owner.DispatchFromPlatform(WM_SYSCOMMAND, SC_CLOSE);
        return true;
    case Qt::Key_Menu: ShowSystemMenu(MenuPosition(focus)); return true;
    case Qt::Key_F10:
        if (mods != Qt::ShiftModifier) return false;
        ShowSystemMenu(MenuPosition(focus));
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
        TabKey(event->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier), focusIndex, onControl);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left: return ArrowKey(true, focusIndex, onControl);
    case Qt::Key_Down:
    case Qt::Key_Right: return ArrowKey(false, focusIndex, onControl);
    default: return false;
    }
}

void DialogWidget::keyPressEvent(QKeyEvent* event)
{
    if (!DialogKey(event, QApplication::focusWidget())) QDialog::keyPressEvent(event);
}

QPoint DialogWidget::MenuPosition(QWidget* focus) const
{
    // Below the focused control, as a keyboard opens a context menu.
    return focus && isAncestorOf(focus) ? focus->mapToGlobal(QPoint(0, focus->height())) : mapToGlobal(QPoint(0, 0));
}
