// The Volume Shadow Copy stores inside an NTFS volume, read with libvshadow.
// Each store is an older image of the whole volume, of the volume's size; its
// bytes are read through the store (blocks that changed since come from the
// store's copies, the others from the volume). The volume is opened
// read-only and nothing is ever written to it.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

namespace fmplat {

class ShadowStores {
public:
    // The stores of the volume at a local device or image path; null when it
    // does not open or holds no shadow-copy volume header.
    static std::shared_ptr<ShadowStores> Open(const QString &localPath);
    ~ShadowStores();
    ShadowStores(const ShadowStores &) = delete;
    ShadowStores &operator=(const ShadowStores &) = delete;

    int Count() const;
    // Creation time of a store (UTC), invalid when unknown.
    QDateTime Created(int index) const;
    // The size of the volume image a store holds.
    quint64 VolumeSize(int index) const;
    // Reads bytes of a store's volume image: the count read, or -1. Callers
    // on any thread; reads are one at a time.
    qint64 Read(int index, quint64 offset, void *buffer, quint32 length);

private:
    ShadowStores();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fmplat
