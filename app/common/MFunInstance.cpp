// Single-instance block and the updater's instance lock.
#include "MFun.h"

#include <QDebug>
#include <QSharedMemory>

#include <unistd.h>

#include "AppGlobals.h"
#include "MMsg.h"
#include "MMsgSender.h"
#include "system/System.h"

namespace {
QSharedMemory *g_block = nullptr;
const char *const kUpdaterMutex = "Global\\KUpdateInstance{7A0E034E-6270-4EB1-8552-7A586065F5BE}";
} // namespace

bool MFun::AcquireSingleInstanceBlock(const QString &key)
{
    if (HasSwitch("Test")) {
        AppGlobals::instance().testMode = true;
        return true;
    }
    if (g_block)
        return true;
    auto *block = new QSharedMemory(key);
    bool created = block->create(4, QSharedMemory::ReadWrite);
    if (!created && block->error() == QSharedMemory::AlreadyExists) {
        // A System V segment outlives a killed holder. Attaching and detaching a
        // probe removes a segment nobody is attached to any more (a live holder
        // stays attached), after which the block can be made again.
        QSharedMemory probe(key);
        if (probe.attach())
            probe.detach();
        created = block->create(4, QSharedMemory::ReadWrite);
        if (created)
            qDebug() << "Single-instance block left by an ended instance was renewed";
    }
    if (!created) {
        delete block;
        return false;
    }
    block->lock();
    const qint32 one = 1;
    memcpy(block->data(), &one, sizeof(one));
    block->unlock();
    g_block = block; // held until the process ends
    return true;
}

void MFun::ReleaseSingleInstanceBlock()
{
    delete g_block; // detaching the last attachment removes the segment
    g_block = nullptr;
}

void MFun::ShowRunningInstance() { MMsgSender::SendMsg(MMsgShowWindow()); }

bool MFun::IsUpdaterRunning()
{
    // The updater holds its instance lock while it runs.
    // The updater keeps its lock in its user's run folder (root's, or the
    // user's own when it runs unprivileged).
    const QString name = QString::fromLatin1(kUpdaterMutex);
    return fmplat::IsNamedLockHeld(name) || fmplat::IsNamedLockHeldIn(fmplat::RunFolderOf(0), name) ||
           fmplat::IsNamedLockHeldIn(fmplat::RunFolderOf(::geteuid()), name);
}
