#include "registry/Registry.h"

#include <QCoreApplication>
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

// One hive file and the key path inside it.
struct Location {
    QString file;
    QStringList path;
};

QStringList splitKey(const QString &key)
{
    QString k = key;
    k.replace('/', '\\');
    QStringList parts = k.split('\\', Qt::SkipEmptyParts);
    return parts;
}

QString hiveFile(Hive hive, bool isVolatile = false)
{
    const QString root = isVolatile ? VolatileRoot() : RegistryRoot();
    if (hive == Hive::LocalMachine)
        return root + "/HKLM.json";
    return root + QString("/HKCU-%1.json").arg(::geteuid());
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
QList<Location> locations(Hive hive, const QString &key, View view)
{
    const QStringList path = splitKey(key);
    QList<Location> out;
    if (hive != Hive::ClassesRoot) {
        const QStringList p = viewPath(path, view, false);
        out << Location{hiveFile(hive), p} << Location{hiveFile(hive, true), p};
        return out;
    }
    const QStringList classes = QStringList{"Software", "Classes"} + viewPath(path, view, true);
    out << Location{hiveFile(Hive::CurrentUser), classes} << Location{hiveFile(Hive::CurrentUser, true), classes}
        << Location{hiveFile(Hive::LocalMachine), classes} << Location{hiveFile(Hive::LocalMachine, true), classes};
    return out;
}

class RegistryLock {
public:
    explicit RegistryLock(bool exclusive)
    {
        const QString root = RegistryRoot();
        QDir().mkpath(root);
        m_fd = ::open(QFile::encodeName(root + "/.lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd >= 0)
            ::flock(m_fd, exclusive ? LOCK_EX : LOCK_SH);
    }
    ~RegistryLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }

private:
    int m_fd = -1;
};

QJsonObject loadHive(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    return doc.isObject() ? doc.object() : QJsonObject();
}

bool saveHive(const QString &file, const QJsonObject &root)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return f.commit();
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

bool modifyHive(const Location &loc, bool create, const std::function<bool(QJsonObject &)> &fn)
{
    QJsonObject root = loadHive(loc.file);
    if (!modifyNode(root, loc.path, 0, create, fn))
        return false;
    return saveHive(loc.file, root);
}

// Writes go where the key already is; a new key goes to its hive's stored
// file (its volatile file when asked for), a new class key to the machine's
// classes, as a write through the merged classes root does.
Location writeLocation(Hive hive, const QString &key, View view, bool isVolatile = false)
{
    const QList<Location> locs = locations(hive, key, view);
    for (const Location &loc : locs) {
        QJsonObject node;
        if (findNode(loadHive(loc.file), loc.path, &node))
            return loc;
    }
    // The new key's parent decides when it is volatile: a stored key never
    // hangs below a volatile one.
    const QStringList path = locs.first().path;
    for (int depth = path.size() - 1; depth > 0 && !isVolatile; --depth) {
        for (const Location &loc : locs) {
            QJsonObject node;
            if (findNode(loadHive(loc.file), path.mid(0, depth), &node)) {
                isVolatile = loc.file.startsWith(VolatileRoot() + "/");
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
    QDir().mkpath(QFileInfo(file).absolutePath());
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
    const QByteArray env = qgetenv("FM_REGISTRY_ROOT");
    if (!env.isEmpty())
        return QFile::decodeName(env);
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + "/registry";
}

QString VolatileRoot()
{
    const QByteArray env = qgetenv("FM_REGISTRY_VOLATILE_ROOT");
    if (!env.isEmpty())
        return QFile::decodeName(env);
    if (::geteuid() == 0)
        return "/run/fennmark/registry";
    return QString("/run/user/%1/fennmark-registry").arg(::geteuid());
}

bool KeyExists(Hive hive, const QString &key, View view)
{
    RegistryLock lock(false);
    for (const Location &loc : locations(hive, key, view)) {
        QJsonObject node;
        if (findNode(loadHive(loc.file), loc.path, &node))
            return true;
    }
    return false;
}

bool CreateKey(Hive hive, const QString &key, View view, bool isVolatile)
{
    RegistryLock lock(true);
    return modifyHive(writeLocation(hive, key, view, isVolatile), true, [](QJsonObject &) { return true; });
}

bool DeleteTree(Hive hive, const QString &key, View view)
{
    RegistryLock lock(true);
    bool removed = false;
    for (const Location &loc : locations(hive, key, view)) {
        if (loc.path.isEmpty())
            continue; // a hive itself is never removed
        const QStringList parent = loc.path.mid(0, loc.path.size() - 1);
        const QString last = loc.path.last();
        removed |= modifyHive({loc.file, parent}, false, [&](QJsonObject &node) {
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
    RegistryLock lock(false);
    QStringList names;
    for (const Location &loc : locations(hive, key, view)) {
        QJsonObject node;
        if (!findNode(loadHive(loc.file), loc.path, &node))
            continue;
        for (const QString &name : node.value("k").toObject().keys())
            if (!names.contains(name, Qt::CaseInsensitive))
                names << name;
    }
    return names;
}

QStringList ValueNames(Hive hive, const QString &key, View view)
{
    RegistryLock lock(false);
    for (const Location &loc : locations(hive, key, view)) {
        QJsonObject node;
        if (findNode(loadHive(loc.file), loc.path, &node))
            return node.value("v").toObject().keys();
    }
    return {};
}

bool GetValue(Hive hive, const QString &key, const QString &name, Value *out, View view)
{
    RegistryLock lock(false);
    for (const Location &loc : locations(hive, key, view)) {
        QJsonObject node;
        if (!findNode(loadHive(loc.file), loc.path, &node))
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
    RegistryLock lock(true);
    return modifyHive(writeLocation(hive, key, view), true, [&](QJsonObject &node) {
        QJsonObject values = node.value("v").toObject();
        const QString stored = name.isEmpty() ? QString("") : findName(values, name);
        values.insert(stored.isEmpty() ? name : stored, encodeValue(value));
        node.insert("v", values);
        return true;
    });
}

bool DeleteValue(Hive hive, const QString &key, const QString &name, View view)
{
    RegistryLock lock(true);
    return modifyHive(writeLocation(hive, key, view), false, [&](QJsonObject &node) {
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
    RegistryLock lock(false);
    const QString file = SecretFile();
    if (!secretFileTrusted(file))
        return false;
    QJsonObject node;
    if (!findNode(loadHive(file), splitKey(key), &node))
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
    RegistryLock lock(true);
    const QString file = SecretFile();
    QJsonObject root;
    if (QFileInfo::exists(file)) {
        if (!secretFileTrusted(file))
            return false; // never add a secret to a file others may read
        root = loadHive(file);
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
    RegistryLock lock(true);
    const QString file = SecretFile();
    if (!secretFileTrusted(file))
        return false;
    QJsonObject root = loadHive(file);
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
