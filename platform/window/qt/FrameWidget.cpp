#include "platform/window/qt/FrameWidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// The frame as the dialog shows it before anything is drawn in it.
void PaintEmptyFrame(QPainter& p, const QWidget& frame)
{
    p.fillRect(frame.rect(), frame.parentWidget()->palette().color(QPalette::Window));
    p.setPen(Qt::black);
    p.drawRect(0, 0, frame.width() - 1, frame.height() - 1);
}

}  // namespace

FrameWidget::FrameWidget(QWidget* parent, const QSize& size) : QWidget(parent)
{
    setFixedSize(size);
    // The frame paints every pixel: nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The image is made when something first draws here: until then the frame
// is painted directly, and its 2 MiB are not needed at start-up.
QImage& FrameWidget::Backing()
{
    if (m_backing.isNull()) {
        m_backing = QImage(size(), QImage::Format_RGB32);
        QPainter p(&m_backing);
        PaintEmptyFrame(p, *this);
    }
    return m_backing;
}

// What was drawn at the old size goes; the owner draws again at the new one.
// A frame shown after it was sized hears of the size late, when the owner
// may have drawn at it already.
void FrameWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_backing.size() != size()) m_backing = QImage();
}

void FrameWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (m_backing.isNull())
        PaintEmptyFrame(p, *this);
    else
        p.drawImage(event->rect(), m_backing, event->rect());
}
