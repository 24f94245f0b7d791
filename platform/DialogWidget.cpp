#include "platform/DialogWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <QTextDocument>
#include <QToolTip>

#include "platform/CDialog.h"
#include "platform/CIcon.h"
#include "platform/CMenu.h"
#include "platform/CWinApp.h"
#include "platform/DialogUnits.h"
#include "platform/FrameWidget.h"
#include "platform/GroupBoxWidget.h"
#include "platform/WindowStyles.h"

namespace {

bool IsAutoRadio(const DialogItem& item)
{
    return item.cls == ControlClass::Button && (item.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool IsPushButton(const DialogItem& item)
{
    const DWORD type = item.style & BS_TYPEMASK;
    return item.cls == ControlClass::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

}  // namespace

DialogWidget::DialogWidget(CDialog& owner, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_units(DialogFont(owner.Template()))
{
    const DialogTemplate& t = owner.Template();
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (t.style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (t.style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (t.style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(t.caption));
    setFont(ControlTextFont(t));
    m_fullSize = QSize(m_units.X(t.cx), m_units.Y(t.cy));
    setFixedSize(m_fullSize);
    for (std::size_t i = 0; i < t.items.size(); ++i) m_controls.push_back(CreateControl(t.items[i], static_cast<int>(i)));
}

QWidget* DialogWidget::CreateControl(const DialogItem& item, int index)
{
    const DialogUnits& du = m_units;
    const QString text = QString::fromUtf8(item.text ? item.text : "");
    QWidget* w = nullptr;
    if (item.cls == ControlClass::Button) {
        const DWORD type = item.style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            w = new GroupBoxWidget(text, this);
        } else if (type == BS_AUTORADIOBUTTON) {
            auto* radio = new QRadioButton(text, this);
            radio->setAutoExclusive(false);  // groups follow WS_GROUP, not Qt's parents
            connect(radio, &QAbstractButton::clicked, this, [this, index] { RadioClicked(index); });
            w = radio;
        } else {
            auto* button = new QPushButton(text, this);
            button->setAutoDefault(false);
            button->setDefault(type == BS_DEFPUSHBUTTON);
            connect(button, &QAbstractButton::clicked, this, [this, id = item.id] { Command(id); });
            w = button;
        }
        w->setFocusPolicy(item.style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    } else {
        const DWORD type = item.style & SS_TYPEMASK;
        const QRect r = du.Rect(item.x, item.y, item.cx, item.cy);
        if (type == SS_BLACKFRAME) {
            w = new FrameWidget(this, r.size());
        } else {
            auto* label = new QLabel(this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (type == SS_ICON) {
                if (HICON icon = LoadIconResource(item.iconId)) label->setPixmap(QPixmap::fromImage(icon->Image(32)));
            } else {
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(type != SS_LEFTNOWORDWRAP);
                label->setText(text);
            }
            w = label;
        }
        w->setFocusPolicy(Qt::NoFocus);
    }
    w->setGeometry(du.Rect(item.x, item.y, item.cx, item.cy));
    w->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    w->setVisible(item.style & WS_VISIBLE);
    w->installEventFilter(this);
    return w;
}

std::vector<int> DialogWidget::Group(int index) const
{
    const auto& items = m_owner.Template().items;
    int first = index;
    while (first > 0 && !(items[first].style & WS_GROUP)) --first;
    std::vector<int> group;
    for (int i = first; i < static_cast<int>(items.size()); ++i) {
        if (i > first && (items[i].style & WS_GROUP)) break;
        group.push_back(i);
    }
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

void DialogWidget::RadioClicked(int index)
{
    // A click checks the button, even a checked one, and unchecks the rest of its group.
    const auto& items = m_owner.Template().items;
    for (int i : Group(index))
        if (IsAutoRadio(items[i])) static_cast<QAbstractButton*>(m_controls[i])->setChecked(i == index);
    m_owner.DispatchFromPlatform(WM_COMMAND, MAKEWPARAM(m_owner.Template().items[index].id, BN_CLICKED));
}

void DialogWidget::Command(int id) { m_owner.DispatchFromPlatform(WM_COMMAND, MAKEWPARAM(id, 0)); }

QImage& DialogWidget::Backing()
{
    if (m_backing.size() != size()) {
        m_backing = QImage(size(), QImage::Format_RGB32);
        m_backing.fill(palette().color(QPalette::Window));
    }
    return m_backing;
}

void DialogWidget::paintEvent(QPaintEvent* event)
{
    m_paintedByHandler = false;
    m_owner.DispatchFromPlatform(WM_PAINT);
    if (m_paintedByHandler) {
        QPainter p(this);
        p.drawImage(event->rect(), Backing(), event->rect());
    }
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

void DialogWidget::FitToScreen()
{
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // Known once the window manager has framed the window; until then the
    // window alone must fit.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    if (!m_scroll && m_fullSize.width() <= room.width() && m_fullSize.height() <= room.height()) return;

    if (!m_scroll) {
        auto* content = new QWidget;
        content->setFixedSize(m_fullSize);
        content->setBackgroundRole(QPalette::Window);
        for (QWidget* control : m_controls) {
            const bool shown = !control->isHidden();
            control->setParent(content);
            control->setVisible(shown);
        }
        m_scroll = new QScrollArea(this);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->viewport()->setBackgroundRole(QPalette::Window);
        m_scroll->setWidget(content);
        m_scroll->show();
        // The focus, moved by keys, never hides out of sight.
        connect(qApp, &QApplication::focusChanged, m_scroll, [this, content](QWidget*, QWidget* now) {
            if (now && content->isAncestorOf(now)) m_scroll->ensureWidgetVisible(now, 0, 0);
        });
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool vertical = m_fullSize.height() > room.height();
    const bool horizontal = m_fullSize.width() + (vertical ? bar : 0) > room.width();
    vertical = vertical || m_fullSize.height() + (horizontal ? bar : 0) > room.height();
    const QSize size = QSize(m_fullSize.width() + (vertical ? bar : 0), m_fullSize.height() + (horizontal ? bar : 0))
                           .boundedTo(room);
    if (size != this->size()) setFixedSize(size);

    const QRect outer(pos(), size.grownBy(frame));
    if (!available.contains(outer)) {
        const QSize spare = available.size() - outer.size();
        move(available.x() + spare.width() / 2, available.y() + spare.height() / 2);
    }
}

void DialogWidget::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // The window manager has framed or placed the window.
    FitToScreen();
}

void DialogWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_scroll) m_scroll->setGeometry(rect());
}

void DialogWidget::showEvent(QShowEvent* event)
{
    FitToScreen();
    // A panel that comes or goes changes the room.
    if (QScreen* screen = this->screen())
        connect(screen, &QScreen::availableGeometryChanged, this, &DialogWidget::FitToScreen, Qt::UniqueConnection);
    QDialog::showEvent(event);
    // Keyboard users see where the focus is from the start, not only after their first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void DialogWidget::keyPressEvent(QKeyEvent* event)
{
    if (!DialogKey(event, QApplication::focusWidget())) QDialog::keyPressEvent(event);
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Keys reach the dialog before the control that has the focus.
    if (event->type() == QEvent::KeyPress && DialogKey(static_cast<QKeyEvent*>(event), qobject_cast<QWidget*>(watched)))
        return true;
    if (m_toolTips) {
        const auto at = std::find(m_controls.begin(), m_controls.end(), watched);
        const int index = static_cast<int>(at - m_controls.begin());
        if (at != m_controls.end() && event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            ShowToolTip(index, help->pos(), help->globalPos());
            return true;
        }
        // A tooltip that is showing follows the pointer.
        if (at != m_controls.end() && event->type() == QEvent::MouseMove && QToolTip::isVisible()) {
            const auto* move = static_cast<QMouseEvent*>(event);
            ShowToolTip(index, move->position().toPoint(), move->globalPosition().toPoint());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWidget::EnableToolTips(bool enable)
{
    m_toolTips = enable;
    for (QWidget* control : m_controls) control->setMouseTracking(enable);
}

void DialogWidget::ShowToolTip(int index, const QPoint& pos, const QPoint& globalPos)
{
    TOOLTIPTEXT tip{{m_controls[index], static_cast<UINT>(m_owner.Template().items[index].id), TTN_NEEDTEXT},
                    {pos.x(), pos.y()},
                    {}};
    m_owner.DispatchFromPlatform(WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
    tip.szText[sizeof tip.szText - 1] = '\0';
    QString text = QString::fromUtf8(tip.szText);
    // Shown as plain text, whatever it looks like.
    if (Qt::mightBeRichText(text)) text = Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
    if (!text.isEmpty())
        QToolTip::showText(globalPos, text, m_controls[index]);
    else
        QToolTip::hideText();
}

void DialogWidget::closeEvent(QCloseEvent* event)
{
    // The close button asks the dialog, which ends itself if it agrees.
    event->ignore();
    m_owner.DispatchFromPlatform(WM_SYSCOMMAND, SC_CLOSE);
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) { ShowSystemMenu(event->globalPos()); }

QPoint DialogWidget::MenuPosition(QWidget* focus) const
{
    // Below the focused control, as a keyboard opens a context menu.
    return focus && isAncestorOf(focus) ? focus->mapToGlobal(QPoint(0, focus->height())) : mapToGlobal(QPoint(0, 0));
}

void DialogWidget::ShowSystemMenu(const QPoint& globalPos)
{
    CMenu* menu = m_owner.GetSystemMenu(FALSE);
    if (!menu) return;
    UpdateSystemMenu(*menu, m_owner.Template().style, isMinimized(), isMaximized());
    if (QAction* chosen = menu->GetQMenu()->exec(globalPos))
        m_owner.DispatchFromPlatform(WM_SYSCOMMAND, chosen->data().toUInt());
}
