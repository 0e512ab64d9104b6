// Two small modal wait dialogs on the shadowless frameless base: one covers
// the main window while the disk list refreshes, the other covers the scan
// window while its worker threads wind down before it returns home or the
// program exits.
#pragma once

#include <QList>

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

private:
    MWaitForm m_form;
};

class MReturnHomepageDlg : public MWin {
    Q_OBJECT
public:
    static constexpr int kCheckMs = 500;
    // Watches `count` threads (null entries count as ended); while any still
    // runs, every check asks `callback` (may be null) to cancel again.
    // A thread may be stuck in the kernel on a disk that stopped answering,
    // and nothing ends such a wait: with `leaveAfterMs` > 0 the box closes by
    // itself once that long has passed, and its close button (as the refresh
    // box has) ends the wait at once. threadsEnded() tells which it was.
    MReturnHomepageDlg(QThread *const *threads, int count, MCallBack *callback, bool waitForPreview,
                       QWidget *parent, int leaveAfterMs = 0);
    bool threadsEnded() const;
    // Replaces the text and, when the file loads, the picture.
    void setTexts(const QString &text, const QString &picturePath);

public slots:
    void slotCheckThread();

private:
    MWaitForm m_form;
    QList<QThread *> m_threads;
    QTimer *m_timer = nullptr;
    bool m_waitForPreview;
    MCallBack *m_callback;
    int m_leaveAfterMs;
    qint64 m_waitedMs = 0;
};
