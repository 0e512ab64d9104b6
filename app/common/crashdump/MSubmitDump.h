// Crash dumps. Arming installs handlers for the crash signals; a crash writes a
// small dump of our own (see docs/application-periphery.md) into the program
// folder (the preview worker, which cannot write there, into the desktop
// user's state folder) and lets the process die of its signal. Nothing is
// compressed or sent from inside the crashed process: the next start of
// Veskar takes the worker's dumps into the program folder, zips the dumps
// that earlier runs left behind and uploads them on a thread of their own,
// with time limits, so start-up never waits for the network.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class QThread;

class MSubmitDump : public QObject {
    Q_OBJECT
public:
    static MSubmitDump *GetInstence();
    // folder: where this process's dump goes (empty: the program folder).
    static void InitDump(bool upload, const QString &folder = QString());

    // The dump file name of a run armed at the given time.
    static QString DumpFileName(const QDateTime &armedAt);
    // The dump path of this run (empty before arming).
    static QString DumpPath();
    static bool IsArmed();

    // Zips and uploads the dumps that earlier runs left in the folder (never
    // the one of this run), newest first, at most maxUploads of them. Returns
    // the number of archives the service accepted.
    static int SubmitPendingDumps(const QString &folder, const QString &exclude, int maxUploads = 3);
    // Moves the dumps the preview worker left (fmplat::WorkerStateFolders)
    // into folder: only plain files of ours, owned by the user the worker
    // ran as, never through a link. Returns how many were taken.
    static int CollectWorkerDumps(const QString &folder);
    // Waits for the background upload that InitDump started (true when it ended).
    static bool WaitForPendingUpload(int timeoutMs);

    bool uploadWanted = false;
    QString dumpPath;

private:
    MSubmitDump() = default;
    static bool UploadPro(MSubmitDump *dump, const QString &zipPath);

    QThread *pendingUpload = nullptr;
};

// Writes a dump of a crash signal to an open file descriptor, using only
// async-signal-safe calls. Exposed for the tests.
void WriteCrashDump(int fd, int signal, const void *siginfo, const void *ucontext);
