#include "registry/Registry.h"

#include "user/DesktopUser.h"
#include "system/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <fcntl.h>
#include <functional>
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fmplat::reg {
namespace {

// The machine's hives: root's, readable by everybody, written by root only.
const char kMachineFolder[] = "/var/lib/fennmark/registry";
const char kMachineVolatileFolder[] = "/run/fennmark/registry";

// Where this process finds the hive files, worked out once per operation.
struct Places {
    QString machineFile, machineVolatileFile, userFile, userVolatileFile;
    // The folders of the stored hives (their ".lock" files); one folder for tests.
    QString machineFolder, userFolder;
    // FM_REGISTRY_ROOT (tests): every hive may be written by whoever runs.
    bool testRoot = false;
    // The desktop user the user hive belongs to, and that user's home.
    uint32_t userUid = 0;
    QString userHome, userRuntime;
};

Places currentPlaces()
{
    const DesktopUserInfo user = DesktopUserOrSelf();
    Places p;
    p.userUid = user.uid;
    p.userHome = user.home;
    p.userRuntime = user.runtimeDir;
    const QByteArray testRoot = TestSettingBytes(TestSetting::RegistryRoot);
    const QByteArray testVolatile = TestSettingBytes(TestSetting::RegistryVolatileRoot);
    const QString userName = QStringLiteral("/HKCU-%1.json").arg(user.uid);
    if (!testRoot.isEmpty()) {
        p.testRoot = true;
        p.machineFolder = p.userFolder = QFile::decodeName(testRoot);
        p.machineFile = p.machineFolder + "/HKLM.json";
        p.userFile = p.userFolder + userName;
    } else {
        p.machineFolder = QString::fromLatin1(kMachineFolder);
        p.userFolder = user.configHome + "/fennmark/registry";
        p.machineFile = p.machineFolder + "/HKLM.json";
        p.userFile = p.userFolder + "/HKCU.json";
    }
    if (!testVolatile.isEmpty()) {
        const QString folder = QFile::decodeName(testVolatile);
        p.machineVolatileFile = folder + "/HKLM.json";
        p.userVolatileFile = folder + userName;
    } else {
        p.machineVolatileFile = QString::fromLatin1(kMachineVolatileFolder) + "/HKLM.json";
        p.userVolatileFile = user.runtimeDir + "/fennmark-registry/HKCU.json";
    }
    return p;
}

thread_local bool t_writeDenied = false;

// One hive file and the key path inside it.
struct Location {
    QString file;
    QStringList path;
    bool isVolatile = false;
};

QStringList splitKey(const QString &key)
{
    QString k = key;
    k.replace('/', '\\');
    QStringList parts = k.split('\\', Qt::SkipEmptyParts);
    return parts;
}

Location hiveLocation(const Places &p, Hive hive, const QStringList &path, bool isVolatile)
{
    if (hive == Hive::LocalMachine)
        return {isVolatile ? p.machineVolatileFile : p.machineFile, path, isVolatile};
    return {isVolatile ? p.userVolatileFile : p.userFile, path, isVolatile};
}

bool isMachineFile(const Places &p, const QString &file)
{
    return file == p.machineFile || file == p.machineVolatileFile;
}

bool isUserFile(const Places &p, const QString &file) { return file == p.userFile || file == p.userVolatileFile; }

// A root process reads and writes the desktop user's hive with that user's
// identity and never through a link (user/DesktopUser.h): the folders are
// the user's, who could swap one for a link between a check and the write.
bool asDesktopUser(const Places &p, const QString &file)
{
    return !p.testRoot && ::geteuid() == 0 && p.userUid != 0 && isUserFile(p, file);
}

// The 32-bit view: software keys of the machine go below "Software\WOW6432Node",
// class keys below "Software\Classes\WOW6432Node".
QStringList viewPath(QStringList path, View view, bool classes)
{
    if (view != View::Reg32)
        return path;
    if (classes) {
        path.insert(0, "WOW6432Node");
        return path;
    }
    if (!path.isEmpty() && path[0].compare("Software", Qt::CaseInsensitive) == 0 &&
        !(path.size() > 1 && path[1].compare("Classes", Qt::CaseInsensitive) == 0))
        path.insert(1, "WOW6432Node");
    return path;
}

// Where a key may live, in the order reads look: the classes root is the user's
// classes over the machine's; each hive's stored keys come before its volatile
// ones (a key is in one of the two, never both).
QList<Location> locations(const Places &places, Hive hive, const QString &key, View view)
{
    const QStringList path = splitKey(key);
    QList<Location> out;
    if (hive != Hive::ClassesRoot) {
        const QStringList p = viewPath(path, view, false);
        out << hiveLocation(places, hive, p, false) << hiveLocation(places, hive, p, true);
        return out;
    }
    const QStringList classes = QStringList{"Software", "Classes"} + viewPath(path, view, true);
    for (Hive h : {Hive::CurrentUser, Hive::LocalMachine})
        out << hiveLocation(places, h, classes, false) << hiveLocation(places, h, classes, true);
    return out;
}

// A root process writing the desktop user's hive writes into a folder that
// user controls: it does so only while that folder really lies in the user's
// home or runtime folder (no link planted on the way leads elsewhere).
bool userFolderTrusted(const Places &p, const QString &folder)
{
    if (p.testRoot || ::geteuid() != 0 || p.userUid == 0)
        return true;
    const QString real = QFileInfo(folder).canonicalFilePath();
    for (const QString &base : {p.userHome, p.userRuntime}) {
        const QString canonical = QFileInfo(base).canonicalFilePath();
        if (!canonical.isEmpty() && canonical != "/" && real.startsWith(canonical + "/"))
            return true;
    }
    return false;
}

bool isUserFolder(const Places &p, const QString &folder)
{
    return isUserFile(p, folder + "/HKCU.json") || folder == p.userFolder;
}

// Makes the folder of a hive file for writing: the machine's folders open to
// read for everybody, the user's folders owned by that user. False when this
// process may not write there (the thread's denied flag says so).
bool prepareFolder(const Places &p, const QString &folder)
{
    if (p.testRoot)
        return QDir().mkpath(folder);
    if (isUserFolder(p, folder)) {
        if (!MakeDesktopUserFolder(folder) || !userFolderTrusted(p, folder)) {
            t_writeDenied = true;
            return false;
        }
        return true;
    }
    if (::geteuid() != 0) {
        t_writeDenied = true;
        return false;
    }
    QStringList missing;
    for (QString f = folder; f.size() > 1 && !QFileInfo::exists(f); f = QFileInfo(f).path())
        missing.prepend(f);
    if (!QDir().mkpath(folder))
        return false;
    for (const QString &made : missing)
        ::chmod(QFile::encodeName(made).constData(), 0755);
    return true;
}

// A writer of a hive file holds an exclusive lock on the ".lock" beside it
// while it reads, changes and replaces the file; nobody else's folder is made
// or locked on the way. Readers take no lock: a hive file is replaced whole,
// so it is never seen half written.
class WriteLock {
public:
    WriteLock(const Places &p, const QString &file)
    {
        const QString folder = QFileInfo(file).absolutePath();
        if (!prepareFolder(p, folder))
            return;
        const QString lock = folder + "/.lock";
        if (asDesktopUser(p, file)) {
            m_fd = OpenDesktopUserFile(lock, O_RDWR | O_CREAT, 0644);
            if (m_fd < 0)
                t_writeDenied = true;
        } else {
            m_fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
            if (m_fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
                t_writeDenied = true;
        }
        if (m_fd < 0)
            return;
        if (!p.testRoot && isUserFolder(p, folder) && !asDesktopUser(p, file))
            GiveToDesktopUser(lock);
        ::flock(m_fd, LOCK_EX);
    }
    ~WriteLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

QJsonObject hiveFromText(const QByteArray &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    return doc.isObject() ? doc.object() : QJsonObject();
}

// A hive file of root's (or of this process's own user).
QJsonObject loadOwnHive(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return hiveFromText(f.readAll());
}

QJsonObject loadHive(const Places &p, const QString &file)
{
    if (!asDesktopUser(p, file))
        return loadOwnHive(file);
    QByteArray text;
    return ReadDesktopUserFile(file, &text) ? hiveFromText(text) : QJsonObject();
}

// Replaces a hive file whole. The machine's hives are written by root only
// (readable by everybody); the user's hive belongs to the desktop user, also
// when a root process writes it. A write this process may not make sets the
// thread's denied flag.
bool saveHive(const Places &p, const QString &file, const QJsonObject &root)
{
    if (!p.testRoot && isMachineFile(p, file) && ::geteuid() != 0) {
        t_writeDenied = true;
        return false;
    }
    const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
    if (asDesktopUser(p, file)) {
        // The user's own rights decide; a link on the way is refused.
        if (!WriteDesktopUserFile(file, text, 0600)) {
            t_writeDenied = true;
            return false;
        }
        return true;
    }
    const QString folder = QFileInfo(file).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        t_writeDenied = true;
        return false;
    }
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (!p.testRoot)
        f.setPermissions(isMachineFile(p, file) ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ReadOther
                                                : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(text);
    if (!f.commit())
        return false;
    if (!p.testRoot && isUserFile(p, file))
        GiveToDesktopUser(file);
    return true;
}

// The stored spelling of a child name, compared without regard to case.
QString findName(const QJsonObject &map, const QString &name)
{
    for (auto it = map.begin(); it != map.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return QString();
}

// The node at path, or false when a key on the way is missing.
bool findNode(const QJsonObject &root, const QStringList &path, QJsonObject *out)
{
    QJsonObject node = root;
    for (const QString &part : path) {
        const QJsonObject children = node.value("k").toObject();
        const QString name = findName(children, part);
        if (name.isEmpty())
            return false;
        node = children.value(name).toObject();
    }
    *out = node;
    return true;
}

// Runs fn on the node at path (creating missing keys when create is set) and
// writes the changed nodes back up the tree.
bool modifyNode(QJsonObject &node, const QStringList &path, int index, bool create,
                const std::function<bool(QJsonObject &)> &fn)
{
    if (index == path.size())
        return fn(node);
    QJsonObject children = node.value("k").toObject();
    QString name = findName(children, path[index]);
    if (name.isEmpty()) {
        if (!create)
            return false;
        name = path[index];
    }
    QJsonObject child = children.value(name).toObject();
    if (!modifyNode(child, path, index + 1, create, fn))
        return false;
    children.insert(name, child);
    node.insert("k", children);
    return true;
}

// A change that creates nothing touches a hive only when the key is there, so
// a removal never makes a folder or a lock file for a hive that has none.
bool modifyHive(const Places &p, const Location &loc, bool create, const std::function<bool(QJsonObject &)> &fn)
{
    QJsonObject found;
    if (!create && !findNode(loadHive(p, loc.file), loc.path, &found))
        return false;
    WriteLock lock(p, loc.file);
    if (!lock.held())
        return false;
    QJsonObject root = loadHive(p, loc.file);
    if (!modifyNode(root, loc.path, 0, create, fn))
        return false;
    return saveHive(p, loc.file, root);
}

// Writes go where the key already is; a new key goes to its hive's stored
// file (its volatile file when asked for), a new class key to the machine's
// classes, as a write through the merged classes root does.
Location writeLocation(const Places &p, Hive hive, const QString &key, View view, bool isVolatile = false)
{
    const QList<Location> locs = locations(p, hive, key, view);
    for (const Location &loc : locs) {
        QJsonObject node;
        if (findNode(loadHive(p, loc.file), loc.path, &node))
            return loc;
    }
    // The new key's parent decides when it is volatile: a stored key never
    // hangs below a volatile one.
    const QStringList path = locs.first().path;
    for (int depth = path.size() - 1; depth > 0 && !isVolatile; --depth) {
        for (const Location &loc : locs) {
            QJsonObject node;
            if (findNode(loadHive(p, loc.file), path.mid(0, depth), &node)) {
                isVolatile = loc.isVolatile;
                depth = 0;
                break;
            }
        }
    }
    return locs[locs.size() - (isVolatile ? 1 : 2)];
}

QJsonObject encodeValue(const Value &v)
{
    QJsonObject o;
    o.insert("t", static_cast<qint64>(v.type));
    o.insert("d", QString::fromLatin1(v.data.toHex()));
    return o;
}

Value decodeValue(const QJsonObject &o)
{
    Value v;
    v.type = static_cast<uint32_t>(o.value("t").toDouble());
    v.data = QByteArray::fromHex(o.value("d").toString().toLatin1());
    return v;
}

// The secret file counts only when it is root's own regular file that nobody
// else may read or write: one left open by hand is not trusted.
bool secretFileTrusted(const QString &file)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(file).constData(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) && st.st_uid == 0 && (st.st_mode & 077) == 0;
}

// Written beside the target with mode 0600 from the start (a QSaveFile would
// take the umask's mode and leave a moment in which others may read it), then
// renamed over it.
bool saveSecretFile(const QString &file, const QJsonObject &root)
{
    const QByteArray target = QFile::encodeName(file);
    const QByteArray temp = target + ".tmp";
    ::unlink(temp.constData());
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
    bool ok = ::fchmod(fd, 0600) == 0;
    for (qsizetype done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.constData(), target.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return true;
}

} // namespace

QString StringText(const Value &v)
{
    QString text;
    for (int i = 0; i + 1 < v.data.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(static_cast<quint8>(v.data[i]) |
                                                 (static_cast<quint8>(v.data[i + 1]) << 8));
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}

QString RegistryRoot()
{
    const QString test = TestSettingPath(TestSetting::RegistryRoot);
    return test.isEmpty() ? QString::fromLatin1(kMachineFolder) : test;
}

bool LastWriteDenied() { return t_writeDenied; }

bool KeyExists(Hive hive, const QString &key, View view)
{
    const Places places = currentPlaces();
    for (const Location &loc : locations(places, hive, key, view)) {
        QJsonObject node;
        if (findNode(loadHive(places, loc.file), loc.path, &node))
            return true;
    }
    return false;
}

bool CreateKey(Hive hive, const QString &key, View view, bool isVolatile)
{
    const Places places = currentPlaces();
    t_writeDenied = false;
    return modifyHive(places, writeLocation(places, hive, key, view, isVolatile), true,
                      [](QJsonObject &) { return true; });
}

bool DeleteTree(Hive hive, const QString &key, View view)
{
    const Places places = currentPlaces();
    t_writeDenied = false;
    bool removed = false;
    for (const Location &loc : locations(places, hive, key, view)) {
        QJsonObject there;
        if (loc.path.isEmpty() || !findNode(loadHive(places, loc.file), loc.path, &there))
            continue; // a hive itself is never removed; a hive without the key is left alone
        const QStringList parent = loc.path.mid(0, loc.path.size() - 1);
        const QString last = loc.path.last();
        removed |= modifyHive(places, {loc.file, parent, loc.isVolatile}, false, [&](QJsonObject &node) {
            QJsonObject children = node.value("k").toObject();
            const QString name = findName(children, last);
            if (name.isEmpty())
                return false;
            children.remove(name);
            node.insert("k", children);
            return true;
        });
    }
    return removed;
}

QStringList SubKeys(Hive hive, const QString &key, View view)
{
    const Places places = currentPlaces();
    QStringList names;
    for (const Location &loc : locations(places, hive, key, view)) {
        QJsonObject node;
        if (!findNode(loadHive(places, loc.file), loc.path, &node))
            continue;
        for (const QString &name : node.value("k").toObject().keys())
            if (!names.contains(name, Qt::CaseInsensitive))
                names << name;
    }
    return names;
}

QStringList ValueNames(Hive hive, const QString &key, View view)
{
    const Places places = currentPlaces();
    for (const Location &loc : locations(places, hive, key, view)) {
        QJsonObject node;
        if (findNode(loadHive(places, loc.file), loc.path, &node))
            return node.value("v").toObject().keys();
    }
    return {};
}

bool GetValue(Hive hive, const QString &key, const QString &name, Value *out, View view)
{
    const Places places = currentPlaces();
    for (const Location &loc : locations(places, hive, key, view)) {
        QJsonObject node;
        if (!findNode(loadHive(places, loc.file), loc.path, &node))
            continue;
        const QJsonObject values = node.value("v").toObject();
        const QString stored = name.isEmpty() ? (values.contains("") ? QString("") : QString())
                                              : findName(values, name);
        if (stored.isNull())
            return false;
        if (out)
            *out = decodeValue(values.value(stored).toObject());
        return true;
    }
    return false;
}

bool SetValue(Hive hive, const QString &key, const QString &name, const Value &value, View view)
{
    const Places places = currentPlaces();
    t_writeDenied = false;
    return modifyHive(places, writeLocation(places, hive, key, view), true, [&](QJsonObject &node) {
        QJsonObject values = node.value("v").toObject();
        const QString stored = name.isEmpty() ? QString("") : findName(values, name);
        values.insert(stored.isEmpty() ? name : stored, encodeValue(value));
        node.insert("v", values);
        return true;
    });
}

bool DeleteValue(Hive hive, const QString &key, const QString &name, View view)
{
    const Places places = currentPlaces();
    t_writeDenied = false;
    return modifyHive(places, writeLocation(places, hive, key, view), false, [&](QJsonObject &node) {
        QJsonObject values = node.value("v").toObject();
        const QString stored = name.isEmpty() ? (values.contains("") ? QString("") : QString())
                                              : findName(values, name);
        if (stored.isNull())
            return false;
        values.remove(stored);
        node.insert("v", values);
        return true;
    });
}

Value StringValue(const QString &text)
{
    Value v;
    v.type = kRegSz;
    for (QChar c : text) {
        v.data.append(static_cast<char>(c.unicode() & 0xFF));
        v.data.append(static_cast<char>(c.unicode() >> 8));
    }
    v.data.append('\0');
    v.data.append('\0');
    return v;
}

Value DwordValue(uint32_t number)
{
    Value v;
    v.type = kRegDword;
    for (int i = 0; i < 4; ++i)
        v.data.append(static_cast<char>((number >> (8 * i)) & 0xFF));
    return v;
}

bool GetString(Hive hive, const QString &key, const QString &name, QString *out, View view)
{
    Value v;
    if (!GetValue(hive, key, name, &v, view) || (v.type != kRegSz && v.type != kRegExpandSz))
        return false;
    if (out)
        *out = StringText(v);
    return true;
}

bool SetString(Hive hive, const QString &key, const QString &name, const QString &text, View view)
{
    return SetValue(hive, key, name, StringValue(text), view);
}

bool GetDword(Hive hive, const QString &key, const QString &name, uint32_t *out, View view)
{
    Value v;
    if (!GetValue(hive, key, name, &v, view) || v.type != kRegDword || v.data.size() != 4)
        return false;
    if (out)
        *out = static_cast<uint32_t>(static_cast<quint8>(v.data[0]) | (static_cast<quint8>(v.data[1]) << 8) |
                                     (static_cast<quint8>(v.data[2]) << 16) |
                                     (static_cast<uint32_t>(static_cast<quint8>(v.data[3])) << 24));
    return true;
}

QString SecretFile()
{
    return RegistryRoot() + "/HKLM-secret.json";
}

bool GetSecret(const QString &key, const QString &name, QString *out)
{
    if (::geteuid() != 0)
        return false;
    const QString file = SecretFile();
    if (!secretFileTrusted(file))
        return false;
    QJsonObject node;
    if (!findNode(loadOwnHive(file), splitKey(key), &node))
        return false;
    const QJsonObject values = node.value("v").toObject();
    const QString stored = findName(values, name);
    if (stored.isEmpty())
        return false;
    const Value v = decodeValue(values.value(stored).toObject());
    if (v.type != kRegSz)
        return false;
    if (out)
        *out = StringText(v);
    return true;
}

bool SetSecret(const QString &key, const QString &name, const QString &text)
{
    if (::geteuid() != 0 || name.isEmpty())
        return false;
    const Places places = currentPlaces();
    t_writeDenied = false;
    const QString file = SecretFile();
    WriteLock lock(places, file);
    if (!lock.held())
        return false;
    QJsonObject root;
    if (QFileInfo::exists(file)) {
        if (!secretFileTrusted(file))
            return false; // never add a secret to a file others may read
        root = loadOwnHive(file);
    }
    if (!modifyNode(root, splitKey(key), 0, true, [&](QJsonObject &node) {
            QJsonObject values = node.value("v").toObject();
            const QString stored = findName(values, name);
            values.insert(stored.isEmpty() ? name : stored, encodeValue(StringValue(text)));
            node.insert("v", values);
            return true;
        }))
        return false;
    return saveSecretFile(file, root);
}

bool DeleteSecret(const QString &key, const QString &name)
{
    if (::geteuid() != 0)
        return false;
    const Places places = currentPlaces();
    t_writeDenied = false;
    const QString file = SecretFile();
    if (!secretFileTrusted(file))
        return false;
    WriteLock lock(places, file);
    if (!lock.held())
        return false;
    QJsonObject root = loadOwnHive(file);
    if (!modifyNode(root, splitKey(key), 0, false, [&](QJsonObject &node) {
            QJsonObject values = node.value("v").toObject();
            const QString stored = findName(values, name);
            if (stored.isEmpty())
                return false;
            values.remove(stored);
            node.insert("v", values);
            return true;
        }))
        return false;
    return saveSecretFile(file, root);
}

} // namespace fmplat::reg
