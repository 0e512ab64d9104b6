// Resources of the Windows-style programs: data addressed by (type, id,
// language). Two stores answer:
//  - the compiled-in table, filled by static registrations in the program
//    (FM_BUILTIN_RESOURCE), for the data a program ships inside itself;
//  - a resource container appended to a program file, which a builder
//    writes into a copy of a program (the offline installer carries its
//    payloads this way). The ELF loader ignores bytes after the program, so
//    the file still runs.
//
// Container layout (little endian), after the program's own bytes:
//   the entries' data, one after another;
//   the table: u32 count, then per entry u16 type length, the type (UTF-8),
//     u32 id, u16 language, u64 offset (from the file start), u64 size,
//     32 bytes SHA-256 of the data;
//   the trailer (64 bytes): "FMRSRC1\0", u64 container start (= the
//     program's length), u64 table offset, u64 table size, 32 bytes SHA-256
//     of the table.
// A container whose trailer, table, sizes or digests do not check out is
// ignored whole: the file then has no appended resources.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace fmplat::res {

// Language 0 is neutral; a lookup for another language falls back to it,
// then to any language of that type and id.
struct ResourceKey {
    QString type;
    uint32_t id = 0;
    uint16_t language = 0;
};

// --- Compiled-in table ---
void RegisterBuiltin(const QString &type, uint32_t id, uint16_t language, const char *data, size_t size);
bool FindBuiltin(const QString &type, uint32_t id, uint16_t language, QByteArray *out);

struct BuiltinRegistration {
    BuiltinRegistration(const char *type, uint32_t id, uint16_t language, const char *data, size_t size)
    {
        RegisterBuiltin(QString::fromUtf8(type), id, language, data, size);
    }
};
// At namespace scope in a program's source: FM_BUILTIN_RESOURCE(uidata, "XML", 141, 0, bytes, sizeof bytes);
#define FM_BUILTIN_RESOURCE(tag, type, id, language, data, size)                                                  \
    static const ::fmplat::res::BuiltinRegistration fm_builtin_resource_##tag(type, id, language, data, size)

// --- Appended container ---
struct ContainerEntry {
    ResourceKey key;
    uint64_t offset = 0;
    uint64_t size = 0;
    QByteArray sha256;
};

// The appended resources of one file, checked when opened.
class ResourceFile {
public:
    // False (and no entries) when the file has no container or its container
    // does not check out; *why says which.
    bool Open(const QString &path, QString *why = nullptr);
    const QList<ContainerEntry> &entries() const { return m_entries; }
    // The length of the program without the container.
    uint64_t programLength() const { return m_programLength; }
    const ContainerEntry *Find(const QString &type, uint32_t id, uint16_t language) const;
    bool Read(const ContainerEntry &entry, QByteArray *out) const;
    // Streams the entry into a file (for payloads too large to hold).
    bool ExtractTo(const ContainerEntry &entry, const QString &path) const;

private:
    QString m_path;
    uint64_t m_programLength = 0;
    QList<ContainerEntry> m_entries;
};

// The running program's own appended resources, then its compiled-in ones.
bool LoadOwnResource(const QString &type, uint32_t id, uint16_t language, QByteArray *out);

// BeginUpdateResource / UpdateResource / EndUpdateResource over a program
// file: the changes are collected, and EndUpdate writes a new copy of the
// target (its program bytes, the kept and new resources) and puts it in
// place atomically with the target's permissions. A failed EndUpdate leaves
// the target unchanged and says why.
class ResourceUpdate {
public:
    // False when the target cannot be read. With deleteExisting the
    // target's present resources are dropped, else they are kept.
    bool Begin(const QString &target, bool deleteExisting);
    // Adds or replaces the resource (UpdateResource with data); Remove deletes
    // it (UpdateResource without data).
    void Update(const QString &type, uint32_t id, uint16_t language, const QByteArray &data);
    void UpdateFromFile(const QString &type, uint32_t id, uint16_t language, const QString &path);
    void Remove(const QString &type, uint32_t id, uint16_t language);
    // discard: forget the changes (true). Otherwise true when the target
    // now holds them.
    bool End(bool discard, QString *why = nullptr);

private:
    struct Pending {
        ResourceKey key;
        QByteArray data;
        QString file;       // data comes from this file when not empty
        uint64_t oldOffset = 0; // data comes from the old container when file and data are empty
        uint64_t size = 0;
        bool fromOld = false;
    };
    int indexOf(const QString &type, uint32_t id, uint16_t language) const;
    QString m_target;
    uint64_t m_programLength = 0;
    QList<Pending> m_items;
    bool m_begun = false;
};

} // namespace fmplat::res
