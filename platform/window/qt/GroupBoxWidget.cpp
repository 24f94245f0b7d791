/*
 * Paints the frame in a fixed order, outline, cleared gap, then title, so that the line does not
 * run through the letters.
 */
#include "platform/window/qt/GroupBoxWidget.h"

#include <QPainter>

GroupBoxWidget::GroupBoxWidget(const QString& title, QWidget* parent) : QWidget(parent), m_title(title)
{
    // Clicks pass through to the buttons it overlaps.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    // The line runs at half the text height: with a font 16 pixels high it lies at y 8.
    const int lineY = fm.height() / 2;
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(0, lineY, width() - 1, height() - lineY - 1);

    const int inset = fm.averageCharWidth();
    QRect titleRect = fm.boundingRect(m_title).translated(inset, fm.ascent());
    titleRect.adjust(-2, 0, 2, 0);
    p.fillRect(titleRect, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(inset, fm.ascent(), m_title);
}
