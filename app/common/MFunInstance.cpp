// Single-instance block and the updater's instance lock.
#include "MFun.h"

#include <QDebug>
#include <QFileInfo>
#include <QThread>

#include <unistd.h>

#include "AppGlobals.h"
#include "MMsg.h"
#include "MMsgSender.h"
#include "MMsgServer.h"
#include "system/InstancePlace.h"
#include "system/Processes.h"
#include "system/System.h"

namespace {
// The block is a named lock (an flock on a file in this user's instance
// place, which no other account can open or replace): the kernel lets go of
// it when its holder ends, however it ends, so a killed instance leaves
// nothing that stops the next start.
QString g_folder; // the place of the block this process holds
QString g_block;  // its key
const char *const kUpdaterMutex = "Global\\KUpdateInstance{7A0E034E-6270-4EB1-8552-7A586065F5BE}";

bool takeBlock(const QString &folder, const QString &key)
{
    if (!fmplat::AcquireNamedLockIn(folder, key))
        return false;
    g_folder = folder;
    g_block = key; // held until the shutdown releases it
    return true;
}

// True when the holder of the block will never serve again: it has ended
// (its first thread is gone or a zombie, while another thread may still be
// stuck in the kernel and keep its files open), or its first thread, which
// runs the event loop, stays in an uninterruptible wait (a read from a disk
// that does not answer) for as long as we look. A stopped or merely slow
// holder is alive: it keeps its place.
bool holderNoLongerServes(const QString &folder, const QString &key)
{
    const int64_t holder = fmplat::NamedLockHolderIn(folder, key);
    if (holder <= 0)
        return false; // no holder the kernel names: the caller just tries again
    constexpr int kLooks = 5;
    constexpr int kLookEveryMs = 400;
    for (int look = 0; look < kLooks; ++look) {
        switch (fmplat::MainThreadState(holder)) {
        case fmplat::ThreadState::Gone: return true;
        case fmplat::ThreadState::InKernelWait: break;
        case fmplat::ThreadState::Stopped:
        case fmplat::ThreadState::Other: return false;
        }
        if (look + 1 < kLooks)
            QThread::msleep(kLookEveryMs);
    }
    return true;
}
} // namespace

bool MFun::AcquireSingleInstanceBlock(const QString &key)
{
    if (HasSwitch("Test")) {
        AppGlobals::instance().testMode = true;
        return true;
    }
    if (!g_block.isEmpty())
        return true;
    QString why;
    const QString folder = fmplat::InstanceFolder(&why);
    if (folder.isEmpty()) {
        // Better a second window than none: nothing of another account's
        // may keep this user's Veskar from starting.
        qWarning().noquote() << "Single instance: no place for the block, started without one: " + why;
        return true;
    }
    if (takeBlock(folder, key))
        return true;
    // A holder whose end is stuck in the kernel keeps the lock until its last
    // thread comes back, which may be never: its file goes, and the block is
    // taken anew under the key.
    const int64_t holder = fmplat::NamedLockHolderIn(folder, key);
    if (holder > 0 && fmplat::MainThreadState(holder) == fmplat::ThreadState::Gone &&
        fmplat::BreakNamedLockIn(folder, key) && takeBlock(folder, key)) {
        qDebug() << "Single-instance block of an instance that is ending was taken over";
        return true;
    }
    return false;
}

MFun::RunningInstance MFun::ReachRunningInstance(const QString &key)
{
    if (!g_block.isEmpty())
        return RunningInstance::Taken;
    if (ShowRunningInstance())
        return RunningInstance::Shown;
    const QString folder = fmplat::InstanceFolder();
    // The holder may have ended while we waited for its answer.
    const bool taken = takeBlock(folder, key) ||
                       (holderNoLongerServes(folder, key) && fmplat::BreakNamedLockIn(folder, key) &&
                        takeBlock(folder, key));
    if (!taken)
        return RunningInstance::NotAnswering;
    qDebug() << "Single-instance block of an instance that has ended or is stuck in the kernel was taken over";
    MMsgServer::instance().TakeOver();
    return RunningInstance::Taken;
}

void MFun::ReleaseSingleInstanceBlock()
{
    // The file stays: after a takeover it may be another instance's.
    if (!g_block.isEmpty())
        fmplat::ReleaseNamedLockIn(g_folder, g_block);
    g_block.clear();
    g_folder.clear();
}

bool MFun::ShowRunningInstance()
{
    // This process is the instance server only when nobody answered on the
    // channel: the holder of the block has no channel of its own.
    if (MMsgServer::instance().isServer())
        return false;
    return MMsgSender::SendMsg(MMsgShowWindow());
}

namespace {
// The channel in an instance place, when something ever listened there
// (nothing to wait for otherwise); empty when none.
QString channelIn(const QString &folder)
{
    const QString channel = folder.isEmpty() ? QString() : folder + "/" + QLatin1String(MMsgServer::channelFileName());
    return !channel.isEmpty() && QFileInfo::exists(channel) ? channel : QString();
}
} // namespace

bool MFun::HandToInstanceOfThisUser(const QStringList &arguments, bool ownToo, qint32 *notTaken)
{
    *notTaken = 0;
    if (::geteuid() == 0)
        return false;
    const std::unique_ptr<MMsg> command = InstanceCommand(arguments);
    const bool exit = command->type == mmsg::kExit || command->type == mmsg::kExitUi;
    bool reached = false;
    // One Veskar for the user, whoever started it: an elevated instance of
    // this user takes what it may take from the user's programs and shows
    // its window for the rest.
    if (const QString root = channelIn(fmplat::ElevatedInstanceFolderOfThisUser()); !root.isEmpty()) {
        const bool mayTake = command->type == mmsg::kShowWindow || command->type == mmsg::kScanTarget;
        const MMsgShowWindow show;
        QString outcome;
        reached = MMsgSender::SendMsgTo(root, mayTake ? *command : static_cast<const MMsg &>(show), 30000, &outcome);
        if (reached && command->type == mmsg::kScanTarget)
            SayTargetOutcome(static_cast<const MMsgScanTarget &>(*command).text, outcome);
        if (reached && !mayTake)
            *notTaken = command->type;
        if (reached && !exit)
            return true;
    }
    if (ownToo || exit) {
        QString outcome;
        if (const QString own = channelIn(fmplat::InstanceFolder(nullptr, false));
            !own.isEmpty() && MMsgSender::SendMsgTo(own, *command, 30000, &outcome)) {
            if (command->type == mmsg::kScanTarget)
                SayTargetOutcome(static_cast<const MMsgScanTarget &>(*command).text, outcome);
            return true;
        }
    }
    return reached || exit;
}

MFun::OwnInstance MFun::AskOwnInstanceOfElevatingUserToGiveWay()
{
    for (const QString &folder : fmplat::OwnInstanceFoldersOfElevatingUser()) {
        const QString channel = channelIn(folder);
        if (channel.isEmpty())
            continue;
        switch (MMsgSender::AskToGiveWay(channel, kGiveWayDecisionWaitMs)) {
        case MMsgSender::GiveWayAnswer::NotReached: continue; // a stale socket, or an instance that hangs
        case MMsgSender::GiveWayAnswer::GivesWay: return OwnInstance::GaveWay;
        case MMsgSender::GiveWayAnswer::Keeps: return OwnInstance::Kept;
        }
    }
    return OwnInstance::None;
}

bool MFun::IsUpdaterRunning()
{
    // The updater holds its instance lock while it runs, in its user's run
    // folder (root's, or the user's own when it runs unprivileged). A lock of
    // that name in the shared temporary folder proves nothing: any account
    // can hold one there, and "Update Now" would then end Veskar without
    // starting the updater.
    return fmplat::IsPrivateNamedLockHeld(QString::fromLatin1(kUpdaterMutex));
}
