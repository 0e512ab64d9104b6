// "Recover files": the progress window of a recovery run. It owns the worker
// thread that runs the RecoveryJob and shows what is being written, how far
// and how fast; closing it asks whether to stop. The recover entry reads the
// public results after runModal().
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <memory>

#include "MThread.h"
#include "MWin.h"
#include "RecoveryJob.h"
#include "krinto/KrintoTypes.h"

class DiskInfoForReport;
class MMessageDlg;
class QLabel;
class QProgressBar;

class MRecoveryProcessDlg : public MWin {
    Q_OBJECT
public:
    MRecoveryProcessDlg(DiskInfoForReport *reportInfo, bool shadowCopyFlag, qint64 scanFileCount,
                        qint64 scanFileSize, QList<MFileID> ids, qint64 totalSize, QString savePath,
                        QWidget *parent, recovery::RecoveryJob::ManagerLookup lookup = {});
    ~MRecoveryProcessDlg() override;

    void setKeepTree(bool on);
    void setByType(bool on);
    // Shows the window until the worker has finished, then waits for its thread.
    void runModal();
    // Asks the worker to stop after the current buffer (the close prompt's "Stop recovery").
    void requestStop();
    bool isFinished() const { return m_finished.load(); }

    // Results for the caller after runModal().
    qint64 restoredBytes = 0;  // bytes of the complete files
    qint64 restoredCount = 0;  // complete files
    int errorCode = 0;
    int checkedCount = 0;
    int previewOkCount = 0, previewFailedCount = 0, headerOkCount = 0, headerMismatchCount = 0;
    int finishedCount = 0;
    // Chosen files that were not written: tried and failed (their paths on
    // the source), and never tried (the run stopped or ended early).
    QStringList failedFiles;
    qint64 notStartedCount = 0;
    // Chosen files that could not be read whole: kept with their readable
    // bytes under a name that says so, not counted as restored.
    QList<recovery::RecoveryJob::IncompleteFile> incompleteFiles;
    // Written whole, from a guessed place or with a header that does not fit
    // its type: named apart, not counted as restored.
    QList<recovery::RecoveryJob::IncompleteFile> unverifiedFiles;
    QList<recovery::RecoveryJob::IncompleteFile> mismatchedFiles;
    // Unfinished files of earlier, interrupted runs the run removed.
    int removedLeftovers = 0;
    QString savePath() const { return m_savePath; }

    // The close prompt, set up but not shown (caller owns it).
    static MMessageDlg *newClosePrompt(QWidget *parent);
    // Where the preview side keeps repaired documents, how to ask it for one
    // (false: no repair can be queued for the file) and how a window learns
    // that a repair ended (it connects to slotFixFinish); unset, repaired
    // documents are written from their raw data. The setting
    // "recover_repaired_documents" = 0 writes every file from its raw data.
    static std::function<QByteArray(MFileID)> repairedDataLookup;
    static std::function<bool(MFileID, const QString &)> repairRequest;
    static std::function<void(MRecoveryProcessDlg *)> connectFixFinish;
    static bool writesRepairedDocuments();

    // Test seam: the close prompt's answer without showing it (true: continue).
    static std::function<bool(MRecoveryProcessDlg *)> closePromptAnswer;

signals:
    void recoverProgress(qint64 restoreSize, qint64 restoreCount, qint64 writeSize, qint64 writeTime);
    void recoverFileName(QString name);
    void deviceError(int er);
    void recoverFinish();

public slots:
    void slotRecoverProgress(qint64 restoreSize, qint64 restoreCount, qint64 writeSize, qint64 writeTime);
    void slotRecoverFileName(QString name);
    void slotTargetDeviceError(int er);
    void slotRecoverFinish();
    // A document repair of the preview side ended for `fid` (repaired or not).
    void slotFixFinish(MFileID fid);
    void on_CloseButton_clicked();
    void on_SelectFolder_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void recoverThreadRun();
    void reportRecoveryComplete();

    QLabel *m_fileName;
    QProgressBar *m_progress;
    QLabel *m_percentLabel;
    QLabel *m_count;
    QLabel *m_totalSizeLabel;
    QLabel *m_speed;
    QLabel *m_path;
    QString m_savePath;
    qint64 m_totalSize;
    qint64 m_scanFileCount;
    qint64 m_scanFileSize;
    bool m_shadowCopyFlag;
    DiskInfoForReport *m_reportInfo;
    std::unique_ptr<recovery::RecoveryJob> m_job;
    std::atomic<bool> m_finished{false};
    recovery::FixWaiter m_fixWaiter;
    MThread<MRecoveryProcessDlg> *m_thread;
};
