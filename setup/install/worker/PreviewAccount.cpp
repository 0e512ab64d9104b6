#include "PreviewAccount.h"

#include "InstallFiles.h"
#include "registry/RegKey.h"
#include "system/Process.h"
#include "user/DesktopUser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <pwd.h>
#include <unistd.h>

namespace reg = fmplat::reg;

namespace setup {

namespace {

const QString kAccountKey = QStringLiteral("SOFTWARE\\Fennmark\\PreviewAccount");
// The value that says an install made the account; every other value names
// an installation folder that uses it.
const QString kMadeValue = QStringLiteral("MadeBySetup");

bool AccountExists(const QString &name)
{
    return ::getpwnam(name.toLocal8Bit().constData()) != nullptr;
}

// useradd and userdel take the account files' lock without waiting for it:
// while another program holds it (a package being installed beside setup
// that adds an account of its own), they give up at once and say so
// ("cannot lock /etc/passwd; try again later."). They are run again after a
// short wait then, for up to two minutes.
bool RunAccountTool(const QString &tool, const QStringList &arguments)
{
    QString program = fmplat::FindProgram(tool);
    if (program.isEmpty())
        program = QStringLiteral("/usr/sbin/") + tool;
    QElapsedTimer since;
    since.start();
    for (;;) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        const bool ended = p.waitForStarted() && p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit;
        const QByteArray said = p.readAll();
        if (ended && p.exitCode() == 0) {
            std::fputs(said.constData(), stderr);
            return true;
        }
        if (ended && said.contains("lock") && since.elapsed() < 120000) {
            QThread::msleep(100);
            continue;
        }
        std::fputs(said.constData(), stderr);
        std::fprintf(stderr, "setup: %s %s failed\n", qPrintable(tool), qPrintable(arguments.join(' ')));
        return false;
    }
}

QString InstallationName(const QString &installPath)
{
    const QString real = QFileInfo(installPath).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(installPath) : real;
}

// Whether an uninstall entry names an installation other than installPath
// (any of them when it is empty): also one of a version that does not list
// itself as a user of the account.
bool OtherInstallationRemains(const QString &installPath, PreviewSpelling spelling)
{
    const bool resolved = spelling == PreviewSpelling::AsRecordedOrResolved;
    QStringList self = {QDir::cleanPath(installPath)};
    if (resolved)
        self << InstallationName(installPath);
    for (const QString &folder : InstalledFolders())
        if (installPath.isEmpty() ||
            (!self.contains(QDir::cleanPath(folder)) && !(resolved && self.contains(InstallationName(folder)))))
            return true;
    return false;
}

} // namespace

bool EnsurePreviewAccount(const QString &installPath)
{
    const QString name = fmplat::PreviewAccountName();
    if (::geteuid() != 0)
        return AccountExists(name); // only root makes accounts or writes the machine hive
    reg::RegKey key;
    if (key.Create(reg::Hive::LocalMachine, kAccountKey) != reg::kErrorSuccess)
        return AccountExists(name);
    if (!AccountExists(name)) {
        if (!RunAccountTool(QStringLiteral("useradd"), {"--system", "--no-create-home", "--home-dir", "/nonexistent",
                                                        "--shell", "/usr/sbin/nologin", name}))
            return false;
        key.SetString(kMadeValue, name);
    }
    key.SetString(InstallationName(installPath), name);
    return true;
}

void ReleasePreviewAccount(const QString &installPath, PreviewSpelling spelling)
{
    reg::RegKey key;
    if (key.Open(reg::Hive::LocalMachine, kAccountKey) != reg::kErrorSuccess)
        return;
    // As the folder was recorded, and as it reads now.
    key.DeleteValue(QDir::cleanPath(installPath));
    if (spelling == PreviewSpelling::AsRecordedOrResolved)
        key.DeleteValue(InstallationName(installPath));
    QString made;
    const bool madeBySetup = key.QueryString(kMadeValue, &made) == reg::kErrorSuccess && !made.isEmpty();
    for (int i = 0;; ++i) {
        QString value;
        if (key.EnumValue(i, &value) != reg::kErrorSuccess)
            break;
        if (value != kMadeValue)
            return; // another installation still uses it
    }
    // An installation whose version does not list itself may use it too.
    if (OtherInstallationRemains(installPath, spelling))
        return;
    key.Close();
    // No installation is left: the account goes when an install made it.
    if (madeBySetup && AccountExists(made))
        RunAccountTool(QStringLiteral("userdel"), {made});
    reg::RegKey parent;
    if (parent.Open(reg::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Fennmark")) == reg::kErrorSuccess) {
        parent.DeleteSubKey(QStringLiteral("PreviewAccount"));
        QString any;
        if (parent.EnumKey(0, &any) != reg::kErrorSuccess && parent.EnumValue(0, &any) != reg::kErrorSuccess) {
            parent.Close();
            reg::RegKey software;
            if (software.Open(reg::Hive::LocalMachine, QStringLiteral("SOFTWARE")) == reg::kErrorSuccess)
                software.DeleteSubKey(QStringLiteral("Fennmark"));
        }
    }
}

bool NoInstallationLeft()
{
    reg::RegKey key;
    return key.Open(reg::Hive::LocalMachine, kAccountKey) != reg::kErrorSuccess && !OtherInstallationRemains(QString(), PreviewSpelling::AsRecorded);
}

} // namespace setup
