/*
 * Turns an INI file into lookup tables and answers from them which records to hide, which paths to
 * leave out and what name a folder gets. Instance() builds one shared object on first use, and
 * LoadFile fills its tables; the query methods are const and only read them, so loading has to
 * finish before threads share an object. The name repairs are the exception to plain lookup: they
 * also draw numbers from a process-wide atomic counter.
 */
#include "filemodel/MFilterConfig.h"

#include <atomic>
#include <mutex>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "filemodel/MFileRecord.h"

namespace {
// One sequence serves both prefixes, so InvalidName_1 may be followed by ReservedName_2; a number
// is not reused while the process runs.
std::atomic<quint64> g_repairCounter{0};

QString ValueText(const QSettings &settings, const QString &key)
{
    const QVariant v = settings.value(key);
    // The INI reader splits values at commas; such a value is one text here.
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

QString ProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object the path comes from the running executable's link; the section
    // call drops the last part, so /opt/tool/app gives /opt/tool.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

// Replaces each %NAME% with that environment variable; an unset one becomes empty text.
QString ExpandVariables(QString text)
{
    static const QRegularExpression pattern(QStringLiteral("%([A-Za-z0-9_]+)%"));
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch m = pattern.match(text, from);
        if (!m.hasMatch())
            break;
        const QString value = qEnvironmentVariable(m.captured(1).toLocal8Bit().constData());
        text.replace(m.capturedStart(), m.capturedLength(), value);
        // Searching resumes behind the inserted value, so a value that itself contains %X% is not
        // expanded again and cannot loop forever. With TEMP=/tmp, "%TEMP%/x" becomes "/tmp/x" and
        // the search goes on at 4.
        from = m.capturedStart() + value.size();
    }
    return text;
}

QString Extension(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts no extension and a trailing one ends in none: ".profile" and "name."
    // both give an empty result, "a.tar.gz" gives "gz".
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1);
}
} // namespace

QString FilterSettingsPath() { return ProgramFolder() + QStringLiteral("/mfilter.ini"); }

MFilterConfig &MFilterConfig::Instance()
{
    // The static's initializer runs once even when several threads arrive together. The object is
    // never deleted, so references to it stay valid until the process ends.
    static MFilterConfig *instance = [] {
        auto *config = new MFilterConfig;
        const QString path = FilterSettingsPath();
        if (QFileInfo::exists(path))
            config->LoadFile(path);
        return config;
    }();
    return *instance;
}

void MFilterConfig::LoadFile(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    // Has to come before the first value is read, or non-ASCII names would be decoded with the
    // default codec.
    settings.setIniCodec("utf-8");

    // Stored in lower case because IsFilteredOut looks up lowered names.
    const QString dirs = ValueText(settings, QStringLiteral("filter/dir")).toLower();
    if (!dirs.isEmpty())
        for (const QString &part : dirs.split(QLatin1Char('|')))
            m_hiddenFolders.insert(part);
    const QString files = ValueText(settings, QStringLiteral("filter/file")).toLower();
    if (!files.isEmpty())
        for (const QString &part : files.split(QLatin1Char('|')))
            m_hiddenFiles.insert(part);

    settings.beginGroup(QStringLiteral("filesize"));
    for (const QString &key : settings.childKeys()) {
        const QStringList parts = ValueText(settings, key).split(QLatin1Char('|'));
        // Takes "min|max" only; another number of parts leaves the extension without a limit. Text
        // that is no number counts as 0.
        if (parts.size() == 2)
            m_sizeLimits[key] = {parts[0].toULongLong(), parts[1].toULongLong()};
    }
    settings.endGroup();

    const QString vssDir = ValueText(settings, QStringLiteral("vss/dir"));
    if (!vssDir.isEmpty())
        for (const QString &part : vssDir.split(QLatin1Char('|')))
            m_vssFolders.append(ExpandVariables(part));
    const QString vssSuffix = ValueText(settings, QStringLiteral("vss/suffix"));
    if (!vssSuffix.isEmpty())
        m_vssSuffixes = vssSuffix.split(QLatin1Char('|'));
    const QString only = ValueText(settings, QStringLiteral("vss/only"));
    if (!only.isEmpty())
        m_vssOnly = only.toInt();
    const QString filter = ValueText(settings, QStringLiteral("vss/filter"));
    if (!filter.isEmpty())
        m_vssFilter = filter.toInt();

    settings.beginGroup(QStringLiteral("renamefolder"));
    for (const QString &key : settings.childKeys()) {
        const QString lowered = key.toLower();
        // The list keeps the order in which keys are tried, the map their replacements. Keys that
        // differ only in case share one list entry, and the last value read wins.
        if (!m_renames.count(lowered))
            m_renameKeys.append(lowered);
        m_renames[lowered] = ValueText(settings, key);
    }
    settings.endGroup();
}

// Both bounds are inclusive: with "10|500", sizes 10 and 500 pass while 9 and 501 do not. The
// extension is looked up in the case given, and IsFilteredOut passes a lowered name.
bool MFilterConfig::IsSizeAllowed(quint64 size, const QString &name) const
{
    QString ext = Extension(name);
    // Names without an extension take their limit from the key "nosuffix".
    if (ext.isEmpty())
        ext = QStringLiteral("nosuffix");
    auto it = m_sizeLimits.find(ext);
    if (it == m_sizeLimits.end())
        return true;
    if (size < it->second.first)
        return false;
    return size <= it->second.second;
}

quint64 MFilterConfig::GetFileSizeMin(const QString &extension) const
{
    auto it = m_sizeLimits.find(extension);
    return it == m_sizeLimits.end() ? 0 : it->second.first;
}

// 0 also stands for "no entry", so the result alone does not tell a missing limit from a maximum
// of 0.
quint64 MFilterConfig::GetFileSizeMax(const QString &extension) const
{
    auto it = m_sizeLimits.find(extension);
    return it == m_sizeLimits.end() ? 0 : it->second.second;
}

bool MFilterConfig::IsFilteredOut(const MFileRecord *record) const
{
    if (!record)
        return false;
    const QString lower = record->Name.toLower();
    // The file bit is tested first, so a record with both bits is treated as a file. Size limits
    // stay out of the folder branch, where Size holds a file count.
    if (record->Attribute & MATTR_FILE) {
        if (!IsSizeAllowed(record->Size, lower))
            return true;
        return !lower.isEmpty() && m_hiddenFiles.count(lower);
    }
    if (record->Attribute & MATTR_FOLDER)
        return !lower.isEmpty() && m_hiddenFolders.count(lower);
    return false;
}

bool MFilterConfig::IsExcludedVssFolder(const QString &path) const
{
    // A plain text prefix, not a path component: "/data/a" also covers "/data/ab".
    for (const QString &folder : m_vssFolders)
        if (path.startsWith(folder, Qt::CaseInsensitive))
            return true;
    return false;
}

bool MFilterConfig::IsExcludedVssFile(const QString &path) const
{
    for (const QString &suffix : m_vssSuffixes)
        if (path.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    return false;
}

// The rules run in order and the first broken one picks the prefix. `repaired` must not be null;
// it is written only when the result is true. An empty name breaks no rule.
bool MFilterConfig::UncreatableNameRepair(const QString &name, QString *repaired)
{
    // fetch_add returns the value before the addition, hence the + 1: numbering starts at 1. The
    // new name drops the old extension, and passes these rules itself, so a second repair leaves
    // it alone.
    auto numbered = [repaired](const char *prefix) {
        *repaired = QString::fromLatin1(prefix) + QString::number(g_repairCounter.fetch_add(1) + 1);
        return true;
    };
    if (name.size() > 200)
        return numbered("InvalidName_");
    // A device name is reserved as the whole name or before an extension
    // ("AUX", "aux.old"); a name that merely begins with one (Contacts,
    // Console, Auxiliary) is an ordinary folder and keeps its name.
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\.|$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(name).hasMatch())
        return numbered("ReservedName_");
    static const QRegularExpression invalid(QStringLiteral("[<>:\"/\\\\|?*\\x00-\\x1F]"));
    if (invalid.match(name).hasMatch())
        return numbered("InvalidName_");
    if (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.')))
        return numbered("InvalidName_");
    // Only the length is tested, so an extension of 32 arbitrary characters is replaced too.
    const int extLength = Extension(name).size();
    if (extLength == 32 || extLength == 36 || extLength == 38 || extLength == 45)
        return numbered("InvalidName_");
    return false;
}

QString MFilterConfig::RepairedFolderName(const QString &name) const
{
    QString repaired;
    // A repaired name skips the rename table. Renamed text is not tested again, so replacements
    // must be creatable themselves.
    if (UncreatableNameRepair(name, &repaired))
        return repaired;
    if (!m_renameKeys.isEmpty()) {
        const QString lowered = name.toLower();
        for (const QString &key : m_renameKeys) {
            // The first key found anywhere in the name decides, and all its occurrences are
            // replaced: with "foto" set to "Bilder", "Meine Foto" becomes "meine bilder". An empty
            // key would match every name.
            if (!key.isEmpty() && lowered.contains(key)) {
                QString renamed = lowered;
                renamed.replace(key, m_renames.at(key), Qt::CaseInsensitive);
                // The renamed folder is all lower case, the replacement included.
                return renamed.toLower();
            }
        }
    }
    return name;
}

void MFilterConfig::RepairFileName(MFileRecord *record) const
{
    QString repaired;
    if (record && UncreatableNameRepair(record->Name, &repaired))
        record->Name = repaired;
}

void MFilterConfig::RepairFolderName(MFileRecord *record) const
{
    if (!record || (record->Attribute & MATTR_FILE))
        return;
    record->Name = RepairedFolderName(record->Name);
}
