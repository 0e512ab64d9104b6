/*
 * Keeps the record of waiting files in step with their copies on disk. Init comes first: it sets
 * the paths, loads the record that is there and chooses the other name for writing. Adding a file
 * makes its copy and changes the sections in memory, while old copies are only queued for
 * deletion. AddRebootFile switches the disk to the new record; SaveRebootConfig writes the final
 * state and then deletes what was queued. Waiting turns the sections back into checked paths.
 */
#include "RebootConfig.h"

#include "FileOps.h"
#include "Ini.h"
#include "Log.h"
#include "PathRules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace upwell::run {

void KRebootConfigWritter::Init(const QString &programDir)
{
    // The closing slash matters to the prefix test in Waiting(): without it "/opt/app2/" would
    // count as below "/opt/app".
    m_programDir = programDir.endsWith(QLatin1Char('/')) ? programDir : programDir + QLatin1Char('/');
    m_mainFile = m_programDir + QStringLiteral("update/rebootconfig.dat");
    m_altFile = m_programDir + QStringLiteral("update/rebootconfig2.dat");
    m_rebootFolder = m_programDir + QStringLiteral("update/reboot_update/");
    m_pendingDeletions.clear();
    m_sections.clear();
    const QString second = m_programDir + QStringLiteral("update/reboot_update2");
    // The mere presence of this folder resets everything: both records and all copies go, and the
    // load below finds nothing.
    if (QFileInfo::exists(second)) {
        QDir(second).removeRecursively();
        QDir(m_rebootFolder).removeRecursively();
        QFile::remove(m_mainFile);
        QFile::remove(m_altFile);
    }
    // Without a record nothing describes the copies, so they are removed.
    if (!QFileInfo::exists(m_mainFile) && !QFileInfo::exists(m_altFile))
        QDir(m_rebootFolder).removeRecursively();
    // The main record wins when both exist. The one loaded is not the one written: with
    // rebootconfig.dat present, current() is rebootconfig2.dat, otherwise it is rebootconfig.dat.
    m_useBackPath = QFileInfo::exists(m_mainFile);
    fm::ini::KIniParser parser;
    if (parser.LoadFile(m_useBackPath ? m_mainFile : m_altFile, fm::ini::kUtf16Le)) {
        for (const auto &[name, keys] : parser.sections()) {
            const auto path = keys.find(QStringLiteral("path"));
            if (name.compare(QLatin1String("info"), Qt::CaseInsensitive) != 0 && path != keys.end())
                m_sections[path->second] = keys;
        }
    }
    LogPrintf("KRebootConfigWritter::Init m_bUseBackPath:%d", int(m_useBackPath));
}

// installDir needs its closing slash: "/opt/app/" and "/opt/app/bin/x" give "bin/x", while without
// it the result would be "/bin/x". A path outside the folder comes back whole.
QString KRebootConfigWritter::MakeRelativePath(const QString &installDir, const QString &path)
{
    // Case is kept on both sides: two names that differ only in case are two files here.
    return path.startsWith(installDir) ? path.mid(installDir.size()) : path;
}

int KRebootConfigWritter::AddRebootBackFile(const QString &installDir, const QString &newFile, const QString &target,
                                            const check::IndexItem &item)
{
    const QString rel = MakeRelativePath(installDir, target);
    QString src = rel;
    // When "bin/x" is already held from an earlier record, the new copy goes to "bin/x0" and the
    // older one is queued, so it lasts until the new record is saved.
    if (QFileInfo::exists(m_rebootFolder + rel)) {
        src = rel + QLatin1Char('0');
        m_pendingDeletions << m_rebootFolder + rel;
    } else {
        m_pendingDeletions << m_rebootFolder + rel + QLatin1Char('0');
    }
    const QString copy = m_rebootFolder + src;
    const bool ok = SafeCopy(newFile, copy);
    LogPrintf("KRebootConfigWritter::AddRebootBackFile CopyFile return:%d, relate path:%s", int(ok), qUtf8Printable(rel));
    if (!ok)
        return 1;
    KeyMap &s = m_sections[rel];
    s[QStringLiteral("relative")] = item.lp;
    s[QStringLiteral("path")] = rel;
    s[QStringLiteral("src")] = src;
    s[QStringLiteral("crc")] = item.c;
    s[QStringLiteral("filesize")] = QString::number(int32_t(item.fs));
    s[QStringLiteral("peversion")] = item.ver;
    s[QStringLiteral("installpath")] = installDir;
    const QDateTime written = QFileInfo(copy).lastModified();
    s[QStringLiteral("wtime")] = written.isValid() ? written.toString(QStringLiteral("yyyyMMddHHmmss")) : QString();
    return 0;
}

void KRebootConfigWritter::RemoveRebootFile(const QString &installDir, const QString &target)
{
    const QString rel = MakeRelativePath(installDir, target);
    // Only queued here, because the record on disk may name these copies until SaveRebootConfig()
    // has written the next one.
    for (const QString &p : {m_rebootFolder + rel, m_rebootFolder + rel + QLatin1Char('0'), target + QLatin1Char('0')})
        if (QFileInfo::exists(p))
            m_pendingDeletions << p;
    m_sections.erase(rel);
}

QString KRebootConfigWritter::ToText() const
{
    QString text;
    for (const auto &[name, keys] : m_sections) {
        text += QLatin1Char('[') + name + QStringLiteral("]\n");
        for (const auto &[key, value] : keys)
            text += key + QLatin1Char('=') + value + QLatin1Char('\n');
    }
    return text;
}

bool KRebootConfigWritter::write(const QString &file) const
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    out.write("\xFF\xFE", 2);
    out.write(fm::ini::EncodeUtf16Le(ToText()));
    return out.commit();
}

bool KRebootConfigWritter::AddRebootFile()
{
    const bool ok = write(current());
    LogPrintf("KRebootConfigWritter::AddRebootFile Save config file return:%d", int(ok));
    // If rebootconfig.dat was loaded, success removes it and keeps rebootconfig2.dat; failure
    // removes rebootconfig2.dat, and the old record still stands.
    QFile::remove(ok ? (m_useBackPath ? m_mainFile : m_altFile) : current());
    return ok;
}

void KRebootConfigWritter::SaveRebootConfig()
{
    if (m_sections.empty()) {
        SetDonotNeedRebootUpdate();
    } else {
        write(current());
    }
    // Comes last, because up to the write above the record on disk could still name one of these
    // as its src.
    for (const QString &p : std::as_const(m_pendingDeletions))
        QFile::remove(p);
    m_pendingDeletions.clear();
    LogPrintf("KRebootConfigWritter::SaveRebootConfig end");
}

void KRebootConfigWritter::SetDonotNeedRebootUpdate()
{
    // The records go first: a stop in between leaves only copies, which the next Init() removes.
    QFile::remove(m_mainFile);
    QFile::remove(m_altFile);
    QDir(m_rebootFolder).removeRecursively();
    LogPrintf("KRebootConfigWritter::SetDonotNeedRebootUpdate delete all back files");
}

// Checks each loaded entry before its paths are used. A refused entry leaves only the sections in
// memory; the file changes at the next write.
QList<WaitingFile> KRebootConfigWritter::Waiting()
{
    QList<WaitingFile> out;
    for (auto it = m_sections.begin(); it != m_sections.end();) {
        const KeyMap &keys = it->second;
        auto value = [&keys](const char *key) {
            const auto k = keys.find(QLatin1String(key));
            return k == keys.end() ? QString() : k->second;
        };
        const QString install = value("installpath");
        const auto path = check::SplitRelative(value("path"), QLatin1Char('/'));
        const auto src = check::SplitRelative(value("src"), QLatin1Char('/'));
        const QString relative = value("relative");
        // A lone backslash means no subfolder and gives an empty list, which is still a valid
        // result; only an absent optional refuses the entry.
        const auto relParts = relative == QLatin1String("\\") ? std::optional<QStringList>(QStringList())
                                                              : check::SplitRelative(relative, QLatin1Char('\\'));
        // cleanPath() catches what the prefix test misses: "/opt/app/../x/" starts with
        // "/opt/app/" but cleans to "/opt/x", so it is refused.
        const bool installOk = install == m_programDir
            || (install.startsWith(m_programDir) && install.endsWith(QLatin1Char('/')) && QDir::cleanPath(install) + QLatin1Char('/') == install);
        std::optional<QString> target = path && installOk ? check::JoinUnder(install, *path) : std::nullopt;
        std::optional<QString> source = src ? check::JoinUnder(m_rebootFolder, *src) : std::nullopt;
        if (!target || !source || !relParts) {
            LogPrintf("KRebootConfigWritter refused entry %s (install %s, src %s)", qUtf8Printable(value("path")),
                      qUtf8Printable(install), qUtf8Printable(value("src")));
            it = m_sections.erase(it);
            continue;
        }
        out.append(WaitingFile{*target, *source, value("crc"), install});
        ++it;
    }
    return out;
}

} // namespace upwell::run
