// The shredder: overwrites the content of every chosen file with a fixed block
// pattern, flushes it to the disk, truncates it, renames it to "shred" and
// deletes it; folders are emptied and removed deepest first. Work runs on Qt's
// global thread pool and is reported target by target.
//
// Only what the user chose is touched: the walk goes through directory
// descriptors and never follows a symbolic link (a link is removed, its
// target left alone), never crosses into another mount (a mount point inside
// the choice stays and counts as a failure), never opens device nodes, pipes
// or sockets (they are unlinked), and never overwrites a file that has other
// hard links (its data belongs to a name outside the choice: only the chosen
// name is unlinked, and the target says so).
//
// A target is reached only along the place recorded when it was added
// (ShredPath): anything on the way that changed since refuses the target
// untouched, and so does a target that is itself a mount point. A file counts
// as shredded only when every byte of it was overwritten and flushed; one
// that cannot be opened for writing, whose overwrite or flush fails, or
// whose file system names none of its bytes as data keeps its name and
// content and is reported with the reason. Every block a file
// has is overwritten, unwritten (preallocated or zeroed) extents included;
// only real holes of a sparse file are left (they hold nothing). A file that
// grows meanwhile is overwritten up to where it ends when the overwrite
// ends, or, if it keeps growing, left in place. A name is deleted only
// while it still refers to the file that was overwritten.
#pragma once

#include "FileDestroyListItem.h"
#include "MRecycleBinScanner.h"
#include "MTallix.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class MShredFile : public QObject {
    Q_OBJECT
public:
    explicit MShredFile(QObject *parent = nullptr);
    ~MShredFile() override;

    // Shreds the targets in list order, then emits shredFinish. With async the
    // work runs as one task on the global thread pool and the call returns at
    // once. The records must stay alive until their shredResult arrives.
    void shred(const QList<FileDestroyListItem::Item *> &items, bool async = true);
    // Collects the Recycle Bins of the mounted volumes on the pool, then
    // emits findFiles and getRecycleBinFinish. A collection asked for while
    // one runs waits for it; only the newest of several waiting delivers.
    void scanRecycleBin(const QString &driveFilter);
    // Stops after the current 4 KiB block; that file is still deleted.
    void cancel();
    // True while a shred or a collection runs (the shredder must outlive them).
    bool isBusy() const;
    // Waits for running work (used on the way out).
    void waitForIdle();

    // The 4096-byte overwrite block: "shred_data", a zero byte, then '1's.
    static QByteArray overwriteBlock();

    // What became of a target (shredOutcome).
    enum Outcome {
        Shredded = 0,  // every file overwritten, flushed and deleted, every folder removed
        Failed = 1,    // something could not be shredded; it stays where it was
        Refused = 2,   // not touched: it changed since it was added, or may not be shredded
        Cancelled = 3, // stopped part-way; a file cut short was still deleted
        Missing = 4,   // nothing was there any more; nothing was shredded
        // Gone from where it was, but the data of a file in it stays: other
        // names (hard links) outside the choice share it, so only the chosen
        // name was removed.
        NameRemoved = 5,
    };

    // Why a target is refused when its place changed after it was added.
    static QString changedSinceAdded();

    // Tests: calls from the worker at the points they watch.
    struct TestHooks {
        // A file's overwrite was flushed: its path and length before it.
        std::function<void(const QString &path, qint64 length)> overwritten;
        // A block was written (its index from 0).
        std::function<void(qint64 block)> blockWritten;
        // A target's usage record is ready.
        std::function<void(const ShredReport &report)> report;
        // A name is about to be deleted: the target's path and the name it
        // has now in its folder (renamed to "shred" where that was free).
        std::function<void(const QString &path, const QString &currentName)> beforeUnlink;
        // A target is about to be walked to (after the page's checks).
        std::function<void(FileDestroyListItem::Item *item)> beforeTarget;
    };
    static void setTestHooks(const TestHooks &hooks);

signals:
    // Emitted for every processed target just before its shredResult: the
    // outcome and, unless shredded, why (translated, for the summary and
    // the history).
    void shredOutcome(FileDestroyListItem::Item *filePath, int outcome, QString note);
    void shredResult(FileDestroyListItem::Item *filePath, int succCount, int failCount);
    void findFiles(QStringList filePaths, QStringList realFilePaths);
    void shredFinish();
    void getRecycleBinFinish();

private:
    void shredItems();
    void shredTarget(FileDestroyListItem::Item *item);
    void collectRecycleBinFiles(quint64 generation);

    std::atomic<bool> canceled{false};
    // `working` counts the jobs whose work is not done yet (what isBusy
    // reports: it drops before the finish is announced, so a receiver of the
    // finish sees the shredder idle); `running` counts jobs until they have
    // let go of this object (what waitForIdle waits for).
    std::atomic<int> working{0};
    std::atomic<int> running{0};
    std::atomic<quint64> collectGeneration{0};
    QMutex collectMutex; // one collection at a time: both replace the same table
    QString driveFilter;
    QHash<QString, MRecycleItem> recycleTable;
    QList<FileDestroyListItem::Item *> targets;
};
