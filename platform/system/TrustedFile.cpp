#include "system/TrustedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "system/System.h"

namespace fmplat {

namespace {

bool safeOwnerAndMode(const struct stat &st, bool folder)
{
    if (!IsTrustedPeerUser(st.st_uid))
        return false;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return true;
    return folder && (st.st_mode & S_ISVTX);
}

} // namespace

bool IsTrustedFile(const QString &path, QString *resolved)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(real).constData(), &st) != 0 || !S_ISREG(st.st_mode) || !safeOwnerAndMode(st, false))
        return false;
    QString folder = QFileInfo(real).path();
    while (true) {
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            !safeOwnerAndMode(st, true))
            return false;
        if (folder == "/")
            break;
        folder = QFileInfo(folder).path();
    }
    if (resolved)
        *resolved = real;
    return true;
}

namespace {

// The devices of the FUSE file systems mounted now ("fuse", "fuseblk",
// "fuse.<helper>"), read from the mount table so that no file-system daemon is
// asked: what such a file system reports (an owner of root, a mode) is what
// the account serving it chose to say.
QSet<dev_t> fuseDevices()
{
    QSet<dev_t> out;
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // "id parent major:minor root point options [tags] - type source super"
        const QList<QByteArray> fields = line.split(' ');
        const int dash = fields.indexOf("-");
        if (fields.size() < 3 || dash < 0 || dash + 1 >= fields.size())
            continue;
        const QByteArray &type = fields[dash + 1];
        if (type != "fuse" && type != "fuseblk" && !type.startsWith("fuse."))
            continue;
        const QList<QByteArray> number = fields[2].split(':');
        if (number.size() == 2)
            out.insert(makedev(number[0].toUInt(), number[1].toUInt()));
    }
    return out;
}

// One component of a root-only chain; empty when it passes. A folder that
// every account may add to is never root's alone, sticky or not: /tmp is
// emptied at boot, and any account may then make the name again.
QString rootOnlyFault(const QString &component, const struct stat &st, const QSet<dev_t> &fuse)
{
    if (fuse.contains(st.st_dev))
        return QStringLiteral("%1 lies on a FUSE file system, which an account other than root may serve").arg(component);
    if (st.st_uid != 0)
        return QStringLiteral("%1 belongs to the account with id %2, not to root").arg(component).arg(st.st_uid);
    if (S_ISLNK(st.st_mode))
        return QString(); // a link's own mode means nothing; its folder and target are checked
    if (st.st_mode & S_IWOTH)
        return QStringLiteral("%1 can be changed by every account").arg(component);
    if (st.st_mode & S_IWGRP)
        return QStringLiteral("%1 can be changed by the group with id %2").arg(component).arg(st.st_gid);
    return QString();
}

// Every component from "/" down to path, each looked at without following
// a link at its own place.
QString rootOnlyChainFault(const QString &path, const QSet<dev_t> &fuse)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix = QStringLiteral("/");
    for (int i = -1; i < parts.size(); ++i) {
        if (i >= 0)
            prefix = (prefix == QLatin1String("/") ? QString() : prefix) + QLatin1Char('/') + parts[i];
        struct stat st {};
        if (::lstat(QFile::encodeName(prefix).constData(), &st) != 0)
            return QStringLiteral("%1 cannot be examined").arg(prefix);
        const QString fault = rootOnlyFault(prefix, st, fuse);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

} // namespace

bool IsRootOnlyPath(const QString &path, QString *why, bool mayBeMissing)
{
    QString fault;
    QString existing = QDir::cleanPath(path);
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        fault = QStringLiteral("%1 is not an absolute path").arg(path);
    } else {
        struct stat st {};
        while (mayBeMissing && existing != QLatin1String("/") &&
               ::lstat(QFile::encodeName(existing).constData(), &st) != 0 && errno == ENOENT)
            existing = QFileInfo(existing).path();
        const QSet<dev_t> fuse = fuseDevices();
        fault = rootOnlyChainFault(existing, fuse);
        if (fault.isEmpty()) {
            const QString real = QFileInfo(existing).canonicalFilePath();
            fault = real.isEmpty() ? QStringLiteral("%1 cannot be resolved").arg(existing)
                                   : (real == existing ? QString() : rootOnlyChainFault(real, fuse));
        }
    }
    if (why && !fault.isEmpty())
        *why = fault;
    return fault.isEmpty();
}

bool IsTrustedProgram(const QString &path, QString *resolved)
{
    QString real;
    if (!IsTrustedFile(path, &real) || ::access(QFile::encodeName(real).constData(), X_OK) != 0)
        return false;
    if (resolved)
        *resolved = real;
    return true;
}

QString LinkInPath(const QString &path, QString *resolved)
{
    const QString clean = QDir::cleanPath(path);
    QString partial;
    QString lastRootLink; // the longest leading part that ends in a link of root's
    for (const QString &part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        partial += QLatin1Char('/') + part;
        struct stat st {};
        if (::lstat(QFile::encodeName(partial).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            continue;
        if (!IsRootOnlyPath(partial))
            return partial;
        lastRootLink = partial;
    }
    if (resolved) {
        const QString target = lastRootLink.isEmpty() ? QString() : QFileInfo(lastRootLink).canonicalFilePath();
        *resolved = target.isEmpty() ? clean : target + clean.mid(lastRootLink.size());
    }
    return QString();
}

} // namespace fmplat
