// Single-instance block and the updater's instance lock.
#include "MFun.h"

#include <QDebug>

#include <unistd.h>

#include "AppGlobals.h"
#include "MMsg.h"
#include "MMsgSender.h"
#include "MMsgServer.h"
#include "system/Processes.h"
#include "system/System.h"

namespace {
// The block is a named lock (an flock on a file in the temporary folder): the
// kernel lets go of it when its holder ends, however it ends, so a killed
// instance leaves nothing that stops the next start, whichever user it was.
QString g_block; // the key of the block this process holds
const char *const kUpdaterMutex = "Global\\KUpdateInstance{7A0E034E-6270-4EB1-8552-7A586065F5BE}";

bool takeBlock(const QString &key)
{
    if (!fmplat::AcquireNamedLock(key))
        return false;
    g_block = key; // held until the shutdown releases it
    return true;
}

// True when the block's holder has ended or is ending: its first thread is a
// zombie while the last of its other threads is still stuck in the kernel (a
// shutdown waiting on a disk that does not answer keeps its files open, and
// with them the lock, until then).
bool holderEnded(const QString &key)
{
    const int64_t holder = fmplat::NamedLockHolder(key);
    return holder > 0 && !fmplat::ProcessRunning(holder);
}
} // namespace

bool MFun::AcquireSingleInstanceBlock(const QString &key)
{
    if (HasSwitch("Test")) {
        AppGlobals::instance().testMode = true;
        return true;
    }
    if (!g_block.isEmpty() || takeBlock(key))
        return true;
    // A holder whose end is stuck in the kernel keeps the lock until its last
    // thread comes back, which may be never: its file goes, and the block is
    // taken anew under the key.
    if (holderEnded(key) && fmplat::BreakNamedLock(key) && takeBlock(key)) {
        qDebug() << "Single-instance block of an instance that is ending was taken over";
        return true;
    }
    return false;
}

bool MFun::TakeOverSingleInstanceBlock(const QString &key)
{
    if (!g_block.isEmpty())
        return true;
    if (!fmplat::BreakNamedLock(key) || !takeBlock(key))
        return false;
    qDebug() << "Single-instance block of an instance that no longer answers was taken over";
    MMsgServer::instance().TakeOver();
    return true;
}

void MFun::ReleaseSingleInstanceBlock()
{
    // The file stays: after a takeover it may be another instance's.
    if (!g_block.isEmpty())
        fmplat::ReleaseNamedLock(g_block);
    g_block.clear();
}

bool MFun::ShowRunningInstance()
{
    // This process is the instance server only when nobody answered on the
    // channel: the holder of the block has no channel of its own.
    if (MMsgServer::instance().isServer())
        return false;
    return MMsgSender::SendMsg(MMsgShowWindow());
}

bool MFun::IsUpdaterRunning()
{
    // The updater holds its instance lock while it runs.
    // The updater keeps its lock in its user's run folder (root's, or the
    // user's own when it runs unprivileged).
    const QString name = QString::fromLatin1(kUpdaterMutex);
    return fmplat::IsNamedLockHeld(name) || fmplat::IsNamedLockHeldIn(fmplat::RunFolderOf(0), name) ||
           fmplat::IsNamedLockHeldIn(fmplat::RunFolderOf(::geteuid()), name);
}
