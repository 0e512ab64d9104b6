// The file list of the scan window: the children of the folder (or category,
// or suffix node) chosen in a tree, or the hits of a search, in five columns
// (name, size, creation and change date, path). Only rows on screen have
// cells. The check boxes follow the nodes; a user's tick is reported with
// checkStateChanged and never written into the node here. A click on a
// column title sorts (see MFileListSort), on every core from 1,000 rows.
//
// GUI thread only (the slice sorts only read records).
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QWidget>

#include "FileSystemMgr.h"
#include "FmRecyclerViewBase.h"
#include "MElidedLabel.h"
#include "MFileListSort.h"

class QCheckBox;
class QLabel;
class QTimer;

// The first cell of a row: check box, file-type icon and name. Cells that
// are narrower than their text (the preview pane open, a column dragged
// narrow) draw it cut with "…" and carry it whole as their tooltip; names and
// paths are cut in the middle, so that a name keeps its extension.
class ItemFirstColumn : public QWidget {
    Q_OBJECT
public:
    explicit ItemFirstColumn(QWidget *parent = nullptr);
    QCheckBox *checkBox() const { return m_checkBox; }
    QLabel *iconLabel() const { return m_icon; }
    MElidedLabel *nameLabel() const { return m_name; }
    // A short mark after the name (hidden when empty).
    QLabel *markLabel() const { return m_mark; }

signals:
    // Re-sent from the event loop after the box changed.
    void onCheckBoxStateChanged(int state);

private:
    QCheckBox *m_checkBox;
    QLabel *m_icon;
    MElidedLabel *m_name;
    QLabel *m_mark;
};

class MFileListAdapter : public QObject, public FmRecyclerMultiColumnListViewAdapter {
    Q_OBJECT
public:
    explicit MFileListAdapter(QObject *parent = nullptr);
    ~MFileListAdapter() override;

    static constexpr int kRefreshIntervalMs = 500;

    int headerHeight() override { return 36; }
    QStringList columnTitles() override;
    QWidget *createCell(int row, int column, QWidget *parent) override;
    void destroyCell(QWidget *cell, int position, int column) override;
    int rowHeight() override { return 32; }
    int rowCount() override;
    int columnCount() override { return 5; }
    void bindCell(QWidget *cell, int row, int column) override;
    void onItemClicked(int row) override;
    void onItemDoubleClickedFromListView(int row) override;
    void onCustomContextMenuRequestedFromListView(int row, int x, int y) override;
    void startRebuildList() override { m_rowRecords.clear(); }
    int currentRow() override;
    QMargins cellMargins() override { return QMargins(2, 0, 8, 0); }
    void sortByColumn(int column, int order) override;
    void onLayoutEnd() override;

    void reset(bool notify);
    void setManager(FileSystemMgr *mgr);
    FileSystemMgr *manager() const { return m_manager; }
    void setFolder(FileNodeFT *folder);
    FileNodeFT *folder() const { return m_folderNode; }
    // Shows a list the caller keeps alive (the search results).
    void setRows(QList<FileNodeFT *> *rows);
    void setCurrentNode(FileNodeFT *node);
    FileNodeFT *currentNode() const { return m_currentNode; }
    // Appends rows that arrived since a sort (unsorted) and updates the view.
    void refresh();
    void requestRefresh();
    void refreshCheckStates();

    // The node shown at a row, null outside.
    FileNodeFT *nodeAt(int row) const;
    int sortColumn() const { return m_sortColumn; }
    int sortOrder() const { return m_sortOrder; }
    // Where sizes and times come from: the engine records unless set (the
    // screenshot tour shows made-up records).
    void setRowKeyReader(MRowKeyReader reader) { m_reader = reader; }
    // Threads of the next sorts: 0 the hardware count.
    void setSortThreads(int threads) { m_sortThreads = threads; }
    const MSortReport &lastSortReport() const { return m_lastSort; }

    // One row on screen.
    struct RowRecord {
        FileNodeFT *node = nullptr;
        ItemFirstColumn *firstCell = nullptr;
        int row = -1;
    };
    const QList<RowRecord> &rowRecords() const { return m_rowRecords; }

signals:
    void onItemDoubleClicked(FileNodeFT *ft);
    void onItemClicked(FileNodeFT *ft);
    void onCustomContextMenuRequested(FileNodeFT *ft, int x, int y);
    void checkStateChanged(FileNodeFT *node, Qt::CheckState state);

public slots:
    void onCheckBoxStateChanged(int newCheckState);

private:
    bool keysOf(FileNodeFT *node, MRowKeys *out) const;
    void resetKeepingManager();

    FileNodeFT *m_folderNode = nullptr;
    FileNodeFT *m_currentNode = nullptr;
    QList<RowRecord> m_rowRecords;
    QList<FileNodeFT *> *m_shownRows = nullptr;
    QList<FileNodeFT *> *m_sourceRows = nullptr;
    QList<FileNodeFT *> *m_sortedRows = nullptr;
    int m_sortOrder = 0;
    int m_sortColumn = -1;
    FileSystemMgr *m_manager = nullptr;
    QPixmap m_folderIcon;
    QTimer *m_refreshTimer = nullptr;
    MRowKeyReader m_reader = nullptr;
    int m_sortThreads = 0;
    MSortReport m_lastSort;
};
