// An IMDevice over bytes in memory, for parser and scan tests that must not
// depend on the real device object. Reads follow the device's rules: offsets
// are relative to the range start, a clamped read that crosses the end
// zero-fills the buffer first, and a read at or past the end fails.
#pragma once

#include <utility>

#include <QByteArray>

#include "MemDeviceBase.h"

namespace fmtest {

class TestImageDevice : public MemDeviceBase {
public:
    explicit TestImageDevice(QByteArray bytes, quint32 sectorSize = 512)
        : MemDeviceBase(std::move(bytes), sectorSize)
    {
        SetRange(0, m_size);
        m_name = QStringLiteral("test-image");
        m_kindLabel = QStringLiteral("Partition");
        m_overrideBackup = 1;
    }

    quint64 ReadCount() const { return m_reads; }
    QByteArray BootOverride() const { return m_override; }
    quint8 OverrideFromBackup() const { return m_overrideBackup; }
    const QByteArray &Bytes() const { return m_bytes; }

    bool HasNoFileSystem() override { return m_fsType == 0; }
};

} // namespace fmtest
