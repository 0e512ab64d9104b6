/*
 * Carries out requests that reach the running window from other starts and programs: come forward,
 * update, give way, or explain a scan target that was refused. An update goes from the prompt to
 * acceptUpdate(), which starts the updater if needed, notifies the other windows, stops the work
 * and ends the process. Giving way first works out what would be lost and asks the user only if
 * there is something. Questions darken the window while their box is open. Refusals wait in a
 * queue, so that a request arriving during one box is shown after it.
 */
#include "InstanceWindowCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QDebug>
#include <QLayout>
#include <QTimer>
#include <QPointer>
#include <QWidget>

#include <memory>

#include <unistd.h>

#include "AppGlobals.h"
#include "CFileVersionInfo.h"
#include "DesktopBroadcast.h"
#include "ForegroundWindow.h"
#include "MFun.h"
#include "MMsg.h"
#include "MMessageDlg.h"
#include "MScanDialog.h"
#include "MTrim.h"
#include "MWinFrameBase.h"
#include "StartUpdater.h"

namespace {
// Receivers recognise these broadcasts by their text, so sender and receiver need exactly the same
// string, braces included.
const char *const kUpdateMessage = "MMSG_UPDATE_{C1A3FD30-EA2D-44D9-A151-E6F11CF9BF68}";
const char *const kCancelUpdateMessage = "MMSG_CANCEL_UPDATE_{BDBB33FC-D73B-4237-8D73-331E84D6ECCB}";
// One minute; an unanswered update prompt then counts as declined.
constexpr int kPromptTimeoutMs = 60000;

// The prompt's texts keep the translation context they always had.
QString promptText(const char *source) { return QCoreApplication::translate("MMsgServer", source); }
} // namespace

InstanceWindowCommands &InstanceWindowCommands::instance()
{
    static InstanceWindowCommands *commands = new InstanceWindowCommands; // lives until the process ends
    return *commands;
}

void InstanceWindowCommands::bringToFront(QWidget *window)
{
    // The check protects the log line, which reads the window's class name. The pointer itself is
    // passed on below, null or not.
    if (window)
        qDebug().noquote() << "Window brought forward: " + QLatin1String(window->metaObject()->className());
    forceForegroundWindow(window);
}

// With exitForUi set and no scan running, the update is accepted without a question. A running
// scan is put to the user in either case.
void InstanceWindowCommands::promptUpdate(MMsgServer::MessageProcessorWnd *p, bool exitForUi)
{
    if (exitForUi && !p->isScanning()) {
        acceptUpdate(p);
        return;
    }
    QWidget *window = p->window();
    MWinFrameBase::darkenWidget(window, this, true);
    MMessageDlg box(window);
    // The box is the timer's context object, so answering early and destroying the box cancels the
    // timer. If it does fire, reject() makes ask() return false and the decline path below runs.
    QTimer::singleShot(kPromptTimeoutMs, &box, &QDialog::reject);
    // A zero timer fires once ask() runs the event loop, so the centring happens after the texts
    // below are set.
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
    // The darkening is not undone on this path, because acceptUpdate() ends the process and does
    // not return.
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
    // An updater that is already running is left to do the work, so a second one is not started.
    if (!MFun::IsUpdaterRunning())
        startUpdater(true);
    PostToAllTopLevelWindows(kUpdateMessage);
    // The process ends through _exit, which runs no destructors and no exit handlers. Whatever
    // must be stopped or restored has to be called explicitly before it, as here.
    p->stopBeforeExit();
    MTrim::instance().Restore();
    qDebug() << "MMsgServer: exit for the update";
    // The process ends at once, without the shutdown sequence. Its named objects
    // go first so the updater's next start of Veskar finds no leftovers.
    MMsgServer::instance().Close();
    MFun::ReleaseSingleInstanceBlock();
    ::_exit(0);
}

// True means this window may go, false that it stays. The function does not close anything itself;
// acting on the answer is left to the caller.
bool InstanceWindowCommands::giveWay(MMsgServer::MessageProcessorWnd *p)
{
    const GiveWayLoss loss = LossOfGivingWay(p);
    qDebug().noquote() << QString("MMsgServer: asked to give way (%1)")
                              .arg(loss == GiveWayLoss::Nothing ? "nothing is lost" : "the user decides");
    // A null p also ends here, since LossOfGivingWay() reports Nothing for it. The code below can
    // therefore use p without a check.
    if (loss == GiveWayLoss::Nothing)
        return true;
    QWidget *window = p->window();
    MWinFrameBase::darkenWidget(window, this, true);
    const std::unique_ptr<MMessageDlg> box(MakeGiveWayBox(window, loss));
    // The start that asked gave up waiting: the window stays.
    connect(&MMsgServer::instance(), &MMsgServer::giveWayWithdrawn, box.get(), &QDialog::reject);
    QTimer::singleShot(0, box.get(), &MMessageDlg::slotMoveToCentre);
    // False covers keeping the window, closing the box and a withdrawn request alike, so the
    // window stays unless the user agrees.
    const bool gives = box->ask();
    MWinFrameBase::darkenWidget(window, this, false);
    return gives;
}

// ask() runs an event loop, so this function can be entered again while a box is open. The inner
// call just adds its refusal and returns, and the loop of the outer call shows it later.
void InstanceWindowCommands::refuseTarget(QWidget *window, const QString &target, const char *why)
{
    // One box at a time, each in turn; a program that sends targets faster
    // than they are read gets a few boxes, the rest only the log and their
    // senders' words.
    constexpr int kMostWaiting = 4;
    // The refusal on screen has already left the list, so four can wait behind it, five in all. A
    // sixth is only logged.
    if (m_refusals.size() >= kMostWaiting) {
        qDebug().noquote() << "Scan target not scanned while refusals wait to be shown: " + target;
        return;
    }
    // The window is held by a QPointer because it may be destroyed while the refusal waits, and
    // the reason is copied so that it does not depend on the caller's memory.
    m_refusals.append({QPointer<QWidget>(window), target, QByteArray(why)});
    if (m_refusalShown)
        return;
    m_refusalShown = true;
    while (!m_refusals.isEmpty()) {
        // Taken off before it is shown, which frees a place and leaves the list free to grow
        // during ask().
        const Refusal next = m_refusals.takeFirst();
        // Null if the window has gone in the meantime; the box then opens without a parent and
        // nothing is darkened.
        QWidget *over = next.window;
        const std::unique_ptr<MMessageDlg> box(MakeTargetRefusalBox(over, next.target, next.why.constData()));
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("Text")))
            qDebug().noquote() << "Scan target not scanned: " + label->text();
        if (over)
            MWinFrameBase::darkenWidget(over, this, true);
        QTimer::singleShot(0, box.get(), &MMessageDlg::slotMoveToCentre);
        box->ask();
        if (next.window)
            MWinFrameBase::darkenWidget(next.window, this, false);
    }
    // Cleared once the queue is empty. A return added inside the loop would leave the flag set,
    // and later refusals would queue without being shown.
    m_refusalShown = false;
}

MMessageDlg *MakeTargetRefusalBox(QWidget *parent, const QString &target, const char *why)
{
    const QString name = QDir::toNativeSeparators(target);
    // Wrapped in a QByteArray so that the comparisons below look at the characters and not at
    // pointer addresses. A null or unknown reason matches none of them and gets the last text,
    // that there is no such folder.
    const QByteArray word(why);
    QString text;
    if (word == mmsg::kTargetNotReadable)
        text = QObject::tr("Fennmark did not scan “%1”: the program that asked for it runs under an account that "
                           "may not read that folder.").arg(name);
    else if (word == mmsg::kTargetNoAnswer)
        text = QObject::tr("Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may "
                           "not be responding.").arg(name);
    else if (word == mmsg::kTargetWholeDrive)
        text = QObject::tr("Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To "
                           "scan a drive, choose it here in the Fennmark window.").arg(name);
    else if (word == mmsg::kTargetBusy)
        text = QObject::tr("Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.")
                   .arg(name);
    else if (word == mmsg::kTargetNoRaw)
        text = QObject::tr("Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the "
                           "Fennmark window.");
    else
        text = QObject::tr("Fennmark cannot scan “%1”: there is no such folder.").arg(name);
    auto *box = new MMessageDlg(parent);
    box->setTitle(QStringLiteral("Fennmark"));
    box->setIcon(QStringLiteral(":/images/note/medium_risk.png"));
    box->hideCancelButton();
    // A folder's name is shown as it is, never read as markup.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("Text")))
        label->setTextFormat(Qt::PlainText);
    box->setMessage(text, QString(), QObject::tr("OK"));
    constexpr int kWidth = 480;
    box->ensurePolished();
    // Takes the larger of the present height and the height the wrapped text needs at 480 wide:
    // with 200 now and 260 needed, the box becomes 260 high.
    box->resize(kWidth, qMax(box->height(), box->layout()->totalHeightForWidth(kWidth)));
    return box;
}

// The order of the checks decides which loss is named. A running scan comes first, even if it has
// already found files, and results in use come before files merely listed.
GiveWayLoss LossOfGivingWay(MMsgServer::MessageProcessorWnd *p)
{
    if (!p)
        return GiveWayLoss::Nothing;
    if (p->isScanning())
        return GiveWayLoss::Scan;
    // Gives null when the window is not a scan dialog; both checks below are then skipped and the
    // last line decides.
    const auto *scan = qobject_cast<const MScanDialog *>(p->window());
    if (scan && scan->resultsInUse())
        return GiveWayLoss::Work;
    if (scan && scan->foundFileCount() > 0)
        return GiveWayLoss::FoundFiles;
    // The main window's disk-image page, or a box over a window.
    return p->canPromptUpdate() ? GiveWayLoss::Nothing : GiveWayLoss::Work;
}

MMessageDlg *MakeGiveWayBox(QWidget *parent, GiveWayLoss loss)
{
    QString what;
    // There is no default case, so a new kind of loss needs its own text here or the sentence
    // stays empty. Nothing shares the text of Work, although giveWay() does not ask in that case.
    switch (loss) {
    case GiveWayLoss::Scan: what = QObject::tr("The search running here stops."); break;
    case GiveWayLoss::FoundFiles:
        what = QObject::tr("The files found here are no longer listed: to recover some of them first, keep this "
                           "window.");
        break;
    case GiveWayLoss::Work:
    case GiveWayLoss::Nothing: what = QObject::tr("What this window is doing now stops."); break;
    }
    auto *box = new MMessageDlg(parent);
    box->setTitle(QObject::tr("Fennmark with administrator rights"));
    box->setIcon(QStringLiteral(":/images/note/medium_risk.png"));
    box->setMessage(QObject::tr("Fennmark was opened again with administrator rights, so that it can read your "
                                "disks. It takes the place of this window.") +
                        " " + what,
                    QObject::tr("Keep this window"), QObject::tr("Continue"));
    // Tall enough for the whole text in every language.
    constexpr int kWidth = 480;
    box->ensurePolished(); // the style sheet's fonts decide the text's height
    box->resize(kWidth, qMax(box->height(), box->layout()->totalHeightForWidth(kWidth)));
    return box;
}

QString MainExeStagedVersion()
{
    CFileVersionInfo info;
    if (!info.Create(AppGlobals::instance().programFolder + "/update/fmdata/fmrecovery64/Veskar"))
        return QString();
    return info.GetFileVersion().replace(",", ".");
}

// The box has no parent that would delete it, so the caller must run it and delete it. The cancel
// text is empty because that button is hidden.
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
