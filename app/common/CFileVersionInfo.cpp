/*
 * Embeds a version record in the program and reads such records back from ELF files. Create maps a
 * file and passes its bytes to CreateFromBytes, which locates the record's section, checks the
 * magic text and walks pairs of zero-terminated strings into the public fields. The numeric words
 * in fixed are derived last, from those strings. The bytes can be those of any file, so offsets
 * are checked against the image size before they are followed.
 */
#include "CFileVersionInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>

// The version record of every program that links the application core.
FM_VERSION_RECORD(app_core, FM_VERSION_MAGIC "\0"
                            "CompanyName\0" "Fennmark\0"
                            "FileDescription\0" "Fennmark file recovery\0"
                            "FileVersion\0" FM_FILE_VERSION "\0"
                            "ProductName\0" "Fennmark\0"
                            "ProductVersion\0" FM_FILE_VERSION "\0");

namespace {
// Bounds-checked little-endian reads over the file's bytes.
struct Bytes {
    // Borrowed: the buffer must outlive this view.
    const uchar *p;
    quint64 n;
    // Subtracting only after at <= n keeps the test from wrapping: with n = 100, at = 90 and len =
    // 20, 20 <= 10 fails.
    bool Has(quint64 at, quint64 len) const { return at <= n && len <= n - at; }
    // The readers check nothing themselves, so Has must have covered the range first. Bytes 34 12
    // give 0x1234.
    quint16 U16(quint64 at) const { return quint16(p[at] | p[at + 1] << 8); }
    quint32 U32(quint64 at) const { return quint32(U16(at)) | quint32(U16(at + 2)) << 16; }
    quint64 U64(quint64 at) const { return quint64(U32(at)) | quint64(U32(at + 4)) << 32; }
};

// Finds the bytes of a named section of a little-endian ELF32/ELF64 image.
bool FindSection(const Bytes &b, const char *wanted, quint64 *offset, quint64 *size)
{
    // 0x34 is the length of the 32-bit header; byte 5 is 1 for little-endian data. The literal is
    // split because the E would otherwise be read as another digit of the hex escape.
    if (!b.Has(0, 0x34) || std::memcmp(b.p, "\x7f" "ELF", 4) != 0 || b.p[5] != 1)
        return false;
    const bool is64 = b.p[4] == 2;
    if (!is64 && b.p[4] != 1)
        return false;
    // The 64-bit header is longer, and fields up to 0x3F are read below.
    if (is64 && !b.Has(0, 0x40))
        return false;
    const quint64 shoff = is64 ? b.U64(0x28) : b.U32(0x20);
    const quint16 shentsize = b.U16(is64 ? 0x3A : 0x2E);
    const quint16 shnum = b.U16(is64 ? 0x3C : 0x30);
    const quint16 shstrndx = b.U16(is64 ? 0x3E : 0x32);
    // The minimum entry size keeps the reads of header() inside the table. An empty table fails
    // too, since no index is below 0.
    if (shentsize < (is64 ? 64 : 40) || shstrndx >= shnum || !b.Has(shoff, quint64(shnum) * shentsize))
        return false;
    auto header = [&](quint16 i, quint32 *name, quint32 *type, quint64 *off, quint64 *sz) {
        const quint64 h = shoff + quint64(i) * shentsize;
        *name = b.U32(h);
        *type = b.U32(h + 4);
        *off = is64 ? b.U64(h + 0x18) : b.U32(h + 0x10);
        *sz = is64 ? b.U64(h + 0x20) : b.U32(h + 0x14);
    };
    quint32 n = 0, t = 0;
    quint64 strOff = 0, strSize = 0;
    header(shstrndx, &n, &t, &strOff, &strSize);
    if (!b.Has(strOff, strSize))
        return false;
    const size_t wantedLen = std::strlen(wanted);
    for (quint16 i = 0; i < shnum; ++i) {
        quint64 off = 0, sz = 0;
        header(i, &n, &t, &off, &sz);
        // A NOBITS section has no bytes in the file. The extra 1 makes the comparison include the
        // terminator, so a longer name with the same beginning does not match.
        if (t == 8 /* SHT_NOBITS */ || n >= strSize || strSize - n < wantedLen + 1)
            continue;
        if (std::memcmp(b.p + strOff + n, wanted, wantedLen + 1) != 0)
            continue;
        // A matching section that reaches past the image ends the search; later sections are not
        // tried.
        if (!b.Has(off, sz))
            return false;
        *offset = off;
        *size = sz;
        return true;
    }
    return false;
}

// "a.b.c.d" (or "a, b, c, d") into two 32-bit words.
void VersionWords(const QString &text, uint32_t *high, uint32_t *low)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList parts = t.split(QLatin1Char('.'));
    uint32_t v[4] = {};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        v[i] = parts[i].trimmed().toUInt() & 0xFFFF;
    *high = v[0] << 16 | v[1];
    *low = v[2] << 16 | v[3];
}
} // namespace

void CFileVersionInfo::Reset()
{
    // fixed has no initialiser of its own, so the constructor depends on this.
    std::memset(fixed, 0, sizeof(fixed));
    for (QString *s : {&CompanyName, &FileDescription, &FileVersion, &InternalName, &LegalCopyright,
                       &OriginalFileName, &ProductName, &ProductVersion, &Comments, &LegalTrademarks,
                       &PrivateBuild, &SpecialBuild})
        s->clear();
}

bool CFileVersionInfo::Create(std::nullptr_t)
{
    // The link names the running binary; Qt's own path is the fallback when it cannot be read.
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return Create(self.isEmpty() ? QCoreApplication::applicationFilePath() : self);
}

bool CFileVersionInfo::Create(const QString &path)
{
    Reset();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // An empty file cannot be mapped and is reported as a failure.
    uchar *map = size > 0 ? file.map(0, size) : nullptr;
    if (!map)
        return false;
    // fromRawData does not copy, so the mapping must stay until parsing is done; the parsed fields
    // own their text. Of a file above INT_MAX bytes only the first INT_MAX are looked at.
    const bool ok = CreateFromBytes(QByteArray::fromRawData(reinterpret_cast<const char *>(map), int(qMin<qint64>(size, INT_MAX))));
    file.unmap(map);
    return ok;
}

bool CFileVersionInfo::CreateFromBytes(const QByteArray &elf)
{
    Reset();
    const Bytes b{reinterpret_cast<const uchar *>(elf.constData()), quint64(elf.size())};
    quint64 off = 0, size = 0;
    if (!FindSection(b, FM_VERSION_SECTION, &off, &size))
        return false;
    // The section may hold several records (one per linked part); the first
    // well-formed one names the program.
    const char *p = elf.constData() + off;
    const char *end = p + size;
    const size_t magicLen = std::strlen(FM_VERSION_MAGIC);
    // Zero padding may precede the record.
    while (p < end && *p == 0)
        ++p;
    if (size_t(end - p) < magicLen + 1 || std::memcmp(p, FM_VERSION_MAGIC, magicLen + 1) != 0)
        return false;
    p += magicLen + 1;
    // fields and names run in parallel: an entry added to one needs its partner at the same index
    // in the other, and the loop bound of 12 must follow.
    QString *fields[] = {&CompanyName, &FileDescription, &FileVersion, &InternalName, &LegalCopyright,
                        &OriginalFileName, &ProductName, &ProductVersion, &Comments, &LegalTrademarks,
                        &PrivateBuild, &SpecialBuild};
    static const char *const names[] = {"CompanyName", "FileDescription", "FileVersion", "InternalName",
                                        "LegalCopyright", "OriginalFileName", "ProductName", "ProductVersion",
                                        "Comments", "LegalTrademarks", "PrivateBuild", "SpecialBuild"};
    // Copies the text up to the next zero and moves p past it; without a zero before end it fails
    // and leaves p alone.
    auto takeString = [&](QByteArray *out) {
        const void *zero = std::memchr(p, 0, size_t(end - p));
        if (!zero)
            return false;
        *out = QByteArray(p, int(static_cast<const char *>(zero) - p));
        p = static_cast<const char *>(zero) + 1;
        return true;
    };
    bool any = false;
    // Stops at an empty name, at the section's end or at a cut-off string. Unknown names are
    // skipped, and a repeated name overwrites the earlier value.
    for (;;) {
        QByteArray name, value;
        if (p >= end || !takeString(&name) || name.isEmpty() || !takeString(&value))
            break;
        for (int i = 0; i < 12; ++i)
            if (name == names[i]) {
                *fields[i] = QString::fromUtf8(value);
                any = true;
            }
    }
    if (!any)
        return false;
    // Elements not assigned here, 7 and 10 to 12, keep the 0 from Reset.
    fixed[0] = 0xFEEF04BD;
    fixed[1] = 0x00010000;
    VersionWords(FileVersion, &fixed[2], &fixed[3]);
    VersionWords(ProductVersion, &fixed[4], &fixed[5]);
    fixed[6] = 0x3F;
    fixed[8] = 0x40004; // VOS_NT_WINDOWS32, as the callers' counterpart reports
    fixed[9] = 1;       // an application
    return true;
}
