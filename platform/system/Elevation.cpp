#include "system/Elevation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "storage/Storage.h"
#include "system/Process.h"
#include "system/TestSettings.h"
#include "system/TrustedFile.h"

// The policy template (PolkitPolicyTemplate.cpp, generated from
// org.fennmark.veskar.run.policy.in at build time).
extern const char kPolkitPolicyTemplate[];

namespace fmplat {

namespace {
// pkexec's own exit codes: 126 the dialog was dismissed, 127 not authorised or failed.
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecNotAuthorised = 127;

// Runs pkexec with arguments and maps its answer. pkexec's error output says
// why a request failed; it is passed on as it comes (the elevated copy writes
// there too) and its end is kept.
ElevationResult runPkexec(const QString &pkexec, const QStringList &arguments, int *exitCode, QString *why)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(pkexec, arguments);
    QByteArray errorTail;
    auto passOnErrors = [&] {
        const QByteArray chunk = process.readAllStandardError();
        if (chunk.isEmpty())
            return;
        const ssize_t written = ::write(STDERR_FILENO, chunk.constData(), size_t(chunk.size()));
        (void)written;
        errorTail = (errorTail + chunk).right(4096);
    };
    // The user may take as long as they like to answer the agent's dialog.
    const bool started = process.waitForStarted(-1);
    while (started && process.state() != QProcess::NotRunning) {
        process.waitForFinished(200);
        passOnErrors();
    }
    if (!started || process.exitStatus() != QProcess::NormalExit) {
        if (why)
            *why = QStringLiteral("pkexec could not be run");
        return ElevationResult::Refused;
    }
    const int code = process.exitCode();
    if (code == kPkexecDismissed || code == kPkexecNotAuthorised) {
        const ElevationResult result = ClassifyPkexecFailure(code, errorTail);
        if (why) {
            switch (result) {
            case ElevationResult::AgentMissing:
                *why = QStringLiteral("no polkit authentication agent is running to ask for the password");
                break;
            case ElevationResult::PolkitMissing:
                *why = QStringLiteral("the polkit service did not answer");
                break;
            default:
                *why = code == kPkexecDismissed ? QStringLiteral("the request for administrator rights was cancelled")
                                                : QStringLiteral("administrator rights were refused");
            }
        }
        return result;
    }
    if (exitCode)
        *exitCode = code;
    return ElevationResult::Ran;
}

// pkexec, or why it cannot be asked: empty when already started through it
// or when it is missing.
QString findPkexec(ElevationResult *result, QString *why)
{
    if (qEnvironmentVariableIsSet("PKEXEC_UID")) {
        if (why)
            *why = QStringLiteral("already started through pkexec");
        *result = ElevationResult::NotNeeded;
        return QString();
    }
    const QString pkexec = FindProgram(QStringLiteral("pkexec"));
    if (pkexec.isEmpty()) {
        if (why)
            *why = QStringLiteral("pkexec is not installed");
        *result = ElevationResult::PkexecMissing;
    }
    return pkexec;
}

// The text of an XML element: &, < and > escaped.
QString xmlText(const QString &text)
{
    QString out = text;
    return out.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

QString namedProgram(const QString &policyText)
{
    static const QRegularExpression execPath(
        QStringLiteral("<annotate\\s+key=\"org\\.freedesktop\\.policykit\\.exec\\.path\"\\s*>([^<]*)</annotate>"));
    const QRegularExpressionMatch m = execPath.match(policyText);
    QString named = m.hasMatch() ? m.captured(1).trimmed() : QString();
    return named.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}
} // namespace

bool CanReadDisks(QString *why)
{
    if (::geteuid() == 0)
        return true;
    const QList<DiskInfo> disks = PhysicalDrives();
    if (disks.isEmpty())
        return true;
    QString firstError;
    for (const DiskInfo &d : disks) {
        const int fd = ::open(QFile::encodeName(d.node).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        if (firstError.isEmpty())
            firstError = QStringLiteral("%1: %2").arg(d.node, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (why)
        *why = QStringLiteral("no disk can be opened for reading without administrator rights (%1)").arg(firstError);
    return false;
}

QString PathTag(const QString &path)
{
    QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        real = QDir::cleanPath(path);
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(real), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(16));
}

QString PolkitActionId(const QString &program)
{
    return QString::fromLatin1(kPolkitActionPrefix) + '.' + PathTag(program);
}

QString PolkitPolicyPath(const QString &program)
{
    QString folder = TestSettingPath(TestSetting::PolkitActionsDir);
    if (folder.isEmpty())
        folder = QStringLiteral("/usr/share/polkit-1/actions");
    return folder + "/" + PolkitActionId(program) + ".policy";
}

QString PolkitPolicyText(const QString &program)
{
    return QString::fromUtf8(kPolkitPolicyTemplate)
        .replace(QStringLiteral("@FM_ACTION_ID@"), PolkitActionId(program))
        .replace(QStringLiteral("@FM_VESKAR_PATH@"), xmlText(program));
}

namespace {
// The policy file's text and the program it names when the file is an action of ours.
QString ourActionProgram(const QString &policyFile, QString *text)
{
    QFile policy(policyFile);
    if (!policy.open(QIODevice::ReadOnly))
        return QString();
    *text = QString::fromUtf8(policy.read(64 * 1024));
    if (!text->contains(QStringLiteral("id=\"%1.").arg(QLatin1String(kPolkitActionPrefix))))
        return QString();
    return namedProgram(*text);
}
} // namespace

QString PolkitActionProgram(const QString &policyFile)
{
    QString text;
    const QString named = ourActionProgram(policyFile, &text);
    if (named.isEmpty() || !text.contains(QStringLiteral("id=\"%1\"").arg(PolkitActionId(named))))
        return QString();
    return named;
}

QString PolkitActionProgramAsWritten(const QString &policyFile)
{
    QString text;
    return ourActionProgram(policyFile, &text);
}

bool PolkitActionInstalled(const QString &program, QString *why)
{
    const QString path = PolkitPolicyPath(program);
    const QString id = PolkitActionId(program);
    if (!QFileInfo::exists(path)) {
        if (why)
            *why = QStringLiteral("the polkit action %1 is not installed (%2)").arg(id, path);
        return false;
    }
    const QString named = PolkitActionProgram(path);
    if (named.isEmpty() || QFileInfo(named).canonicalFilePath() != QFileInfo(program).canonicalFilePath()) {
        if (why)
            *why = QStringLiteral("the polkit action %1 names %2, not %3")
                       .arg(id, named.isEmpty() ? QStringLiteral("no program") : named, program);
        return false;
    }
    QString fault;
    if (!IsRootOnlyPath(program, &fault)) {
        if (why)
            *why = QStringLiteral("%1 is not asked to run as root: %2").arg(program, fault);
        return false;
    }
    return true;
}

ElevationResult RunElevated(const QString &program, const QStringList &arguments, int *exitCode, QString *why)
{
    ElevationResult result = ElevationResult::Ran;
    const QString pkexec = findPkexec(&result, why);
    if (pkexec.isEmpty())
        return result;
    // pkexec picks the action whose exec.path is the program; without ours it
    // would fall back to its generic action, which drops the display.
    if (!PolkitActionInstalled(program, why))
        return ElevationResult::ActionMissing;
    return runPkexec(pkexec, QStringList{program} + arguments, exitCode, why);
}

ElevationResult RunElevatedKeepingDisplay(const QString &program, const QStringList &arguments, int *exitCode,
                                          QString *why)
{
    ElevationResult result = ElevationResult::Ran;
    const QString pkexec = findPkexec(&result, why);
    if (pkexec.isEmpty())
        return result;
    const QString env = FindProgram(QStringLiteral("env"));
    QStringList command{env.isEmpty() ? QStringLiteral("/usr/bin/env") : env};
    for (const char *name : {"DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            command << QStringLiteral("%1=%2").arg(QLatin1String(name), value);
    }
    // Without XAUTHORITY the X server's cookie is in the user's home, which
    // root's environment would not find.
    const QString cookie = QDir::homePath() + QStringLiteral("/.Xauthority");
    if (qEnvironmentVariableIsEmpty("XAUTHORITY") && !qEnvironmentVariableIsEmpty("DISPLAY") && QFile::exists(cookie))
        command << QStringLiteral("XAUTHORITY=") + cookie;
    return runPkexec(pkexec, command + QStringList{program} + arguments, exitCode, why);
}

ElevationResult ClassifyPkexecFailure(int exitCode, const QByteArray &errorOutput)
{
    if (exitCode == kPkexecDismissed)
        return ElevationResult::Refused;
    // pkexec's messages are not translated: "Error executing command as
    // another user: No authentication agent found." when no agent is
    // registered for the session, "Error getting authority: ..." when the
    // polkit daemon (or the system bus) is not there.
    if (errorOutput.contains("No authentication agent found"))
        return ElevationResult::AgentMissing;
    if (errorOutput.contains("Error getting authority") || errorOutput.contains("Error initializing authority"))
        return ElevationResult::PolkitMissing;
    return ElevationResult::Refused;
}

} // namespace fmplat
