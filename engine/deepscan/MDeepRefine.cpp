// Type checks of carved candidates: the JPEG check and the refinement walks
// that read a format's header or structure to learn the file's size.
#include <cstring>
#include <memory>
#include <vector>

#include "deepscan/MDeepCommon.h"
#include "deepscan/MDeepWalks.h"

namespace {

// A view of the device for the header walks: the scan's buffer where the
// bytes lie in it, else a block read from the device (64 KiB from the sector
// that holds them: a walk over a ZIP's records or a PNG's chunks reads a
// block once, not two sectors per record). It moves only when the bytes asked
// for are not inside it; bytes past the device's end read as zeros.
class Window {
public:
    Window(IMDevice *device, quint32 sectorSize, MScanView view)
        : m_device(device), m_s(sectorSize), m_view(view)
    {
    }
    ~Window()
    {
        if (m_view.pool)
            m_view.pool->Give(std::move(m_buf), kBlock);
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    static constexpr quint32 kBlock = 64 * 1024;

    // need bytes at absolute offset abs; null when the read fails.
    const quint8 *At(quint64 abs, quint32 need)
    {
        if (need > kBlock / 2)
            return nullptr;
        if (const quint8 *p = m_view.At(abs, need))
            return p;
        if (m_valid && abs >= m_base && abs - m_base + need <= kBlock)
            return m_buf.get() + (abs - m_base);
        const quint64 base = abs - abs % m_s;
        if (!m_buf)
            m_buf = m_view.pool ? m_view.pool->Take(kBlock) : std::unique_ptr<quint8[]>(new quint8[kBlock]);
        // An unreadable sector elsewhere in the block must not end a walk
        // that two sectors would serve.
        m_valid = m_device
            && (m_device->Read(base, m_buf.get(), kBlock, 0, true)
                || (abs - base + need <= 2 * quint64(m_s) && m_device->Read(base, m_buf.get(), 2 * m_s, 0, true)));
        if (!m_valid)
            return nullptr;
        m_base = base;
        return m_buf.get() + (abs - base);
    }
    // The same bytes as a checked view; empty when the read fails.
    MBytes::Reader View(quint64 abs, quint32 need)
    {
        const quint8 *p = At(abs, need);
        return p ? MBytes::Reader(p, need) : MBytes::Reader();
    }

private:
    IMDevice *m_device;
    quint32 m_s;
    MScanView m_view;
    std::unique_ptr<quint8[]> m_buf;
    quint64 m_base = 0;
    bool m_valid = false;
};

bool IsLatin1Letter(quint8 c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Four letters at offset at (a box or chunk type); false when they are not all there.
bool FourLetters(const MBytes::Reader &r, size_t at)
{
    return r.Has(at, 4) && IsLatin1Letter(r.U8(at)) && IsLatin1Letter(r.U8(at + 1)) && IsLatin1Letter(r.U8(at + 2)) &&
           IsLatin1Letter(r.U8(at + 3));
}

bool Is(const QString &ext, const char *name) { return ext.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

bool StartsWithNoCase(const MBytes::Reader &r, const char *text)
{
    const size_t n = std::strlen(text);
    if (!r.Has(0, n))
        return false;
    for (size_t i = 0; i < n; ++i) {
        if (QChar::toLower(uint(r.U8(i))) != QChar::toLower(uint(quint8(text[i]))))
            return false;
    }
    return true;
}

// Names in a ZIP's central directory that tell what the archive is.
const struct {
    const char *prefix;
    const char *ext;
} kZipNames[] = {{"word/_rels/document.xml.rels", "docx"},
                 {"xl/_rels/workbook.xml.rels", "xlsx"},
                 {"ppt/_rels/presentation.xml.rels", "pptx"},
                 {"META-INF/MANIFEST.MF", "jar"}};

} // namespace

bool MDeepCommon::AcceptJpeg(MDeepCandidate *c, const MBytes::Reader &d, quint64 start)
{
    if (!Is(c->ext, "jpg"))
        return true;
    if (!m_pending.empty()) {
        // A JPEG inside a JPEG, such as an Exif thumbnail. Once the newest
        // JPEG's end is known, only what lies inside it is; before that, what
        // starts within its minimum size.
        const MDeepCandidate *newest = m_pending.back().get();
        const quint64 inside = newest->size ? newest->size : newest->minSize;
        if (newest->ext == c->ext && start - newest->start < inside)
            return false;
    }
    if (d.Matches(0, "\xFF\xD8\xFF\xE1", 4) && d.Matches(6, "Exif", 4)) {
        c->minSize = 1048576;
        return true;
    }
    return WalkJpeg(c);
}

bool MDeepCommon::WalkJpeg(MDeepCandidate *c)
{
    Window w(m_device, m_sectorSize, m_view);
    quint64 walked = 0;
    for (int markers = 0; markers < 5; ++markers) {
        const MBytes::Reader p = w.View(c->start + walked, 4);
        if (p.empty())
            return false;
        const quint8 m = p.U8(1);
        if (p.U8(0) != 0xFF || m == 0x00 || m == 0xFF)
            return false;
        if (m == 0xDA)
            return true;
        if (m != 0xD8)
            walked += p.Be16(2);
        walked += 2;
    }
    return true;
}

bool MDeepCommon::Refine(MDeepCandidate *c, const MBytes::Reader &d, quint64 start)
{
    Q_UNUSED(start)
    const QString &ext = c->ext;
    if (Is(ext, "jpg")) {
        if (m_detecting)
            return true;
        MCarveStream stream(m_device, c->start, m_sectorSize, StreamLimit(*c), m_view);
        c->size = MCarveWalk::Jpeg(stream);
    } else if (Is(ext, "7z")) {
        if (d.U32(16) == 0 && d.U32(24) == 0)
            c->size = d.U64(12) + d.U64(20) + 32;
        else
            c->unverified = true;
    } else if (Is(ext, "mp4") || Is(ext, "mov") || Is(ext, "heif") || Is(ext, "heic")) {
        WalkBoxes(c);
    } else if (Is(ext, "doc") || Is(ext, "ppt") || Is(ext, "xls")) {
        WalkCompoundFile(c, d);
    } else if (Is(ext, "zip") || Is(ext, "docx") || Is(ext, "xlsx") || Is(ext, "pptx")) {
        c->ext = QStringLiteral("zip");
        c->folderId = FolderForName(c->ext);
        WalkZip(c);
    } else if (Is(ext, "odt") || Is(ext, "ods") || Is(ext, "odp") || Is(ext, "epub") || Is(ext, "jar")) {
        WalkZip(c, false); // the signature already names the kind
    } else if (Is(ext, "png")) {
        WalkPng(c);
    } else if (Is(ext, "bmp")) {
        const quint32 fileSize = d.U32(2);
        const qint32 height = qint32(d.U32(22));
        if (fileSize <= 104857600 && d.U16(6) == 0 && d.U16(8) == 0 && d.U32(14) == 40 && d.U16(26) == 1 &&
            height != 0 && height >= -5120 && height <= 5120)
            c->size = fileSize;
        else
            c->unverified = true;
    } else if (Is(ext, "avi") || Is(ext, "wav")) {
        if (d.Matches(8, "AVI ", 4) || d.Matches(8, "WAVE", 4)) {
            c->ext = d.Matches(8, "AVI ", 4) ? QStringLiteral("avi") : QStringLiteral("wav");
            c->size = quint64(d.U32(4)) + 8;
            c->folderId = FolderForName(c->ext);
        } else {
            c->unverified = true;
        }
    } else if (Is(ext, "jxl")) {
        WalkJxl(c, d);
    } else if (Is(ext, "tif")) {
        NameTiffRaw(c, d);
        if (Is(c->ext, "tif")) // camera raw files keep data the directories do not list
            RefineStructure(c, d);
    } else {
        RefineMore(c, d);
    }
    return true;
}

// Further formats whose structure gives their exact size from the start.
void MDeepCommon::RefineMore(MDeepCandidate *c, const MBytes::Reader &d)
{
    const QString &ext = c->ext;
    if (Is(ext, "m4a") || Is(ext, "3gp") || Is(ext, "cr3")) {
        WalkBoxes(c);
    } else if (Is(ext, "webp")) {
        if (d.Matches(8, "WEBP", 4))
            c->size = quint64(d.U32(4)) + 8;
    } else if (Is(ext, "sqlite")) {
        // Page size times page count; the count holds when the "version valid
        // for" number equals the change counter.
        quint64 page = d.Be16(16);
        if (page == 1)
            page = 65536;
        const quint32 pages = d.Be32(28);
        if (page >= 512 && (page & (page - 1)) == 0 && pages != 0 && d.Has(92, 4) && d.Be32(92) == d.Be32(24))
            c->size = page * pages;
    } else if (Is(ext, "elf")) {
        // Section headers come last in the files linkers write.
        if (d.U8(4) == 2 && d.U8(5) == 1) {
            const quint64 end = d.U64(0x28) + quint64(d.U16(0x3A)) * d.U16(0x3C);
            if (d.U16(0x3A) == 64 && end > 64)
                c->size = end;
        } else if (d.U8(4) == 1 && d.U8(5) == 1) {
            const quint64 end = d.U32(0x20) + quint64(d.U16(0x2E)) * d.U16(0x30);
            if (d.U16(0x2E) == 40 && end > 52)
                c->size = end;
        }
    } else if (Is(ext, "webm")) {
        if (IMDeepAnalyze *mkv = FinderFor(QStringLiteral("mkv")))
            mkv->FindEnd(this, c, d.data(), c->start, true);
    } else if (Is(ext, "flv")) {
        WalkFlv(c, d);
    } else if (Is(ext, "aac")) {
        WalkAdts(c);
    } else {
        RefineStructure(c, d);
    }
}

// Walks read no further than the device's end, nor than the largest size
// the signature allows (a damaged file must not send every candidate to the
// end of a large disk).
quint64 MDeepCommon::StreamLimit(const MDeepCandidate &c) const
{
    const quint64 size = m_device ? m_device->GetSize() : 0;
    const quint64 rest = size > c.start ? size - c.start : 0;
    return c.maxSize ? qMin(rest, c.maxSize) : rest;
}

// Formats whose own structure gives the exact end (MDeepWalks.h), and text.
void MDeepCommon::RefineStructure(MDeepCandidate *c, const MBytes::Reader &d)
{
    Q_UNUSED(d)
    const QString &ext = c->ext;
    MCarveStream s(m_device, c->start, m_sectorSize, StreamLimit(*c), m_view);
    quint64 size = 0;
    static const struct {
        const char *ext;
        quint64 (*walk)(MCarveStream &);
    } kWalks[] = {{"mp3", MCarveWalk::Mp3},   {"ogg", MCarveWalk::Ogg},   {"flac", MCarveWalk::Flac},
                  {"gz", MCarveWalk::Gzip},   {"bz2", MCarveWalk::Bzip2}, {"xz", MCarveWalk::Xz},
                  {"psd", MCarveWalk::Psd},   {"rtf", MCarveWalk::Rtf},   {"pst", MCarveWalk::Pst},
                  {"exe", MCarveWalk::Pe},    {"tif", MCarveWalk::Tiff},  {"xcf", MCarveWalk::Xcf},
                  {"mpg", MCarveWalk::Mpeg}};
    bool walked = false;
    for (const auto &w : kWalks) {
        if (m_detecting)
            break;
        if (Is(ext, w.ext)) {
            size = w.walk(s);
            walked = true;
            break;
        }
    }
    if (walked) {
        // A damaged structure keeps the older end rules.
    } else if (Is(ext, "pbm") || Is(ext, "pgm") || Is(ext, "ppm")) {
        char kind = 0;
        bool text = false;
        size = MCarveWalk::Pnm(s, &kind, &text);
        if (text)
            size = m_detecting ? 1 : TextEnd(*c);
        if (size == 0) {
            c->rejected = true; // "P5" and a blank are no image without width and height
            return;
        }
        const QString named = QLatin1String(kind == '1' || kind == '4' ? "pbm" : kind == '2' || kind == '5' ? "pgm" : "ppm");
        if (named != ext && FolderForName(named)) {
            c->ext = named;
            c->folderId = FolderForName(named);
        }
    } else if (m_detecting) {
        return;
    } else if (Is(ext, "eml") || Is(ext, "sh") || Is(ext, "py") || Is(ext, "pl")) {
        // Mail and scripts are text to their end.
        size = TextEnd(*c);
    }
    if (size) {
        c->size = size;
        c->unverified = false;
    }
}

quint64 MDeepCommon::TextEnd(const MDeepCandidate &c)
{
    MCarveStream s(m_device, c.start, m_sectorSize, StreamLimit(c), m_view);
    MCarveStream probe(m_device, c.start, m_sectorSize, StreamLimit(c), m_view);
    // Text ends where another file's signature starts a sector.
    return MCarveWalk::Text(s, 0, m_sectorSize, [&](quint64 rel) {
        const quint8 *sector = probe.At(rel, m_sectorSize);
        return sector && MatchSector(sector, m_sectorSize) != nullptr;
    });
}

bool MDeepCommon::StartsText(const quint8 *d, quint32 avail, quint64 o) const
{
    if (!m_textNode)
        return false;
    if (!m_pending.empty()) {
        const MDeepCandidate *newest = m_pending.back().get();
        if (newest->size == 0 || o < newest->start + newest->size)
            return false; // inside a file, or inside one whose end is not known
    }
    return MCarveWalk::LooksLikeTextStart(d, qMin(avail, m_sectorSize));
}

// FLV: header, then tags each followed by the size of the tag before.
void MDeepCommon::WalkFlv(MDeepCandidate *c, const MBytes::Reader &d)
{
    Window w(m_device, m_sectorSize, m_view);
    quint64 pos = d.Be32(5) + 4ull; // header, then the first "previous tag size"
    quint64 last = 0;
    for (int tags = 0; tags < 10000000; ++tags) {
        const MBytes::Reader t = w.View(c->start + pos, 11);
        if (t.empty())
            break;
        const quint8 type = t.U8(0) & 0x1F;
        const quint32 len = quint32(t.Be32(0) & 0xFFFFFFu);
        if ((type != 8 && type != 9 && type != 18) || t.U8(8) || t.U8(9) || t.U8(10))
            break;
        const MBytes::Reader prev = w.View(c->start + pos + 11 + len, 4);
        if (prev.empty() || prev.Be32(0) != len + 11)
            break;
        pos += 11ull + len + 4;
        last = pos;
    }
    if (last > c->minSize)
        c->size = last;
}

// ADTS frames, each with its own length, until the sync word stops.
void MDeepCommon::WalkAdts(MDeepCandidate *c)
{
    Window w(m_device, m_sectorSize, m_view);
    quint64 pos = 0;
    for (int frames = 0; frames < 10000000; ++frames) {
        const MBytes::Reader h = w.View(c->start + pos, 7);
        if (h.empty() || h.U8(0) != 0xFF || (h.U8(1) & 0xF6) != 0xF0)
            break;
        const quint32 len = ((quint32(h.U8(3)) & 3) << 11) | (quint32(h.U8(4)) << 3) | (h.U8(5) >> 5);
        if (len < 7)
            break;
        pos += len;
    }
    if (pos > c->minSize)
        c->size = pos;
}

// Camera raw files of several makers are plain TIFF files to a signature: the
// first directory tells them apart (a DNG version tag, or the camera maker).
void MDeepCommon::NameTiffRaw(MDeepCandidate *c, const MBytes::Reader &d)
{
    const bool le = d.U8(0) == 'I';
    auto u16 = [le](const MBytes::Reader &r, size_t at) { return le ? r.U16(at) : r.Be16(at); };
    auto u32 = [le](const MBytes::Reader &r, size_t at) { return le ? r.U32(at) : r.Be32(at); };
    const quint32 ifd = u32(d, 4);
    if (ifd < 8 || ifd > 65536)
        return;
    Window w(m_device, m_sectorSize, m_view);
    const MBytes::Reader p = w.View(c->start + ifd, 2);
    if (p.empty())
        return;
    const quint16 count = qMin<quint16>(u16(p, 0), 64);
    QString made;
    for (quint16 i = 0; i < count; ++i) {
        const MBytes::Reader e = w.View(c->start + ifd + 2 + 12u * i, 12);
        if (e.empty())
            return;
        const quint16 tag = u16(e, 0);
        if (tag == 0xC612) { // DNGVersion
            made = QStringLiteral("dng");
            break;
        }
        if (tag == 0x010F && u16(e, 2) == 2) { // Make, ASCII
            const quint32 n = qMin<quint32>(u32(e, 4), 16);
            const bool inEntry = n <= 4; // short values sit in the entry itself
            const MBytes::Reader text = inEntry ? e.Sub(8, n) : w.View(c->start + u32(e, 8), n);
            if (!inEntry && text.empty())
                return;
            const QByteArray make = QByteArray(reinterpret_cast<const char *>(text.data()), int(text.size())).toUpper();
            if (make.startsWith("NIKON"))
                made = QStringLiteral("nef");
            else if (make.startsWith("SONY"))
                made = QStringLiteral("arw");
            else
                continue;
            // a DNG version tag later in the directory still wins
        }
    }
    if (made.isEmpty() || !FolderForName(made))
        return;
    c->ext = made;
    c->folderId = FolderForName(made);
}

void MDeepCommon::WalkBoxes(MDeepCandidate *c)
{
    Window w(m_device, m_sectorSize, m_view);
    quint64 sum = 0;
    int boxes = 0;
    bool ok = true;
    MBytes::Reader box = w.View(c->start, 16);
    if (box.empty()) {
        c->unverified = true;
        return;
    }
    for (;;) {
        quint64 size = box.Be32(0);
        if (size == 1)
            size = box.Be64(8);
        sum += size;
        box = w.View(c->start + sum, 16);
        if (box.empty()) {
            ok = false;
            break;
        }
        if (!FourLetters(box, 4) || ++boxes >= 10)
            break;
    }
    if (ok && sum > c->minSize)
        c->size = sum;
    else
        c->unverified = true;
}

void MDeepCommon::WalkCompoundFile(MDeepCandidate *c, const MBytes::Reader &d)
{
    c->unverified = true;
    int hit = -1;
    for (int i = 0; i < 109; ++i) {
        if (d.U32(76 + 4 * size_t(i)) == 0xFFFFFFFFu) {
            hit = i;
            break;
        }
    }
    if (hit < 0)
        return;
    const quint32 f = hit == 0 ? d.U32(72) : d.U32(76 + 4 * size_t(hit - 1));
    const quint32 fatPos = (f + 1) * 512u; // 32-bit, as the header's sector numbers are
    if (fatPos > 104857600u || c->start + fatPos == 0)
        return;
    Window w(m_device, m_sectorSize, m_view);
    const MBytes::Reader fat = w.View(c->start + fatPos, 512);
    if (fat.empty())
        return;
    quint32 h = 0;
    for (size_t i = 0; i < 128; ++i) {
        const quint32 v = fat.U32(4 * i);
        if (v < 0x01000000u && v > h)
            h = v;
    }
    const quint64 size = (quint64(h) + 2) * 512;
    c->size = size;
    if (size < 4097 || size > 2147483647ull || h == 0)
        return;
    const MBytes::Reader dir = w.View(c->start + 1024, 1024);
    if (dir.empty())
        return;
    auto utf16 = [](const char *ascii, int bytes) {
        std::vector<quint8> v(size_t(bytes), 0);
        for (int i = 0; ascii[i] && 2 * i < bytes; ++i)
            v[2 * size_t(i)] = quint8(ascii[i]);
        return v;
    };
    static const std::vector<quint8> ppt = utf16("PowerPoint Document", 52);
    static const std::vector<quint8> doc = utf16("WordDocument", 24);
    static const std::vector<quint8> xls = utf16("Workbook", 16);
    for (size_t j = 0; j < 512; ++j) {
        const char *found = nullptr;
        if (dir.Matches(j, ppt.data(), ppt.size()))
            found = "ppt";
        else if (dir.Matches(j, doc.data(), doc.size()))
            found = "doc";
        else if (dir.Matches(j, xls.data(), xls.size()))
            found = "xls";
        if (found) {
            c->ext = QLatin1String(found);
            c->folderId = FolderForName(c->ext);
            c->unverified = false;
            return;
        }
    }
}

void MDeepCommon::WalkPng(MDeepCandidate *c)
{
    c->unverified = true;
    Window w(m_device, m_sectorSize, m_view);
    quint64 total = 8;
    for (;;) {
        const MBytes::Reader chunk = w.View(c->start + total, 8);
        if (chunk.empty())
            return;
        if (!FourLetters(chunk, 4) || chunk.Be32(0) == 0xFFFFFFF4u)
            return;
        total += quint32(chunk.Be32(0) + 12u);
        if (chunk.Matches(4, "IEND", 4)) {
            c->size = total;
            c->unverified = false;
            return;
        }
    }
}

void MDeepCommon::WalkZip(MDeepCandidate *c, bool rename)
{
    WalkZipRecords(c, rename);
    if (c->size || m_detecting)
        return;
    // Records the walk cannot step over (sizes in a data descriptor after the
    // data, as most writers of office documents and Java archives leave
    // them): the end-of-central-directory record that points back at its
    // directory ends the file.
    MCarveStream s(m_device, c->start, m_sectorSize, StreamLimit(*c), m_view);
    QString named;
    const quint64 size = MCarveWalk::ZipByDirectory(s, [&](const quint8 *name, quint32 len) {
        if (!rename || !named.isEmpty())
            return;
        for (const auto &o : kZipNames) {
            if (StartsWithNoCase(MBytes::Reader(name, len), o.prefix) && FolderForName(QLatin1String(o.ext)))
                named = QLatin1String(o.ext);
        }
    });
    if (!size)
        return;
    c->size = size;
    c->unverified = false;
    if (!named.isEmpty()) {
        c->ext = named;
        c->folderId = FolderForName(named);
    }
}

void MDeepCommon::WalkZipRecords(MDeepCandidate *c, bool rename)
{
    c->unverified = true;
    Window w(m_device, m_sectorSize, m_view);
    quint64 sum = 0;
    for (;;) {
        const MBytes::Reader r = w.View(c->start + sum, 46);
        if (!r.Matches(0, "PK", 2))
            return;
        const quint8 kind = r.U8(2), next = r.U8(3);
        quint64 length = 0;
        if (kind == 1 && next == 2) {
            const quint16 nameLen = r.U16(28);
            length = 46ull + nameLen + r.U16(30) + r.U16(32);
            if (nameLen != 0) {
                const quint32 look = qMin<quint32>(nameLen, 31);
                if (const MBytes::Reader name = w.View(c->start + sum + 46, look); !name.empty()) {
                    for (const auto &o : kZipNames) {
                        // A Java archive only where the list carves them (it has a folder).
                        if (rename && StartsWithNoCase(name, o.prefix) &&
                            (std::strcmp(o.ext, "jar") != 0 || FolderForName(QLatin1String(o.ext)))) {
                            c->ext = QLatin1String(o.ext);
                            c->folderId = FolderForName(c->ext);
                        }
                    }
                }
            }
        } else if (kind == 3 && next == 4) {
            length = 30ull + r.U32(18) + r.U16(26) + r.U16(28);
        } else if (kind == 5 && next == 6) {
            c->size = sum + 22 + r.U16(20);
            c->unverified = false;
            return;
        } else if (kind == 7 && next == 8) {
            length = 16;
        } else {
            return;
        }
        sum += length;
    }
}

void MDeepCommon::WalkJxl(MDeepCandidate *c, const MBytes::Reader &d)
{
    c->unverified = true;
    if (!StartsWithNoCase(d.Sub(4, 4), "JXL "))
        return;
    static const char *const kTypes[] = {"JXL ", "ftyp", "jxlc", "jxlp", "jxll", "jxlp", "jxli",
                                         "jbrd", "jumb", "Exif", "xml ", "brob", "jhgm"};
    Window w(m_device, m_sectorSize, m_view);
    quint64 sum = 0;
    for (;;) {
        const MBytes::Reader box = w.View(c->start + sum, 8);
        if (box.empty())
            break;
        bool known = false;
        for (const char *t : kTypes)
            known = known || StartsWithNoCase(box.Sub(4, 4), t);
        const quint32 size = box.Be32(0);
        // A box of size 0 runs to the end of the file, which cannot be known here.
        if (!known || size == 0)
            break;
        sum += size;
    }
    if (sum > 0) {
        c->size = sum;
        c->unverified = false;
    }
}
