// One thumbnail cell of the scan window's icon mode (160 x 160): the preview
// tile above a row with a check box and the node's name. A left click toggles
// the box; a double click toggles it twice (leaving it as it was) and asks to
// open the node; a right click on the tile asks for the context menu. The cell
// never changes the node: it reports, and is rebound once the scan window has
// updated the node.
#pragma once

#include <QWidget>

class FileNodeFT;
class FileSystemMgr;
class MPreviewTile;
class QCheckBox;
class QFrame;
class QLabel;

class MIconView : public QWidget {
    Q_OBJECT
public:
    explicit MIconView(QWidget *parent = nullptr);

    static const char *const kUncheckedStyle;
    static const char *const kCheckedStyle;

    void setFileNode(FileSystemMgr *manager, FileNodeFT *node);
    FileNodeFT *node() const { return m_node; }
    FileSystemMgr *manager() const { return m_manager; }
    // 0 none yet, 1 checked, 2 unchecked.
    int borderStyle() const { return m_borderStyle; }
    QCheckBox *checkBox() const { return m_checkBox; }
    QLabel *nameLabel() const { return m_name; }
    QFrame *nameFrame() const { return m_nameFrame; }
    MPreviewTile *tile() const { return m_tile; }

signals:
    void onCheckStateChanged(FileNodeFT *node, Qt::CheckState state);
    void onDoubleClicked(FileNodeFT *node);
    void notifyNenu(FileNodeFT *ft);

public slots:
    void onCheckBoxStateChanged(int state);
    void onNotifyNenu(FileNodeFT *ft);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    FileSystemMgr *m_manager = nullptr;
    FileNodeFT *m_node = nullptr;
    int m_borderStyle = 0;
    QFrame *m_body = nullptr;
    MPreviewTile *m_tile = nullptr;
    QFrame *m_nameFrame = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QLabel *m_name = nullptr;
};
