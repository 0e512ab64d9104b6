/*
 * Keeps typed, numbered, per-language resources in a container appended to a program file. The
 * program's bytes come first, then the payloads, a table of entries and a fixed-size trailer, so
 * Open works backwards from the end of the file. ResourceUpdate gathers changes in memory between
 * Begin and End, and End writes a whole new file that replaces the target. LoadOwnResource asks
 * the running program's container first, then the table of builtins, which a mutex guards. Lookups
 * fall back to another language; updates match the language exactly.
 */
#include "resource/Resources.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace fmplat::res {
namespace {

// Exactly eight bytes with the zero counted, so uses pass the length 8 rather than treat it as a C
// string.
constexpr char kMagic[8] = {'F', 'M', 'R', 'S', 'R', 'C', '1', '\0'};
// Magic 8, three 64-bit numbers 24, SHA-256 of the table 32: 64 bytes. Open and End must agree on
// this layout.
constexpr int kTrailerSize = 64;
constexpr qint64 kChunk = 1 << 20;

struct Builtin {
    ResourceKey key;
    const char *data;
    size_t size;
};

// A function-local static is built on first call, so registering works even during static
// initialisation, whatever the order of the source files.
QList<Builtin> &builtins()
{
    static QList<Builtin> table;
    return table;
}
QMutex &builtinLock()
{
    static QMutex lock;
    return lock;
}

// Low byte first whatever the machine's own order: 0x1234 is stored as 34 12. Reader undoes this.
void putU16(QByteArray &b, uint16_t v)
{
    for (int i = 0; i < 2; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putU32(QByteArray &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putU64(QByteArray &b, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads the little-endian fields in sequence. A read past the end returns false and moves nothing.
// It holds a reference, so the byte array must outlive it.
class Reader {
public:
    explicit Reader(const QByteArray &b) : m_b(b) {}
    bool u16(uint16_t *v) { return take(2, v); }
    bool u32(uint32_t *v) { return take(4, v); }
    bool u64(uint64_t *v) { return take(8, v); }
    bool bytes(int n, QByteArray *out)
    {
        if (n < 0 || m_pos + n > m_b.size())
            return false;
        *out = m_b.mid(m_pos, n);
        m_pos += n;
        return true;
    }
    bool atEnd() const { return m_pos == m_b.size(); }

private:
    template <typename T> bool take(int n, T *v)
    {
        if (m_pos + n > m_b.size())
            return false;
        uint64_t x = 0;
        // The cast to quint8 keeps a byte such as 0xFF from being sign-extended and setting all
        // the higher bits.
        for (int i = 0; i < n; ++i)
            x |= static_cast<uint64_t>(static_cast<quint8>(m_b[m_pos + i])) << (8 * i);
        *v = static_cast<T>(x);
        m_pos += n;
        return true;
    }
    const QByteArray &m_b;
    int m_pos = 0;
};

bool sameKey(const ResourceKey &k, const QString &type, uint32_t id)
{
    return k.id == id && k.type.compare(type, Qt::CaseInsensitive) == 0;
}

// Exact language, then neutral, then any: the index into keys, or -1.
template <typename List, typename KeyOf> int pick(const List &list, KeyOf keyOf, const QString &type, uint32_t id, uint16_t lang)
{
    int neutral = -1, any = -1;
    for (int i = 0; i < list.size(); ++i) {
        // keyOf returns a reference, so scanning the list copies no keys.
        const ResourceKey &k = keyOf(list[i]);
        if (!sameKey(k, type, id))
            continue;
        // An exact match ends the scan; the other two are remembered at their first occurrence.
        // With entries in 1033 and 0, asking for 1031 gives the neutral one, and with 1033 alone
        // it gives 1033.
        if (k.language == lang)
            return i;
        if (k.language == 0 && neutral < 0)
            neutral = i;
        if (any < 0)
            any = i;
    }
    return neutral >= 0 ? neutral : any;
}

// Gives the reason if the caller wants one, and returns false so that a failure fits in one return
// statement.
bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

// Copies size bytes from in at offset into out, hashing them.
bool copyRange(QFile &in, uint64_t offset, uint64_t size, QIODevice &out, QCryptographicHash *hash)
{
    if (!in.seek(static_cast<qint64>(offset)))
        return false;
    uint64_t left = size;
    while (left > 0) {
        const QByteArray chunk = in.read(static_cast<qint64>(std::min<uint64_t>(left, kChunk)));
        // An empty read means an error or a file shorter than expected; without this test the loop
        // would never end. What was already written stays in out, so callers must discard it.
        if (chunk.isEmpty())
            return false;
        if (hash)
            hash->addData(chunk);
        if (out.write(chunk) != chunk.size())
            return false;
        left -= static_cast<uint64_t>(chunk.size());
    }
    return true;
}

} // namespace

// Stores the pointer, not the bytes: data must stay valid for as long as lookups can happen.
void RegisterBuiltin(const QString &type, uint32_t id, uint16_t language, const char *data, size_t size)
{
    QMutexLocker locker(&builtinLock());
    builtins().append(Builtin{ResourceKey{type, id, language}, data, size});
}

bool FindBuiltin(const QString &type, uint32_t id, uint16_t language, QByteArray *out)
{
    QMutexLocker locker(&builtinLock());
    const int i = pick(builtins(), [](const Builtin &b) -> const ResourceKey & { return b.key; }, type, id, language);
    if (i < 0)
        return false;
    // Makes a deep copy, so the result does not depend on the registered memory.
    if (out)
        *out = QByteArray(builtins()[i].data, static_cast<int>(builtins()[i].size));
    return true;
}

bool ResourceFile::Open(const QString &path, QString *why)
{
    m_path = path;
    m_entries.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(why, "cannot read " + path);
    const uint64_t fileSize = static_cast<uint64_t>(f.size());
    // Until a container has passed every check, the whole file counts as program. A later failure
    // leaves this length and an empty entry list.
    m_programLength = fileSize;
    // The size test comes first because the unsigned subtraction would wrap for a file under 64
    // bytes.
    if (fileSize < kTrailerSize || !f.seek(static_cast<qint64>(fileSize - kTrailerSize)))
        return fail(why, "no container");
    const QByteArray trailer = f.read(kTrailerSize);
    if (trailer.size() != kTrailerSize || !trailer.startsWith(QByteArray(kMagic, 8)))
        return fail(why, "no container");
    Reader t(trailer);
    QByteArray magic, tableSha;
    uint64_t start = 0, tableOffset = 0, tableSize = 0;
    t.bytes(8, &magic);
    t.u64(&start);
    t.u64(&tableOffset);
    t.u64(&tableSize);
    t.bytes(32, &tableSha);
    // The three parts must add up to the file size exactly. With 1000 program bytes, 10 payload
    // bytes and a 62-byte table: 1010 + 62 + 64 = 1136. The 64 MiB cap bounds the read into memory
    // below.
    if (start > tableOffset || tableSize > (64u << 20) || tableOffset + tableSize + kTrailerSize != fileSize)
        return fail(why, "container bounds do not check out");
    f.seek(static_cast<qint64>(tableOffset));
    const QByteArray table = f.read(static_cast<qint64>(tableSize));
    if (static_cast<uint64_t>(table.size()) != tableSize ||
        QCryptographicHash::hash(table, QCryptographicHash::Sha256) != tableSha)
        return fail(why, "container table digest does not check out");
    Reader r(table);
    uint32_t count = 0;
    if (!r.u32(&count))
        return fail(why, "container table is short");
    QList<ContainerEntry> entries;
    for (uint32_t i = 0; i < count; ++i) {
        ContainerEntry e;
        uint16_t typeLen = 0;
        QByteArray type;
        if (!r.u16(&typeLen) || !r.bytes(typeLen, &type) || !r.u32(&e.key.id) || !r.u16(&e.key.language) ||
            !r.u64(&e.offset) || !r.u64(&e.size) || !r.bytes(32, &e.sha256))
            return fail(why, "container table is short");
        e.key.type = QString::fromUtf8(type);
        // Offset is compared before the subtraction so that it cannot wrap. With the table at
        // 1010, an entry at 1005 may have 5 bytes but not 6; an empty entry may sit at 1010
        // itself.
        if (e.offset < start || e.offset > tableOffset || e.size > tableOffset - e.offset)
            return fail(why, "a container entry lies outside its data");
        entries << e;
    }
    if (!r.atEnd())
        return fail(why, "container table has trailing bytes");
    // Every payload is hashed here, in chunks, so opening costs a read of the whole container but
    // little memory.
    for (const ContainerEntry &e : entries) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!f.seek(static_cast<qint64>(e.offset)))
            return fail(why, "cannot read a container entry");
        uint64_t left = e.size;
        while (left > 0) {
            const QByteArray chunk = f.read(static_cast<qint64>(std::min<uint64_t>(left, kChunk)));
            if (chunk.isEmpty())
                return fail(why, "cannot read a container entry");
            hash.addData(chunk);
            left -= static_cast<uint64_t>(chunk.size());
        }
        if (hash.result() != e.sha256)
            return fail(why, "a container entry's digest does not check out");
    }
    // Published after all checks, so a failed Open never exposes some of the entries.
    m_entries = entries;
    m_programLength = start;
    return true;
}

const ContainerEntry *ResourceFile::Find(const QString &type, uint32_t id, uint16_t language) const
{
    const int i = pick(m_entries, [](const ContainerEntry &e) -> const ResourceKey & { return e.key; }, type, id,
                       language);
    // Points into m_entries, so it holds until the next Open or the end of this object.
    return i < 0 ? nullptr : &m_entries[i];
}

bool ResourceFile::Read(const ContainerEntry &entry, QByteArray *out) const
{
    // Opens the file afresh and checks the digest again, since the file may have changed since
    // Open. Payloads beyond the int range are refused; ExtractTo streams and has no such limit. On
    // false, *out may already have been overwritten.
    QFile f(m_path);
    if (entry.size > static_cast<uint64_t>(std::numeric_limits<int>::max()) || !f.open(QIODevice::ReadOnly) ||
        !f.seek(static_cast<qint64>(entry.offset)))
        return false;
    *out = f.read(static_cast<qint64>(entry.size));
    return static_cast<uint64_t>(out->size()) == entry.size &&
           QCryptographicHash::hash(*out, QCryptographicHash::Sha256) == entry.sha256;
}

bool ResourceFile::ExtractTo(const ContainerEntry &entry, const QString &path) const
{
    QFile in(m_path);
    // QSaveFile writes to a temporary file, so path keeps its former content unless the digest
    // matches and commit succeeds.
    QSaveFile out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!copyRange(in, entry.offset, entry.size, out, &hash) || hash.result() != entry.sha256) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool LoadOwnResource(const QString &type, uint32_t id, uint16_t language, QByteArray *out)
{
    // The program's own container is checked once (its digests cover every
    // payload, which may be large) and kept for the life of the process.
    static QMutex ownLock;
    static ResourceFile own;
    static bool opened = false;
    {
        // The lock covers just the one opening. Afterwards own is not modified, and Read uses its
        // own file handle, so lookups need no lock.
        QMutexLocker locker(&ownLock);
        if (!opened) {
            own.Open(QFile::symLinkTarget("/proc/self/exe"));
            opened = true;
        }
    }
    // Any language in the container wins over a builtin, even one in the exact language asked for.
    // A failed Read returns false and does not fall back to the builtins.
    if (const ContainerEntry *e = own.Find(type, id, language))
        return own.Read(*e, out);
    return FindBuiltin(type, id, language, out);
}

// Unlike pick, there is no language fallback: changing the 1031 version must not replace the 1033
// one.
int ResourceUpdate::indexOf(const QString &type, uint32_t id, uint16_t language) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (sameKey(m_items[i].key, type, id) && m_items[i].key.language == language)
            return i;
    return -1;
}

bool ResourceUpdate::Begin(const QString &target, bool deleteExisting)
{
    m_items.clear();
    m_begun = false;
    if (!QFileInfo(target).isFile())
        return false;
    m_target = target;
    ResourceFile existing;
    if (existing.Open(target)) {
        // The length is taken even with deleteExisting, so End leaves out the old container rather
        // than appending after it.
        m_programLength = existing.programLength();
        if (!deleteExisting)
            for (const ContainerEntry &e : existing.entries())
                m_items << Pending{e.key, QByteArray(), QString(), e.offset, e.size, true};
    } else {
        m_programLength = static_cast<uint64_t>(QFileInfo(target).size());
    }
    m_begun = true;
    return true;
}

void ResourceUpdate::Update(const QString &type, uint32_t id, uint16_t language, const QByteArray &data)
{
    Pending p{ResourceKey{type, id, language}, data, QString(), 0, static_cast<uint64_t>(data.size()), false};
    const int i = indexOf(type, id, language);
    if (i >= 0)
        m_items[i] = p;
    else
        m_items << p;
}

void ResourceUpdate::UpdateFromFile(const QString &type, uint32_t id, uint16_t language, const QString &path)
{
    // Just the path is kept. End reads the file and takes its size, so it must still exist then.
    Pending p{ResourceKey{type, id, language}, QByteArray(), path, 0, 0, false};
    const int i = indexOf(type, id, language);
    if (i >= 0)
        m_items[i] = p;
    else
        m_items << p;
}

void ResourceUpdate::Remove(const QString &type, uint32_t id, uint16_t language)
{
    const int i = indexOf(type, id, language);
    if (i >= 0)
        m_items.removeAt(i);
}

bool ResourceUpdate::End(bool discard, QString *why)
{
    if (!m_begun)
        return fail(why, "no update was begun");
    // Cleared before any work, so a discarded or failed End also needs a new Begin.
    m_begun = false;
    if (discard)
        return true;
    QFile in(m_target);
    if (!in.open(QIODevice::ReadOnly))
        return fail(why, "cannot read " + m_target);
    struct stat st;
    if (::fstat(in.handle(), &st) != 0)
        return fail(why, "cannot read " + m_target);
    // The target stays readable through in while the new file grows beside it, which is how kept
    // payloads can be copied from it.
    QSaveFile out(m_target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(why, "cannot write beside " + m_target);
    auto abort = [&](const QString &text) {
        out.cancelWriting();
        return fail(why, text + "; " + m_target + " is unchanged");
    };
    if (!copyRange(in, 0, m_programLength, out, nullptr))
        return abort("cannot copy the program");
    QByteArray table;
    putU32(table, static_cast<uint32_t>(m_items.size()));
    for (const Pending &p : m_items) {
        // Taken before the payload is written, so it is the payload's start in the new file; kept
        // entries usually move.
        const uint64_t offset = static_cast<uint64_t>(out.pos());
        QCryptographicHash hash(QCryptographicHash::Sha256);
        uint64_t size = p.size;
        if (p.fromOld) {
            if (!copyRange(in, p.oldOffset, p.size, out, &hash))
                return abort("cannot copy a kept resource");
        } else if (!p.file.isEmpty()) {
            QFile src(p.file);
            if (!src.open(QIODevice::ReadOnly))
                return abort("cannot read " + p.file);
            size = static_cast<uint64_t>(src.size());
            if (!copyRange(src, 0, size, out, &hash))
                return abort("cannot copy " + p.file);
        } else {
            hash.addData(p.data);
            if (out.write(p.data) != p.data.size())
                return abort("cannot write a resource");
        }
        const QByteArray type = p.key.type.toUtf8();
        putU16(table, static_cast<uint16_t>(type.size()));
        table.append(type);
        putU32(table, p.key.id);
        putU16(table, p.key.language);
        putU64(table, offset);
        putU64(table, size);
        table.append(hash.result());
    }
    QByteArray trailer(kMagic, 8);
    putU64(trailer, m_programLength);
    // The table is not written yet, so the position here is where it will begin. Writing it
    // earlier would make this offset wrong.
    putU64(trailer, static_cast<uint64_t>(out.pos()));
    putU64(trailer, static_cast<uint64_t>(table.size()));
    trailer.append(QCryptographicHash::hash(table, QCryptographicHash::Sha256));
    if (out.write(table) != table.size() || out.write(trailer) != trailer.size())
        return abort("cannot write the resource table");
    // The new file does not inherit the old mode. Setting it before commit means the target never
    // appears without, say, its execute bits; 07777 also carries setuid, setgid and sticky.
    if (::fchmod(out.handle(), st.st_mode & 07777) != 0)
        return abort("cannot keep the program's permissions");
    if (!out.commit())
        return fail(why, "cannot replace " + m_target + "; it is unchanged");
    return true;
}

} // namespace fmplat::res
