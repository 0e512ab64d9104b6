// The shredding page: the user adds files and folders (buttons, drop, the
// file manager's menu through a second start), sees the Recycle Bins of the
// mounted Windows volumes as a second group, ticks, confirms and watches a
// progress dialog while the shredder works; a summary tells what succeeded.
#pragma once

#include "FileDestroyListItem.h"
#include "MShredFile.h"
#include "ShadowDialogBase.h"
#include "TabPageBase.h"

#include <QFrame>
#include <QPointer>
#include <QStringList>

class FileDestroyListHeader;
class FileListAdapter;
class FmVirtualizedListView;
class MAdminDrag;
class QLabel;
class QPushButton;
class TabPageDestroyFile;

// The area files are dropped on while the list is empty.
class DropAreaForFileDestroy : public QFrame {
    Q_OBJECT
public:
    explicit DropAreaForFileDestroy(QWidget *parent = nullptr);
    void setPage(TabPageDestroyFile *page) { m_page = page; }
    void setDropEnabled(bool enabled);
    void retranslate();
    MAdminDrag *adminDrag() const { return m_drag; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;

private:
    void setLabelColor(const char *color);

    QLabel *m_label;
    MAdminDrag *m_drag;
    TabPageDestroyFile *m_page = nullptr;
};

// The modal "File Shredding" dialog shown while a shred runs.
class FileDestroyDialog : public ShadowDialogBase {
    Q_OBJECT
public:
    explicit FileDestroyDialog(QWidget *parent = nullptr);
    void setShredder(MShredFile *shredder) { m_shredder = shredder; }

private slots:
    void on_stopBtn_clicked();
    void on_closeBtn_clicked();

private:
    QPointer<MShredFile> m_shredder;
};

class TabPageDestroyFile : public TabPageBase {
    Q_OBJECT
public:
    explicit TabPageDestroyFile(QWidget *parent = nullptr);
    ~TabPageDestroyFile() override;

    void addPaths(const QStringList &paths);
    void setPendingPaths(const QStringList &paths);

    void onShow() override;
    void onHide() override;
    QString contentTitle() override;
    void refreshContent() override {}
    // The page lists no devices: a device change waits for a page that does.
    bool usesDiskList() override { return false; }
    void retranslate() override;

    FileListAdapter *listAdapter() const { return m_adapter; }
    const QStringList &pendingPaths() const { return m_pending; }
    // The targets of the "My Added Files" group, in list order.
    QStringList addedPaths() const;
    MShredFile *shredder() const { return m_shredder; }
    bool isBusy() const { return m_busy; }

    // The summary shown when a run ends: the icon kind, the sentence, and one
    // entry per target that was not shredded (its path and what happened).
    struct Summary {
        int icon = 0;
        QString text;
        QString details;
    };
    // failed: targets that failed; other: refused, cancelled or not found;
    // entries: summaryEntry() of each target not shredded.
    static Summary summarize(int succeeded, int failed, int other, const QStringList &entries);
    // One target in the summary's details: its path, and below it what happened.
    static QString summaryEntry(const QString &path, const QString &note);

public slots:
    void on_addFileBtn_clicked();
    void on_addFolderBtn_clicked();
    void on_startBtn_clicked();
    void on_historyBtn_clicked();
    void onHeaderCheckStateChanged(int state);
    void onListItemCheckStateChanged(int state);
    void onShredResult(FileDestroyListItem::Item *filePath, int succCount, int failCount);
    void onShredFinsihed();
    void updateUIVisible();

private:
    void recheckTargets(const QList<FileDestroyListItem::Item *> &items);

    QLabel *m_title;
    QLabel *m_tips;
    QPushButton *m_start;
    DropAreaForFileDestroy *m_dropArea;
    QWidget *m_listContainer;
    FileDestroyListHeader *m_header;
    FmVirtualizedListView *m_listView;
    QPushButton *m_history;
    QPushButton *m_addFile;
    QPushButton *m_addFolder;
    FileListAdapter *m_adapter;
    MShredFile *m_shredder;
    int m_succeeded = 0;
    int m_failed = 0;
    int m_other = 0;     // refused, cancelled or not found in the current run
    QStringList m_notes; // what happened to each target not shredded
    bool m_busy = false;
    QStringList m_pending;
};
