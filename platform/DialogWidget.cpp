#include "platform/DialogWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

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
    setFixedSize(m_units.X(t.cx), m_units.Y(t.cy));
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
    w->setVisible(item.style & WS_VISIBLE);
    w->installEventFilter(this);
    return w;
}

std::vector<int> DialogWidget::RadioGroup(int index) const
{
    const auto& items = m_owner.Template().items;
    int first = index;
    while (first > 0 && !(items[first].style & WS_GROUP)) --first;
    std::vector<int> group;
    for (int i = first; i < static_cast<int>(items.size()); ++i) {
        if (i > first && (items[i].style & WS_GROUP)) break;
        if (IsAutoRadio(items[i])) group.push_back(i);
    }
    return group;
}

void DialogWidget::RadioClicked(int index)
{
    // A click checks the button, even a checked one, and unchecks the rest of its group.
    for (int i : RadioGroup(index)) static_cast<QAbstractButton*>(m_controls[i])->setChecked(i == index);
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
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
        if (!onControl || !IsAutoRadio(items[focusIndex])) return false;
        // Arrows move within the radio group, checking the button they reach.
        const std::vector<int> group = RadioGroup(static_cast<int>(focusIndex));
        const auto at = std::find(group.begin(), group.end(), focusIndex) - group.begin();
        const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
        const long n = static_cast<long>(group.size());
        const int next = group[(at + (forward ? 1 : n - 1)) % n];
        auto* button = static_cast<QAbstractButton*>(m_controls[next]);
        button->setFocus(Qt::TabFocusReason);
        if (!button->isChecked()) button->click();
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

bool DialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Keys reach the dialog before the control that has the focus.
    if (event->type() == QEvent::KeyPress && DialogKey(static_cast<QKeyEvent*>(event), qobject_cast<QWidget*>(watched)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void DialogWidget::closeEvent(QCloseEvent* event)
{
    // The close button asks the dialog, which ends itself if it agrees.
    event->ignore();
    m_owner.DispatchFromPlatform(WM_SYSCOMMAND, SC_CLOSE);
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) { ShowSystemMenu(event->globalPos()); }

void DialogWidget::ShowSystemMenu(const QPoint& globalPos)
{
    CMenu* menu = m_owner.GetSystemMenu(FALSE);
    if (!menu) return;
    UpdateSystemMenu(*menu, m_owner.Template().style, isMinimized(), isMaximized());
    if (QAction* chosen = menu->GetQMenu()->exec(globalPos))
        m_owner.DispatchFromPlatform(WM_SYSCOMMAND, chosen->data().toUInt());
}
