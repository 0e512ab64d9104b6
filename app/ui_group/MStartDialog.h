// The start window: a small splash with a progress bar (0, 16, 32, 45, 77,
// 88 %) that opens the main window once the progress steps are through, the
// first device list has arrived, a server group is chosen and the remote
// configuration has answered (or failed).
#pragma once

#include "MWin.h"

class MMainDialog;
class QLabel;
class QProgressBar;
class QTimer;

class MStartDialog : public MWin {
    Q_OBJECT
public:
    static constexpr int kTickMs = 50;

    MStartDialog(MMainDialog **mainWindowSlot, QWidget *parent = nullptr);
    void setProgress(int value);
    int progress() const;
    // The values shown so far, in order (0 first).
    const QList<int> &progressShown() const { return m_shown; }
    bool isNeedBringToTop() override { return true; }

public slots:
    void slotInit();
    void onDeviceListUpdated();
    void openMainDialog();

private:
    bool m_animationDone = false;
    bool m_deviceListReady = false;
    QTimer *m_timer;
    int m_tick = 0;
    MMainDialog **m_slot;
    QProgressBar *m_bar;
    QLabel *m_value;
    QList<int> m_shown;
};

// Shows the start window with delete-on-close unless a scan was requested.
void showStartDialogUnlessScanRequested(MStartDialog *dialog);
