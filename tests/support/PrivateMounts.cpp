/*
 * Starts a program through unshare(1) behind fresh tmpfs mounts and lets the code that runs there
 * prove where it is before it changes anything. RunWithPrivateMounts checks the folder names,
 * makes missing folders, hands mounting and checking to a shell script that turns into the
 * program, and afterwards removes the folders it made. Inside, InPrivateMounts and
 * SetHostNameInPrivateNamespace compare the namespace with the id the parent passed in, and refuse
 * when the two are equal or either is unknown. Both sides recognise a mount by the same source
 * name.
 */
#include "PrivateMounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fmtest {

namespace {

// Goes into the shell script and is compared again in InPrivateMounts. It must stay free of
// blanks, since both findmnt's output and mountinfo are compared field by field.
const char kSource[] = "fmtest-private";

// Folders that are never hidden whole: hiding them would hide the machine.
// /opt may be hidden: it is setup's default folder, and nothing the tests
// run comes from there.
bool refused(const QString &folder, QString *why)
{
    // Only exact matches are refused: "/var/lib" is, a folder below it is not.
    static const QStringList wide = {"/",     "/bin",  "/boot", "/dev",  "/etc",       "/home", "/lib", "/proc",
                                     "/root", "/run",  "/sbin", "/srv",  "/sys",       "/tmp",  "/usr", "/usr/share",
                                     "/var",  "/var/lib", "/usr/lib", "/work", "/usr/bin"};
    // The list is compared as text, so "/usr/" or "/opt/../etc" would slip past it if such
    // spellings were let through.
    if (!QDir::isAbsolutePath(folder) || QDir::cleanPath(folder) != folder) {
        *why = QStringLiteral("not a clean absolute path: %1").arg(folder);
        return true;
    }
    if (wide.contains(folder)) {
        *why = QStringLiteral("refused to hide a system folder whole: %1").arg(folder);
        return true;
    }
    return false;
}

// The mount points of this namespace (decoded from /proc/self/mountinfo)
// with their file system type and source.
struct Mount {
    QString point, type, source;
};

QList<Mount> mounts()
{
    QList<Mount> out;
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // The number of optional fields before the "-" varies, so type and source are counted from
        // it. In "41 30 0:50 / /opt rw shared:5 - tmpfs fmtest-private rw" the dash is field 7,
        // the type field 8 and the source field 9.
        const int dash = parts.indexOf("-");
        if (parts.size() < 5 || dash < 0 || dash + 2 >= parts.size())
            continue;
        QByteArray point = parts[4];
        // The backslash is decoded last: a folder name holding the literal text \040 is listed as
        // \134040, and decoding \134 first would turn it into a blank.
        point.replace("\\040", " ").replace("\\011", "\t").replace("\\012", "\n").replace("\\134", "\\");
        out.append({QFile::decodeName(point), QString::fromLatin1(parts[dash + 1]),
                    QString::fromLatin1(parts[dash + 2])});
    }
    return out;
}

} // namespace

// The link target comes back as an absolute path, so its last section is the bare id; it is empty
// when the link cannot be read.
QString MountNamespace() { return QFileInfo(QStringLiteral("/proc/self/ns/mnt")).symLinkTarget().section('/', -1); }

QString UtsNamespace() { return QFileInfo(QStringLiteral("/proc/self/ns/uts")).symLinkTarget().section('/', -1); }

bool SetHostNameInPrivateNamespace(const QString &parentUts, const QByteArray &name, QString *why)
{
    if (parentUts.isEmpty() || UtsNamespace().isEmpty() || UtsNamespace() == parentUts) {
        *why = QStringLiteral("not in a host-name namespace of its own (%1): the machine's name stays").arg(UtsNamespace());
        return false;
    }
    if (::sethostname(name.constData(), size_t(name.size())) != 0) {
        *why = QStringLiteral("sethostname: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

int RunWithPrivateMounts(const QStringList &hidden, const QString &program, const QStringList &args,
                         const QProcessEnvironment &env, QByteArray *output, int timeoutMs)
{
    QByteArray ignored;
    QByteArray &out = output ? *output : ignored;
    out.clear();
    QString why;
    // Every name is checked before the first folder is made, so a refusal leaves the host
    // untouched.
    for (const QString &folder : hidden)
        if (refused(folder, &why)) {
            out = why.toUtf8();
            return -1;
        }
    // Only the hidden folders themselves are made on the host, empty.
    QStringList made;
    for (const QString &folder : hidden) {
        // Climbs to the first folder that exists and notes the missing ones, parents first: with
        // only /opt there, /opt/a/b gives /opt/a, /opt/a/b.
        for (QString f = folder; f.size() > 1 && !QFileInfo::exists(f); f = QFileInfo(f).path())
            made.prepend(f);
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
            out = QStringLiteral("cannot make the folder to hide: %1").arg(folder).toUtf8();
            return -1;
        }
    }
    // Mounts each folder, checks it, and only then starts the program.
    const QString script = QStringLiteral(
        "set -eu\n"
        "n=$1; shift\n"
        "i=0\n"
        "while [ \"$i\" -lt \"$n\" ]; do\n"
        "  d=$1; shift\n"
        "  mount -t tmpfs -o mode=0755,size=512m %1 \"$d\"\n"
        // The last mount on a point is the one in effect (the run may have
        // one of its own below it).
        "  [ \"$(findmnt -n -o FSTYPE,SOURCE -M \"$d\" | tail -n 1 | tr -s ' ')\" = \"tmpfs %1\" ] || "
        "{ echo \"private mount missing: $d\" >&2; exit 97; }\n"
        "  i=$((i+1))\n"
        "done\n"
        "exec \"$@\"\n").arg(QLatin1String(kSource));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // "sh" becomes $0 and the count $1. The script shifts away the count and that many folders, so
    // "$@" is then exactly the program and its arguments.
    p.start(QStringLiteral("unshare"), QStringList{"--mount", "--propagation", "private", "--net", "--uts", "--", "/bin/sh",
                                                   "-c", script, "sh", QString::number(hidden.size())} +
                                           hidden + QStringList{program} + args);
    int code = -1;
    if (!p.waitForStarted()) {
        out = "unshare could not be started";
    } else if (!p.waitForFinished(timeoutMs)) {
        // unshare and the shell each exec the next command, so this one process is by then the
        // program itself.
        p.kill();
        p.waitForFinished();
        out = p.readAll() + "\n(timed out)";
    } else {
        out = p.readAll();
        code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // The namespace and its mounts ended with the program; in this namespace
    // nothing was ever mounted there. Folders made for it go only when empty.
    std::reverse(made.begin(), made.end());
    // Reversed, the list runs from the deepest folder up, since a parent can only go once its
    // child has.
    for (const QString &folder : made) {
        const QList<Mount> now = mounts();
        // Mounts below the folder count too; the added "/" keeps /opt/ab from counting for /opt/a.
        const bool mounted = std::any_of(now.begin(), now.end(), [&](const Mount &m) {
            return m.point == folder || m.point.startsWith(folder + "/");
        });
        if (!mounted)
            QDir().rmdir(folder);
    }
    return code;
}

bool InPrivateMounts(const QStringList &hidden, const QString &parent, QString *why)
{
    if (parent.isEmpty() || MountNamespace().isEmpty() || MountNamespace() == parent) {
        *why = QStringLiteral("not in a mount namespace of its own (%1)").arg(MountNamespace());
        return false;
    }
    const QList<Mount> now = mounts();
    for (const QString &folder : hidden) {
        // The last mount on a point is the one in effect.
        const auto last = std::find_if(now.rbegin(), now.rend(), [&](const Mount &m) { return m.point == folder; });
        // The folder must itself be a mount point: /opt/a does not pass because /opt is hidden.
        if (last == now.rend() || last->type != "tmpfs" || last->source != kSource) {
            *why = QStringLiteral("%1 is not hidden behind a private tmpfs").arg(folder);
            return false;
        }
    }
    return true;
}

int PrivateMountsMain(int argc, char **argv, const InnerCases &cases, const char *fallback,
                      const std::function<void()> &inside)
{
    QCoreApplication app(argc, argv);
    // Read before InitGoogleTest, which takes its own flags out of argv; the switch counts only as
    // the first argument.
    const bool inner = argc > 1 && std::strcmp(argv[1], "--in-private-mounts") == 0;
    ::testing::InitGoogleTest(&argc, argv);
    if (inner) {
        if (inside)
            inside();
        // The cases must be registered before RUN_ALL_TESTS. Each lambda keeps its own copy of the
        // factory.
        for (const auto &[name, make] : cases)
            ::testing::RegisterTest("InPrivateMounts", name, nullptr, nullptr, __FILE__, __LINE__,
                                    [make = make]() -> ::testing::Test * { return make(); });
        // Replaces any filter from the command line, so the program's ordinary cases do not run in
        // here.
        GTEST_FLAG_SET(filter, "InPrivateMounts." + qEnvironmentVariable("FM_NS_CASE", fallback).toStdString());
    }
    return RUN_ALL_TESTS();
}

} // namespace fmtest
