/*
 * Makes the thumbnail rows of the preview strip and passes their clicks and checks on to the
 * window. The adapter keeps an entry with a selected flag for each file, builds a row on request
 * and renews its marks when it is bound. A click travels from the row to the adapter as a widget
 * and leaves it as an index; the selected mark comes back through setSelected(). Selected means
 * the file shown large, which is independent of the check box.
 */
#include "PreviewList.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QStyle>

#include "FileSystemMgr.h"
#include "MPreviewTile.h"

PreviewListItem::PreviewListItem(FileSystemMgr *manager, FileNodeFT *node, QWidget *parent)
    : QWidget(parent), m_node(node)
{
    setObjectName("PreviewListItem");
    setFixedSize(120, 120);
    setAttribute(Qt::WA_Hover);
    m_root = new QWidget(this);
    m_root->setObjectName("rootContainer");
    m_root->setAttribute(Qt::WA_StyledBackground);
    m_root->setGeometry(0, 0, 120, 120);
    m_tile = MPreviewTile::create(this);
    m_tile->setObjectName("imgContainer");
    // Two pixels stay free at the edges for the thickest border, that of the "checked" look. The
    // tile ends at 2 + 88 = 90, where the check box begins.
    m_tile->setGeometry(2, 2, 116, 88);
    // The thumbnail is a small tile: it shows the picture or the file's icon.
    m_tile->setFileNode(manager, node, false, 1);
    m_tile->setStateMarkEnabled(true);
    // Presses on the picture fall through to the row, which turns them into itemClick.
    m_tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_check = new QCheckBox(this);
    m_check->setObjectName("checkBox");
    m_check->setGeometry(10, 90, 100, 28);
    // A click on the box leaves the keyboard with the strip (the arrows page).
    m_check->setFocusPolicy(Qt::TabFocus);
    const QString name = manager && node ? manager->nodeName(node) : QString();
    m_check->setText(m_check->fontMetrics().elidedText(name, Qt::ElideRight, 90));
    setToolTip(name);
    setCheckState(node ? Qt::CheckState(node->checkState) : Qt::Unchecked);
    connect(m_check, &QCheckBox::stateChanged, this, &PreviewListItem::on_checkBox_stateChanged);
    refreshLook();
}

void PreviewListItem::setSelected(bool selected)
{
    m_selected = selected;
    refreshLook();
}

void PreviewListItem::setCheckState(Qt::CheckState state)
{
    // Two states: a file is chosen or not.
    const Qt::CheckState shown = state == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    if (m_check->checkState() == shown)
        return;
    // A mark copied from the node must not go out again through notifyCheckItem as if the user had
    // made it.
    const QSignalBlocker block(m_check);
    m_check->setCheckState(shown);
}

void PreviewListItem::on_checkBox_stateChanged(int state) { emit notifyCheckItem(m_node, state != 0); }

void PreviewListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit itemClick(this);
}

void PreviewListItem::enterEvent(QEvent *event)
{
    m_hovered = true;
    refreshLook();
    QWidget::enterEvent(event);
}

void PreviewListItem::leaveEvent(QEvent *event)
{
    m_hovered = false;
    refreshLook();
    QWidget::leaveEvent(event);
}

// Selected wins over hover, so the pointer passing over the shown file changes nothing and the
// early return saves the restyling.
void PreviewListItem::refreshLook()
{
    const char *status = m_selected ? "checked" : m_hovered ? "hover" : "normal";
    if (m_root->property("itemStatus").toString() == QLatin1String(status))
        return;
    m_root->setProperty("itemStatus", status);
    // A changed property does not restyle a widget by itself; this pair makes the style match the
    // sheet's itemStatus rules again.
    m_root->style()->unpolish(m_root);
    m_root->style()->polish(m_root);
    m_root->update();
}

// Folders are skipped by the same rule as in PreviewDialog::setNodes(), so both number the files
// alike.
PreviewListAdapter::PreviewListAdapter(FileSystemMgr *manager, const QList<FileNodeFT *> &nodes, QObject *parent)
    : QObject(parent), m_manager(manager)
{
    for (FileNodeFT *n : nodes)
        if (n && !n->isFolder)
            m_entries.append({n, false});
}

FileNodeFT *PreviewListAdapter::nodeAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).node : nullptr;
}

void PreviewListAdapter::setSelected(int index, bool selected)
{
    if (index < 0 || index >= m_entries.size())
        return;
    // The flag is kept even when the row has no widget yet; createItemWidget() applies it later.
    m_entries[index].selected = selected;
    if (view)
        view->notifyItemChanged(index);
}

QWidget *PreviewListAdapter::createItemWidget(int index, FmRecyclerViewBase *view)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    auto *item = new PreviewListItem(m_manager, m_entries.at(index).node, view ? view->widget() : nullptr);
    item->setSelected(m_entries.at(index).selected);
    connect(item, &PreviewListItem::itemClick, this, &PreviewListAdapter::onItemClicked);
    connect(item, &PreviewListItem::notifyCheckItem, this, &PreviewListAdapter::onCheckItem);
    return item;
}

// Renews only the marks. The node, picture and name were fixed when the row was built.
void PreviewListAdapter::bindItemWidget(QWidget *w, int index)
{
    auto *item = qobject_cast<PreviewListItem *>(w);
    if (!item || index < 0 || index >= m_entries.size())
        return;
    item->setSelected(m_entries.at(index).selected);
    item->setCheckState(Qt::CheckState(m_entries.at(index).node->checkState));
}

// Reports the index and marks nothing itself: the mark moves only when the window's select()
// accepts the change, since the user may choose to stay with a running repair.
void PreviewListAdapter::onItemClicked(PreviewListItem *item)
{
    const int index = view ? view->indexOfItemWidget(item) : -1;
    if (index < 0 || index >= m_entries.size())
        return;
    emit onPreviewChanged(index);
}
