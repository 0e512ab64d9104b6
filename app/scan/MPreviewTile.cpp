/*
 * Chooses the picture widget for a cell through a replaceable factory and supplies a simple icon
 * tile when there is none. The placeholder turns a node into a pixmap once, in setFileNode, and
 * painting then just centres it. Right-button clicks are reported with the node; other presses are
 * left to the parent cell.
 */
#include "MPreviewTile.h"

#include <QMouseEvent>
#include <QPainter>

#include "FileIconCache.h"
#include "FileSystemMgr.h"
#include "FmResources.h"

namespace {
MPreviewTile::Factory &factory()
{
    static MPreviewTile::Factory f;
    return f;
}
} // namespace

MPreviewTile *MPreviewTile::create(QWidget *parent)
{
    // A factory may also decline by returning null; an empty one brings the placeholder back for
    // tiles made later.
    if (factory())
        if (MPreviewTile *t = factory()(parent))
            return t;
    return new MPlaceholderTile(parent);
}

void MPreviewTile::setFactory(Factory f) { factory() = std::move(f); }

MPlaceholderTile::MPlaceholderTile(QWidget *parent) : MPreviewTile(parent) {}

void MPlaceholderTile::setFileNode(FileSystemMgr *manager, FileNodeFT *node, bool, int)
{
    m_node = node;
    QIcon icon;
    if (node && node->isFolder) {
        FmInitResources();
        icon = FileIconCache::folderIcon();
    } else if (node && manager) {
        icon = FileIconCache::fileIconForName(manager->nodeName(node));
    }
    m_picture = icon.isNull() ? QPixmap() : icon.pixmap(64, 64);
    update();
}

void MPlaceholderTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_picture.isNull())
        return;
    // On a high-density screen the pixmap can hold 128 pixels for a drawn size of 64, so the ratio
    // is divided out before centring. In a tile of 156 x 118 the picture then starts at 46, 27.
    const QSize s = m_picture.size() / m_picture.devicePixelRatio();
    p.drawPixmap(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), m_picture);
}

void MPlaceholderTile::mousePressEvent(QMouseEvent *event)
{
    // A left press belongs to the cell (it toggles the box); the right
    // button is kept here so that its release reaches the tile.
    if (event->button() == Qt::RightButton)
        event->accept();
    else
        event->ignore();
}

void MPlaceholderTile::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the tile cancels the request.
    if (event->button() == Qt::RightButton && rect().contains(event->pos())) {
        emit notifyNenu(m_node);
        event->accept();
        return;
    }
    event->ignore();
}
