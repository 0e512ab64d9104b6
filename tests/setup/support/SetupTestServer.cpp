/*
 * Gives setup's tests their surroundings: a user folder tree of their own, an install payload with
 * lists to compare it by, and an HTTPS server on the loopback address. The server depends on the
 * certificates, which the first call to CaFile() makes and later calls reuse from the fixture
 * folder. It runs as a python3 process that appends each request to a log file, and requests()
 * reads that log, so nothing but the file passes between the two. A failed start shows only as
 * port 0, so tests ask ok() before they use a server.
 */
#include "SetupTestServer.h"

#include "system/Elevation.h"

#include "FmTestSupport.h"
#include "profile/Profile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>

#include <sys/stat.h>

namespace setuptest {

namespace {

QString CertDir()
{
    return fmtest::FixtureDir() + QStringLiteral("/setup-https");
}

// Both files must exist for the cached set to count as complete; otherwise everything is made
// anew, CA included, so that the server certificate matches its CA.
bool MakeCertificates()
{
    const QString dir = CertDir();
    if (QFileInfo::exists(dir + "/server.pem") && QFileInfo::exists(dir + "/ca.pem"))
        return true;
    QDir().mkpath(dir);
    // With set -e the script ends at the first step that fails. server.pem gets its name only in
    // the last step, so a run that broke off on the way to a first set leaves none and the next
    // call starts over.
    const QString script = QStringLiteral(
        "set -e; cd '%1'; "
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.pem "
        "  -days 3650 -subj '/CN=setup test CA' 2>/dev/null; "
        "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key -out server.csr "
        "  -subj '/CN=127.0.0.1' 2>/dev/null; "
        "printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\n' > san.ext; "
        "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.tmp "
        "  -days 3650 -extfile san.ext 2>/dev/null; "
        "mv server.tmp server.pem").arg(dir);
    return fmtest::Shell(script) == 0;
}

} // namespace

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A short write counts as a failure, not only a file that cannot be opened.
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Changes the environment of the whole process, which programs started later inherit, and does not
// put the old values back. Call it before the code under test looks up any of these folders.
void UseTemporaryUser(const QString &root)
{
    qunsetenv("PKEXEC_UID");
    qunsetenv("SUDO_UID");
    qputenv("HOME", QFile::encodeName(root + "/home"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/home/.local/share"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/home/.config"));
    qputenv("FM_REGISTRY_ROOT", QFile::encodeName(root + "/registry"));
    qputenv("FM_REGISTRY_VOLATILE_ROOT", QFile::encodeName(root + "/registry-volatile"));
    qputenv("FM_POLKIT_ACTIONS_DIR", QFile::encodeName(root + "/polkit-actions"));
    qputenv("FM_SETUP_SYSTEMD_DIR", QFile::encodeName(root + "/systemd"));
    // An account every machine has: an install finds it and neither makes
    // nor removes one on the host.
    qputenv("FM_PREVIEW_ACCOUNT", "nobody");
    QDir().mkpath(root + "/home/Desktop");
    QDir().mkpath(root + "/home/.local/share/applications");
}

QStringList MadeOutside(const QString &root, const QString &link, const QString &target)
{
    // canonicalFilePath resolves links and is empty for a path that does not exist, so target must
    // be there when this is called. The unit's name below is made from target as given.
    const QString program = QFileInfo(target).canonicalFilePath() + "/Veskar";
    const QString unit = "fennmark-pending-" + fmplat::PathTag(target) + ".service";
    const QString menuFolder = root + "/home/.local/share/applications/" + link;
    return {root + "/home/Desktop/" + link + ".desktop", menuFolder + "/" + link + ".desktop", menuFolder,
            root + "/systemd/" + unit, root + "/systemd/multi-user.target.wants/" + unit,
            root + "/polkit-actions/" + fmplat::PolkitActionId(program) + ".policy"};
}

bool MakePayload(const QString &src, const QString &mainProgram, const QString &archive)
{
    QDir().mkpath(src);
    QDir().mkpath(QFileInfo(archive).absolutePath());
    // QFile::copy does not overwrite, so this fails when src already holds a Veskar from an
    // earlier call.
    if (!QFile::copy(mainProgram, src + "/Veskar") || !WriteFile(src + "/lib/deep er/data.bin", QByteArray(150000, 'd')) ||
        !WriteFile(src + QString::fromUtf8("/lib/Größe 名前.txt"), "non-ascii") ||
        !WriteFile(src + "/readonly.txt", "read-only"))
        return false;
    ::chmod(QFile::encodeName(src + "/readonly.txt").constData(), 0444);
    // The shell changes to src first so that the names in the archive are relative to it. For the
    // same reason archive has to be an absolute path: a relative one would be looked up below src.
    return fmtest::Shell(QStringLiteral("cd '%1' && 7zz a -t7z -mx1 '%2' . >/dev/null").arg(src, archive)) == 0;
}

// Goes through src only, so additional files in target are not reported. The first missing entry
// ends the check, while differing contents or permissions are noted and the loop goes on. For
// folders it is enough that they exist.
void ExpectSameFiles(const QString &src, const QString &target)
{
    ASSERT_TRUE(QFileInfo(target).isDir()) << target.toStdString();
    for (const QString &rel : Listing(src)) {
        const QString a = src + "/" + rel, b = target + "/" + rel;
        ASSERT_TRUE(QFileInfo::exists(b)) << rel.toStdString();
        if (QFileInfo(a).isDir())
            continue;
        EXPECT_EQ(fmtest::Sha256OfFile(b), fmtest::Sha256OfFile(a)) << rel.toStdString();
        EXPECT_EQ(QFileInfo(b).permissions(), QFileInfo(a).permissions()) << rel.toStdString();
    }
}

// Reads F_0, F_1 and so on up to the first key that is missing or empty. The numbers must
// therefore have no gap: with F_0, F_1 and F_3 the list ends after two entries.
QStringList AppFileList(const QString &ini)
{
    QStringList out;
    for (int i = 0;; ++i) {
        const QString v = fmplat::profile::GetString("AppFileList", QStringLiteral("F_%1").arg(i), QString(), ini);
        if (v.isEmpty())
            return out;
        out << v;
    }
}

QStringList Listing(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order, so the list is sorted to make two listings comparable.
    out.sort();
    return out;
}

// Empty when the certificates could not be made, which the server's constructor takes as its sign
// not to start.
QString CaFile()
{
    return MakeCertificates() ? CertDir() + QStringLiteral("/ca.pem") : QString();
}

HttpsServer::HttpsServer(const QString &root, const QString &reply)
{
    if (CaFile().isEmpty())
        return;
    // A random name per server keeps the logs of two servers with the same root apart.
    m_log = root + QStringLiteral("/requests-%1.log").arg(QUuid::createUuid().toString(QUuid::Id128));
    m_process = std::make_unique<QProcess>();
    QStringList args{QStringLiteral(FM_SOURCE_DIR "/tests/setup/support/https_server.py"),
                     "--cert", CertDir() + "/server.pem", "--key", CertDir() + "/server.key",
                     "--root", root, "--log", m_log};
    // Tests for null, not for empty, so that a caller can ask for an empty reply.
    if (!reply.isNull())
        args << "--reply" << reply;
    m_process->start(QStringLiteral("python3"), args);
    // Waits for the line in which the script reports its port. Anything that is not a number
    // becomes 0, and ok() is then false.
    m_port = fmtest::ReadyLine(m_process.get()).toInt();
}

HttpsServer::~HttpsServer()
{
    Stop();
}

// Does nothing when the process never started or has already ended, so the destructor may call it
// again. The log stays, and requests() works after the stop.
void HttpsServer::Stop()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

QString HttpsServer::url(const QString &path, const QString &host) const
{
    return QStringLiteral("https://%1:%2%3").arg(host).arg(m_port).arg(path);
}

QList<QJsonObject> HttpsServer::requests() const
{
    QList<QJsonObject> out;
    QFile f(m_log);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // The log holds one JSON object per line and is read afresh on each call. The line end after
    // the last entry leaves an empty piece, which is skipped.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            out << QJsonDocument::fromJson(line).object();
    return out;
}

} // namespace setuptest
