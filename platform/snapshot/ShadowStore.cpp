/*
 * Gives numbered access to the shadow copies inside a volume through libvshadow. Open collects a
 * handle for each store before it hands the object out, and gives null when a step fails or there
 * is no store. The list does not change afterwards, so Count reads it without the lock, while the
 * creation time, size and data calls hold the mutex around the library. Their index is the
 * library's own store number.
 */
#include "ShadowStore.h"

#include <QFile>
#include <mutex>
#include <vector>

// Debian's header announces the libbfio entry points without shipping
// libbfio's header; they are not used here.
#include <libvshadow/features.h>
#undef LIBVSHADOW_HAVE_BFIO
#include <libvshadow.h>

namespace fmplat {

struct ShadowStores::Impl {
    libvshadow_volume_t *volume = nullptr;
    std::vector<libvshadow_store_t *> stores;
    std::mutex mutex; // libvshadow keeps one read position per store
};

ShadowStores::ShadowStores() : d(std::make_unique<Impl>()) {}

ShadowStores::~ShadowStores()
{
    // The stores came from the volume, so they are released first; this also cleans up after an
    // Open that stopped halfway.
    for (libvshadow_store_t *&s : d->stores)
        libvshadow_store_free(&s, nullptr);
    if (d->volume) {
        libvshadow_volume_close(d->volume, nullptr);
        libvshadow_volume_free(&d->volume, nullptr);
    }
}

std::shared_ptr<ShadowStores> ShadowStores::Open(const QString &localPath)
{
    if (localPath.isEmpty())
        return nullptr;
    const QByteArray path = QFile::encodeName(localPath);
    std::shared_ptr<ShadowStores> out(new ShadowStores);
    libvshadow_error_t *error = nullptr;
    if (libvshadow_volume_initialize(&out->d->volume, &error) != 1) {
        libvshadow_error_free(&error);
        return nullptr;
    }
    // Read access only: the library then opens the volume read-only.
    if (libvshadow_volume_open(out->d->volume, path.constData(), LIBVSHADOW_OPEN_READ, &error) != 1) {
        libvshadow_error_free(&error);
        // Freeing also sets the pointer to null, so the destructor will not close a volume that
        // was never opened.
        libvshadow_volume_free(&out->d->volume, nullptr);
        return nullptr;
    }
    int count = 0;
    if (libvshadow_volume_get_number_of_stores(out->d->volume, &count, &error) != 1 || count <= 0) {
        libvshadow_error_free(&error);
        return nullptr;
    }
    for (int i = 0; i < count; ++i) {
        libvshadow_store_t *store = nullptr;
        if (libvshadow_volume_get_store(out->d->volume, i, &store, &error) != 1) {
            libvshadow_error_free(&error);
            return nullptr;
        }
        out->d->stores.push_back(store);
    }
    return out;
}

int ShadowStores::Count() const { return int(d->stores.size()); }

QDateTime ShadowStores::Created(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    uint64_t filetime = 0;
    std::lock_guard<std::mutex> lock(d->mutex);
    // A zero time is treated as unknown and gives an invalid date.
    if (libvshadow_store_get_creation_time(d->stores[size_t(index)], &filetime, nullptr) != 1 || filetime == 0)
        return {};
    // 100-ns steps since 1601-01-01 UTC.
    const qint64 ms = qint64(filetime / 10000) - 11644473600000LL;
    // For example, 116444736000000000 steps give 0 ms, the start of 1970; what is below a
    // millisecond is cut off.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

quint64 ShadowStores::VolumeSize(int index) const
{
    if (index < 0 || index >= Count())
        return 0;
    size64_t size = 0;
    std::lock_guard<std::mutex> lock(d->mutex);
    if (libvshadow_store_get_volume_size(d->stores[size_t(index)], &size, nullptr) != 1)
        return 0;
    return quint64(size);
}

qint64 ShadowStores::Read(int index, quint64 offset, void *buffer, quint32 length)
{
    // off64_t is signed, so a larger offset would turn negative in the cast below.
    if (index < 0 || index >= Count() || !buffer || offset > quint64(INT64_MAX))
        return -1;
    std::lock_guard<std::mutex> lock(d->mutex);
    libvshadow_error_t *error = nullptr;
    const ssize_t n =
        libvshadow_store_read_buffer_at_offset(d->stores[size_t(index)], buffer, length, off64_t(offset), &error);
    if (n < 0) {
        libvshadow_error_free(&error);
        return -1;
    }
    // The count can be smaller than length, so callers must go by it.
    return qint64(n);
}

} // namespace fmplat
