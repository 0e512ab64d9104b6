/*
 * Turns Windows-style shell requests into argument lists, desktop entry files and direct file
 * calls. ShellExecute sorts a request by verb, then by address or path, and every launch goes
 * through start, which either records the argument list or runs it. CreateShortcut settles the
 * file name, quotes the command line and escapes the values it is given before writing the entry.
 * Delayed moves are kept as a flat list of from/to pairs in one registry value: MoveFileDelayed
 * appends a pair, and RunPendingFileOperations works through the pairs in order and then clears
 * the value.
 */
#include "shell/Shell.h"

#include "registry/Registry.h"
#include "system/Process.h"
#include "system/Processes.h"
#include "system/TestSettings.h"
#include "user/DesktopUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace fmplat::shell {
namespace {

const char kSessionManager[] = "SYSTEM\\CurrentControlSet\\Control\\Session Manager";
const char kPendingValue[] = "PendingFileRenameOperations";

bool fail(ShellError *error, ShellError e)
{
    if (error)
        *error = e;
    return false;
}

// Starts argv[0] with the rest, or records it when a recorder is set.
bool start(const QStringList &argv, const QString &workDir, bool forDesktopUser)
{
    const QString record = TestSettingPath(TestSetting::ShellRecord);
    // Recording comes before the program lookup, so a test sees the request even where xdg-open or
    // pkexec is not installed. The work directory and the desktop-user flag are not part of the
    // line.
    if (!record.isEmpty()) {
        QFile f(record);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        f.write(QJsonDocument(QJsonArray::fromStringList(argv)).toJson(QJsonDocument::Compact) + "\n");
        return true;
    }
    QString program = argv.value(0);
    // Only a bare name such as xdg-open is searched for; a name with a slash is used as it stands.
    if (!program.contains('/'))
        program = FindProgram(program);
    if (program.isEmpty())
        return false;
    if (forDesktopUser)
        return StartDetachedForDesktopUser(program, argv.mid(1));
    return StartDetached(program, argv.mid(1), workDir);
}

QString localPath(const QString &file)
{
    QString p = file;
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (p.size() > 1 && p.startsWith('"') && p.endsWith('"'))
        p = p.mid(1, p.size() - 2);
    return p;
}

QString quoteExecArgument(const QString &arg)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString a = arg;
    // A percent sign starts a field code in an Exec line, so a literal one is doubled, with or
    // without quotes around it.
    a.replace('%', "%%");
    bool needs = a.isEmpty();
    for (QChar c : a)
        needs |= reserved.contains(c);
    if (!needs)
        return a;
    QString q;
    for (QChar c : a) {
        // These four stay special inside double quotes: a$b becomes "a\$b", while a;b only needs
        // the quotes.
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            q += '\\';
        q += c;
    }
    return "\"" + q + "\"";
}

// A desktop entry string value: backslash, newline, tab and return escaped.
QString entryValue(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

} // namespace

bool ShellExecute(const QString &verb, const QString &file, const QString &parameters, const QString &workDir,
                  ShellError *error)
{
    if (error)
        *error = ShellError::None;
    const QString target = localPath(file);
    const bool runas = verb.compare("runas", Qt::CaseInsensitive) == 0;
    if (!verb.isEmpty() && !runas && verb.compare("open", Qt::CaseInsensitive) != 0)
        return fail(error, ShellError::NoAssociation);

    // An address: only http and https go on, and only to the browser.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    // The pattern wants two or more characters before the colon, so C:\x is not taken for an
    // address. An existing file whose name looks like one, such as notes:1, is handled as a file.
    if (scheme.match(target).hasMatch() && !QFileInfo::exists(target)) {
        const QUrl url(target, QUrl::StrictMode);
        const QString s = url.scheme().toLower();
        if (runas || !url.isValid() || (s != "http" && s != "https") || url.host().isEmpty())
            return fail(error, ShellError::AccessDenied);
        return start({"xdg-open", url.toString(QUrl::FullyEncoded)}, QString(), true) ||
               fail(error, ShellError::StartFailed);
    }

    const QFileInfo info(target);
    // A relative name is looked up from the current directory, not from workDir or the program
    // search path.
    if (!info.exists())
        return fail(error, ShellError::FileNotFound);
    const QString path = info.absoluteFilePath();
    const QStringList args = SplitCommandLine(parameters);
    if (runas)
        return start(QStringList{"pkexec", path} + args, workDir, false) || fail(error, ShellError::StartFailed);
    // Folders usually carry the execute bit, so isExecutable alone would try to run them as
    // programs. The opener gets the path without the parameters.
    if (info.isDir() || !info.isExecutable())
        return start({"xdg-open", path}, QString(), true) || fail(error, ShellError::StartFailed);
    return start(QStringList{path} + args, workDir, false) || fail(error, ShellError::StartFailed);
}

QString KnownFolderPath(KnownFolder folder)
{
    const DesktopUserInfo user = DesktopUserOrSelf();
    switch (folder) {
    case KnownFolder::Desktop: return user.userDir("DESKTOP");
    case KnownFolder::Documents: return user.userDir("DOCUMENTS");
    case KnownFolder::Downloads: return user.userDir("DOWNLOAD");
    case KnownFolder::Music: return user.userDir("MUSIC");
    case KnownFolder::Pictures: return user.userDir("PICTURES");
    case KnownFolder::Videos: return user.userDir("VIDEOS");
    case KnownFolder::AppData: return user.configHome;
    case KnownFolder::LocalAppData: return user.dataHome;
    case KnownFolder::Programs: return user.dataHome + "/applications";
    case KnownFolder::Startup: return user.configHome + "/autostart";
    }
    return QString();
}

QString ShortcutFilePath(const QString &linkPath)
{
    QString p = linkPath;
    p.replace('\\', '/');
    // Menu\App.LNK ends up as Menu/App.desktop, and a name that already ends in .desktop is kept.
    if (p.endsWith(".lnk", Qt::CaseInsensitive))
        p.chop(4);
    if (!p.endsWith(".desktop"))
        p += ".desktop";
    return p;
}

QString DesktopExecLine(const QString &program, const QStringList &arguments)
{
    QStringList parts{quoteExecArgument(program)};
    for (const QString &a : arguments)
        parts << quoteExecArgument(a);
    return parts.join(' ');
}

bool CreateShortcut(const QString &linkPath, const Shortcut &s)
{
    const QString file = ShortcutFilePath(linkPath);
    const QString name = s.name.isEmpty() ? QFileInfo(file).completeBaseName() : s.name;
    QString text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + entryValue(name) + "\n";
    if (!s.description.isEmpty())
        text += "Comment=" + entryValue(s.description) + "\n";
    // Two layers, in this order: DesktopExecLine quotes for the command line, then entryValue
    // escapes for the file, and a reader undoes them in reverse. The argument a$b becomes "a\$b"
    // and is stored as "a\\$b".
    text += "Exec=" + entryValue(DesktopExecLine(s.target, s.arguments)) + "\n";
    if (!s.workDir.isEmpty())
        text += "Path=" + entryValue(s.workDir) + "\n";
    if (!s.iconPath.isEmpty())
        text += "Icon=" + entryValue(s.iconPath) + "\n";
    text += "Terminal=false\n";
    // The user's own, also when root makes it, and never through a link.
    return WriteDesktopUserFile(file, text.toUtf8(), 0755);
}

bool CopyFile(const QString &from, const QString &to, bool failIfExists)
{
    if (failIfExists && QFileInfo::exists(to))
        return false;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file and replaces the target in commit, so each early return
    // below leaves an old target as it was.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray buffer;
    while (!(buffer = in.read(1 << 20)).isEmpty())
        if (out.write(buffer) != buffer.size())
            return false;
    // An empty read means either the end or an error, so the source is checked before the copy is
    // committed.
    if (in.error() != QFileDevice::NoError || !out.commit())
        return false;
    QFile::setPermissions(to, in.permissions());
    return true;
}

bool DeleteFileAlways(const QString &path)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st;
    // lstat looks at the name itself, so a symbolic link is removed rather than the file it points
    // to, and a dangling link is still found.
    if (::lstat(p.constData(), &st) != 0)
        return true;
    if (S_ISDIR(st.st_mode))
        return false;
    return ::unlink(p.constData()) == 0; // a write-protected file goes as well: only its folder decides
}

namespace {

QStringList readPending()
{
    reg::Value v;
    if (!reg::GetValue(reg::Hive::LocalMachine, kSessionManager, kPendingValue, &v, reg::View::Reg64) ||
        v.type != reg::kRegMultiSz)
        return {};
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(v.data.constData()), v.data.size() / 2);
    // Empty strings are kept, since an empty second half of a pair marks a deletion.
    QStringList list = text.split(QChar(0));
    while (list.size() % 2 && !list.isEmpty() && list.last().isEmpty())
        list.removeLast(); // the list's own terminators
    return list;
}

bool writePending(const QStringList &list)
{
    if (list.isEmpty())
        return reg::DeleteValue(reg::Hive::LocalMachine, kSessionManager, kPendingValue, reg::View::Reg64) || true;
    QString text;
    for (const QString &s : list)
        text += s + QChar(0);
    text += QChar(0);
    reg::Value v;
    v.type = reg::kRegMultiSz;
    v.data = QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return reg::SetValue(reg::Hive::LocalMachine, kSessionManager, kPendingValue, v, reg::View::Reg64);
}

} // namespace

bool MoveFileDelayed(const QString &from, const QString &to)
{
    if (from.isEmpty())
        return false;
    QStringList list = readPending();
    // Paths are stored absolute because a later process, perhaps with another current directory,
    // carries them out.
    list << "\\??\\" + QFileInfo(from).absoluteFilePath();
    list << (to.isEmpty() ? QString() : "!\\??\\" + QFileInfo(to).absoluteFilePath());
    return writePending(list);
}

int RunPendingFileOperations()
{
    const QStringList list = readPending();
    if (list.isEmpty())
        return 0;
    auto strip = [](QString s) {
        if (s.startsWith('!'))
            s.remove(0, 1);
        if (s.startsWith("\\??\\"))
            s.remove(0, 4);
        return s;
    };
    int failed = 0;
    for (int i = 0; i + 1 < list.size(); i += 2) {
        const QString from = strip(list[i]);
        const QString to = strip(list[i + 1]);
        bool ok;
        if (to.isEmpty())
            ok = DeleteFileAlways(from) || (QFileInfo(from).isDir() && QDir(from).rmdir("."));
        else
            ok = ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        failed += ok ? 0 : 1;
    }
    // Cleared after the loop, so a run cut short leaves the whole list for the next start. An
    // operation that failed is counted but not kept.
    writePending({});
    return failed;
}

} // namespace fmplat::shell
