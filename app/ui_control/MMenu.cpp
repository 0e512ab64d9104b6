/*
 * Sets up the menu's window, shadow and style once in the constructor, then stacks any content
 * widgets in a layout made on demand.
 */
#include "MMenu.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

#include "FmResources.h"
#include "MFun.h"

MMenu::MMenu(QWidget *parent) : QMenu(parent)
{
    // The system's frame and shadow are turned off because the menu draws its own shadow, which
    // needs the translucent background set next.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(180, 180, 180, 255));
    shadow->setBlurRadius(8);
    setGraphicsEffect(shadow);
    FmInitResources();
    const QString sheet = MFun::ReadFileAsString(QStringLiteral(":/qss/menu.qss"));
    if (!sheet.isEmpty())
        setStyleSheet(sheet);
}

void MMenu::setContentWidget(QWidget *w)
{
    // Created with the first content widget, so a menu of plain actions gets no layout.
    if (!m_layout) {
        m_layout = new QVBoxLayout;
        setLayout(m_layout);
    }
    // contentWidget() returns the widget added last; earlier ones stay in the layout.
    m_content = w;
    m_layout->addWidget(w);
}

void MMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resize();
}

void MMenu::showEvent(QShowEvent *event) { QWidget::showEvent(event); }
