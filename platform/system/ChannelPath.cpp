#include "system/ChannelPath.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace fmplat {

namespace {

bool fitsSocketAddress(const QByteArray &native) { return native.size() <= ChannelPath::kMaxAddressBytes; }

} // namespace

ChannelPath::ChannelPath(const QString &path) : m_path(path)
{
    const QByteArray native = QFile::encodeName(path);
    if (fitsSocketAddress(native)) {
        m_address = path;
        return;
    }
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString why = QStringLiteral("the path of the instance channel %1 is %2 bytes long, more than a local "
                                       "socket's address holds (%3)")
                            .arg(path)
                            .arg(native.size())
                            .arg(kMaxAddressBytes);
    // Searching the folder is all that is needed: O_PATH opens no content.
    m_folder.reset(::open(QFile::encodeName(info.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (m_folder.get() < 0) {
        m_why = why + QStringLiteral(", and its folder cannot be opened: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    const QString viaProc = QStringLiteral("/proc/self/fd/%1").arg(m_folder.get());
    // The short way must lead to the very folder that was opened (a /proc
    // that is missing or another file system there leads nowhere or elsewhere).
    struct stat folder {}, reached {};
    if (::fstat(m_folder.get(), &folder) != 0 || ::stat(QFile::encodeName(viaProc).constData(), &reached) != 0 ||
        folder.st_dev != reached.st_dev || folder.st_ino != reached.st_ino) {
        m_why = why + QStringLiteral(", and /proc/self/fd, through which a shorter path leads to its folder, is not "
                                     "available");
        m_folder.reset();
        return;
    }
    const QString shortPath = viaProc + "/" + name;
    if (!fitsSocketAddress(QFile::encodeName(shortPath))) {
        m_why = why + QStringLiteral(", and its name alone is too long for one");
        m_folder.reset();
        return;
    }
    m_address = shortPath;
}

} // namespace fmplat
