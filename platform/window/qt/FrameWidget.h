#pragma once
// A static frame control: a black outline on the dialog's ground. It shows
// its backing image, so what a drawing surface writes there stays on screen.

#include <QWidget>

#include "platform/window/qt/Drawable.h"

class FrameWidget : public QWidget, public Drawable {
public:
    FrameWidget(QWidget* parent, const QSize& size);
    QImage& Backing() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_backing;
};
