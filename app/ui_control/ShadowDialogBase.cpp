/*
 * Lets a dialog without a system title bar be moved with the mouse. A left press inside the drag
 * widget stores the grabbed point, moves follow it, and the left release ends the drag.
 */
#include "ShadowDialogBase.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>

ShadowDialogBase::ShadowDialogBase(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
}

void ShadowDialogBase::applyDropShadow(QWidget *w)
{
    // The widget takes ownership of the effect, and a second call on it replaces the first shadow.
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(2.0, 2.0);
    shadow->setBlurRadius(20);
    w->setGraphicsEffect(shadow);
}

bool ShadowDialogBase::isInDragArea(const QPoint &p)
{
    if (!m_dragWidget)
        return false;
    // mapTo needs the drag widget to be a descendant of this dialog.
    return QRect(m_dragWidget->mapTo(this, QPoint(0, 0)), m_dragWidget->size()).contains(p);
}

void ShadowDialogBase::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = mapFromGlobal(event->globalPos());
    if (isInDragArea(p)) {
        m_dragOffset = p;
        m_dragging = true;
    }
}

void ShadowDialogBase::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    // Grabbed at (30, 12) with the pointer now at (530, 312), the dialog goes to (500, 300).
    if ((event->buttons() & Qt::LeftButton) && m_dragging)
        move(event->globalPos() - m_dragOffset);
}

void ShadowDialogBase::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
