/*
 * Cuts the dialog's window to a rounded shape and moves it with the left mouse button. A press
 * inside the drag area records where the window was grabbed, moves keep that point under the
 * pointer, and a release clears the drag.
 */
#include "MDialogFrame.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

MDialogFrame::MDialogFrame(QWidget *parent) : MWinFrameBase(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_MouseTracking);
}

void MDialogFrame::resizeEvent(QResizeEvent *event)
{
    QBitmap mask(size());
    mask.fill(Qt::color0);
    {
        // The block ends the painter before the bitmap is used as the mask. Pixels left at color0
        // are outside the window.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::color1);
        p.drawRoundedRect(rect(), 8, 8);
    }
    setMask(mask);
    QDialog::resizeEvent(event);
}

void MDialogFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The handle may be nested in other widgets, so its rectangle is mapped to the dialog's
        // coordinates, in which event->pos() is given.
        const QRect area =
            m_dragWidget ? QRect(m_dragWidget->mapTo(this, QPoint(0, 0)), m_dragWidget->size()) : rect();
        if (area.contains(event->pos())) {
            // With the frame at (100, 100) and a press at (130, 110) the offset is (30, 10); a
            // pointer moved to (230, 160) then puts the window at (200, 150).
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            m_dragging = true;
        }
    }
    QWidget::mousePressEvent(event);
}

void MDialogFrame::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_dragging) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void MDialogFrame::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    m_dragOffset = QPoint();
    QWidget::mouseReleaseEvent(event);
}
