// The dialog manager's keys: Escape, Enter, Tab, the arrows within groups,
// F1, and the keys that open the dialog's menu or close it.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/DialogItemKinds.h"
#include "platform/qt/DialogWidget.h"

std::vector<int> DialogWidget::Group(int index) const
{
    const auto [first, end] = GroupBounds(m_owner.Template().items, static_cast<std::size_t>(index));
    std::vector<int> group;
    for (std::size_t i = first; i < end; ++i) group.push_back(static_cast<int>(i));
    return group;
}

bool DialogWidget::CanTakeFocus(int index) const
{
    return m_controls[index]->isVisibleTo(this) && m_controls[index]->isEnabled();
}

bool DialogWidget::IsTabStop(int index) const
{
    const auto& items = m_owner.Template().items;
    if (!CanTakeFocus(index)) return false;
    if (items[index].style & WS_TABSTOP) return true;
    if (!IsAutoRadio(items[index])) return false;
    // A radio group is one stop: its checked button, or its first one while
    // none is checked, so that every group, even one of a single button, can
    // be reached from the keyboard.
    const auto checked = [this](int i) { return static_cast<QAbstractButton*>(m_controls[i])->isChecked(); };
    if (checked(index)) return true;
    int firstRadio = -1;
    for (int i : Group(index)) {
        if (!IsAutoRadio(items[i])) continue;
        if (checked(i)) return false;
        if (firstRadio < 0) firstRadio = i;
    }
    return firstRadio == index;
}

bool DialogWidget::DialogKey(QKeyEvent* event, QWidget* focus)
{
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const auto& items = m_owner.Template().items;
    const auto focusIndex = std::find(m_controls.begin(), m_controls.end(), focus) - m_controls.begin();
    const bool onControl = focusIndex < static_cast<long>(m_controls.size());

    switch (event->key()) {
    case Qt::Key_Escape:
        Command(IDCANCEL);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onControl && IsPushButton(items[focusIndex])) {
            static_cast<QPushButton*>(focus)->click();
        } else {
            // Without a focused push button Enter means the default push button, or IDOK.
            int id = IDOK;
            for (const DialogItem& item : items)
                if (item.cls == ControlClass::Button && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) id = item.id;
            Command(id);
        }
        return true;
    case Qt::Key_F1:
        if (mods) return false;
        if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
            app->m_pMainWnd->DispatchFromPlatform(WM_COMMAND, MAKEWPARAM(ID_HELP, 0));
        else
            Command(ID_HELP);
        return true;
    case Qt::Key_Space:
        if (mods != Qt::AltModifier) return false;
        ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
        return true;
    case Qt::Key_F4:
        if (mods != Qt::AltModifier) return false;
        m_owner.DispatchFromPlatform(WM_SYSCOMMAND, SC_CLOSE);
        return true;
    case Qt::Key_Menu:
        ShowSystemMenu(MenuPosition(focus));
        return true;
    case Qt::Key_F10:
        if (mods != Qt::ShiftModifier) return false;
        ShowSystemMenu(MenuPosition(focus));
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const bool backward = event->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        const int n = static_cast<int>(m_controls.size());
        const int from = onControl ? static_cast<int>(focusIndex) : (backward ? 0 : n - 1);
        for (int step = 1; step <= n; ++step) {
            const int i = ((from + (backward ? -step : step)) % n + n) % n;
            if (IsTabStop(i)) {
                m_controls[i]->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
        if (!onControl) return false;
        // Arrows move to the next control of the group that can take the
        // focus, whatever its kind, and check an automatic radio button.
        const std::vector<int> group = Group(static_cast<int>(focusIndex));
        const long n = static_cast<long>(group.size());
        const long at = std::find(group.begin(), group.end(), focusIndex) - group.begin();
        const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
        for (long step = 1; step < n; ++step) {
            const int next = group[((at + (forward ? step : -step)) % n + n) % n];
            if (!CanTakeFocus(next)) continue;
            m_controls[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            auto* button = qobject_cast<QAbstractButton*>(m_controls[next]);
            if (IsAutoRadio(items[next]) && !button->isChecked()) button->click();
            break;
        }
        return true;
    }
    default:
        return false;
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
