// The picture area of a thumbnail cell. MIconView talks to its tile only
// through this interface, so the preview tile (thumbnail, loading and failure
// states, hover buttons) replaces the placeholder without touching the cell:
// install a factory with MPreviewTile::setFactory.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class FileNodeFT;
class FileSystemMgr;

class MPreviewTile : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<MPreviewTile *(QWidget *parent)>;

    explicit MPreviewTile(QWidget *parent = nullptr) : QWidget(parent) {}

    // Shows a node; a null node empties the tile (nothing of the node
    // before stays drawn or kept).
    virtual void setFileNode(FileSystemMgr *manager, FileNodeFT *node, bool force, int index) = 0;
    virtual void setStateMarkEnabled(bool on) = 0;
    virtual void setHoverButtonsEnabled(bool on) = 0;

    // A new tile from the installed factory, or a placeholder tile.
    static MPreviewTile *create(QWidget *parent);
    static void setFactory(Factory factory);

signals:
    // The right mouse button was released over the tile.
    void notifyNenu(FileNodeFT *node);
    // The tile's Preview or Open button was clicked.
    void onClickPreviewOrOpen();
};

// Until previews exist: the file-type picture (the folder picture for
// folders) in the middle of a white tile.
class MPlaceholderTile : public MPreviewTile {
    Q_OBJECT
public:
    explicit MPlaceholderTile(QWidget *parent = nullptr);

    void setFileNode(FileSystemMgr *manager, FileNodeFT *node, bool force, int index) override;
    void setStateMarkEnabled(bool on) override { m_stateMark = on; }
    void setHoverButtonsEnabled(bool on) override { m_hoverButtons = on; }
    FileNodeFT *node() const { return m_node; }
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    FileNodeFT *m_node = nullptr;
    QPixmap m_picture;
    bool m_stateMark = false;
    bool m_hoverButtons = false;
};
