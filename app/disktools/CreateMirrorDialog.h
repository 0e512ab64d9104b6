// "create backup": the progress window of an image being written. It is also
// the engine's callback for the writing: it records progress, stops the
// writing once the size limit is passed (the engine then finishes an image of
// the chunks written) and on Cancel or close (the engine then leaves no
// file). When the writing ends it appends the trailer, lists the image and
// shows the outcome; from there the user can scan the new image.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <atomic>

#include "ShadowDialogBase.h"
#include "krinto/Krinto.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

class CreateMirrorDialog : public ShadowDialogBase, public IMCallback {
    Q_OBJECT
public:
    enum State { Writing = 0, Succeeded = 1, Failed = 2 };

    explicit CreateMirrorDialog(QWidget *parent = nullptr);
    ~CreateMirrorDialog() override;

    // Before the writing starts: what is imaged (its size and name), whether
    // it is a disk, and the image file.
    void prepare(bool disk, const QString &displayName, quint64 deviceSize, const QString &targetPath);
    void setSizeLimit(quint64 limit) { m_sizeLimit = limit; }
    // After the writing has ended (GUI thread): trailer, list, outcome.
    void finish(bool ok);
    void showState(State s);

    State state() const { return m_state; }
    bool isFinished() const { return m_finished.load(); }
    bool cancelRequested() const { return m_userCancel.load() || m_limitReached.load(); }
    QString targetPath() const { return m_targetPath; }
    // Bytes of the image the engine could not read and wrote as zeros.
    quint64 unreadBytes() const { return m_unreadBytes.load(); }

    // IMCallback, called by the engine on the writing thread.
    qint32 OnEvent(IMDevice *device, qint32 code, void *data) override;
    bool IsCancelled() override { return m_userCancel.load() || m_limitReached.load(); }
    bool IsFilteredOut(MFileID) override { return false; }
    bool IsPaused() override { return false; }
    bool IsSaveCancelled() override { return true; }
    void SetScanFinished(bool) override {}
    bool IsScanFinished() override { return false; }

    bool isInDragArea(const QPoint &p) override;

signals:
    void onScanMirror(QString path);

public slots:
    void on_closeBtn_clicked();
    void onProgressChangedSlot();
    void on_selectFolderBtn_clicked();
    void on_mainBtn_clicked();
    void onDlgFinished(int result);
    void on_viewFileBtn_clicked();

private:
    void centreOnDialogAncestor();

    quint64 m_sizeLimit = 0;
    quint64 m_deviceSize = 0;
    QString m_targetPath;
    QString m_displayName;
    bool m_disk = true;
    std::atomic<bool> m_userCancel{false};
    std::atomic<bool> m_limitReached{false};
    std::atomic<bool> m_finished{false};
    std::atomic<quint64> m_totalBytes{0};
    std::atomic<quint64> m_doneBytes{0};
    std::atomic<quint64> m_unreadBytes{0};
    bool m_result = false;
    State m_state = Writing;
    QElapsedTimer m_elapsed;
    QTimer *m_timer;

    QWidget *m_root, *m_create, *m_done, *m_buttons;
    QLabel *m_title, *m_mainDesc, *m_progressDesc, *m_current, *m_total, *m_speed, *m_path;
    QLabel *m_icon, *m_resultLabel, *m_savedSize, *m_savedPath, *m_errorDesc;
    QProgressBar *m_bar;
    QPushButton *m_mainBtn;
};
