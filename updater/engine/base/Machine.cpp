/*
 * Builds the functions and the folder through which other code reaches the clock, the boot time
 * and the reboot. One static instance is filled by makeDefault on first use; callers get a
 * reference to it, so a replaced member stays in effect until ResetMachine builds the defaults
 * again.
 */
#include "Machine.h"

#include "system/Processes.h"
#include "system/TestSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <ctime>

namespace upwell {
namespace {

QDateTime bootTimeFromKernel()
{
    struct timespec up {};
    if (::clock_gettime(CLOCK_BOOTTIME, &up) != 0)
        return {};
    // Boot time is now minus the uptime in whole seconds: at 12:00:00 with 3600.9 s up it gives
    // 11:00:00. CLOCK_BOOTTIME includes time spent suspended, which CLOCK_MONOTONIC would miss.
    return QDateTime::currentDateTime().addSecs(-qint64(up.tv_sec));
}

QString executableDir()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return exe.isEmpty() ? QString() : QFileInfo(exe).absolutePath() + QLatin1Char('/');
}

// Reboot through logind, which checks the caller's right to reboot; never a
// direct system call. Applications are not asked, as with a forced reboot.
bool rebootThroughLogind()
{
    const QString record = fmplat::TestSettingPath(fmplat::TestSetting::UpwellRebootRecord);
    if (!record.isEmpty()) {
        QFile f(record);
        if (!f.open(QIODevice::Append))
            return false;
        return f.write("reboot\n") == 7;
    }
    int code = -1;
    // The false argument is logind's interactive flag: no authorization prompt. Success needs both
    // a completed run and exit code 0.
    return fmplat::RunApp(QStringLiteral("/usr/bin/busctl"),
                          QStringLiteral("call org.freedesktop.login1 /org/freedesktop/login1 "
                                         "org.freedesktop.login1.Manager Reboot b false"),
                          30000, &code) &&
           code == 0;
}

Machine makeDefault()
{
    Machine m;
    m.now = [] { return QDateTime::currentDateTime(); };
    m.bootTime = bootTimeFromKernel;
    m.reboot = rebootThroughLogind;
    const QString dir = fmplat::TestSettingPath(fmplat::TestSetting::UpwellProgramDir);
    m.programDir = dir.isEmpty() ? executableDir() : dir;
    // Callers append file names directly, so a folder without the slash would yield a wrong path.
    if (!m.programDir.isEmpty() && !m.programDir.endsWith(QLatin1Char('/')))
        m.programDir += QLatin1Char('/');
    return m;
}

Machine &instance()
{
    static Machine m = makeDefault();
    return m;
}

} // namespace

Machine &machine() { return instance(); }

void ResetMachine() { instance() = makeDefault(); }

} // namespace upwell
