// A test-only device over bytes in memory: a partition image whose cluster 0
// is at startOffset. Clones share the bytes and the read counter.
#pragma once

#include <atomic>
#include <cstring>
#include <memory>
#include <QByteArray>

#include "MemDeviceBase.h"

class MemDevice : public fmtest::MemDeviceBase {
public:
    explicit MemDevice(QByteArray bytes, quint32 clusterSize = 512, qint32 fsType = 0)
        : m_shared(std::make_shared<QByteArray>(std::move(bytes)))
    {
        m_clusterSize = clusterSize;
        m_fsType = fsType;
        m_name = QStringLiteral("/tmp/mem.img");
        m_displayName = QStringLiteral("MemDisk");
    }

    IMDevice *Clone() override
    {
        return new MemDevice(*this); // the caller (the file manager's reader) owns it
    }
    quint64 GetSize() override { return quint64(m_shared->size()); }
    bool IsClusterUsed(quint64 offset) override
    {
        for (const MClusterRun &r : m_map)
            if (offset >= r.offset && offset < r.offset + quint64(r.length) * 512)
                return r.used;
        return false;
    }

    QByteArray &Bytes() { return *m_shared; }
    int Reads() const { return m_sharedReads->load(); }

protected:
    void OnRead(quint64) override { m_sharedReads->fetch_add(1); }
    bool Fetch(quint64 at, void *out, quint32 n) override
    {
        std::memcpy(out, m_shared->constData() + at, n);
        return true;
    }

private:
    // A clone is a fresh reader over the same bytes: no map, links or boot override.
    MemDevice(const MemDevice &o) : fmtest::MemDeviceBase(o), m_shared(o.m_shared), m_sharedReads(o.m_sharedReads)
    {
        m_map.clear();
        m_override.clear();
        m_parent = m_firstChild = m_next = nullptr;
    }

    std::shared_ptr<QByteArray> m_shared;
    std::shared_ptr<std::atomic<int>> m_sharedReads = std::make_shared<std::atomic<int>>(0);
};
