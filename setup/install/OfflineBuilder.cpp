/*
 * Builds the offline installer in three steps: check the paths, copy the program, then attach the
 * files to the copy as resources. The resource changes are gathered in one update and committed by
 * its End call, so a path counts as added only once that has succeeded. Failures are collected as
 * text in the result instead of being thrown.
 */
#include "OfflineBuilder.h"

#include "resource/Resources.h"
#include "SetupEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace setup {

QStringList AcceptedPackPaths(const QStringList &arguments, QStringList *problems)
{
    QStringList accepted;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &path = arguments[i];
        const bool knownKind = EndsWithNoCase(path, "32.7z") || EndsWithNoCase(path, "64.7z") ||
                               EndsWithNoCase(path, "uidata.xml");
        if (path.isEmpty() || !knownKind || !IsExistingFile(path)) {
            problems->append(path.isEmpty() ? QStringLiteral("an empty path")
                             : !knownKind ? QStringLiteral("%1: not a payload (names end in 32.7z, 64.7z or uidata.xml)").arg(path)
                                          : QStringLiteral("%1: no such file").arg(path));
            // For "a32.7z", "b.zip", "c64.7z" the first is accepted, the second is reported as no
            // payload, and the third is reported here without being looked at.
            for (int j = i + 1; j < arguments.size(); ++j)
                problems->append(QStringLiteral("%1: not added (it follows a path that could not be used)")
                                     .arg(arguments[j]));
            break;
        }
        accepted << path;
    }
    return accepted;
}

PackResult PackOfflineInstaller(const QString &program, const QStringList &arguments, const QString &targetFolder)
{
    PackResult result;
    const QStringList paths = AcceptedPackPaths(arguments, &result.problems);
    // Returns before the target is touched, so an earlier offline installer survives a call
    // without usable paths. An empty argument list yields no problem of its own, hence the extra
    // message.
    if (paths.isEmpty()) {
        if (result.problems.isEmpty())
            result.problems << QStringLiteral("no payload named");
        return result;
    }
    result.target = QDir(targetFolder).filePath(QStringLiteral("offline_setup"));
    // QFile::copy does not overwrite, so an earlier result has to go first.
    QFile::remove(result.target);
    if (!QFile::copy(program, result.target)) {
        result.problems << QStringLiteral("%1: cannot copy setup there").arg(result.target);
        return result;
    }
    fmplat::res::ResourceUpdate update;
    if (!update.Begin(result.target, false)) {
        result.problems << QStringLiteral("%1: cannot open for adding resources").arg(result.target);
        return result;
    }
    QStringList pending;
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
            result.problems << QStringLiteral("%1: cannot be read or is empty").arg(path);
            // The other files are still packed, but the recorded problem makes ok() false even if
            // they are added.
            continue;
        }
        file.close();
        if (EndsWithNoCase(path, "32.7z"))
            update.UpdateFromFile(QStringLiteral("BTE"), kPayload32Id, 0, path);
        else if (EndsWithNoCase(path, "64.7z"))
            update.UpdateFromFile(QStringLiteral("BTE"), kPayload64Id, 0, path);
        else
            update.UpdateFromFile(QStringLiteral("XML"), kUiDataId, kUiDataLanguage, path);
        pending << path;
    }
    QString why;
    // On failure every pending path becomes a problem and added stays empty, which is how main
    // knows not to report a written file.
    if (!update.End(false, &why)) {
        for (const QString &path : pending)
            result.problems << QStringLiteral("%1: not added (%2)").arg(path, why);
        return result;
    }
    result.added = pending;
    return result;
}

} // namespace setup
