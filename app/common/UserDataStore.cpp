/*
 * Keeps one JSON document in memory and writes the whole of it back to disk on each accepted
 * change. load() must run first, because it registers the key that value() and setValue() let
 * through. The unpacking functions beside it are thin wrappers that publish progress through two
 * global atomics.
 */
#include "UserDataStore.h"

#include <QFile>
#include <QJsonObject>

#include "AppGlobals.h"
#include "archive/Zip.h"

std::atomic<double> unzipProgress{0};
std::atomic<bool> unzipDone{false};

UserDataStore &UserDataStore::instance()
{
    static UserDataStore store;
    return store;
}

QString UserDataStore::filePath() const
{
    if (!m_testPath.isEmpty())
        return m_testPath;
    return AppGlobals::instance().programFolder + QStringLiteral("/userdata.dat");
}

void UserDataStore::load()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Registered ahead of the early returns, so the key can be used even when there is no readable
    // file.
    m_allowed.insert(kMirrorBackupList);
    m_document = QJsonDocument();
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return;
    // Read at most the limit even if the file grows meanwhile.
    const QByteArray text = file.read(kMaxFileSize + 1);
    // Exactly 10485760 bytes still load; the one extra byte requested above reveals a file that
    // grew past that.
    if (text.isEmpty() || text.size() > kMaxFileSize)
        return;
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError)
        m_document = parsed;
}

QJsonValue UserDataStore::value(const QString &key)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // An unregistered key, a missing key and a stored null look the same to the caller.
    if (!m_allowed.contains(key) || !m_document.isObject())
        return QJsonValue(QJsonValue::Null);
    const QJsonObject object = m_document.object();
    return object.contains(key) ? object.value(key) : QJsonValue(QJsonValue::Null);
}

bool UserDataStore::setValue(const QString &key, const QJsonValue &value)
{
    if (!m_allowed.contains(key))
        return false;
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    QJsonObject object = m_document.isObject() ? m_document.object() : QJsonObject();
    object.insert(key, value);
    m_document.setObject(object);
    // save() takes the lock again on this thread, which is why the mutex is recursive. If it
    // fails, the new value still stays in memory.
    return save();
}

bool UserDataStore::save()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const QByteArray text = m_document.toJson(QJsonDocument::Compact);
    // The loader refuses files above the limit; never write one it would drop.
    if (text.size() > kMaxFileSize)
        return false;
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text) == text.size() && file.flush();
}

int UnzipAll(const QString &archive, const QString &destination)
{
    unzipProgress = 0;
    unzipDone = false;
    const int rc = fmplat::UnzipAll(archive, destination, [](double p) { unzipProgress = p; });
    // Set before the progress drops back to 0, so a reader that sees the drop finds the end
    // already marked.
    unzipDone = true;
    unzipProgress = 0;
    return rc;
}

bool ZipOneFile(const QString &path, QString *archive) { return fmplat::ZipOneFile(path, archive); }
