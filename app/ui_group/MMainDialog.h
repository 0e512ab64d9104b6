// The main window. In this form it lists the devices the engine sees and takes
// the instance server's commands; the scene pages join it later.
#pragma once

#include <QWidget>

#include "MMsgServer.h"

class QListWidget;
class QLabel;

class MMainDialog : public QWidget, public MMsgServer::MessageProcessorWnd {
    Q_OBJECT
public:
    explicit MMainDialog(QWidget *parent = nullptr);
    // Runs once the window is up: acts on the start-up option.
    void initDialog();

    bool acceptsTarget() override;
    void handleScanTarget(const QString &text) override;
    void handleShredTarget(const QString &text) override;
    bool canPromptUpdate() override { return true; }
    bool isScanning() override { return false; }
    void stopBeforeExit() override {}
    QWidget *window() override { return this; }

signals:
    void sigInitDialog();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillDevices();
    void fillFolders();
    QLabel *m_status;
    QLabel *m_rightsNotice;
    QListWidget *m_devices;
    QListWidget *m_folders;
    bool m_busy = false;
    bool m_initialised = false;
};
