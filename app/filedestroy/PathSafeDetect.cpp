/*
 * Decides whether a path may be shredded, giving back a translated refusal, or an empty string
 * when no rule objects. A check resolves the input to a place, gathers the machine's protected
 * folders and mount points afresh, and runs the rules in order until one refuses. The resolved
 * place can be handed back to the caller, so that the later work uses the location that was
 * checked.
 */
#include "PathSafeDetect.h"

#include "AppGlobals.h"
#include "user/DesktopUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Not owned: the pointed-to places are read at each check, so they must outlive their use or be
// reset to null first.
const PathSafeDetect::Places *g_testPlaces = nullptr;

// Mount points from the kernel's table (octal escapes decoded).
QStringList readMountRoots()
{
    // If the table cannot be opened the list stays empty, and the mount rules then match nothing.
    QStringList roots;
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return roots;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The mount point is the fifth field; this also drops the empty piece after the last
        // newline.
        if (fields.size() < 5)
            continue;
        const QByteArray &raw = fields[4];
        QByteArray decoded;
        for (int i = 0; i < raw.size(); ++i) {
            // A space in a mount point arrives as \040: the three digits are read as octal, 4 * 8
            // = 32, and skipped.
            if (raw[i] == '\\' && i + 3 < raw.size()) {
                decoded.append(static_cast<char>(raw.mid(i + 1, 3).toInt(nullptr, 8)));
                i += 3;
            } else {
                decoded.append(raw[i]);
            }
        }
        const QString root = QFile::decodeName(decoded);
        if (!roots.contains(root))
            roots << root;
    }
    return roots;
}

// The character after the folder's length must be a slash, so /opt/app holds /opt/app/x but not
// /opt/app2. Root needs its own case because it already ends in that slash.
bool isInside(const QString &folder, const QString &path)
{
    if (folder == QLatin1String("/"))
        return path.startsWith('/');
    return path == folder || (path.startsWith(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

} // namespace

PathSafeDetect::PathSafeDetect(QObject *parent) : QObject(parent) {}

void PathSafeDetect::setPlacesForTest(const Places *places) { g_testPlaces = places; }

PathSafeDetect::Places PathSafeDetect::machinePlaces()
{
    if (g_testPlaces)
        return *g_testPlaces;
    Places p;
    const QString programFolder =
        AppGlobals::instance().programFolder.isEmpty() ? ProgramFolder() : AppGlobals::instance().programFolder;
    p.programFolder = canonical(programFolder);
    const QString desktop = fmplat::DesktopUserOrSelf().userDir(QStringLiteral("DESKTOP"));
    if (!desktop.isEmpty())
        p.desktopFolder = canonical(desktop);
    p.mountRoots = readMountRoots();
    // The desktop user and the process may have different homes; both are protected, and equal
    // ones are kept once.
    for (const QString &home : {fmplat::DesktopUserOrSelf().home, QDir::homePath()})
        if (!home.isEmpty() && !p.userHomes.contains(canonical(home)))
            p.userHomes << canonical(home);
    return p;
}

// Works for paths that do not exist yet. With /home/a linked to /data/a and nothing below it,
// /home/a/new/x moves "/x" and then "/new" into rest, resolves /home/a, and gives /data/a/new/x.
// If no beginning resolves, the cleaned absolute path is returned.
QString PathSafeDetect::canonical(const QString &path)
{
    QString absolute = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    // Resolve the longest existing beginning, then put the rest back on.
    QString rest;
    QString head = absolute;
    while (!head.isEmpty()) {
        const QString resolved = QFileInfo(head).canonicalFilePath();
        if (!resolved.isEmpty()) {
            absolute = QDir::cleanPath(resolved + rest);
            break;
        }
        const int slash = head.lastIndexOf('/');
        if (slash <= 0)
            break;
        rest = head.mid(slash) + rest;
        head = head.left(slash);
    }
    while (absolute.size() > 1 && absolute.endsWith('/'))
        absolute.chop(1);
    return absolute;
}

QString PathSafeDetect::detect(const QString &input) { return detect(input, nullptr); }

QString PathSafeDetect::detect(const QString &input, shredfs::ShredPath *location)
{
    // Blank input gives no refusal and leaves location unwritten, so an empty result alone does
    // not prove there is a target.
    if (input.trimmed().isEmpty())
        return QString();
    // The place itself is checked (the folder resolved, the last name as it
    // is: a link is the link), so the check and the shredder agree on it.
    const shredfs::ShredPath place = shredfs::ShredPath::resolve(input);
    if (location)
        *location = place;
    if (place.status() == shredfs::ShredPath::Changed)
        return tr("The path changed while it was being checked");
    QString refusal = checkCanonical(place.isResolved() ? place.path() : canonical(input), place.type());
    // A link is also judged by where it points (shredding removes only the link).
    if (refusal.isEmpty() && place.type() == S_IFLNK)
        refusal = checkCanonical(canonical(input), 0);
    return refusal;
}

QString PathSafeDetect::checkCanonical(const QString &path, quint32 type)
{
    const Places places = machinePlaces();
    struct stat st;
    if (type == 0 && ::lstat(QFile::encodeName(path).constData(), &st) == 0)
        type = st.st_mode & S_IFMT;
    if (type == S_IFCHR || type == S_IFBLK || type == S_IFIFO || type == S_IFSOCK)
        return tr("Cannot shred a device, pipe or socket");

    if (path == QLatin1String("/"))
        return tr("Cannot delete root directory");

    static const QStringList systemFolders = {
        "/bin", "/boot", "/dev", "/etc", "/opt", "/proc", "/root", "/run", "/sbin", "/srv", "/sys", "/usr", "/var"};
    // Takes the first component with its slash: /usr/share/x gives /usr, so everything below a
    // listed folder is refused too.
    const QString top = path.section('/', 0, 1);
    if (systemFolders.contains(top) || top.startsWith(QLatin1String("/lib")))
        return tr("Cannot delete system critical directory (%1)").arg(top);

    if (path == places.homeRoot)
        return tr("Cannot delete users directory");
    // Only direct children of the home root match: with /home, the search starts at index 6, finds
    // no slash in /home/ann, but finds one in /home/ann/x.
    if ((path.startsWith(places.homeRoot + '/') && path.indexOf('/', places.homeRoot.size() + 1) < 0) ||
        places.userHomes.contains(path))
        return tr("Cannot delete user directory");

    for (const QString &root : places.mountRoots) {
        if (path == root) // a file bind-mounted here is someone else's file
            return type == S_IFDIR || type == 0 ? tr("Cannot delete root directory") : tr("Cannot shred a mount point");
        // Root becomes empty so that adding the slash gives "/" and not "//". For mount /mnt/d,
        // the path /mnt/d/$Recycle.Bin/x yields $Recycle.Bin, which refuses the folder and its
        // contents in any letter case.
        const QString base = root == QLatin1String("/") ? QString() : root;
        const QString first = path.startsWith(base + '/') ? path.mid(base.size() + 1).section('/', 0, 0) : QString();
        if (first.compare(QLatin1String("$Recycle.Bin"), Qt::CaseInsensitive) == 0)
            return tr("Cannot delete protected system directory ($Recycle.Bin)");
        if (first.compare(QLatin1String("System Volume Information"), Qt::CaseInsensitive) == 0)
            return tr("Cannot delete protected system directory (System Volume Information)");
    }

    if (!places.desktopFolder.isEmpty() && path == places.desktopFolder)
        return tr("Cannot delete current user's desktop directory");
    if (!places.programFolder.isEmpty()) {
        if (isInside(places.programFolder, path))
            return tr("Cannot delete current process directory");
        // The reverse direction: removing a parent of the program folder would take the program
        // with it.
        if (isInside(path, places.programFolder))
            return tr("Cannot delete directory containing this process");
    }
    return QString();
}
