#include "platform/qt/FrameWidget.h"

#include <QPaintEvent>
#include <QPainter>

FrameWidget::FrameWidget(QWidget* parent, const QSize& size)
    : QWidget(parent), m_backing(size, QImage::Format_RGB32)
{
    setFixedSize(size);
    // The backing image covers every pixel: nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_backing.fill(parent->palette().color(QPalette::Window));
    QPainter p(&m_backing);
    p.setPen(Qt::black);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
}

void FrameWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawImage(event->rect(), m_backing, event->rect());
}
