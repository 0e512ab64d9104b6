// The copy at the heart of a recovery: every chosen engine file is written,
// byte for byte, below one time-stamp folder, and nowhere else.
//
// Names come from a damaged disk and are outside input. Every name is
// cleaned to one plain component (no separators, no control characters, never
// "", "." or ".."), every folder is made and opened relative to a descriptor
// of the time-stamp folder without following symbolic links, and every file
// is created exclusively under a temporary name and renamed to its final name
// without replacing anything. A file gets its final name only when all its
// bytes were read, written and synced; a file cut short is removed and not
// counted. A file the disk could not give whole (bad sectors) is kept with
// every byte that could be read, zeros only where it could not, under a name
// that says it is incomplete, and is named as such in the results, never
// counted as recovered. Finished files are synced in groups (one sync of the target for
// many files, as a copy that syncs once at its end), so a file keeps its
// unfinished name until its group is synced. The temporary name is hidden and says the file is unfinished, so
// what a kill or a power cut leaves is never taken for a recovered file; the
// next run into the same folder removes such leftovers of earlier runs.
// Every chosen file that was not written is named in the results: none is
// left out without the caller learning of it.
//
// The job runs on one thread (the recovery dialog's worker); its hooks are
// called on that thread. stop, keepTree and byType may be set from another
// thread at any time.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QWaitCondition>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <map>
#include <sys/types.h>
#include <vector>

#include "krinto/KrintoTypes.h"

class IMFileManager;

namespace recovery {

// Error codes a run can end with (besides the file error codes of the
// target, which are QFileDevice::FileError values).
constexpr int kSourceGone = 255;   // the source device went away while reading
constexpr int kSaveFolderGone = 11; // the time-stamp folder (or its drive) is gone
// Files were written, but through a save folder that no path leads to any
// more (its file system was unmounted, lazily, or another was mounted over
// it while the run wrote): they cannot be reached. Outside the file error codes.
constexpr int kSaveFolderUnreachable = 254;
constexpr int kTargetFull = 4;      // QFileDevice::ResourceError: no space left
constexpr int kTargetOpen = 5;      // QFileDevice::OpenError
constexpr int kTargetWrite = 7;     // QFileDevice::WriteError

// One name read from a disk, made into a single safe folder entry name:
// separators, NUL and control characters become "_", every ":" is dropped
// (a volume "C:" becomes the folder "C"), and "", "." and ".." become "_".
QString cleanComponent(const QString &name);
// The text after the last dot ("" without a dot) and before the first dot.
QString suffixOf(const QString &name);
QString baseOf(const QString &name);
// The extension folder of the by-extension layout.
QString typeFolderOf(const QString &name);
// A file is written under kUnfinishedPrefix + base name + "_" + number +
// kUnfinishedSuffix until it is complete.
inline const QString kUnfinishedPrefix = QStringLiteral(".Unfinished_");
inline const QString kUnfinishedSuffix = QStringLiteral(".fennmark-part");
bool isUnfinishedName(const QString &name);
// The name a file that could not be read whole is kept under: its name
// without the extension put into `pattern` ("%1 (incomplete)"), then the
// extension ("photo.jpg" -> "photo (incomplete).jpg").
QString incompleteName(const QString &name, const QString &pattern);

// Counts finished document repairs, so that a wait that begins after a
// repair already finished still sees it (a bare wake-up would be lost). A
// repair's end names its file: a wait for one file is not cut short by the
// end of another file's repair.
class FixWaiter {
public:
    quint64 mark();
    // A repair of `fileId` ended (with or without repaired bytes).
    void fixed(MFileID fileId);
    // True when a repair of `fileId` ended after `mark`; false after `ms`.
    bool waitSince(quint64 mark, MFileID fileId, int ms);

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    quint64 m_fixes = 0;
    QHash<MFileID, quint64> m_lastFix; // file -> the count at its last repair end
};

struct Progress {
    qint64 bytes = 0;      // bytes of the run so far
    qint64 files = 0;      // files started so far
    qint64 deltaBytes = 0; // bytes since the previous report
    qint64 deltaNs = 0;    // nanoseconds since the previous report
};

class RecoveryJob {
public:
    using ManagerLookup = std::function<IMFileManager *(MFileID)>;
    // `savePath` is the time-stamp folder to write below; when its parent is
    // named "FMDR", that folder too is made without following links. Without
    // `lookup` the engine root object answers.
    RecoveryJob(QList<MFileID> ids, QString savePath, ManagerLookup lookup = {});

    void run();

    // Hooks, called on the running thread.
    std::function<void(const Progress &)> onProgress;
    std::function<void(const QString &)> onFileName;
    // Documents whose preview was made from a repaired copy (attribute
    // 0x10000) are written from the repaired bytes the preview side keeps:
    // findRepaired answers them (a null array when none are stored);
    // requestRepair asks for a repair (false: none can be queued for this
    // file), whose end fixWaiter learns; the worker waits at most
    // repairWaitMs, then copies the raw data.
    std::function<QByteArray(MFileID)> findRepaired;
    std::function<bool(MFileID, const QString &)> requestRepair;
    FixWaiter *fixWaiter = nullptr;
    int repairWaitMs = 60000;
    int repairWaitTimeouts = 0;

    // The name of a file that could not be read whole (see incompleteName;
    // set before run(): the dialog gives it in the user's language), and of
    // a file whose later parts were read from where the engine guessed them.
    QString incompleteForm = QStringLiteral("%1 (incomplete)");
    QString unverifiedForm = QStringLiteral("%1 (unverified)");

    // Whether a file written whole is put to the header check (its first
    // cluster against its type) before it is counted as recovered.
    bool checkHeaders = true;

    std::atomic<bool> stop{false};
    std::atomic<bool> keepTree{true};
    std::atomic<bool> byType{false};
    int progressIntervalMs = 1000;

    // Results, valid after run().
    int errorCode = 0;
    qint64 openedFiles = 0;
    qint64 completedFiles = 0;  // complete files under their final names
    qint64 completedBytes = 0;  // bytes of those files
    int checkedCount = 0;
    int previewOkCount = 0, previewFailedCount = 0, headerOkCount = 0, headerMismatchCount = 0;
    QSet<QString> extensions;   // suffixes of the written files, for the usage report
    QStringList finalPaths;     // where each complete file went, in order
    // Chosen files that were tried and not written (their path on the
    // source), and those never tried because the run stopped or ended early.
    QStringList failedFiles;
    qint64 notStarted = 0;
    // Chosen files that could not be read whole: every byte that could be
    // read is kept (zeros stand only where the disk could not give its
    // sectors) under a name made with incompleteForm; not counted as recovered.
    struct IncompleteFile {
        QString source;      // its path on the source
        QString savedAs;     // the name it was kept under, in its folder
        qint64 size = 0;
        qint64 unreadable = 0; // bytes of it that could not be read (zeros in the copy)
        // Where the disk's record of its pieces could not be read: from this
        // byte on its place is not known and the copy holds zeros (-1: the
        // record was read; only bad sectors cost bytes).
        qint64 unknownFrom = -1;
    };
    QList<IncompleteFile> incompleteFiles;
    // Chosen files written whole whose later parts were read from a place
    // the engine guessed (their pieces were taken as lying in one piece after
    // a format): kept under a name made with unverifiedForm, not counted as
    // recovered.
    QList<IncompleteFile> unverifiedFiles;
    // Chosen files written whole whose first bytes are not those of their
    // type (the header check): kept under their names, not counted as
    // recovered, named in the results.
    QList<IncompleteFile> mismatchedFiles;
    // Unfinished files of earlier runs removed from the save folder.
    int removedLeftovers = 0;

private:
    // Complete: every byte written. Partial: every byte tried, some could
    // not be read (written as zeros). Failed: the file is not kept. EndRun:
    // nor is it, and the run ends.
    enum class Copy { Complete, Partial, Failed, EndRun };
    // A file whose bytes are all written: it keeps its unfinished name (and
    // its lock) until the sync of its group has put them on the target. Its
    // folder's descriptor belongs to the group (m_groupFolders).
    struct Finished {
        int fd = -1;
        int dir = -1;
        QString tmpName;
        QString name;
        qint64 size = 0;
        IMFileManager *fm = nullptr;
        MFileID id = 0;
        qint64 unreadable = 0; // bytes that could not be read (the file is kept as incomplete)
        qint64 unplaced = 0;   // of those, the tail whose place is not known
        qint64 guessed = 0;    // bytes read from a guessed place (kept as unverified)
        bool headerBad = false; // its first bytes are not those of its type
    };
    // Adds a file to the group, and syncs and names the group once it is
    // full; false when that ended the run.
    bool keepFinished(Finished file);
    // Syncs the group and gives each of its files its final name; false when
    // a sync failed (the run ends).
    bool commitFinished();
    bool openSaveFolder();
    // Whether the folder the run wrote into is still the one at its path.
    bool saveFolderReachable() const;
    int openFolderChain(const QStringList &components);
    void recordFailure(IMFileManager *fm, MFileID id, const char *why);
    static QString sourcePathOf(IMFileManager *fm, MFileID id);
    int createTemporary(int dir, const QString &name, QString *tmpName);
    void removeLeftovers(int runsFolder, const QString &where);
    bool syncData(int fd);
    // What one copy could not read or took from a guessed place.
    struct CopyLoss {
        qint64 unreadable = 0;
        qint64 unplaced = 0;
        qint64 guessed = 0;
    };
    Copy copyData(IMFileManager *fm, MFileID id, quint32 attribute, int fd, qint64 *size, CopyLoss *loss);
    // `form`: every name tried is put into it (incompleteName), none when empty.
    bool finalRename(int dir, const QString &tmpName, const QString &name, QString *finalName,
                     const QString &form = QString());
    QStringList folderComponents(IMFileManager *fm, MFileID id, const QString &name) const;
    int probe();
    void report(bool force);
    void endWith(int code) { errorCode = code; }
    bool writeAll(int fd, const char *data, qint64 length);

    QList<MFileID> m_ids;
    QString m_savePath;
    ManagerLookup m_lookup;
    int m_saveFd = -1;
    QByteArray m_buffer;
    qint64 m_runBytes = 0;
    qint64 m_sinceReport = 0;
    qint64 m_lastReportNs = 0;
    int m_lastWriteErrno = 0;
    std::vector<Finished> m_finished;
    // The group's folders (by device and inode), one descriptor each.
    std::map<std::pair<dev_t, ino_t>, int> m_groupFolders;
    // The save folder's file system, and whether one sync of it writes
    // what its files hold to the medium (not a FUSE one).
    dev_t m_saveDev = 0;
    bool m_saveFsSyncs = false;
    qint64 m_finishedBytes = 0;
    qint64 m_groupStartNs = 0;
};

} // namespace recovery
