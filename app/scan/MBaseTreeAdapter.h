// The result trees (folder tree and type tree) over the node model. The
// adapter flattens the expanded part of one or more FileSystemMgr trees into
// rows (folders only: files are listed by the file list, never as tree rows),
// fills the row widgets the view asks for, and turns clicks and check-box
// changes into signals. It never changes a node's check state: it reports the
// wanted state, the scan window sets and propagates it and then calls
// refreshCheckStates.
//
// GUI thread only.
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSet>

#include "FileSystemMgr.h"
#include "FmRecyclerViewBase.h"

class QTimer;
class TreeItem;

class MBaseTreeAdapter : public QObject, public FmRecyclerTreeViewAdapter {
    Q_OBJECT
public:
    explicit MBaseTreeAdapter(QObject *parent = nullptr);
    ~MBaseTreeAdapter() override;

    // Relayouts caused by incoming results are coalesced to one per interval.
    static constexpr int kUpdateIntervalMs = 500;
    static constexpr int kItemWidth = 240;

    int rowHeight() override { return 34; }
    int itemWidth(int width) override { return width; }
    int rowSpacing() override { return 2; }
    QAbstractButton *createHandleButton(QWidget *parent, bool collapseHandle) override;
    QWidget *createItemWidget(int row, QWidget *parent) override;
    void destroyItemWidget(QWidget *w) override;
    QSize handleSize() override { return QSize(16, 16); }
    int handleSpacing() override { return 0; }
    QMargins contentMargins() override { return QMargins(0, 0, 14, 60); }
    void forEachVisibleRow(const RowVisitor &callback) override;
    int visibleRowCount() override { return m_rows.size(); }
    void bindItemWidget(QWidget *w, int row) override;
    void requestUpdate() override;
    void relayoutView() override;
    int expandState(int row) override;
    int depth(int row) override;
    void toggleRow(int row, bool fromCollapseHandle) override;

    virtual void clear();
    // The count shown at the right of a row.
    virtual qint32 nodeFileCount(FileNodeFT *node) = 0;
    // The managers whose trees are shown, in display order.
    virtual void managers(QList<FileSystemMgr *> *out) = 0;
    virtual void nodeCaption(FileNodeFT *node, QString *text, QPixmap **icon) = 0;

    // Highlights a node; a node that has no row yet gets its ancestors
    // expanded so that it becomes visible.
    void setCurrentNode(FileNodeFT *node);
    FileNodeFT *currentNode() const { return m_currentNode; }
    // Expanding expands every ancestor too; files and null are ignored.
    void setExpanded(FileNodeFT *node, bool expand);
    bool isExpanded(FileNodeFT *node) const { return m_expanded.contains(node); }
    // Every bound row box takes its node's state, without signals.
    void refreshCheckStates();

    const QList<FileNodeFT *> &rows() const { return m_rows; }
    FileNodeFT *nodeOfWidget(QWidget *w) const { return m_itemNodes.value(w, nullptr); }
    // The manager a row node was taken from (null when it is no row).
    FileSystemMgr *managerOfRow(FileNodeFT *node) const { return m_rowManagers.value(node, nullptr); }

signals:
    void onItemClicked(FileNodeFT *node);
    void checkStateChanged(FileNodeFT *node, Qt::CheckState state);

public slots:
    void onUpdateTimer();
    void onItemClickedFromUI();
    void onItemDoubleClickedFromUI();
    void onCheckBoxStateChanged(int newCheckState);

protected:
    QTimer *updateTimer() const { return m_updateTimer; }
    QSet<FileNodeFT *> &expandedSet() { return m_expanded; }

private:
    void fillItem(TreeItem *item, FileNodeFT *node, bool creating);
    FileNodeFT *senderNode() const;
    TreeItem *widgetOf(FileNodeFT *node) const;

    QMap<FileNodeFT *, FileSystemMgr *> m_rowManagers;
    QMap<QWidget *, FileNodeFT *> m_itemNodes;
    QSet<FileNodeFT *> m_expanded;
    QList<FileNodeFT *> m_rows;
    QTimer *m_updateTimer = nullptr;
    FileNodeFT *m_currentNode = nullptr;
};
