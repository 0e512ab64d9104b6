// The start window: waits for the server-group choice, the remote
// configuration's answer and the device list, then opens the main window.
#pragma once

#include <QWidget>

class MMainDialog;
class QLabel;

class MStartDialog : public QWidget {
    Q_OBJECT
public:
    MStartDialog(MMainDialog **mainWindowSlot, QWidget *parent = nullptr);

private slots:
    void checkReady();

private:
    MMainDialog **m_slot;
    QLabel *m_label;
    bool m_done = false;
};

// Shows the start window with delete-on-close unless a scan was requested.
void showStartDialogUnlessScanRequested(MStartDialog *dialog);
