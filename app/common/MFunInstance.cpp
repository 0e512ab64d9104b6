// Single-instance block and the updater's instance lock.
#include "MFun.h"

#include <QDebug>
#include <QFile>
#include <QSharedMemory>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include "AppGlobals.h"
#include "MMsg.h"
#include "MMsgSender.h"
#include "MMsgServer.h"
#include "system/Processes.h"
#include "system/System.h"

namespace {
QSharedMemory *g_block = nullptr;
const char *const kUpdaterMutex = "Global\\KUpdateInstance{7A0E034E-6270-4EB1-8552-7A586065F5BE}";

// The System V segment that QSharedMemory keeps under a key (Qt makes its
// System V key with ftok of the key's file and the project id 'Q'); -1 when
// there is none.
int segmentOf(const QString &key)
{
    const QSharedMemory named(key);
    const QByteArray file = QFile::encodeName(named.nativeKey());
    const key_t systemKey = ::ftok(file.constData(), 'Q');
    return systemKey == -1 ? -1 : ::shmget(systemKey, 0, 0);
}

// True when the block's creator has ended or is ending: its first thread is
// a zombie while the last of its other threads is still stuck in the kernel
// (a shutdown waiting on a disk that does not answer keeps its attachments
// until then).
bool holderEnded(int segment)
{
    shmid_ds info {};
    return segment >= 0 && ::shmctl(segment, IPC_STAT, &info) == 0 && !fmplat::ProcessRunning(info.shm_cpid);
}

// Takes the segment away from its key (it lives on for whoever is still
// attached), so that a new block can be made under the same key.
bool removeSegment(int segment)
{
    if (segment < 0 || ::shmctl(segment, IPC_RMID, nullptr) == 0)
        return true;
    qWarning().noquote() << QStringLiteral("Single-instance block cannot be removed: %1").arg(qt_error_string(errno));
    return false;
}

bool createBlock(const QString &key)
{
    auto *block = new QSharedMemory(key);
    if (!block->create(4, QSharedMemory::ReadWrite)) {
        delete block;
        return false;
    }
    block->lock();
    const qint32 one = 1;
    memcpy(block->data(), &one, sizeof(one));
    block->unlock();
    g_block = block; // held until the shutdown releases it
    return true;
}
} // namespace

bool MFun::AcquireSingleInstanceBlock(const QString &key)
{
    if (HasSwitch("Test")) {
        AppGlobals::instance().testMode = true;
        return true;
    }
    if (g_block)
        return true;
    if (createBlock(key))
        return true;
    // A System V segment outlives a killed holder. Attaching and detaching a
    // probe removes a segment nobody is attached to any more (a live holder
    // stays attached), after which the block can be made again.
    {
        QSharedMemory probe(key);
        if (probe.attach())
            probe.detach();
    }
    if (createBlock(key)) {
        qDebug() << "Single-instance block left by an ended instance was renewed";
        return true;
    }
    // A holder whose end is stuck in the kernel stays attached until its
    // last thread comes back, which may be never.
    const int segment = segmentOf(key);
    if (holderEnded(segment) && removeSegment(segment) && createBlock(key)) {
        qDebug() << "Single-instance block of an instance that is ending was taken over";
        return true;
    }
    return false;
}

bool MFun::TakeOverSingleInstanceBlock(const QString &key)
{
    if (g_block)
        return true;
    if (!removeSegment(segmentOf(key)) || !createBlock(key))
        return false;
    qDebug() << "Single-instance block of an instance that no longer answers was taken over";
    MMsgServer::instance().TakeOver();
    return true;
}

void MFun::ReleaseSingleInstanceBlock()
{
    delete g_block; // detaching the last attachment removes the segment
    g_block = nullptr;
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
