// The recover entry: what "Restore Now" does with the files the user chose.
// The scan window collects the chosen file ids (check marks, the previewed
// file, the highlighted row or the shown folder) and calls recoverChosenFiles;
// everything after that lives here: the recovery list, the save-folder
// dialog with its risk warning, the progress dialog and its worker, the
// finished dialog or the error prompt, and the usage reports.
#pragma once

#include <QSet>
#include <QString>
#include <functional>

#include "RecoveryJob.h"
#include "krinto/KrintoTypes.h"

class DiskInfoForReport;
class IMFileManager;
class MMessageDlg;
class MRecoveryDlg;
class MRecoveryFinishDlg;
class MRecoveryProcessDlg;
class MWinFrameBase;
class QWidget;

struct RecoverRequest {
    QSet<MFileID> chosen;        // file ids the user chose; folders and unknown ids are left out
    bool byType = false;         // chosen on the type tab: one folder per extension
    qint64 foundFileCount = 0;   // what the scan found so far (usage reports)
    qint64 foundFileBytes = 0;
    DiskInfoForReport *reportInfo = nullptr;
    int failedPreviewCount = 0;  // previews that failed in this session (usage report)
    // The window that shows the error prompt (the scan window); `parent` when null.
    QWidget *promptOwner = nullptr;
};

struct RecoverOutcome {
    bool ran = false;          // the worker ran
    int errorCode = 0;         // 0, 255 source gone, 11 save folder gone, else a file error of the target
    qint64 restoredCount = 0;  // complete files written
    qint64 restoredBytes = 0;
    QString savePath;          // the time-stamp folder of the run
    bool shadowCopySelected = false;
    qint64 chosenFiles = 0;    // files on the recovery list
    // Chosen files not written: their source paths (tried and failed), and
    // how many were not written at all, those never tried included.
    QStringList failedFiles;
    qint64 notRecovered = 0;
    // Chosen files the disk could not give whole: their readable bytes are
    // kept under a name that says they are incomplete (not in restoredCount).
    QList<recovery::RecoveryJob::IncompleteFile> incompleteFiles;
    // Chosen files written whole but from where their parts were guessed to
    // lie (kept under a name that says so), and those whose first bytes are
    // not those of their type: neither is in restoredCount.
    QList<recovery::RecoveryJob::IncompleteFile> unverifiedFiles;
    QList<recovery::RecoveryJob::IncompleteFile> mismatchedFiles;
    // Chosen files the engine lists by name only (no data found for them):
    // never on the recovery list, never counted in what it promises.
    qint64 nameOnlyFiles = 0;
    // Unfinished files of earlier, interrupted runs the run removed.
    int removedLeftovers = 0;
};

// While a recovery dialog runs, the scan window can tell (its update prompt
// waits); each pointer is set while its dialog runs, null otherwise.
struct RecoveryDialogs {
    MRecoveryDlg *recoveryDialog = nullptr;
    MRecoveryProcessDlg *progressDialog = nullptr;
    MRecoveryFinishDlg *finishDialog = nullptr;
};

// Runs the whole flow modally over `parent` (darkened meanwhile). Returns
// at once with ran false when no chosen id is a file the engine knows.
RecoverOutcome recoverChosenFiles(MWinFrameBase *parent, const RecoverRequest &request,
                                  RecoveryDialogs *dialogs = nullptr);
// The usage report of one press of "Restore Now" (the flow above sends it
// itself; the scan window sends it when the press ends at the prompt).
// Returns whether a chosen file came from a shadow copy.
bool reportRecoverClick(const RecoverRequest &request);

// The error prompt after a run that ended with a code above 0; savePath:
// the run's save folder, which the prompt names when the files went there
// but cannot be reached.
void showRecoveryErrorPrompt(QWidget *owner, int errorCode, const QString &savePath = QString());
// The two message boxes of the flow, set up but not shown (caller owns them).
// cannotTell: the folder could not be told apart from the disk being
// recovered, so the warning says that instead of claiming it lies on it.
MMessageDlg *newRiskWarning(QWidget *owner, bool cannotTell = false);
MMessageDlg *newRecoveryErrorPrompt(QWidget *owner, int errorCode, const QString &savePath = QString());
// "Nothing to recover": every chosen file is listed by name only.
MMessageDlg *newNameOnlyPrompt(QWidget *owner, qint64 count);

// Test seam: the engine lookup of file managers (the engine root by default).
void setRecoveryManagerLookup(std::function<IMFileManager *(MFileID)> lookup);
