/*
 * Deletes a tree depth first through open folder descriptors: entries are examined, opened and
 * unlinked relative to their parent's descriptor, while the joined paths below the top serve the
 * reports. A failure does not stop the walk. What could not be removed keeps its folder non-empty,
 * so the removal of each folder above it fails and is reported too.
 */
#include "system/FolderTree.h"

#include "system/UniqueFd.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fmplat {

namespace {

using Failed = std::function<void(const QString &path, int error)>;

// Paths are kept as the system's bytes and decoded only for a report (a
// removal without one may run in a child process just forked).
void report(const Failed &failed, const QByteArray &path, int error)
{
    if (failed)
        failed(QFile::decodeName(path), error);
}

QList<QByteArray> namesIn(int dir)
{
    // The names are collected before the caller removes anything, so no deletion disturbs a
    // running readdir. The descriptor is duplicated because closedir closes the one it was given,
    // and the caller still needs its own for unlinkat.
    QList<QByteArray> names;
    if (DIR *listing = ::fdopendir(::dup(dir))) {
        while (const dirent *entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(listing);
    }
    return names;
}

// Empties the open folder `dir` (at `path`) of everything on `device`.
void emptyFolder(int dir, dev_t device, const QByteArray &path, const Failed &failed)
{
    for (const QByteArray &name : namesIn(dir)) {
        const QByteArray child = path + '/' + name;
        struct stat st {};
        if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            report(failed, child, errno);
            continue;
        }
        // A symbolic link lands here as well, since fstatat did not follow it: the link goes, its
        // target stays.
        if (!S_ISDIR(st.st_mode)) {
            if (::unlinkat(dir, name.constData(), 0) != 0)
                report(failed, child, errno);
            continue;
        }
        // O_NOFOLLOW makes this fail if the name has become a link since the fstatat above.
        const UniqueFd sub(::openat(dir, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat opened {};
        if (sub.get() < 0 || ::fstat(sub.get(), &opened) != 0) {
            report(failed, child, errno);
            continue;
        }
        if (opened.st_dev != device) {
            report(failed, child, EXDEV);
            continue;
        }
        emptyFolder(sub.get(), device, child, failed);
        if (::unlinkat(dir, name.constData(), AT_REMOVEDIR) != 0)
            report(failed, child, errno);
    }
}

} // namespace

bool RemoveFolderTree(const QByteArray &path, const Failed &failed)
{
    const UniqueFd dir(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (dir.get() < 0 || ::fstat(dir.get(), &st) != 0) {
        report(failed, path, errno);
        return false;
    }
    emptyFolder(dir.get(), st.st_dev, path, failed);
    if (::rmdir(path.constData()) != 0) {
        report(failed, path, errno);
        return false;
    }
    return true;
}

bool RemoveFolderTree(const QString &path, const Failed &failed)
{
    return RemoveFolderTree(QFile::encodeName(path), failed);
}

} // namespace fmplat
