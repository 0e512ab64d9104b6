#include "MVSS.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "MFileManager.h"
#include "MFileRecord.h"
#include "MFilterConfig.h"
#include "MTime.h"
#include "snapshot/Snapshot.h"

namespace {
quint64 MidnightOf(const QDateTime &when)
{
    const QDate date = when.isValid() ? when.toLocalTime().date() : QDate();
    quint64 t = 0;
    if (date.isValid())
        DateToTime(date.year(), date.month(), date.day(), &t);
    return t;
}

// Opens a snapshot file without following a link at its last part.
int OpenSnapshotFile(const QString &local)
{
    return ::open(QFile::encodeName(local).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}
} // namespace

MVSS::MVSS() = default;

MVSS::~MVSS()
{
    if (m_listing)
        m_listing->wait();
    if (m_adding)
        m_adding->wait();
}

int MVSS::SnapshotCount() const
{
    int n = 0;
    for (const auto &list : m_snapshots)
        n += list.size();
    return n;
}

bool MVSS::Cancelled() const { return m_cb && m_cb->IsCancelled(); }

void MVSS::Start(IMDevice *device, IMCallback *cb)
{
    m_device = device;
    if (!device || device->IsImage() || !device->IsPartition() || device->UsesBackupBootSector()
        || device->IsPartitionImage() || device->GetFileSystemType() != MFS_NTFS)
        return;
    const QString name = device->GetName();
    if (name.size() != 6)
        return;
    if (!Init())
        return;
    m_letter = name.mid(4, 1).toUpper();
    m_cb = cb;
    m_liveRoot = fmplat::LiveRootOfDrive(m_letter);
    m_listing = std::make_unique<MThread<MVSS>>(this, &MVSS::ListSnapshotFiles);
    m_listing->start();
    m_listing->waitStarted();
}

// The snapshot layer needs no service to be running and no registration, so
// nothing here asks for more than reading the snapshot list.
bool MVSS::Init()
{
    if (!GetVolumes()) {
        qDebug() << "MVSS::Init" << "GetVolumes Error";
        return false;
    }
    m_filter = MFilterConfig::Instance().VssFilterEnabled();
    return true;
}

bool MVSS::GetVolumes()
{
    m_snapshots.clear();
    // Every snapshot counts: a machine with many snapshots of other volumes
    // must not hide the ones of the scanned volume.
    for (const fmplat::SnapshotInfo &s : fmplat::QuerySnapshots()) {
        if (s.deviceName.isEmpty() || s.sourceVolume.isEmpty() || s.driveLetter.isEmpty())
            continue;
        MVSSVolume v;
        v.number = s.number;
        v.driveLetter = s.driveLetter;
        v.sourceVolume = s.sourceVolume;
        v.deviceName = s.deviceName;
        v.root = s.root;
        v.created = s.created;
        m_snapshots[s.driveLetter].append(v);
    }
    return !m_snapshots.isEmpty();
}

void MVSS::ListSnapshotFiles()
{
    const auto it = m_snapshots.constFind(m_letter);
    if (it == m_snapshots.constEnd())
        return;
    for (const MVSSVolume &volume : it.value()) {
        QList<QString> queue{QString()};
        while (!queue.isEmpty()) {
            const QString folder = queue.takeFirst();
            if (Cancelled())
                continue; // the queue drains without listing
            ListFolder(volume, folder, &queue);
        }
    }
}

// folder: path inside the snapshot, "" for its root, "a/b" below it.
void MVSS::ListFolder(const MVSSVolume &volume, const QString &folder, QList<QString> *queue)
{
    const QString local = folder.isEmpty() ? volume.root : volume.root + QLatin1Char('/') + folder;
    QDir dir(local);
    // Links in a snapshot are not followed: they could lead out of it.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                          QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        while (m_cb && m_cb->IsPaused())
            QThread::msleep(1000);
        if (Cancelled())
            return;
        const QString inside = folder.isEmpty() ? entry.fileName() : folder + QLatin1Char('/') + entry.fileName();
        MVSSFile file;
        file.number = volume.number;
        file.path = volume.deviceName + QLatin1Char('\\') + QString(inside).replace(QLatin1Char('/'), QLatin1Char('\\'));
        file.size = entry.isDir() ? 0 : quint64(entry.size());
        file.path = SourcePath(file).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const bool isDir = entry.isDir();
        if (m_filter) {
            const MFilterConfig &filter = MFilterConfig::Instance();
            if (isDir ? filter.IsExcludedVssFolder(file.path) : filter.IsExcludedVssFile(file.path))
                continue;
        }
        if (isDir) {
            queue->append(inside);
            continue;
        }
        if (!entry.isFile())
            continue;
        // A file still present on the live volume was not deleted: it is never
        // marked deleted, and with the filter on it is not listed at all.
        const bool live = !m_liveRoot.isEmpty() && QFileInfo::exists(m_liveRoot + QLatin1Char('/') + inside);
        if (m_filter) {
            if (live)
                continue;
            const int fd = OpenSnapshotFile(entry.filePath());
            if (fd >= 0) {
                quint8 head[128] = {};
                const ssize_t n = ::read(fd, head, sizeof head);
                ::close(fd);
                bool any = false;
                for (ssize_t i = 0; i < n; ++i)
                    any = any || head[i] != 0;
                if (!any)
                    continue;
            }
        }
        if (!live)
            file.attribute |= 0x40;
        file.created = entry.birthTime().isValid() ? entry.birthTime() : entry.lastModified();
        file.accessed = entry.lastRead();
        file.written = entry.lastModified();
        m_files.append(file);
    }
}

QString MVSS::SourcePath(const MVSSFile &file) const
{
    if (file.path.size() <= fmplat::kSnapshotPrefix.size())
        return file.path;
    for (const auto &list : m_snapshots)
        for (const MVSSVolume &v : list)
            if (v.number == file.number && file.path.startsWith(v.deviceName))
                return v.driveLetter + QLatin1Char(':') + file.path.mid(v.deviceName.size());
    return file.path;
}

void MVSS::Finish()
{
    if (m_listing)
        m_listing->wait();
    if (!m_files.isEmpty() && !m_adding) {
        m_adding = std::make_unique<MThread<MVSS>>(this, &MVSS::AddFiles);
        m_adding->start();
        m_adding->wait(100);
    }
    if (m_adding)
        m_adding->wait();
}

void MVSS::AddFiles()
{
    auto *m = m_device ? static_cast<MFileManager *>(m_device->GetFileManager()) : nullptr;
    if (!m)
        return;
    m->SetCallback(m_cb);
    if (m_cb)
        m_cb->SetScanFinished(false);
    quint64 count = 0;
    const quint64 total = quint64(m_files.size());
    while (!m_files.isEmpty()) {
        if (Cancelled())
            break;
        ++count;
        const MVSSFile f = m_files.takeFirst();
        if (f.path.size() < 4 || f.path.at(1) != QLatin1Char(':'))
            continue;
        MFileRecord *r = NewFileRecord();
        r->Name = f.path.mid(3);
        r->Size = f.size;
        r->Attribute = f.attribute;
        r->CreateTime = MidnightOf(f.created);
        r->ChangeTime = MidnightOf(f.written);
        r->extents = NewSnapshotNode(f.number);
        m->PostRecord(r, 6);
        if (m_cb) {
            MCallbackProgress progress{};
            progress.done = count;
            progress.total = total;
            progress.stage = MStage_Tree;
            m_cb->OnEvent(m_device, 5, &progress);
        }
    }
    m_files.clear();
    if (m_cb)
        m_cb->SetScanFinished(true);
    m->WaitTreeBuilder();
}

bool MVSS::ReadShadowCopyFile(qint32 number, const QString &fullPath, quint64 offset, void *buffer, quint32 *length)
{
    if (!buffer || !length || fullPath.size() < 4 || fullPath.at(1) != QLatin1Char(':'))
        return false;
    QString path = fullPath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString snapshotPath = fmplat::kSnapshotPrefix + QString::number(number) + path.mid(2);
    const QString local = fmplat::SnapshotPathToLocal(snapshotPath);
    if (local.isEmpty())
        return false;
    const int fd = OpenSnapshotFile(local);
    if (fd < 0)
        return false;
    const ssize_t n = ::pread(fd, buffer, *length, off_t(offset));
    ::close(fd);
    if (n <= 0)
        return false;
    *length = quint32(n);
    return true;
}
