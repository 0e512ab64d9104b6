// Two small windows of the scan window: the scan-end notice (a flat strip
// at the bottom of the file pane that tells the quick pass has ended and the
// deep pass goes on, or at the end how much of the disk could not be read) and the prompt that shows how to choose files when
// "Restore Now" is pressed with nothing chosen.
#pragma once

#include <QDialog>
#include <QTimer>

#include "MWin.h"

class QLabel;

class MDelScanFinishDlg : public QDialog {
    Q_OBJECT
public:
    explicit MDelScanFinishDlg(QWidget *parent);
    void setNote1(const QString &text);
    void setNote2(const QString &text);
    // The warning picture in place of the finished pass's (what the scan could not read).
    void setWarning(bool on);
    // Shows the notice and forgets any pending auto-hide.
    void showNotice();
    // Hides the notice `ms` after the first call; later calls while that
    // countdown runs do not restart it.
    void startAutoHide(int ms);
    bool autoHidePending() const { return m_autoHideTimer.isActive(); }
    int autoHideRemainingMs() const { return m_autoHideTimer.remainingTime(); }

public slots:
    void slotClose();

private slots:
    void on_CloseButton_clicked();

private:
    QLabel *m_image;
    QLabel *m_note1;
    QLabel *m_note2;
    QTimer m_autoHideTimer;
};

class MNotSelectRecovDlg : public MWin {
    Q_OBJECT
public:
    explicit MNotSelectRecovDlg(QWidget *parent = nullptr);

private slots:
    void on_closeBtn_clicked();
    void on_iKnowBtn_clicked();
};

// Counts the showings; the recover entry shows the prompt only while 0.
void showNotSelectedPrompt(QWidget *parent);
int notSelectedPromptCount();
void resetNotSelectedPromptCount();
