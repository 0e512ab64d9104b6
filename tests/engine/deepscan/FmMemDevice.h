// A device over bytes in memory or over an image file, for the deep-scan tests
// and the benchmark: reads follow the engine's clamp rule (the part of the
// buffer past the end is zero-filled), clones share the bytes and become
// children of the device they were cloned from.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

#include "MemDeviceBase.h"
#include "filemodel/MFileManager.h"

// Serves device reads from a reference-counted store that holds either a byte array or a file
// descriptor. A device and its clones point at the same store, so they share the data, the read
// counter and the read hook, while size, names and flags belong to each device. Reads go through
// the base class, which calls back into OnRead and Fetch. A parent deletes the clones still on its
// child list, and the store closes its descriptor when the last device lets go.
class FmMemDevice : public fmtest::MemDeviceBase {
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
        : FmMemDevice(std::make_shared<Store>(), sectorSize)
    {
        // The size is taken before the move, since the moved-from array no longer holds it. The
        // delegated constructor saw an empty store, so m_size is set again below.
        m_store->size = quint64(bytes.size());
        m_store->bytes = std::move(bytes);
        m_size = m_store->size;
    }
    // Over an image file (pread; the page cache serves repeated runs).
    static FmMemDevice *OverFile(const QString &path, quint32 sectorSize = 512)
    {
        auto *d = new FmMemDevice(QByteArray(), sectorSize);
        d->m_store->fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
        // The descriptor is still negative here, so deleting the device closes nothing.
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
            auto *c = static_cast<FmMemDevice *>(m_firstChild);
            // The list head moves on before the delete, because the link to the next clone is
            // stored in the clone itself. Each clone's destructor does the same for its own
            // clones.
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
    void setDisplayNameRaw(const QString &n) { m_displayName = n; }
    int childCount() const { int n = 0; for (auto *c = m_firstChild; c; c = static_cast<FmMemDevice *>(c)->m_next) ++n; return n; }

    bool Read(quint64 offset, void *buffer, quint32 length, qint32 flags, bool clamp) override
    {
        if (!buffer)
            return false;
        return MemDeviceBase::Read(offset, buffer, length, flags, clamp);
    }
    IMDevice *Clone() override
    {
        if (failClone)
            return nullptr;
        auto *c = new FmMemDevice(m_store, m_sectorSize);
        // Size, cluster size and display name carry over; the cluster map and the failClone flag
        // do not, so a clone of a clone can succeed even after failClone is set on the first
        // device.
        c->m_size = m_size;
        c->m_clusterSize = m_clusterSize;
        c->m_displayName = m_displayName;
        AddChild(c);
        return c;
    }
    void Release() override { delete this; }
    void SetRange(quint64, quint64) override {}
    IMFileManager *GetFileManager() override
    {
        if (!m_fm)
            m_fm = CreateFileManager(this);
        return m_fm;
    }
    void FreeClusterMap() override { freedMap = true; }

    bool failClone = false;
    bool freedMap = false;

protected:
    void OnRead(quint64 offset) override
    {
        // The hook runs before the count goes up, so during the first read it sees reads at 0.
        // Clones read on several threads can call it at the same time, and only the counter is
        // atomic.
        if (m_store->onRead)
            m_store->onRead(offset);
        ++m_store->reads;
    }
    bool Fetch(quint64 offset, void *buffer, quint32 length) override
    {
        if (m_store->fd >= 0) {
            quint64 done = 0;
            while (done < length) {
                // pread takes its own position, so clones sharing the descriptor don't disturb
                // each other. A short read continues where it stopped: 1000 of 4096 bytes leaves
                // 3096 to fetch at offset + 1000. End of file or an error fails the whole fetch.
                ssize_t n = ::pread(m_store->fd, static_cast<char *>(buffer) + done, length - done, off_t(offset + done));
                if (n <= 0)
                    return false;
                done += quint64(n);
            }
            return true;
        }
        // No bounds check here: the range must already lie inside the bytes.
        std::memcpy(buffer, m_store->bytes.constData() + offset, length);
        return true;
    }

private:
    FmMemDevice(std::shared_ptr<Store> store, quint32 sectorSize)
        : m_store(std::move(store))
    {
        m_sectorSize = sectorSize;
        m_size = m_store->size;
        m_kind = 8;
        m_name = QStringLiteral("mem");
        m_displayName = QStringLiteral("Disk 0");
    }

    std::shared_ptr<Store> m_store;
    MFileManager *m_fm = nullptr;
};
