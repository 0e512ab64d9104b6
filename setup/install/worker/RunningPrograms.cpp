/*
 * Ends an installation's programs through fmplat::InstallationProcesses and turns whatever
 * survives into LeftProgram entries. Each run prints its survivors and appends them to one
 * process-wide list, which TakeProgramsLeftRunning drains for the windows. A second process-wide
 * set remembers what was handed out, so a program left behind by several runs is shown once. One
 * mutex guards both.
 */
#include "RunningPrograms.h"

#include <QPair>
#include <QSet>

#include <cstdio>
#include <mutex>
#include <utility>

namespace setup {

namespace {

std::mutex g_leftLock;
QList<LeftProgram> g_left; // what no window has shown yet
QSet<QPair<qint64, QString>> g_taken; // what was shown: each only once

const char *englishReason(LeftProgram::Why why)
{
    switch (why) {
    case LeftProgram::Why::OtherAccount: return "another account's";
    case LeftProgram::Why::ReplacedProgram: return "its program file was replaced while it ran";
    case LeftProgram::Why::NotOwnFile: return "not a program of this installation's own";
    case LeftProgram::Why::NotEnded: return "it could not be ended";
    // No text is needed: the run prints the folder's limit for this case and leaves such entries
    // out of its per-process lines.
    case LeftProgram::Why::ThroughLink: break;
    }
    return "";
}

LeftProgram::Why whyOf(fmplat::InstallationProcesses::LeftReason reason)
{
    switch (reason) {
    case fmplat::InstallationProcesses::LeftReason::OtherAccount: return LeftProgram::Why::OtherAccount;
    case fmplat::InstallationProcesses::LeftReason::ReplacedProgram: return LeftProgram::Why::ReplacedProgram;
    case fmplat::InstallationProcesses::LeftReason::NotOwnFile: break;
    }
    return LeftProgram::Why::NotOwnFile;
}

} // namespace

QList<LeftProgram> EndInstallationPrograms(const fmplat::InstallationProcesses &installation)
{
    QList<LeftProgram> left;
    // A limit is printed in any case, but the windows get an entry only when a link is behind it.
    if (!installation.limit().isEmpty()) {
        std::fprintf(stderr, "setup: programs running from %s are left running: %s\n",
                     qPrintable(installation.folder()), qPrintable(installation.limit()));
        if (!installation.link().isEmpty())
            left << LeftProgram{LeftProgram::Why::ThroughLink, installation.folder(), 0};
    }
    // A process just sent its end may still be in /proc while it exits, its
    // program no longer readable: it is ended, not one left running.
    QSet<qint64> ended;
    for (const fmplat::ProcessEntry &p : installation.Running()) {
        if (installation.End(p.pid))
            ended.insert(p.pid);
        else
            left << LeftProgram{LeftProgram::Why::NotEnded, p.image, p.pid};
    }
    for (const fmplat::ProcessEntry &p : installation.LeftRunning())
        if (!ended.contains(p.pid))
            left << LeftProgram{whyOf(installation.WhyLeft(p)), p.image, p.pid};
    for (const LeftProgram &p : left)
        if (p.why != LeftProgram::Why::ThroughLink)
            std::fprintf(stderr, "setup: %s (process %lld) is left running: %s\n", qPrintable(p.program),
                         static_cast<long long>(p.pid), englishReason(p.why));
    // Locked only here, so a window asking for the list does not wait while processes are being
    // ended.
    std::lock_guard lk(g_leftLock);
    g_left += left;
    return left;
}

QList<LeftProgram> EndInstallationPrograms(const QString &folder)
{
    return EndInstallationPrograms(fmplat::InstallationProcesses(folder));
}

QList<LeftProgram> TakeProgramsLeftRunning()
{
    std::lock_guard lk(g_leftLock);
    QList<LeftProgram> out;
    // The exchange empties the list, entries already shown included. ThroughLink entries all have
    // pid 0, so the folder's path alone tells them apart in the key.
    for (const LeftProgram &p : std::exchange(g_left, {})) {
        const QPair<qint64, QString> key{p.pid, p.program};
        if (!g_taken.contains(key)) {
            g_taken.insert(key);
            out << p;
        }
    }
    return out;
}

} // namespace setup
