/*
 * Paints one of two nine-patch pictures over its whole area, chosen at each paint from the hover
 * and selection flags; a change of either flag requests a repaint.
 */
#include "WidgetShadow.h"

#include <QPainter>

#include "FmResources.h"

WidgetShadow::WidgetShadow(QWidget *parent) : QWidget(parent)
{
    // Comes before the two pictures are loaded from their resource paths.
    FmInitResources();
    m_hoverShadow.load(QStringLiteral("://images/list_item_shadow_h.png"), 20, 20);
    m_normalShadow.load(QStringLiteral("://images/list_item_shadow_n.png"), 20, 20);
    setAttribute(Qt::WA_Hover);
}

void WidgetShadow::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void WidgetShadow::enterEvent(QEvent *event)
{
    m_hovered = true;
    QWidget::enterEvent(event);
    update();
}

void WidgetShadow::leaveEvent(QEvent *event)
{
    m_hovered = false;
    QWidget::leaveEvent(event);
    update();
}

void WidgetShadow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    (showsHoverShadow() ? m_hoverShadow : m_normalShadow).draw(&painter, rect());
}
