// The shred list's rows: "My Added Files" (targets the user added, ticked)
// then "Recycle Bin Files" (the bins' current contents, not ticked), each
// under a header row that exists while its group has a target. A target whose
// shred ended without failures leaves the list and goes into the history,
// with its note when not all of it was overwritten (a file whose name alone
// went because other names share its data).
//
// A target that was not shredded stays listed, and the history keeps what
// happened to it (its note).
//
// Records a running shred still reads are held: a Remove click or the page
// hiding its Recycle Bin group waits for their result instead of deleting
// them under the worker.
#pragma once

#include "FileDestroyListItem.h"
#include "FmRecyclerViewBase.h"

#include <QList>
#include <QObject>
#include <QSet>

class FmVirtualizedListView;

class FileListAdapter : public QObject, public FmVirtualizedListViewAdapter {
    Q_OBJECT
public:
    using Item = FileDestroyListItem::Item;

    explicit FileListAdapter(QObject *parent = nullptr);
    ~FileListAdapter() override;

    // Adds a target at the place the path check resolved for it; without
    // one, the place is resolved here.
    void addItem(const QString &path, const shredfs::ShredPath &location = shredfs::ShredPath());
    void addRecycleBinItem(const QString &filePath, const QString &realFilePath);
    void clearRecycleBinItems();
    void removeItem(Item *item);
    bool contains(const QString &path) const;
    QList<Item *> checkedItems() const;
    int entryCount() const;
    void setAllChecked(bool checked);
    void updateCheckState();
    void refresh();
    // The records a shred is about to read; released as their results come
    // and all at once when the shred finishes.
    void hold(const QList<Item *> &items);

    const QList<Item *> &rows() const { return m_rows; }
    int addedHeaderIndex() const { return m_addedHeader; }
    int recycleHeaderIndex() const { return m_recycleHeader; }

    // FmVirtualizedListViewAdapter
    int itemCount() override;
    int itemHeight(int index) override;
    int spacingAfter(int index) override;
    qint64 itemKey(int index) override;
    QWidget *createItemWidget(int index, QWidget *parent) override;
    QMargins contentMargins() override;
    void bindItemWidget(QWidget *w, int index) override;
    void refreshItemWidget(QWidget *w, int index) override;

public slots:
    void onFindRecycleBinFiles(QStringList filePaths, QStringList realFilePaths);
    // Keeps a target's outcome and note on its record until its result.
    void onShredOutcome(FileDestroyListItem::Item *filePath, int outcome, QString note);
    void onShred(FileDestroyListItem::Item *filePath, int succCount, int failCount);
    void onShredFinsihed();
    void onItemDeleted();
    void onCheckBoxStateChanged(int state);

signals:
    void onListEmptyStatusChanged();
    void checkStateUpdate(int state);

private:
    void relayoutLater();
    void dropRow(int index);

    QList<Item *> m_rows;
    int m_addedHeader = -1;
    int m_addedEnd = 0;
    int m_recycleHeader = -1;
    int m_recycleCount = 0;
    QSet<Item *> m_held;
    QSet<Item *> m_removeWhenReleased;
};
