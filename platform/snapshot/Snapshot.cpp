/*
 * Parses a setting of letter and folder pairs and answers snapshot queries from it. The text is
 * parsed again on each call and no state is kept here. A path lookup goes through the same
 * listing, so it finds a snapshot only while its root is a folder.
 */
#include "Snapshot.h"

#include <QDir>
#include <QFileInfo>

#include "storage/Storage.h"
#include "system/TestSettings.h"

namespace fmplat {
namespace {
QList<QPair<QString, QString>> Entries(TestSetting setting)
{
    QList<QPair<QString, QString>> out;
    const QString text = QString::fromUtf8(TestSettingBytes(setting));
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = entry.indexOf(QLatin1Char('='));
        if (eq != 1 || !entry.at(0).isLetter())
            continue;
        // Drops a trailing slash, so "/mnt/snap/" becomes "/mnt/snap", the form the prefix check
        // in SnapshotPathToLocal needs.
        const QString root = QDir::cleanPath(entry.mid(eq + 1));
        if (root.isEmpty() || !QDir::isAbsolutePath(root))
            continue;
        out.append({entry.left(1).toUpper(), root});
    }
    return out;
}
} // namespace

QList<SnapshotInfo> QuerySnapshots()
{
    QList<SnapshotInfo> out;
    qint32 number = 0;
    for (const auto &e : Entries(TestSetting::SnapshotRoots)) {
        // Counted before the folder check, so a missing root leaves a gap and later snapshots keep
        // their numbers.
        ++number;
        const QFileInfo info(e.second);
        if (!info.isDir())
            continue;
        SnapshotInfo s;
        s.number = number;
        s.driveLetter = e.first;
        s.sourceVolume = QStringLiteral("\\\\.\\") + e.first + QLatin1Char(':');
        s.deviceName = kSnapshotPrefix + QString::number(number);
        s.root = e.second;
        s.created = info.lastModified();
        out.append(s);
    }
    return out;
}

QString SnapshotPathToLocal(const QString &snapshotPath)
{
    if (!snapshotPath.startsWith(kSnapshotPrefix))
        return {};
    const QString rest = snapshotPath.mid(kSnapshotPrefix.size());
    int digits = 0;
    while (digits < rest.size() && rest.at(digits).isDigit())
        ++digits;
    bool ok = false;
    const qint32 number = rest.left(digits).toInt(&ok);
    // Fails when no digits follow the prefix or the number overflows.
    if (!ok)
        return {};
    QString inside = rest.mid(digits);
    inside.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!inside.isEmpty() && !inside.startsWith(QLatin1Char('/')))
        return {};
    for (const SnapshotInfo &s : QuerySnapshots()) {
        if (s.number != number)
            continue;
        const QString local = QDir::cleanPath(s.root + inside);
        // With root /mnt/snap, "\..\snap2\a" has become /mnt/snap2/a, which matches the bare root
        // but not the root plus slash.
        if (local != s.root && !local.startsWith(s.root + QLatin1Char('/')))
            return {};
        return local;
    }
    return {};
}

QString LiveRootOfDrive(const QString &letter)
{
    const QString l = letter.left(1).toUpper();
    // The first entry for a letter wins.
    for (const auto &e : Entries(TestSetting::SnapshotLive))
        if (e.first == l)
            return e.second;
    return MountPointOfDrive(l + QLatin1Char(':'));
}

} // namespace fmplat
