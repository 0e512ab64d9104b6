// Unpacks the product's 7z payload into the install folder, item by item,
// with libarchive's 7z reader. The payload is either a file (a download) or a
// block in memory (the copy appended to setup); in both the 7z signature is
// searched in the first 8 MiB, so a payload behind other bytes opens.
//
// Every item is checked before anything is written: an absolute path, a ".."
// step, a link, a device, a pipe or a socket makes the whole unpack fail, so
// nothing lands outside the destination folder. Files are written through
// descriptors opened below the destination without following links; set-user
// and set-group bits are dropped; each file's written size is compared with
// the size the archive gives.
//
// GetProgress may be polled from any thread while an unpack runs.
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

namespace setup {

// Result codes of the unpack operations.
enum UnpackCode : int {
    kUnpackOk = 0,
    kUnpackNoHandler = 2,        // the 7z reader could not be created
    kUnpackNoFile = 3,           // the archive file is missing or cannot be opened
    kUnpackNotArchive = 4,       // no 7z archive the reader can open
    kUnpackBadPath = 5,          // an item's path cannot be read as text
    kUnpackDeleteFailed = 6,     // an existing output file could not be deleted
    kUnpackCreateFailed = 7,     // an output file could not be created
    kUnpackNoData = 8,           // memory variant without data or with size 0
    kUnpackUnsafeItem = 9,       // absolute or escaping path, link, device, pipe or socket
    kUnpackLibraryFailed = 10,   // the reader failed without an item result (read error, encryption)
    kUnpackWriteFailed = 11,     // an item could not be written in full
    // 30 to 37: an item failed with result 1 to 8 (unsupported method, data
    // error, CRC error, unavailable, unexpected end, data after end, is not
    // an archive, headers error).
    kUnpackItemResultBase = 29,
};

// Where the 7z signature of a valid start header begins in the first
// `limit` bytes of data; -1 when there is none.
int64_t Find7zSignature(const unsigned char *data, uint64_t size, uint64_t limit = 0x800000);

// folder + "/" + item with "\" taken as "/" and doubled separators collapsed.
QString JoinItemPath(const QString &folder, const QString &item);

class ArchiveUnpacker {
public:
    ArchiveUnpacker() = default;
    ArchiveUnpacker(const ArchiveUnpacker &) = delete;
    ArchiveUnpacker &operator=(const ArchiveUnpacker &) = delete;

    // Both append the destination path of every item with a path to
    // *outputPaths (archive order, folders included) before anything is
    // written, then unpack; they return a result code.
    int UnpackArchiveFile(QStringList *outputPaths, const QString &archivePath, const QString &destinationFolder);
    // The block must stay valid until the call returns.
    int UnpackArchiveMemory(QStringList *outputPaths, const void *data, uint32_t size,
                            const QString &destinationFolder);

    // 0 to 100 while an unpack runs (0 before the total is known); 0 otherwise.
    int GetProgress() const;
    // Called on the unpacking thread whenever the percentage changes.
    void SetProgressObserver(std::function<void(int percent)> observer) { m_observer = std::move(observer); }

    // Called with the listed destination paths once every item passed its
    // checks, before the first one is written.
    void SetListingObserver(std::function<void(const QStringList &paths)> observer)
    {
        m_listed = std::move(observer);
    }

    QString errorMessage() const;
    // The archive path of the last item the unpack reached.
    QString lastItem() const;

private:
    struct Source;
    int Unpack(QStringList *outputPaths, const Source &source, const QString &destinationFolder);
    void AddCompleted(uint64_t bytes);

    mutable std::mutex m_lock;
    bool m_active = false;
    std::atomic<uint64_t> m_total{0};
    std::atomic<uint64_t> m_completed{0};
    int m_lastPercent = -1;
    std::function<void(int)> m_observer;
    std::function<void(const QStringList &)> m_listed;
    QString m_errorMessage;
    QString m_lastItem;
};

} // namespace setup
