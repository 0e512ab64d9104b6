// The thumbnail grid of the scan window's icon mode: the same rows as the
// file list (a folder's children, or the search hits) as 160 x 160 MIconView
// cells. A folder's own children list is read at every count, so files that
// arrive during a scan are counted as soon as the view relayouts.
//
// GUI thread only.
#pragma once

#include <QList>
#include <QObject>

#include "FmRecyclerViewBase.h"

class FileNodeFT;
class FileSystemMgr;
class PreviewListItem;

class MIconListAdapter : public QObject, public FmRecyclerListViewAdapter {
    Q_OBJECT
public:
    explicit MIconListAdapter(QObject *parent = nullptr);

    QSize itemSize() override { return QSize(160, 160); }
    int itemCount() override;
    QWidget *createItemWidget(int index, FmRecyclerViewBase *view) override;
    void destroyItemWidget(QWidget *w) override;
    void bindItemWidget(QWidget *w, int index) override;

    void clear();
    void setFolder(FileSystemMgr *manager, FileNodeFT *folder);
    void setRows(FileSystemMgr *manager, QList<FileNodeFT *> *rows);
    FileNodeFT *nodeAt(int index) const;
    bool folderMode() const { return m_folderMode; }

signals:
    void checkStateChanged(FileNodeFT *node, Qt::CheckState state);
    void onItemDoubleClicked(FileNodeFT *node);
    void notifyNenu(FileNodeFT *node);
    void onPreviewChanged(int index);

public slots:
    void onItemClicked(PreviewListItem *item);
    void onNotifyNenu(FileNodeFT *ft);

private:
    void changed();

    FileNodeFT *m_folderNode = nullptr;
    QList<FileNodeFT *> *m_listRows = nullptr;
    bool m_folderMode = false;
    FileSystemMgr *m_manager = nullptr;
};
