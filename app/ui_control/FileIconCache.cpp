#include "FileIconCache.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMap>
#include <QMimeDatabase>
#include <QMutex>
#include <QMutexLocker>

#include "FmResources.h"

namespace {

struct CacheState {
    bool initialised = false;
    QSize iconSize;
    QIcon folder;
    QIcon defaultFile;
    QMap<QString, QIcon> icons;
    QMap<QString, int> failures;
    QMutex lock;
    FileIconCache::Query query;
};

CacheState &state()
{
    static CacheState s;
    return s;
}

constexpr int kMaxFailures = 4;

// The provided or themed icon, kept whole so that it renders sharply at any
// size; without one, our own picture at `size`.
QIcon themedOrBuiltIn(const QStringList &themeNames, const QIcon &provided, const QString &resource, QSize size)
{
    QIcon icon = provided;
    for (const QString &name : themeNames) {
        if (!icon.isNull() && !icon.availableSizes().isEmpty())
            break;
        icon = QIcon::fromTheme(name);
    }
    if (!icon.isNull() && !icon.pixmap(size).isNull())
        return icon;
    FmInitResources();
    QPixmap pm(resource);
    if (!pm.isNull())
        pm = pm.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QIcon(pm);
}

} // namespace

void FileIconCache::initFileIcons(QSize size)
{
    CacheState &s = state();
    if (s.initialised)
        return;
    s.iconSize = size;
    QFileIconProvider provider;
    // The folder icon of the program's own folder (read, never written).
    const QString appDir = QFileInfo(QCoreApplication::applicationDirPath()).absoluteFilePath();
    s.folder = themedOrBuiltIn({QStringLiteral("folder")}, provider.icon(QFileInfo(appDir)),
                               QStringLiteral(":/images/file_icon/folder_32.png"), size);
    // The default file icon: the theme's generic file, else our own picture.
    // Nothing is created in the program folder to ask for it.
    s.defaultFile = themedOrBuiltIn({QStringLiteral("text-x-generic"), QStringLiteral("application-x-generic"),
                                     QStringLiteral("unknown")},
                                    QIcon(), QStringLiteral(":/images/file_icon/file_32.png"), QSize(32, 32));
    s.initialised = true;
}

QIcon FileIconCache::fileIconForName(const QString &name)
{
    initFileIcons(QSize(16, 16));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return state().defaultFile;
    return fileIconForExtension(name.mid(dot + 1));
}

QIcon FileIconCache::fileIconForExtension(const QString &extension)
{
    CacheState &s = state();
    if (extension.isEmpty())
        return s.defaultFile;
    Query query;
    {
        QMutexLocker lock(&s.lock);
        auto it = s.icons.constFind(extension);
        if (it != s.icons.constEnd())
            return it.value();
        if (s.failures.value(extension) >= kMaxFailures)
            return s.defaultFile;
        query = s.query;
    }
    // The query runs without the lock: two callers may ask at once, the last one stores.
    const QIcon icon = query ? query(extension) : themeIconForExtension(extension);
    QMutexLocker lock(&s.lock);
    if (!icon.isNull()) {
        s.icons.insert(extension, icon);
        return icon;
    }
    s.failures[extension] += 1;
    return s.defaultFile;
}

QIcon FileIconCache::folderIcon() { return state().folder; }

QIcon FileIconCache::defaultFileIcon() { return state().defaultFile; }

void FileIconCache::setQuery(Query query)
{
    QMutexLocker lock(&state().lock);
    state().query = std::move(query);
}

QIcon FileIconCache::themeIconForExtension(const QString &extension)
{
    static const QMimeDatabase db;
    const QList<QMimeType> types = db.mimeTypesForFileName(QStringLiteral("x.") + extension);
    for (const QMimeType &type : types) {
        for (const QString &name : {type.iconName(), type.genericIconName()}) {
            if (!QIcon::hasThemeIcon(name))
                continue;
            const QIcon icon = QIcon::fromTheme(name);
            if (!icon.isNull())
                return icon;
        }
    }
    return QIcon();
}
