// What the instance server's commands do to windows: bring the window that
// takes them forward, and the update prompt before an exit the updater asked
// for. main() installs the one object into the server.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "MMsgServer.h"

class MMessageDlg;

class InstanceWindowCommands : public QObject, public MMsgServer::WindowCommands {
    Q_OBJECT
public:
    static InstanceWindowCommands &instance();
    void bringToFront(QWidget *window) override;
    void promptUpdate(MMsgServer::MessageProcessorWnd *processor, bool exitForUi) override;
    bool giveWay(MMsgServer::MessageProcessorWnd *processor) override;
    void refuseTarget(QWidget *window, const QString &target, const char *why) override;

private:
    void acceptUpdate(MMsgServer::MessageProcessorWnd *processor);
    struct Refusal {
        QPointer<QWidget> window;
        QString target;
        QByteArray why;
    };
    QList<Refusal> m_refusals; // waiting for the box shown now
    bool m_refusalShown = false;
};

// The FileVersion of the updater's staged new executable ("," made "."); empty when none.
QString MainExeStagedVersion();

// The notice an ordinary user's start shows when the Veskar that runs for
// that user with administrator rights does not take the files to shred it
// handed over (its window came forward instead). The caller shows and
// deletes it.
MMessageDlg *MakeShredNotTakenBox();

// The short box that says why a scan target was not scanned (why: an
// outcome word of MMsg.h), over the window that would have scanned it. The
// caller shows and deletes it.
MMessageDlg *MakeTargetRefusalBox(QWidget *parent, const QString &target, const char *why);

// What giving way to a Veskar with administrator rights would end in the
// window that takes the instance's commands.
enum class GiveWayLoss {
    Nothing,    // nothing of the user's: it gives way without asking
    Scan,       // a scan runs (of a folder or an image: it has no disk rights)
    FoundFiles, // the scan window lists files it found
    Work,       // a recovery, a preview or a question is open over it
};
GiveWayLoss LossOfGivingWay(MMsgServer::MessageProcessorWnd *processor);
// The question asked before this window gives way (Ok: give way). The
// caller shows and deletes it.
MMessageDlg *MakeGiveWayBox(QWidget *parent, GiveWayLoss loss);
