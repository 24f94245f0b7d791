// A dialog larger than the screen's free area: the window is limited to
// that area and the controls scroll inside it. A dialog the user can size
// scrolls down to the controls its view leaves below it.

#include <QApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "platform/window/qt/DialogWidget.h"

#include "platform/window/CDialog.h"
#include "platform/window/MessageMap.h"
#include "platform/system/WindowStyles.h"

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
    // A window the user can size is made smaller instead: its content follows.
    if (Resizable()) {
        if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
        if (!available.contains(QRect(pos(), size().grownBy(frame)))) Centre();
        return;
    }
    if (!m_scroll && m_fullSize.width() <= room.width() && m_fullSize.height() <= room.height()) return;

    if (!m_scroll) {
        ScrollControls();
        m_scroll->widget()->setFixedSize(m_fullSize);
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool vertical = m_fullSize.height() > room.height();
    const bool horizontal = m_fullSize.width() + (vertical ? bar : 0) > room.width();
    vertical = vertical || m_fullSize.height() + (horizontal ? bar : 0) > room.height();
    const QSize size = QSize(m_fullSize.width() + (vertical ? bar : 0), m_fullSize.height() + (horizontal ? bar : 0))
                           .boundedTo(room);
    if (size != this->size()) setFixedSize(size);

    if (!available.contains(QRect(pos(), size.grownBy(frame)))) Centre();
}

void DialogWidget::ScrollControls()
{
    auto* content = new QWidget;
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
    m_scroll->setGeometry(rect());
    if (Resizable()) {
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->viewport()->installEventFilter(this);
    }
    m_scroll->show();
    // The focus, moved by keys, never hides out of sight.
    connect(qApp, &QApplication::focusChanged, m_scroll, [this, content](QWidget*, QWidget* now) {
        if (now && content->isAncestorOf(now)) m_scroll->ensureWidgetVisible(now, 0, 0);
    });
}

void DialogWidget::ViewResized()
{
    // Laid out again from the top, in the view beside the scroll bar.
    m_scroll->verticalScrollBar()->setValue(0);
    const QSize view = m_scroll->viewport()->size();
    QWidget* content = m_scroll->widget();
    m_owner.DispatchFromPlatform(WM_SIZE, 0, PointParam(view.width(), view.height()));
    // Down to the lowest control, with the template's margin below it; a
    // scroll bar that comes or goes resizes the view, and this runs again.
    int bottom = 0;
    for (const QWidget* control : m_controls) bottom = std::max(bottom, control->geometry().bottom() + 1);
    content->resize(view.width(), std::max(view.height(), bottom + m_units.Y(4)));
}

QPoint DialogWidget::CentredPosition() const
{
    const QScreen* screen = this->screen();
    if (!screen) return pos();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect available = screen->availableGeometry();
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : available;
    const QSize outer = size().grownBy(frame);
    // Within the free area; a window larger than it keeps its top left corner there.
    return {std::max(available.left(), std::min(around.left() + (around.width() - outer.width()) / 2,
                                                available.left() + available.width() - outer.width())),
            std::max(available.top(), std::min(around.top() + (around.height() - outer.height()) / 2,
                                               available.top() + available.height() - outer.height()))};
}

void DialogWidget::Centre() { move(CentredPosition()); }  // a top-level window's frame goes there

bool DialogWidget::SettleCentred()
{
    if (!windowHandle() || windowHandle()->frameMargins().isNull()) return false;
    const QPoint at = CentredPosition();
    if (frameGeometry().topLeft() == at) return ++m_settled >= 3;
    m_settled = 0;
    move(at);
    return false;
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

bool DialogWidget::Resizable() const { return m_owner.Template().style & WS_THICKFRAME; }
