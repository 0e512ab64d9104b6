// Shell integration. The shell verb "FMDR" goes into the
// file-backed registry exactly as the Windows program lays it out, and into a
// .desktop file whose action the desktop's file manager offers; the context-
// menu extension is our libNembra64.so with its DllRegisterServer entry.
#include "MFun.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>


#include "AppGlobals.h"
#include "registry/Registry.h"
#include "system/Library.h"
#include "system/System.h"
#include "system/TestSettings.h"
#include "user/DesktopUser.h"

namespace reg = fmplat::reg;

namespace {

const QString kVerb = QStringLiteral("FMDR");
const QString kRecycleBinKey = QStringLiteral("CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}");

QString programFolder()
{
    const QString folder = AppGlobals::instance().programFolder;
    return folder.isEmpty() ? ProgramFolder() : folder;
}

QString executablePath() { return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()); }

QString verbCommand(const QString &argument) { return "\"" + executablePath() + "\" " + argument; }

// The .desktop file of a class key's verb, and the MIME type the file manager offers it for.
struct DesktopTarget {
    QString file;
    QString mimeType;
};

DesktopTarget desktopTarget(const QString &classKey)
{
    const QString folder = MFun::ApplicationsFolder();
    if (classKey.compare("Directory", Qt::CaseInsensitive) == 0)
        return {folder + "/fennmark-fmdr-directory.desktop", "inode/directory;"};
    if (classKey.compare("Drive", Qt::CaseInsensitive) == 0)
        return {folder + "/fennmark-fmdr-drive.desktop", "inode/mount-point;"};
    if (classKey.compare(kRecycleBinKey, Qt::CaseInsensitive) == 0)
        return {folder + "/fennmark-fmdr-recyclebin.desktop", "x-scheme-handler/trash;"};
    QString slug = classKey.toLower();
    for (QChar &c : slug)
        if (!c.isLetterOrNumber())
            c = '-';
    return {folder + "/fennmark-fmdr-" + slug + ".desktop", QString()};
}

// A value of a desktop entry: no line breaks, backslash escaped.
QString entryValue(const QString &text)
{
    QString v = text;
    v.replace('\\', "\\\\");
    v.replace('\n', "\\n");
    v.replace('\r', "\\r");
    v.replace('\t', "\\t");
    return v;
}

// One quoted argument of an Exec line (desktop entry rules, then value escaping).
QString execArgument(const QString &arg)
{
    QString q = arg;
    q.replace('\\', "\\\\");
    q.replace('"', "\\\"");
    q.replace('`', "\\`");
    q.replace('$', "\\$");
    q.replace('%', "%%");
    return entryValue("\"" + q + "\"");
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    // The desktop user's own, folders included, and never through a link.
    return fmplat::WriteDesktopUserFile(path, bytes, 0644);
}

void writeDesktopVerb(const QString &classKey, const QString &text, const QString &argument)
{
    const DesktopTarget target = desktopTarget(classKey);
    const QString exec = execArgument(QCoreApplication::applicationFilePath()) + " " + execArgument(argument);
    QString entry;
    entry += "[Desktop Entry]\n";
    entry += "Type=Application\n";
    entry += "Name=" + entryValue(text) + "\n";
    entry += "Icon=" + entryValue(QCoreApplication::applicationFilePath()) + "\n";
    entry += "Exec=" + exec + "\n";
    if (!target.mimeType.isEmpty())
        entry += "MimeType=" + target.mimeType + "\n";
    entry += "NoDisplay=true\n";
    entry += "Actions=" + kVerb + ";\n";
    entry += "X-Fennmark-ClassKey=" + entryValue(classKey) + "\n";
    entry += "\n[Desktop Action " + kVerb + "]\n";
    entry += "Name=" + entryValue(text) + "\n";
    entry += "Exec=" + exec + "\n";
    writeFileAtomically(target.file, entry.toUtf8());
}

} // namespace

QString MFun::ApplicationsFolder()
{
    const QString folder = fmplat::TestSettingPath(fmplat::TestSetting::ApplicationsDir);
    if (!folder.isEmpty())
        return folder;
    // The desktop user's applications folder, also for a root Veskar.
    return fmplat::DesktopUserOrSelf().dataHome + "/applications";
}

bool MFun::IsShellVerbCurrent(const QString &classKey, const QString &argument)
{
    const QString shell = classKey + "\\shell";
    if (!reg::SubKeys(reg::Hive::ClassesRoot, shell).contains(kVerb)) // exact case
        return false;
    QString command;
    if (!reg::GetString(reg::Hive::ClassesRoot, shell + "\\" + kVerb + "\\command", "", &command))
        return false;
    return command.compare(verbCommand(argument), Qt::CaseInsensitive) == 0 &&
           QFile::exists(desktopTarget(classKey).file);
}

void MFun::RegisterShellVerb(const QString &classKey, const QString &text, const QString &argument)
{
    if (IsShellVerbCurrent(classKey, argument))
        return;
    const QString key = classKey + "\\shell\\" + kVerb;
    reg::SetString(reg::Hive::ClassesRoot, key, "Icon", executablePath());
    reg::SetString(reg::Hive::ClassesRoot, key, "MUIVerb", text);
    reg::SetString(reg::Hive::ClassesRoot, key + "\\command", "", verbCommand(argument));
    writeDesktopVerb(classKey, text, argument);
}

void MFun::RegisterDirectoryVerb(const QString &text) { RegisterShellVerb("Directory", text, "/source:5"); }
void MFun::RegisterDriveVerb(const QString &text) { RegisterShellVerb("Drive", text, "/source:4"); }
void MFun::RegisterRecycleBinVerb(const QString &text) { RegisterShellVerb(kRecycleBinKey, text, "/source:3"); }

bool MFun::RemoveShellVerb(const QString &classKey)
{
    fmplat::RemoveDesktopUserEntry(desktopTarget(classKey).file); // never through a link
    const QString shell = classKey + "\\shell";
    if (!reg::SubKeys(reg::Hive::ClassesRoot, shell).contains(kVerb))
        return false;
    reg::DeleteTree(reg::Hive::ClassesRoot, shell + "\\" + kVerb);
    return true;
}

void MFun::UnregisterDirectoryVerb() { RemoveShellVerb("Directory"); }
void MFun::UnregisterDriveVerb() { RemoveShellVerb("Drive"); }
void MFun::UnregisterRecycleBinVerb() { RemoveShellVerb(kRecycleBinKey); }

int MFun::RunShellExtpfn(const QString &exportName)
{
    const QString path = programFolder() + "/libNembra64.so";
    fmplat::Library library;
    if (!library.load(path))
        return 0;
    // The entry points answer a 32-bit HRESULT; read as a long, its upper half
    // would be whatever the register held.
    using Entry = int32_t (*)();
    auto entry = reinterpret_cast<Entry>(library.symbol(exportName.toUtf8().constData()));
    if (!entry) {
        qDebug() << "import" << exportName << "from Nembra fail";
    } else if (entry() < 0) {
        qDebug() << "call Nembra register" << exportName << "fail";
    } else {
        qDebug() << "call Nembra register" << exportName << "success";
    }
    // Non-zero when the library was released, as the Windows call reports it.
    return library.unload() ? 1 : 0;
}

void MFun::RegisterShellExt() { RunShellExtpfn("DllRegisterServer"); }

void MFun::ApplyShellIntegration(const QString &verbText)
{
    if (ShellExtFileExists()) {
        UnregisterRecycleBinVerb();
        UnregisterDirectoryVerb();
        UnregisterDriveVerb();
        RegisterShellExt();
        return;
    }
    RegisterRecycleBinVerb(verbText);
    RegisterDirectoryVerb(verbText);
    RegisterDriveVerb(verbText);
}

bool MFun::ShellExtFileExists() { return QFile::exists(programFolder() + "/libNembra64.so"); }

bool MFun::CreateShortcut(const QString &name, const QString &targetPath, const QString &arguments, int iconIndex,
                          const QString &workingFolder, const QString &destinationFolder, bool force)
{
    Q_UNUSED(iconIndex); // a desktop entry names an icon file, not an index into it
    if (destinationFolder.isEmpty())
        return false;
    // A link on this desktop is a desktop entry file.
    const QString path = destinationFolder + QDir::separator() + QString("%1.desktop").arg(name);
    if (!force && QFileInfo::exists(path))
        return false;
    QString entry;
    entry += "[Desktop Entry]\nType=Application\n";
    entry += "Name=" + entryValue(name) + "\n";
    entry += "Exec=" + execArgument(targetPath) + (arguments.isEmpty() ? QString() : " " + entryValue(arguments)) + "\n";
    entry += "Icon=" + entryValue(targetPath) + "\n";
    if (!workingFolder.isEmpty())
        entry += "Path=" + entryValue(workingFolder) + "\n";
    return writeFileAtomically(path, entry.toUtf8());
}
