/*
 * Finds a 7z archive inside a file or a memory block, possibly behind other leading bytes, and
 * unpacks it below a destination folder. Both public entry points locate the start header, wrap
 * the bytes in a Source and hand it to Unpack, which goes through the archive twice with
 * libarchive: the first pass checks the items and collects their paths, the second writes them.
 * Writing goes through folder descriptors opened one component at a time, so a link below the
 * destination is not followed. m_lock guards the error text, the last item and the active flag, so
 * another thread can poll them and the progress while Unpack runs.
 */
#include "ArchiveUnpacker.h"

#include "system/UniqueFd.h"

#include <QDir>

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace setup {

namespace {

constexpr unsigned char kSignature[6] = {'7', 'z', 0xBC, 0xAF, 0x27, 0x1C};
// Signature and version take 8 bytes, the CRC 4 and the 20 bytes it covers follow, which makes 32.
constexpr uint64_t kStartHeaderSize = 32;
constexpr uint64_t kSearchLimit = 0x800000;

// Assembles a little-endian number from its highest byte down: the bytes 34 12 (hex) give 0x12
// first, then 0x1234. At most 8 bytes fit the result.
uint64_t ReadLe(const unsigned char *p, int bytes)
{
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// A start header is valid when its CRC checks and the next header lies
// inside the data that follows it.
bool ValidStartHeader(const unsigned char *p, uint64_t available, uint64_t totalAfter)
{
    // The length test comes first because the reads below go up to p[31]. Since `available` is
    // never more than `totalAfter`, it also keeps the subtraction for `room` from wrapping.
    if (available < kStartHeaderSize || std::memcmp(p, kSignature, sizeof kSignature) != 0 || p[6] != 0)
        return false;
    // The CRC at bytes 8 to 11 covers bytes 12 to 31, which hold the next header's offset, size
    // and own CRC. A chance match of the signature in leading data is weeded out here.
    const uint32_t crc = static_cast<uint32_t>(crc32(0L, p + 12, 20));
    if (crc != ReadLe(p + 8, 4))
        return false;
    const uint64_t nextOffset = ReadLe(p + 12, 8);
    const uint64_t nextSize = ReadLe(p + 20, 8);
    const uint64_t room = totalAfter - kStartHeaderSize;
    // Compares the size with what is left after the offset instead of adding the two, because a
    // sum of two 64-bit values could wrap. With room 100 and offset 90, a size of 10 passes and 11
    // does not.
    return nextOffset <= room && nextSize <= room - nextOffset;
}

// Thread-local UTF-8 character type while libarchive converts the 7z
// archive's UTF-16 names, whatever the process locale is.
class Utf8Names {
public:
    Utf8Names()
    {
        // When the locale cannot be made m_locale stays null, the thread keeps its current locale,
        // and the destructor has nothing to undo.
        m_locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (m_locale)
            m_previous = uselocale(m_locale);
    }
    ~Utf8Names()
    {
        if (m_locale) {
            // The thread must leave the locale before it is freed; freeing one still in use is
            // undefined.
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    // A copy would free the same locale twice.
    Utf8Names(const Utf8Names &) = delete;
    Utf8Names &operator=(const Utf8Names &) = delete;

private:
    locale_t m_locale = static_cast<locale_t>(nullptr);
    locale_t m_previous = static_cast<locale_t>(nullptr);
};

// State behind the three read callbacks. Positions count from `base`, so libarchive sees a source
// that begins with the signature at 0 even when other data precedes it in the file. The descriptor
// is borrowed; UnpackArchiveFile owns it.
struct FileReader {
    int fd = -1;
    int64_t base = 0;
    int64_t size = 0; // bytes from base to the end
    int64_t pos = 0;
    std::vector<char> buffer = std::vector<char>(1 << 16);
};

// Read callback: hands out the next block, at most the buffer's 64 KiB. 0 means end of data and -1
// an error. The block lies in the reader's buffer and is overwritten by the next call.
la_ssize_t FileRead(archive *, void *data, const void **out)
{
    auto *r = static_cast<FileReader *>(data);
    const int64_t left = r->size - r->pos;
    if (left <= 0)
        return 0;
    const size_t want = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(r->buffer.size())));
    ssize_t got;
    // pread takes an explicit position, so the descriptor's own file offset plays no part; `pos`
    // alone says where reading goes on.
    do
        got = ::pread(r->fd, r->buffer.data(), want, r->base + r->pos);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        return -1;
    r->pos += got;
    *out = r->buffer.data();
    return got;
}

// Seek callback, needed because a 7z archive keeps its item headers behind the packed data. A
// target past the end is clamped to the end, one before the start is fatal. With size 1000,
// SEEK_END and -100 give 900.
la_int64_t FileSeek(archive *, void *data, la_int64_t offset, int whence)
{
    auto *r = static_cast<FileReader *>(data);
    int64_t target = whence == SEEK_SET ? offset : whence == SEEK_CUR ? r->pos + offset : r->size + offset;
    if (target < 0)
        return ARCHIVE_FATAL;
    r->pos = std::min(target, r->size);
    return r->pos;
}

// Skip callback: moves at most to the end and answers the distance really moved, which may be less
// than asked. With 30 bytes left, a request of 50 answers 30.
la_int64_t FileSkip(archive *, void *data, la_int64_t request)
{
    auto *r = static_cast<FileReader *>(data);
    const int64_t step = std::max<int64_t>(0, std::min<int64_t>(request, r->size - r->pos));
    r->pos += step;
    return step;
}

// Lets ArchivePtr free the reader on every return path of Unpack.
struct ArchiveFree {
    void operator()(archive *a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveFree>;

using Fd = fmplat::UniqueFd;

// The item's path as components below the destination; false when it is
// absolute, names a drive, or steps out with "..".
bool SafeComponents(const QString &path, QStringList *components)
{
    QString p = path;
    // Backslashes become slashes before any test, so that "..\x" is split and refused just like
    // "../x".
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.startsWith(QLatin1Char('/')) || (p.size() >= 2 && p[1] == QLatin1Char(':') && p[0].isLetter()))
        return false;
    components->clear();
    for (const QString &part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return false;
        components->append(part);
    }
    // A path made only of "." and separators leaves no component and is refused too. "a\b/./c"
    // gives a, b, c.
    return !components->isEmpty();
}

// One item as the listing pass found it.
struct Item {
    QString path; // archive path; "[Content]" for an item without one
    // Checked components below the destination; the writing pass uses these and not the entry's
    // name.
    QStringList components;
    bool isFolder = false;
    // -1 when the archive gives no size; the size checks after writing are then skipped.
    int64_t size = -1;
};

// Sorts libarchive's error text into an item result, which the caller adds to
// kUnpackItemResultBase. The tests run in order, so a text naming both CRC and codec counts as 3.
// A null or unrecognised text gives 2.
int ItemResultFromMessage(const char *message)
{
    const QString m = QString::fromUtf8(message ? message : "");
    if (m.contains(QLatin1String("CRC"), Qt::CaseInsensitive))
        return 3;
    if (m.contains(QLatin1String("nsupported"), Qt::CaseInsensitive) ||
        m.contains(QLatin1String("codec"), Qt::CaseInsensitive))
        return 1;
    if (m.contains(QLatin1String("truncated"), Qt::CaseInsensitive) ||
        m.contains(QLatin1String("unexpected end"), Qt::CaseInsensitive) ||
        m.contains(QLatin1String("premature"), Qt::CaseInsensitive))
        return 5;
    return 2;
}

// Asked before ItemResultFromMessage, so a text about encryption or a password gives
// kUnpackLibraryFailed and not an item result.
bool IsEncryptionMessage(const char *message)
{
    const QString m = QString::fromUtf8(message ? message : "");
    return m.contains(QLatin1String("ncrypt"), Qt::CaseInsensitive) ||
           m.contains(QLatin1String("passphrase"), Qt::CaseInsensitive) ||
           m.contains(QLatin1String("password"), Qt::CaseInsensitive);
}

// Opens (creating when missing) the folder of `components[0..count)` below
// root, never following a link.
int OpenFolderBelow(int root, const QStringList &components, int count, int *err)
{
    // Starts from a duplicate of root, so the result is the caller's own descriptor to close even
    // when count is 0, and root itself stays open.
    Fd current(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    for (int i = 0; i < count && current.get() >= 0; ++i) {
        const QByteArray name = components[i].toUtf8();
        // A name that exists already is accepted here whatever it is; the openat below then
        // insists on a real folder, since O_DIRECTORY refuses files and O_NOFOLLOW refuses links.
        if (::mkdirat(current.get(), name.constData(), 0755) != 0 && errno != EEXIST) {
            *err = errno;
            return -1;
        }
        const int next = ::openat(current.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            *err = errno;
            return -1;
        }
        current.reset(next);
    }
    // Reached with a negative descriptor only when duplicating root failed; errors inside the loop
    // return earlier.
    if (current.get() < 0)
        *err = errno;
    return current.release();
}

} // namespace

namespace {

// The first valid start header among `available` bytes that begin a source
// of `totalSize` bytes, looking at offsets below `limit`.
int64_t FindStartHeader(const unsigned char *data, uint64_t available, uint64_t limit, uint64_t totalSize)
{
    // `limit` bounds where a header may begin, not where it ends: ValidStartHeader gets all bytes
    // up to `available`, so a header beginning just below the limit can still be checked whole.
    const uint64_t end = std::min(available, limit);
    for (uint64_t i = 0; i < end; ++i) {
        const void *hit = std::memchr(data + i, kSignature[0], end - i);
        if (!hit)
            break;
        // Jumps to the candidate; if it proves false, the loop's increment resumes the search one
        // byte after it.
        i = static_cast<uint64_t>(static_cast<const unsigned char *>(hit) - data);
        if (ValidStartHeader(data + i, available - i, totalSize - i))
            return static_cast<int64_t>(i);
    }
    return -1;
}

} // namespace

int64_t Find7zSignature(const unsigned char *data, uint64_t size, uint64_t limit)
{
    return data ? FindStartHeader(data, size, limit, size) : -1;
}

// Builds the path reported to the caller, with forward slashes only. An empty item gives the
// folder itself.
QString JoinItemPath(const QString &folder, const QString &item)
{
    QString joined = folder;
    if (!item.isEmpty())
        joined += QLatin1Char('/') + item;
    joined.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // One replace pass only halves a run of slashes ("a////b" becomes "a//b"), so it repeats until
    // none is left.
    while (joined.contains(QLatin1String("//")))
        joined.replace(QLatin1String("//"), QLatin1String("/"));
    return joined;
}

// Where the archive's bytes are: `data` set means memory, otherwise `fd` is read. `size` counts
// the whole source and `base` is the signature's offset in it, so the archive has size - base
// bytes. Nothing here is owned; both must stay valid until Unpack returns.
struct ArchiveUnpacker::Source {
    const unsigned char *data = nullptr; // memory variant
    uint64_t size = 0;
    int fd = -1; // file variant
    int64_t base = 0;
};


int ArchiveUnpacker::UnpackArchiveFile(QStringList *outputPaths, const QString &archivePath,
                                       const QString &destinationFolder)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_errorMessage.clear();
    }
    const QByteArray native = archivePath.toUtf8();
    Fd fd(archivePath.isEmpty() ? -1 : ::open(native.constData(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_errorMessage = QStringLiteral("cannot open the archive, code:%1").arg(fd.get() < 0 ? errno : EISDIR);
        return kUnpackNoFile;
    }
    // The signature search looks at the first 8 MiB (plus one start header).
    std::vector<unsigned char> head(static_cast<size_t>(std::min<uint64_t>(st.st_size, kSearchLimit + kStartHeaderSize)));
    size_t got = 0;
    // pread may deliver less than asked, so it is repeated until the head is full. An early end or
    // a read error stops the loop, and the search makes do with what was read.
    while (got < head.size()) {
        const ssize_t n = ::pread(fd.get(), head.data() + got, head.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    head.resize(got);
    // Searches only the head but passes the full file size, because the next header usually lies
    // far beyond the bytes read here.
    const int64_t at = FindStartHeader(head.data(), got, kSearchLimit, static_cast<uint64_t>(st.st_size));
    Source source;
    source.fd = fd.get();
    source.base = at;
    source.size = static_cast<uint64_t>(st.st_size);
    if (at < 0) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_errorMessage = QStringLiteral("no 7z archive in the file");
        return kUnpackNotArchive;
    }
    return Unpack(outputPaths, source, destinationFolder);
}

int ArchiveUnpacker::UnpackArchiveMemory(QStringList *outputPaths, const void *data, uint32_t size,
                                         const QString &destinationFolder)
{
    if (!data || size == 0)
        return kUnpackNoData;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_errorMessage.clear();
    }
    Source source;
    source.data = static_cast<const unsigned char *>(data);
    source.size = size;
    source.base = Find7zSignature(source.data, size);
    if (source.base < 0) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_errorMessage = QStringLiteral("no 7z archive in the data");
        return kUnpackNotArchive;
    }
    return Unpack(outputPaths, source, destinationFolder);
}

// Percent of unpacked bytes, rounded down: 199 of 200 gives 99. It is 0 whenever no writing pass
// is active, so after the end the return code of the unpack call tells success, not this value.
int ArchiveUnpacker::GetProgress() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_active)
        return 0;
    const uint64_t total = m_total.load();
    const uint64_t done = m_completed.load();
    if (total == 0 || done == 0)
        return 0;
    if (done >= total)
        return 100;
    return static_cast<int>(done * 100 / total);
}

QString ArchiveUnpacker::errorMessage() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_errorMessage;
}

QString ArchiveUnpacker::lastItem() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_lastItem;
}

// Called by the unpacking thread after each written block. The observer runs on that thread,
// without m_lock held, and only when the whole percentage changed, so many small blocks within one
// percent cause one call.
void ArchiveUnpacker::AddCompleted(uint64_t bytes)
{
    m_completed.fetch_add(bytes);
    if (!m_observer)
        return;
    const uint64_t total = m_total.load();
    const uint64_t done = m_completed.load();
    const int percent = total == 0 || done == 0 ? 0 : done >= total ? 100 : static_cast<int>(done * 100 / total);
    if (percent != m_lastPercent) {
        m_lastPercent = percent;
        m_observer(percent);
    }
}

int ArchiveUnpacker::Unpack(QStringList *outputPaths, const Source &source, const QString &destinationFolder)
{
    Utf8Names utf8;
    FileReader reader;
    // A 7z reader over the source from its signature on: 0, or the code of the failure.
    auto open = [&](ArchivePtr *out) -> int {
        ArchivePtr a(archive_read_new());
        if (!a || archive_read_support_format_7zip(a.get()) != ARCHIVE_OK)
            return kUnpackNoHandler;
        int r;
        if (source.data) {
            r = archive_read_open_memory(a.get(), source.data + source.base, source.size - source.base);
        } else {
            reader.fd = source.fd;
            reader.base = source.base;
            reader.size = static_cast<int64_t>(source.size) - source.base;
            reader.pos = 0;
            archive_read_set_read_callback(a.get(), FileRead);
            archive_read_set_seek_callback(a.get(), FileSeek);
            archive_read_set_skip_callback(a.get(), FileSkip);
            archive_read_set_callback_data(a.get(), &reader);
            r = archive_read_open1(a.get());
        }
        if (r != ARCHIVE_OK)
            return kUnpackNotArchive;
        *out = std::move(a);
        return kUnpackOk;
    };
    auto fail = [&](int code, const QString &message) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_errorMessage = message;
        return code;
    };

    // Listing pass: every item is read and checked before anything is written.
    ArchivePtr a;
    if (const int opened = open(&a); opened != kUnpackOk)
        return fail(opened, QStringLiteral("not a 7z archive the reader can open"));
    std::vector<Item> items;
    uint64_t total = 0;
    // The caller's list may already hold paths; this marks where this call's begin. Paths appended
    // before a refused item stay in the list.
    const int listedBefore = outputPaths->size();
    for (;;) {
        archive_entry *entry = nullptr;
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        // Warnings are let through; only results worse than ARCHIVE_WARN end the listing.
        if (r < ARCHIVE_WARN) {
            const char *why = archive_error_string(a.get());
            return fail(items.empty() ? kUnpackNotArchive : kUnpackItemResultBase + 8,
                        QString::fromUtf8(why ? why : "headers error"));
        }
        Item item;
        const char *raw = archive_entry_pathname(entry);
        const char *utf8Path = archive_entry_pathname_utf8(entry);
        // A stored name that does not convert is refused here; otherwise it would look like an
        // item without a name.
        if (raw && *raw && !utf8Path)
            return fail(kUnpackBadPath, QStringLiteral("an item's name cannot be read"));
        item.path = QString::fromUtf8(utf8Path ? utf8Path : "");
        // An item stored without attributes (7-Zip's standard-input item) has no type: a file.
        const mode_t type = archive_entry_filetype(entry) == 0 ? AE_IFREG : archive_entry_filetype(entry);
        // Links are refused outright, as a later item could be written through one to a place
        // outside the destination.
        const bool link = archive_entry_hardlink(entry) != nullptr || archive_entry_symlink(entry) != nullptr;
        if (link || (type != AE_IFREG && type != AE_IFDIR))
            return fail(kUnpackUnsafeItem, QStringLiteral("refused item (link or special file): %1").arg(item.path));
        item.isFolder = type == AE_IFDIR;
        // An item without a name is written as "[Content]" below the destination but is not added
        // to outputPaths.
        if (item.path.isEmpty()) {
            item.path = QStringLiteral("[Content]");
            item.components = QStringList{item.path};
        } else {
            if (!SafeComponents(item.path, &item.components))
                return fail(kUnpackUnsafeItem, QStringLiteral("refused item path: %1").arg(item.path));
            outputPaths->append(JoinItemPath(destinationFolder, item.components.join(QLatin1Char('/'))));
        }
        item.size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : -1;
        if (!item.isFolder && item.size > 0)
            total += static_cast<uint64_t>(item.size);
        items.push_back(item);
    }

    // The listener gets only this call's paths, after all items passed the checks and before
    // anything is created on disk.
    if (m_listed)
        m_listed(outputPaths->mid(listedBefore));
    if (!QDir().mkpath(destinationFolder))
        return fail(kUnpackCreateFailed, QStringLiteral("Create_ALWAYS fail, code:%1").arg(EACCES));
    // Anchor of the writing pass: every folder and file is reached relative to this descriptor,
    // not by full path.
    Fd root(::open(destinationFolder.toUtf8().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (root.get() < 0)
        return fail(kUnpackCreateFailed, QStringLiteral("Create_ALWAYS fail, code:%1").arg(errno));

    // The first pass used up its reader, so the archive is opened again from its start; assigning
    // the new handle frees the old one.
    if (const int opened = open(&a); opened != kUnpackOk)
        return fail(opened, QStringLiteral("not a 7z archive the reader can open"));
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_active = true;
        m_total = total;
        m_completed = 0;
        // No real percentage equals -1, so the first AddCompleted reports even a 0.
        m_lastPercent = -1;
    }
    struct FolderMode {
        QStringList components;
        mode_t mode;
    };
    std::vector<FolderMode> folderModes;
    int code = kUnpackOk;
    QString message;
    std::vector<char> zeros;
    // Both passes read the same source, so the n-th header here belongs to the n-th checked item.
    for (const Item &item : items) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_lastItem = item.path;
        }
        archive_entry *entry = nullptr;
        const int r = archive_read_next_header(a.get(), &entry);
        if (r < ARCHIVE_WARN || r == ARCHIVE_EOF) {
            code = kUnpackItemResultBase + 8;
            message = QString::fromUtf8(archive_error_string(a.get()) ? archive_error_string(a.get()) : "headers error");
            break;
        }
        // Set-user, set-group and sticky bits never reach the disk.
        const mode_t mode = archive_entry_filetype(entry) == 0 ? 0644 : archive_entry_perm(entry) & 0777;
        // A folder item opens all its components, a file only its parents: "a/b/c.txt" has depth
        // 2.
        const int depth = item.isFolder ? item.components.size() : item.components.size() - 1;
        int err = 0;
        Fd folder(OpenFolderBelow(root.get(), item.components, depth, &err));
        if (folder.get() < 0) {
            code = kUnpackCreateFailed;
            message = QStringLiteral("Create_ALWAYS fail, code:%1").arg(err);
            break;
        }
        if (item.isFolder) {
            // The mode is only noted here, since setting it now could bar later items from the
            // folder.
            folderModes.push_back({item.components, mode});
            continue;
        }
        const QByteArray name = item.components.last().toUtf8();
        struct stat old {};
        // Whatever holds the name is removed first, including a file written by an earlier item of
        // the same name. A link is removed itself, not its target, and a folder only when it is
        // empty.
        if (::fstatat(folder.get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
            const int flags = S_ISDIR(old.st_mode) ? AT_REMOVEDIR : 0;
            if (::unlinkat(folder.get(), name.constData(), flags) != 0) {
                code = kUnpackDeleteFailed;
                message = QStringLiteral("DeleteFileAlways fail, code:%1").arg(errno);
                break;
            }
        }
        // O_EXCL guarantees that this call created the file. It stays readable by the owner alone
        // until the mode is set after the last write.
        Fd out(::openat(folder.get(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (out.get() < 0) {
            code = kUnpackCreateFailed;
            message = QStringLiteral("Create_ALWAYS fail, code:%1").arg(errno);
            break;
        }
        int64_t written = 0;
        for (;;) {
            const void *block = nullptr;
            size_t length = 0;
            la_int64_t offset = 0;
            const int d = archive_read_data_block(a.get(), &block, &length, &offset);
            if (d == ARCHIVE_EOF)
                break;
            // Even a warning counts as failure here, because the block's data may be incomplete.
            if (d != ARCHIVE_OK) {
                const char *why = archive_error_string(a.get());
                message = QString::fromUtf8(why ? why : "data error");
                code = IsEncryptionMessage(why) ? kUnpackLibraryFailed
                                                : kUnpackItemResultBase + ItemResultFromMessage(why);
                break;
            }
            const char *p = static_cast<const char *>(block);
            size_t left = length;
            off_t at = static_cast<off_t>(offset);
            // pwrite may take only part of a block, so pointer, rest and position advance
            // together. The explicit offset leaves holes where the archive skips a range.
            while (left > 0) {
                const ssize_t n = ::pwrite(out.get(), p, left, at);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    code = kUnpackWriteFailed;
                    message = QStringLiteral("write fail, code:%1").arg(n < 0 ? errno : ENOSPC);
                    break;
                }
                p += n;
                left -= static_cast<size_t>(n);
                at += n;
            }
            // The break in the write loop leaves only that loop; this one ends the item.
            if (code != kUnpackOk)
                break;
            // Furthest end reached, not the sum of lengths: a block of 100 bytes at offset 65536
            // gives 65636.
            written = std::max<int64_t>(written, offset + static_cast<int64_t>(length));
            AddCompleted(length);
        }
        // The last blocks may leave out a tail of zeros; ftruncate extends the file to the listed
        // size. If that fails, the size comparison below turns it into a write failure.
        if (code == kUnpackOk && item.size >= 0 && written < item.size &&
            ::ftruncate(out.get(), static_cast<off_t>(item.size)) != 0) // a sparse tail
            written = -1;
        struct stat done {};
        if (code == kUnpackOk && (::fstat(out.get(), &done) != 0 || (item.size >= 0 && done.st_size != item.size))) {
            code = kUnpackWriteFailed;
            message = QStringLiteral("written size of %1 differs from the archive's").arg(item.path);
        }
        // Set after the last write, which would otherwise change the time again. The access time
        // is left alone, and a failure here does not fail the item.
        if (code == kUnpackOk && archive_entry_mtime_is_set(entry)) {
            const struct timespec times[2] = {{0, UTIME_OMIT},
                                               {archive_entry_mtime(entry), archive_entry_mtime_nsec(entry)}};
            ::futimens(out.get(), times);
        }
        if (code == kUnpackOk && ::fchmod(out.get(), mode) != 0) {
            code = kUnpackWriteFailed;
            message = QStringLiteral("write fail, code:%1").arg(errno);
        }
        // Closing can report a delayed write error, so its result counts, but it does not replace
        // an earlier failure. release() keeps the destructor from closing the descriptor again.
        if (::close(out.release()) != 0 && code == kUnpackOk) {
            code = kUnpackWriteFailed;
            message = QStringLiteral("write fail, code:%1").arg(errno);
        }
        if (code != kUnpackOk)
            break;
    }
    // Folder modes last, deepest first, so a read-only folder still took its files.
    for (auto it = folderModes.rbegin(); code == kUnpackOk && it != folderModes.rend(); ++it) {
        int err = 0;
        Fd folder(OpenFolderBelow(root.get(), it->components, it->components.size(), &err));
        // The owner's bits are always added, so mode 0555 becomes 0755 and the owner can still
        // change or remove the contents. A failure to set a folder's mode does not fail the
        // unpack.
        if (folder.get() >= 0)
            ::fchmod(folder.get(), it->mode | 0700);
    }
    // Empty files and folders yield no blocks to count, so this gives the observer its one call,
    // with 0.
    if (code == kUnpackOk && total == 0)
        AddCompleted(0);
    {
        // The flag and the error text change under one lock, so a polling thread that finds the
        // text also finds the unpacking ended.
        std::lock_guard<std::mutex> lock(m_lock);
        m_active = false;
        if (code != kUnpackOk)
            m_errorMessage = message;
    }
    return code;
}

} // namespace setup
