// A device over bytes in memory or over an image file, for the deep-scan tests
// and the benchmark: reads follow the engine's clamp rule (the part of the
// buffer past the end is zero-filled), clones share the bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

#include "krinto/Krinto.h"
#include "MFileManager.h"

class FmMemDevice : public IMDevice {
public:
    struct Store {
        QByteArray bytes;
        int fd = -1;
        quint64 size = 0;
        std::atomic<quint64> reads{0};
        std::function<void(quint64 offset)> onRead; // called before every read
        ~Store() { if (fd >= 0) ::close(fd); }
    };

    explicit FmMemDevice(QByteArray bytes, quint32 sectorSize = 512)
        : m_store(std::make_shared<Store>()), m_sectorSize(sectorSize), m_clusterSize(sectorSize)
    {
        m_store->size = quint64(bytes.size());
        m_store->bytes = std::move(bytes);
        init();
    }
    // Over an image file (pread; the page cache serves repeated runs).
    static FmMemDevice *OverFile(const QString &path, quint32 sectorSize = 512)
    {
        auto *d = new FmMemDevice(QByteArray(), sectorSize);
        d->m_store->fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
        if (d->m_store->fd < 0) {
            delete d;
            return nullptr;
        }
        d->m_store->size = quint64(::lseek(d->m_store->fd, 0, SEEK_END));
        d->m_size = d->m_store->size;
        return d;
    }
    ~FmMemDevice() override
    {
        while (m_firstChild) {
            FmMemDevice *c = m_firstChild;
            m_firstChild = c->m_next;
            c->m_parent = nullptr;
            delete c;
        }
        if (m_fm) {
            m_fm->Clear();
            delete m_fm;
        }
    }

    Store &store() { return *m_store; }
    void setClusterMap(const MClusterRunList &map) { m_map = map; }
    void setDisplayNameRaw(const QString &n) { m_name = n; }
    int childCount() const { int n = 0; for (auto *c = m_firstChild; c; c = c->m_next) ++n; return n; }

    bool Open(QString *) override { return true; }
    bool Close() override { return true; }
    bool Read(quint64 offset, void *buffer, quint32 length, qint32, bool clamp) override
    {
        if (!buffer)
            return false;
        if (m_store->onRead)
            m_store->onRead(offset);
        ++m_store->reads;
        const quint64 end = m_store->size;
        if (offset >= end)
            return false;
        if (offset + length > end) {
            if (!clamp)
                return false;
            std::memset(buffer, 0, length);
            length = quint32(end - offset);
        }
        if (m_store->fd >= 0) {
            quint64 done = 0;
            while (done < length) {
                ssize_t n = ::pread(m_store->fd, static_cast<char *>(buffer) + done, length - done, off_t(offset + done));
                if (n <= 0)
                    return false;
                done += quint64(n);
            }
            return true;
        }
        std::memcpy(buffer, m_store->bytes.constData() + offset, length);
        return true;
    }
    bool CanWrite() override { return false; }
    bool ReadRelative(quint64 o, void *b, quint32 l, qint32) override { return Read(o + m_startOffset, b, l, 0, true); }
    bool ReadCluster(quint64 c, void *b, quint32 l, qint32) override { return Read(c * m_clusterSize + m_startOffset, b, l, 0, true); }
    IMDevice *Clone() override
    {
        if (failClone)
            return nullptr;
        auto *c = new FmMemDevice(m_store, m_sectorSize);
        c->m_size = m_size;
        c->m_clusterSize = m_clusterSize;
        c->m_name = m_name;
        AddChild(c);
        return c;
    }
    bool SaveImage(QString *, IMCallback *) override { return false; }
    IMDevice *CreatePartition(quint64, quint64, quint32, quint64, qint32) override { return nullptr; }
    IMDevice *GetOrCreatePartition(quint64, quint64) override { return nullptr; }
    void Release() override { delete this; }
    bool Reopen() override { return true; }
    qint32 GetType() override { return 8; }
    QString GetName() override { return QStringLiteral("mem"); }
    QString GetDisplayName() override { return m_name; }
    void SetDisplayName(QString name) override { m_name = name; }
    quint64 GetSize() override { return m_size; }
    quint64 GetUsedSize() override { return m_size; }
    quint32 GetSectorSize() override { return m_sectorSize; }
    quint32 GetClusterSize() override { return m_clusterSize ? m_clusterSize : m_sectorSize; }
    void SetClusterSize(quint32 s) override { m_clusterSize = s; }
    quint64 GetStartOffset() override { return m_startOffset; }
    void SetStartOffset(quint64 o) override { m_startOffset = o; }
    quint32 GetAuxValue() override { return 0; }
    void SetAuxValue(quint32) override {}
    void GetRange(quint64 *s, quint64 *e) override { if (s) *s = 0; if (e) *e = m_size; }
    void SetRange(quint64, quint64) override {}
    QString GetFileSystemName(QString *, qint32) override { return {}; }
    QString GetKindLabel() override { return {}; }
    qint32 GetFileSystemType() override { return 0; }
    IMDevice *GetParent() override { return m_parent; }
    IMDevice *GetFirstChild() override { return m_firstChild; }
    IMDevice *GetNextSibling() override { return m_next; }
    void ClearFileManagers() override {}
    bool WriteToScanFile(MScanFile *) override { return false; }
    bool SaveScanFile(QString *, IMCallback *) override { return false; }
    QString GetPath() override { return QStringLiteral("mem"); }
    bool Matches(QString, quint64, quint64, quint32, quint64) override { return false; }
    IMFileManager *GetFileManager() override
    {
        if (!m_fm)
            m_fm = CreateFileManager(this);
        return m_fm;
    }
    bool IsPartition() override { return false; }
    bool IsDisk() override { return true; }
    bool IsImage() override { return true; }
    bool IsPartitionImage() override { return false; }
    bool IsDiskImage() override { return true; }
    void SetGeometry(const MDeviceGeometry &) override {}
    void GetGeometry(MDeviceGeometry *) override {}
    void SetParent(IMDevice *p) override { m_parent = static_cast<FmMemDevice *>(p); }
    void AddChild(IMDevice *child) override
    {
        auto *c = static_cast<FmMemDevice *>(child);
        c->m_parent = this;
        c->m_next = m_firstChild;
        m_firstChild = c;
    }
    void SetNextSibling(IMDevice *s) override { m_next = static_cast<FmMemDevice *>(s); }
    bool HasNoFileSystem() override { return false; }
    quint64 ClusterToOffset(quint64 c) override { return c * GetClusterSize() + m_startOffset; }
    quint64 OffsetToCluster(quint64 o) override { return (o - m_startOffset) / GetClusterSize(); }
    void SetBootSectorOverride(const void *, qint32, quint8) override {}
    const quint8 *GetBootSectorOverride() override { return nullptr; }
    bool UsesBackupBootSector() override { return false; }
    bool LoadClusterMap() override { return !m_map.isEmpty(); }
    void FreeClusterMap() override { freedMap = true; }
    bool IsClusterUsed(quint64) override { return false; }
    const MClusterRunList &GetClusterMap() override { return m_map; }
    void BuildFileTrees() override {}
    void FixFileSystem() override {}
    void EnumPartitions(QList<MPartitionEntry> *) override {}
    qint32 GetDiskNumber() override { return -1; }
    bool IsHidden() override { return false; }
    void SetHidden(bool) override {}
    void SetFileSystemType(qint32) override {}
    quint64 RelativeToAbsolute(quint64 o) override { return o; }
    void GetReadSpeed(quint64 *b, quint64 *n) override { if (b) *b = 0; if (n) *n = 0; }
    quint32 GetLastError() override { return 0; }

    bool failClone = false;
    bool freedMap = false;

private:
    FmMemDevice(std::shared_ptr<Store> store, quint32 sectorSize)
        : m_store(std::move(store)), m_sectorSize(sectorSize), m_clusterSize(sectorSize)
    {
        init();
    }
    void init() { m_size = m_store->size; }

    std::shared_ptr<Store> m_store;
    quint32 m_sectorSize;
    quint32 m_clusterSize;
    quint64 m_size = 0;
    quint64 m_startOffset = 0;
    QString m_name = QStringLiteral("Disk 0");
    FmMemDevice *m_parent = nullptr;
    FmMemDevice *m_firstChild = nullptr;
    FmMemDevice *m_next = nullptr;
    MFileManager *m_fm = nullptr;
    MClusterRunList m_map;
};
