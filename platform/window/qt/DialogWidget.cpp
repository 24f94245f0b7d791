/*
 * Builds a dialog's Qt widgets from its template and turns Qt events into Windows messages for the
 * owning CDialog, through DispatchFromPlatform. m_controls runs parallel to the template's items,
 * and code throughout relies on the same index meaning the same control in both. An event filter
 * on each control shows its keys, pointer moves, focus changes and tooltip requests to the dialog
 * first. For painting, the owner draws into a backing image that is then copied to the window.
 * Closing and the system menu only send WM_SYSCOMMAND and leave the decision to the owner.
 */
#include "platform/window/qt/DialogWidget.h"

#include <algorithm>

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QLineEdit>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QToolTip>

#include "platform/window/CDialog.h"
#include "platform/window/qt/CIcon.h"
#include "platform/window/CMenu.h"
#include "platform/window/qt/MenuObject.h"
#include "platform/window/qt/SystemMenu.h"
#include "platform/window/DialogItemKinds.h"
#include "platform/window/qt/DialogUnits.h"
#include "platform/window/qt/FrameWidget.h"
#include "platform/window/qt/GroupBoxWidget.h"
#include "platform/system/WindowStyles.h"

// The units are measured in DialogFont, not in the smaller font the controls write in, so the
// layout does not shrink with the text.
DialogWidget::DialogWidget(CDialog& owner, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_units(DialogFont(owner.Template()))
{
    const DialogTemplate& t = owner.Template();
    // CustomizeWindowHint turns off Qt's default title bar buttons, so that just those the
    // template's style asks for are added below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (t.style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (t.style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (t.style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(t.caption));
    setFont(ControlTextFont(t));
    // Keeps the template's full size even when the window ends up smaller; FitToScreen compares it
    // with the room on the screen.
    m_fullSize = QSize(m_units.X(t.cx), m_units.Y(t.cy));
    // A sizing border lets the user size the window; its controls then
    // follow the size the dialog gives them.
    if (Resizable()) {
        resize(m_fullSize);
        setMinimumSize(m_fullSize / 2);
    } else {
        setFixedSize(m_fullSize);
    }
    // The template's order must be kept here, since an item's index is later used to find its
    // control.
    for (std::size_t i = 0; i < t.items.size(); ++i) m_controls.push_back(CreateControl(t.items[i], static_cast<int>(i)));
    // A window the user sizes scrolls whenever its view leaves controls below it.
    if (Resizable()) ScrollControls();
    // Has to follow the creation of the controls, because it goes through m_controls.
    FollowPointer();
}

QWidget* DialogWidget::CreateControl(const DialogItem& item, int index)
{
    const DialogUnits& du = m_units;
    const QString text = QString::fromUtf8(item.text ? item.text : "");
    QWidget* w = nullptr;
    if (item.cls == ControlClass::Button) {
        // The type is a number in the low bits of the style, not a set of flags, so it is masked
        // and compared as a whole. Types not named below become push buttons.
        const DWORD type = item.style & BS_TYPEMASK;
        if (type == BS_GROUPBOX) {
            w = new GroupBoxWidget(text, this);
        } else if (type == BS_AUTOCHECKBOX) {
            auto* box = new QCheckBox(text, this);
            // The id is copied into the handler, which outlives this call and its reference to the
            // item.
            connect(box, &QAbstractButton::clicked, this, [this, id = item.id] { Notify(id, BN_CLICKED); });
            w = box;
        } else if (type == BS_AUTORADIOBUTTON) {
            auto* radio = new QRadioButton(text, this);
            radio->setAutoExclusive(false);  // groups follow WS_GROUP, not Qt's parents
            connect(radio, &QAbstractButton::clicked, this, [this, index] { RadioClicked(index); });
            w = radio;
        } else {
            auto* button = new QPushButton(text, this);
            // In a QDialog a push button with autoDefault becomes the default when it gets the
            // focus. Here the template alone names the default button, and EnterKey looks it up
            // there.
            button->setAutoDefault(false);
            button->setDefault(type == BS_DEFPUSHBUTTON);
            connect(button, &QAbstractButton::clicked, this, [this, id = item.id] { Command(id); });
            w = button;
        }
        w->setFocusPolicy(item.style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    } else if (item.cls == ControlClass::Edit) {
        auto* edit = new QLineEdit(text, this);
        // Every change is told, the program's own included, as Windows does.
        connect(edit, &QLineEdit::textChanged, this, [this, id = item.id] { Notify(id, EN_CHANGE); });
        edit->setFocusPolicy(item.style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
        w = edit;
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
                // Keeps a text that happens to look like HTML from being rendered as such.
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(type != SS_LEFTNOWORDWRAP);
                label->setText(text);
            }
            w = label;
        }
        // A static takes the focus only when the template makes it a tab stop.
        w->setFocusPolicy(item.style & WS_TABSTOP ? Qt::StrongFocus : Qt::NoFocus);
    }
    w->setGeometry(du.Rect(item.x, item.y, item.cx, item.cy));
    // The ampersand only marks the shortcut letter: "&Open" is announced as "Open".
    w->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    // A control without WS_VISIBLE is hidden explicitly, so it stays hidden when the dialog is
    // shown.
    w->setVisible(item.style & WS_VISIBLE);
    w->installEventFilter(this);
    return w;
}

void DialogWidget::RadioClicked(int index)
{
    // A click checks the button, even a checked one, and unchecks the rest of its group.
    const auto& items = m_owner.Template().items;
    // If 4 is clicked in a group of radio buttons 3, 4 and 5, then 4 is set and 3 and 5 are
    // cleared. setChecked emits no clicked signal, so this does not call itself, and the
    // notification goes out once the group is settled.
    for (int i : Group(index))
        if (IsAutoRadio(items[i])) static_cast<QAbstractButton*>(m_controls[i])->setChecked(i == index);
    Notify(m_owner.Template().items[index].id, BN_CLICKED);
}

// Code 0 is also BN_CLICKED, so Enter or Escape looks to the owner like a click on the button with
// that id.
void DialogWidget::Command(int id) { Notify(id, 0); }

void DialogWidget::Notify(int id, UINT code)
{
    // The id goes into the low 16 bits and the code above it: id 1 with EN_CHANGE, 0x0300, gives
    // 0x03000001. An id of -1 arrives as 65535.
    m_owner.DispatchFromPlatform(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), code));
}

void DialogWidget::Pointer(UINT message, QWidget* from, const QPoint& pos)
{
    // The owner expects the dialog's coordinates: position (5, 5) in a control placed at (20, 30)
    // becomes (25, 35). mapTo needs the control to be a descendant of the dialog, which also holds
    // inside the scroll area.
    const QPoint p = from == this ? pos : from->mapTo(this, pos);
    m_owner.DispatchFromPlatform(message, 0, PointParam(p.x(), p.y()));
}

void DialogWidget::FollowPointer()
{
    // The pointer's moves are told only to a dialog that handles them.
    const MessageMap* map = m_owner.GetMessageMap();
    if (!map || !map->Find(WM_MOUSEMOVE, 0, 0)) return;
    // Without mouse tracking Qt reports moves only while a button is held down.
    setMouseTracking(true);
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (PassesPointer(m_owner.Template().items[i])) m_controls[i]->setMouseTracking(true);
}

// Returns true when the owner has been sent the message, which tells eventFilter to stop the
// event.
bool DialogWidget::ForwardPointer(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress) return false;
    const auto at = std::find(m_controls.begin(), m_controls.end(), watched);
    // The test against end() must come first, since the position found also indexes the template's
    // items.
    if (at == m_controls.end() || !PassesPointer(m_owner.Template().items[at - m_controls.begin()])) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseMove) {
        Pointer(WM_MOUSEMOVE, *at, mouse->position().toPoint());
        return true;
    }
    if (mouse->button() != Qt::LeftButton) return false;
    Pointer(WM_LBUTTONDOWN, *at, mouse->position().toPoint());
    return true;
}

void DialogWidget::mouseMoveEvent(QMouseEvent* event) { Pointer(WM_MOUSEMOVE, this, event->position().toPoint()); }

void DialogWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) Pointer(WM_LBUTTONDOWN, this, event->position().toPoint());
    QDialog::mousePressEvent(event);
}

namespace {

// The local files a drag carries, as UTF-8 paths.
std::vector<std::string> DroppedFiles(const QMimeData* data)
{
    std::vector<std::string> paths;
    // Links that are not local files are left out, so a mixed drag yields just its local paths.
    if (data)
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

}  // namespace

void DialogWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the drop only if the drag was accepted on entering, so a drag without local
    // files is turned away here.
    if (!DroppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void DialogWidget::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> paths = DroppedFiles(event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    // lParam points to a vector on this stack frame. A handler must copy the paths it wants to
    // keep.
    m_owner.DispatchFromPlatform(WM_DROPFILES, 0, reinterpret_cast<LPARAM>(&paths));
}

QImage& DialogWidget::Backing()
{
    // A new size replaces the image and loses what was drawn, so the owner has to draw again;
    // pointers to the old pixels end with it.
    if (m_backing.size() != size()) {
        m_backing = QImage(size(), QImage::Format_RGB32);
        m_backing.fill(palette().color(QPalette::Window));
    }
    return m_backing;
}

void DialogWidget::paintEvent(QPaintEvent* event)
{
    // Cleared before the dispatch, so that a set flag afterwards belongs to this paint. If it
    // stays clear, nothing is copied and the window shows its plain background.
    m_paintedByHandler = false;
    m_owner.DispatchFromPlatform(WM_PAINT);
    if (m_paintedByHandler) {
        QPainter p(this);
        p.drawImage(event->rect(), Backing(), event->rect());
    }
}

// Can run more than once in a dialog's life: each showing starts its own timer, while the screen's
// signal is connected only once.
void DialogWidget::showEvent(QShowEvent* event)
{
    // The size must be settled first, because the centred position is worked out from it.
    FitToScreen();
    Centre();
    // The window manager frames the window a moment later: for up to two
    // seconds the window is placed again until it stays centred.
    auto* watch = new QTimer(this);
    // 40 ticks of 50 ms make the two seconds. The dialog is the timer's parent, so the timer goes
    // with it if the dialog is deleted sooner.
    connect(watch, &QTimer::timeout, this, [this, watch, ticks = 0]() mutable {
        if (SettleCentred() || ++ticks == 40) watch->deleteLater();
    });
    watch->start(50);
    // A panel that comes or goes changes the room.
    if (QScreen* screen = this->screen())
        connect(screen, &QScreen::availableGeometryChanged, this, &DialogWidget::FitToScreen, Qt::UniqueConnection);
    QDialog::showEvent(event);
    // Keyboard users see where the focus is from the start, not only after their first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (m_scroll && watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
        ViewResized();
        // Not reported as handled, so the viewport still processes its own resize.
        return false;
    }
    // Told once: the event goes no further up to the dialog's own handlers.
    const bool forwarded = ForwardPointer(watched, event);
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn)
        if (const auto at = std::find(m_controls.begin(), m_controls.end(), watched); at != m_controls.end()) {
            const DialogItem& item = m_owner.Template().items[at - m_controls.begin()];
            const bool in = event->type() == QEvent::FocusIn;
            if (item.cls == ControlClass::Edit && !in) Notify(item.id, EN_KILLFOCUS);
            // A menu that opens takes no focus from a frame on Windows: nor here.
            const bool popup = static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
            if (item.cls == ControlClass::Static && (item.style & SS_TYPEMASK) == SS_BLACKFRAME && !popup)
                Notify(item.id, in ? STN_SETFOCUS : STN_KILLFOCUS);
        }
    // Keys reach the dialog before the control that has the focus.
    if (event->type() == QEvent::KeyPress && DialogKey(static_cast<QKeyEvent*>(event), qobject_cast<QWidget*>(watched)))
        return true;
    if (m_toolTips) {
        const auto at = std::find(m_controls.begin(), m_controls.end(), watched);
        // For an object that is not a control this index is one past the end; both uses below test
        // the iterator before using it.
        const int index = static_cast<int>(at - m_controls.begin());
        if (at != m_controls.end() && event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            ShowToolTip(index, help->pos(), help->globalPos());
            // Ends the event here, so the control does not go on to handle the request itself.
            return true;
        }
        // A tooltip that is showing follows the pointer.
        if (at != m_controls.end() && event->type() == QEvent::MouseMove && QToolTip::isVisible()) {
            const auto* move = static_cast<QMouseEvent*>(event);
            ShowToolTip(index, move->position().toPoint(), move->globalPosition().toPoint());
        }
    }
    // A forwarded move is stopped only now, because a showing tooltip had to follow it first.
    return forwarded || QDialog::eventFilter(watched, event);
}

void DialogWidget::EnableToolTips(bool enable)
{
    m_toolTips = enable;
    // Tooltips follow the pointer through move events, which arrive without a pressed button only
    // under mouse tracking.
    for (QWidget* control : m_controls) control->setMouseTracking(enable);
}

void DialogWidget::ShowToolTip(int index, const QPoint& pos, const QPoint& globalPos)
{
    // The text starts out zeroed, so if the owner writes none it stays empty and a showing tooltip
    // is hidden.
    ToolTipRequest tip{{m_controls[index], static_cast<UINT>(m_owner.Template().items[index].id), TTN_NEEDTEXT},
                    {pos.x(), pos.y()},
                    {}};
    m_owner.DispatchFromPlatform(WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
    // The owner may have filled the whole array; the conversion below needs a terminating zero.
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
    // The same command that Alt+F4 sends, so both ways of closing meet the same handlers.
    m_owner.DispatchFromPlatform(WM_SYSCOMMAND, SC_CLOSE);
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) { ShowSystemMenu(event->globalPos()); }

void DialogWidget::ShowSystemMenu(const QPoint& globalPos)
{
    CMenu* menu = m_owner.GetSystemMenu(FALSE);
    if (!menu) return;
    // Brought up to date at each opening, since the window may have been minimized or maximized
    // since the last one.
    UpdateSystemMenu(*menu, m_owner.Template().style, isMinimized(), isMaximized());
    // exec() waits until the menu closes and returns null if nothing was chosen; then no command
    // is sent. Each action carries its command number as its data.
    if (QAction* chosen = menu->Object().menu.exec(globalPos))
        m_owner.DispatchFromPlatform(WM_SYSCOMMAND, chosen->data().toUInt());
}
