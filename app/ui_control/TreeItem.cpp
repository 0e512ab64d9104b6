/*
 * Turns a row of separate widgets into one clickable item. Mouse events over the labels fall
 * through to the row, which reports clicks, tracks hover and answers tooltips itself; the check
 * box keeps its own input. Hover and selection are two flags that paintEvent joins into one
 * highlight.
 */
#include "TreeItem.h"

#include "MCheckBox.h"
#include "MElidedLabel.h"
#include <QHelpEvent>
#include <QToolTip>
#include <QVariant>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

TreeItem::TreeItem(QWidget *parent) : QFrame(parent)
{
    setMouseTracking(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 10, 0);
    layout->setSpacing(0);
    m_checkBox = new MCheckBox(this);
    m_icon = new QLabel(this);
    m_icon->setFixedSize(20, 20);
    m_icon->setScaledContents(true);
    // A caption wider than the row is cut with "…"; the row shows the whole
    // caption as its tooltip (the labels let the mouse through to the row).
    m_name = new MElidedLabel(this);
    m_name->setText(QStringLiteral("item_name"));
    m_name->setProperty("type", QStringLiteral("treeview_filename"));
    m_count = new QLabel(this);
    m_count->setProperty("type", QStringLiteral("treeview_filecount"));
    for (QLabel *l : std::initializer_list<QLabel *>{m_icon, m_name, m_count})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_checkBox);
    layout->addSpacing(4);
    layout->addWidget(m_icon);
    layout->addSpacing(6);
    layout->addWidget(m_name);
    // The stretching spacer pushes the count to the right edge.
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_count);
    // Queued, so a receiver runs after the box has finished its own state change.
    connect(m_checkBox, &QCheckBox::stateChanged, this, &TreeItem::onCheckBoxStateChanged, Qt::QueuedConnection);
}

void TreeItem::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

bool TreeItem::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    // The label holds a tooltip while its text is cut; an empty one means the name fits, and
    // ignoring the event lets a parent answer it.
    const QString tip = m_name->toolTip();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
    }
    return true;
}

// A double click arrives as release, double click, release, so onItemClicked is sent both before
// and after onItemDoubleClicked.
void TreeItem::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    emit onItemClicked();
}

void TreeItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    QFrame::mouseDoubleClickEvent(event);
    emit onItemDoubleClicked();
}

void TreeItem::enterEvent(QEvent *event)
{
    QFrame::enterEvent(event);
    if (!m_hovered) {
        m_hovered = true;
        update();
    }
}

void TreeItem::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    if (m_hovered) {
        m_hovered = false;
        update();
    }
}

// Child widgets paint after their parent, so the highlight lies beneath the icon and the texts.
void TreeItem::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!m_hovered && !m_selected)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 241, 254));
    p.drawRoundedRect(rect(), 4, 4);
}
