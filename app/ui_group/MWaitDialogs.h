// Two small modal wait dialogs on the shadowless frameless base: one covers
// the main window while the disk list refreshes, the other covers the scan
// window while its worker threads wind down before it returns home or the
// program exits.
#pragma once

#include <QList>

#include <chrono>
#include <functional>

#include "MWin.h"

class MCallBack;
class QLabel;
class QPushButton;
class QThread;
class QTimer;

// The shared form: a 64 x 64 picture over a centred text, 440 x 240.
class MWaitForm {
public:
    // With closable, a close button in the top right corner rejects the window.
    void setupUi(MWin *window, const QString &picture, const QString &text, bool closable = false);
    QLabel *image = nullptr;
    QLabel *text = nullptr;
    QPushButton *close = nullptr;
};

// Waits for a device list. A disk that does not answer can keep the list
// from coming for a long time: its close button ends the wait (the list
// still arrives later), so the window under it can be used and closed.
class MRefeshDevicesDlg : public MWin {
    Q_OBJECT
public:
    explicit MRefeshDevicesDlg(QWidget *parent);
    // Replaces the text (a word of a click that waits for the list).
    void setText(const QString &text);
    QString text() const;
    // Where its close button is on the screen.
    QRect closeButtonRect() const;

private:
    MWaitForm m_form;
};

class MReturnHomepageDlg : public MWin {
    Q_OBJECT
public:
    static constexpr int kCheckMs = 500;
    // After this long the box says that the scan is finishing the step it is on.
    static constexpr int kFinishingAfterMs = 3000;
    // Watches `count` threads (null entries count as ended); while any still
    // runs, every check asks `callback` (may be null) to cancel again. The
    // box closes once all have ended, however long that takes.
    MReturnHomepageDlg(QThread *const *threads, int count, MCallBack *callback, bool waitForPreview,
                       QWidget *parent);
    // Whether a blocking device call of the scan (an open, a read, a measure
    // or a close of its own nodes) has been away for at least the given
    // time: a disk that stopped answering.
    using CallWatch = std::function<bool(std::chrono::milliseconds away)>;
    // A thread stuck in the kernel on a disk that stopped answering ends only
    // when the disk answers, if ever. While a call has been away for
    // `offerMs`, the button `leaveText` is offered, which leaves the threads
    // behind; once one has been away for `leaveMs` the box leaves them by
    // itself. A scan whose calls come back is always waited for.
    void watchDeviceCalls(const QString &leaveText, int offerMs, int leaveMs, CallWatch watch);
    bool threadsEnded() const;
    // The threads were left behind (a read that did not come back).
    bool leftBehind() const { return m_leftBehind; }
    // Replaces the text and, when the file loads, the picture.
    void setTexts(const QString &text, const QString &picturePath);
    // What the box shows besides its text; the checks set it (the tour shows each).
    enum class Stage { Waiting, Finishing, ReadAway };
    void showStage(Stage stage);

public slots:
    void slotCheckThread();

protected:
    // Only the checks close the box: the threads have ended or were left behind.
    void closeEvent(QCloseEvent *event) override;

private:
    void leave();

    MWaitForm m_form;
    QLabel *m_note = nullptr;
    QPushButton *m_leave = nullptr;
    QList<QThread *> m_threads;
    QTimer *m_timer = nullptr;
    bool m_waitForPreview;
    MCallBack *m_callback;
    CallWatch m_callWatch;
    int m_offerMs = 0;
    int m_leaveMs = 0;
    bool m_leftBehind = false;
    qint64 m_waitedMs = 0;
};
