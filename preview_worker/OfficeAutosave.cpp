/*
 * Turns scattered autosave files into one folder of numbered copies with an ini list beside them.
 * ConvertAutosaveFiles drives the run: it stops early when OfficeTempIsFresh accepts the last
 * list, otherwise it empties the folder, walks the given folders and takes each candidate through
 * ConvertApps or a plain copy. The ini file is the shared state: DateTime goes in before the slow
 * work, each finished document adds its entry, and Scaned closes the list. ConvertApps needs start
 * before convert; without LibreOffice its convert returns false.
 */
#include "OfficeAutosave.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>

#include "office/LibreOffice.h"
#include "registry/Registry.h"

namespace autosave {

namespace {

// Written and parsed with the same pattern; after a change here an older list's time no longer
// parses, which OfficeTempIsFresh treats as not fresh, so the run is redone.
const char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";
constexpr qint64 kFreshSeconds = 86400;
// A conversion of one autosave file may take this long.
constexpr qint64 kConvertLimitMs = 120000;

const char *const kCandidateSuffixes[] = {".doc", ".docx", ".asd", ".wps", ".xls", ".xlsx",
                                          ".xlsb", ".et", ".ppt", ".pptx", ".tmp"};

// Each key is written on its own and synced at once: the engine may read the file while the run goes on.
void writeKey(const QString &iniPath, const QString &key, const QString &value)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.setIniCodec(QTextCodec::codecForName("UTF-8"));
    ini.setValue(key, value);
    ini.sync();
}

// Hex leaves only digits and the letters a to f in the ini value, so a path or name needs no
// escaping there; A.doc becomes 412e646f63.
QString hex(const QString &text) { return QString::fromLatin1(text.toUtf8().toHex()); }

bool isCandidate(const QFileInfo &info)
{
    if (!info.isFile() || info.isSymLink())
        return false;
    const QString lower = info.fileName().toLower();
    for (const char *s : kCandidateSuffixes)
        if (lower.endsWith(QLatin1String(s)))
            return true;
    return false;
}

} // namespace

QString AutosaveDisplayName(const QString &fileName)
{
    // For Report((2024)).wps the pieces are Report((2024)) and wps; the marker opens at 6 and
    // closes at 12, so 8 characters go and Report.docx is returned.
    const QStringList pieces = fileName.split('.');
    if (pieces.size() < 2)
        return fileName;
    QString first = pieces[0];
    first.remove(QStringLiteral("%20"));
    const int open = first.indexOf(QStringLiteral("(("));
    // A marker at position 0 stays, since cutting it could leave an empty name.
    if (open > 0) {
        const int close = first.indexOf(QStringLiteral("))"), open + 2);
        if (close > 0)
            first.remove(open, close + 2 - open);
    }
    const QString second = pieces[1].toLower();
    if (second == "tmp")
        return first + ".pptx";
    if (second == "xlsb" || second == "et")
        return first + ".xlsx";
    if (second == "asd" || second == "wps")
        return first + ".docx";
    return first + "." + pieces[1];
}

bool IsPlainOfficeSuffix(const QString &suffix)
{
    static const QStringList plain = {"doc", "docx", "wps", "xls", "xlsx", "et", "ppt", "pptx"};
    return plain.contains(suffix.toLower());
}

bool OfficeTempIsFresh(const QString &iniPath, const QDateTime &now)
{
    if (!QFileInfo(iniPath).isFile())
        return false;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.setIniCodec(QTextCodec::codecForName("UTF-8"));
    const QString text = ini.value("DateTime").toString();
    if (text.isEmpty())
        return false;
    // A run that never finished is left alone only while it may still be running;
    // a time that does not parse, or lies ahead, would otherwise stop every later run.
    const QDateTime at = QDateTime::fromString(text, kTimeFormat);
    if (!at.isValid())
        return false;
    // Both ends count: an age of 0 or 86400 seconds is fresh, 86401 is not, and a time ahead of
    // now gives a negative age.
    const qint64 age = at.secsTo(now);
    return age >= 0 && age <= kFreshSeconds;
}

QStringList AutosaveFolders()
{
    using namespace fmplat::reg;
    static const char *const kRows[][2] = {
        {"Software\\kingsoft\\Office\\6.0\\Common\\Backup", "AutoRecoverFilePath"},
        {"Software\\kingsoft\\Office\\6.0\\Common\\Backup", "AutoRecoverFilePathHis"},
        {"SOFTWARE\\Microsoft\\Office\\16.0\\Word\\Options", "AUTOSAVE-PATH"},
        {"SOFTWARE\\Microsoft\\Office\\16.0\\Excel\\Options", "AUTOSAVE-PATH"},
        {"SOFTWARE\\Microsoft\\Office\\16.0\\PowerPoint\\Options", "AUTOSAVE-PATH"},
    };
    QStringList folders;
    for (const auto &row : kRows) {
        QString value;
        // Missing or empty registry values add nothing; existence is not checked here, because the
        // walk in ConvertAutosaveFiles skips absent folders.
        if (GetString(Hive::CurrentUser, row[0], row[1], &value) && !value.isEmpty())
            folders << value.replace('\\', '/');
    }
    // LibreOffice keeps its own backup copies in the user's profile.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty())
        folders << config + "/libreoffice/4/user/backup";
    const QString roaming = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // cleanPath resolves the two dots as text: /x/App leads to /x/Microsoft/Word even when no such
    // folder exists.
    if (!roaming.isEmpty())
        for (const char *app : {"Word", "Excel", "PowerPoint"})
            folders << QDir::cleanPath(roaming + "/../Microsoft/" + app);
    return folders;
}

bool ConvertApps::start()
{
    m_soffice = fmplat::office::FindLibreOffice();
    return running();
}

bool ConvertApps::convert(const QString &source, const QString &format, const QString &target)
{
    if (!running())
        return false;
    // The folder is deleted with its contents when work goes out of scope, so the result has to be
    // copied out before the return.
    QTemporaryDir work(QDir::tempPath() + "/tessivo-convert-XXXXXX");
    if (!work.isValid())
        return false;
    const fmplat::office::Conversion run =
        fmplat::office::Convert(m_soffice, source, format, work.path(), kConvertLimitMs);
    if (run.produced.isEmpty())
        return false;
    // QFile::copy refuses to overwrite, so an earlier file at target has to go first.
    QFile::remove(target);
    return QFile::copy(run.produced, target);
}

bool ConvertAutosaveFiles(const QString &officeTemp, const QStringList &folders)
{
    const QString iniPath = officeTemp + "/office_temp.ini";
    if (OfficeTempIsFresh(iniPath)) {
        qInfo() << "office autosave list is recent: nothing to do";
        return true;
    }
    QDir(officeTemp).removeRecursively();
    if (!QDir().mkpath(officeTemp))
        return true;
    QFile::setPermissions(officeTemp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Breadth first over the folders and their sub-folders, links not followed.
    QStringList queue = folders;
    QStringList candidates;
    while (!queue.isEmpty()) {
        const QDir dir(queue.takeFirst());
        if (!dir.exists())
            continue;
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
        for (const QFileInfo &e : entries) {
            if (e.isDir())
                queue << e.absoluteFilePath();
            else if (isCandidate(e))
                candidates << e.absoluteFilePath();
        }
    }

    {
        // The result of the removal above is not checked, so a surviving list is emptied here;
        // otherwise its old File_ entries would mix with the new ones.
        QFile clear(iniPath);
        clear.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    // Stamped before any conversion, so a second run started meanwhile finds a fresh list and
    // leaves the folder alone.
    writeKey(iniPath, "DateTime", QDateTime::currentDateTime().toString(kTimeFormat));
    writeKey(iniPath, "FileCount", QString::number(candidates.size()));

    ConvertApps apps;
    if (!apps.start())
        qInfo() << "no LibreOffice: autosave files are not converted, plain Office files are still listed";
    int index = 0;
    // index advances only after a success, so the entries have no gaps: if the second of three
    // candidates fails, the third becomes 1.otmp.
    for (const QString &candidate : candidates) {
        const QString name = QFileInfo(candidate).fileName();
        const QString display = AutosaveDisplayName(name);
        const QString document = officeTemp + QStringLiteral("/%1.otmp").arg(index);
        QString format;
        if (candidate.endsWith(".asd"))
            format = "docx";
        else if (candidate.endsWith(".xlsb"))
            format = "xlsx";
        else if (candidate.endsWith(".tmp"))
            format = "pptx";
        bool made = false;
        if (!format.isEmpty()) {
            made = apps.convert(candidate, format, document);
        } else if (IsPlainOfficeSuffix(QFileInfo(candidate).suffix())) {
            // A copy in the Office temp folder: the engine opens nothing outside it, and the
            // original may be gone by the time the user recovers it.
            QFile::remove(document);
            made = QFile::copy(candidate, document);
        }
        if (!made || !QFileInfo(document).isFile())
            continue;
        // The entry is complete before CurrentIndex counts it, so a reader going by that key finds
        // both the path and the name.
        writeKey(iniPath, QStringLiteral("File_%1/otmp").arg(index), hex(document));
        writeKey(iniPath, QStringLiteral("File_%1/name").arg(index), hex(display));
        ++index;
        writeKey(iniPath, "CurrentIndex", QString::number(index));
    }
    // Replaces the candidate count written at the start with the number listed: 5 candidates with
    // 2 failures end as 3.
    writeKey(iniPath, "FileCount", QString::number(index));
    writeKey(iniPath, "Scaned", "1");
    apps.quitAll();
    return true;
}

} // namespace autosave
