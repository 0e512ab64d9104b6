#include "InstanceWindowCommands.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include "AppGlobals.h"
#include "CFileVersionInfo.h"
#include "DesktopBroadcast.h"
#include "ForegroundWindow.h"
#include "MFun.h"
#include "MMessageDlg.h"
#include "MTrim.h"
#include "MWinFrameBase.h"
#include "StartUpdater.h"

namespace {
const char *const kUpdateMessage = "MMSG_UPDATE_{C1A3FD30-EA2D-44D9-A151-E6F11CF9BF68}";
const char *const kCancelUpdateMessage = "MMSG_CANCEL_UPDATE_{BDBB33FC-D73B-4237-8D73-331E84D6ECCB}";
constexpr int kPromptTimeoutMs = 60000;

// The prompt's texts keep the translation context they always had.
QString promptText(const char *source) { return QCoreApplication::translate("MMsgServer", source); }
} // namespace

InstanceWindowCommands &InstanceWindowCommands::instance()
{
    static InstanceWindowCommands *commands = new InstanceWindowCommands; // lives until the process ends
    return *commands;
}

void InstanceWindowCommands::bringToFront(QWidget *window) { forceForegroundWindow(window); }

void InstanceWindowCommands::promptUpdate(MMsgServer::MessageProcessorWnd *p, bool exitForUi)
{
    if (exitForUi && !p->isScanning()) {
        acceptUpdate(p);
        return;
    }
    QWidget *window = p->window();
    MWinFrameBase::darkenWidget(window, this, true);
    MMessageDlg box(window);
    QTimer::singleShot(kPromptTimeoutMs, &box, &QDialog::reject);
    QTimer::singleShot(0, &box, &MMessageDlg::slotMoveToCentre);
    box.setTitle(promptText("update prompt"));
    if (p->isScanning()) {
        box.setMessage(promptText("Currently scanning for recovery files, would you like to exit and update?"),
                       promptText("Cancel update"), promptText("Exit and update "));
    } else {
        box.setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        box.hideCancelButton();
        box.setMessage(promptText("A new version has been detected") + " [" + MainExeStagedVersion() + "],\n" +
                           promptText("Would you like to update now?"),
                       promptText("Cancel update"), promptText("Update Now"));
    }
    if (box.ask()) {
        acceptUpdate(p);
        return;
    }
    qDebug() << "MMsgServer: update declined";
    PostToAllTopLevelWindows(kCancelUpdateMessage);
    MWinFrameBase::darkenWidget(window, this, false);
}

void InstanceWindowCommands::acceptUpdate(MMsgServer::MessageProcessorWnd *p)
{
    if (!MFun::IsUpdaterRunning())
        startUpdater(true);
    PostToAllTopLevelWindows(kUpdateMessage);
    p->stopBeforeExit();
    MTrim::instance().Restore();
    qDebug() << "MMsgServer: exit for the update";
    // The process ends at once, without the shutdown sequence. Its named objects
    // go first so the updater's next start of Veskar finds no leftovers.
    MMsgServer::instance().Close();
    MFun::ReleaseSingleInstanceBlock();
    ::_exit(0);
}

QString MainExeStagedVersion()
{
    CFileVersionInfo info;
    if (!info.Create(AppGlobals::instance().programFolder + "/update/fmdata/fmrecovery64/Veskar"))
        return QString();
    return info.GetFileVersion().replace(",", ".");
}

MMessageDlg *MakeShredNotTakenBox()
{
    auto *box = new MMessageDlg(nullptr);
    box->setTitle(QStringLiteral("Fennmark"));
    box->hideCancelButton();
    box->setMessage(QObject::tr("Fennmark is already open with administrator rights. For your safety it does not "
                                "take files to shred from other programs. Its window is now in front: choose the "
                                "files to shred there."),
                    QString(), QObject::tr("OK"));
    return box;
}
