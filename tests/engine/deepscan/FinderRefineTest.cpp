// End finders and type refinement, each case with the exact bytes that show it.
#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>

#include "FmCarveTestSupport.h"
#include "FmMemDevice.h"
#include "deepscan/MDeepFinders.h"

namespace {

using Bytes = QByteArray;

// Places each part at its offset in a 512-byte sector. A part must end within the sector, or the
// result grows. Parts that contain zero bytes need an explicit length, since a bare literal stops
// at the first zero.
Bytes Sector(std::initializer_list<std::pair<int, Bytes>> parts, char fill = 0)
{
    Bytes s(512, fill);
    for (const auto &[at, b] : parts)
        s.replace(at, b.size(), b);
    return s;
}

// Points into the array's own storage, so the array must outlive the use of the pointer.
const quint8 *U(const Bytes &b) { return reinterpret_cast<const quint8 *>(b.constData()); }

struct FinderCase {
    const char *name;
    IMDeepAnalyze *finder;
    Bytes sector;
    quint64 start, offset, minSize;
    // Given as the end position on the device, not as a length: the test subtracts start before
    // comparing. 0 means that no end is found.
    quint64 wantSize;
    bool wantUnverified;
};

} // namespace

TEST(EndFinders, TableOfRules)
{
    // The device holds nothing but zeros, because these finders get their sector passed in
    // directly.
    FmMemDevice dev(Bytes(4096, 0));
    MDeepCommon core(&dev);
    MDeepAnalyzeDefault def;
    MDeepAnalyzePsd psd;
    MDeepAnalyzeJpg jpg;
    MDeepAnalyzeGif gif;
    MDeepAnalyzePdf pdf;
    MDeepAnalyzeRar rar;
    // Sector 10, byte 5120, so the sector under test lies well behind the candidate's start at 0.
    const quint64 base = 10 * 512;
    // Expected ends are the sector offset plus the position after the last byte that belongs to
    // the file. FF D9 at 200 gives 202; %%EOF at 100 takes five bytes, so LF ends at 106 and CR LF
    // at 107; the 8-byte RAR5 block at 50 ends at 58 and the 7-byte RAR4 block at 57. For PSD a
    // last byte at 479 leaves 32 zeros and counts, one at 480 leaves 31 and does not.
    const FinderCase cases[] = {
        {"default: last non-zero byte 100 ends the word at 104", &def, Sector({{0, "DATA"}, {100, "\x01"}}), 0, base, 1024,
         base + 104, false},
        {"default: first word zero ends at the sector start", &def, Sector({{16, "x"}}), 0, base, 0, base, false},
        {"default: last word not zero", &def, Sector({{0, "DATA"}, {508, "\x01"}}), 0, base, 0, 0, false},
        {"psd: 31 trailing zeros is no end", &psd, Sector({{0, "DATA"}, {480, "\x01"}}), 0, base, 0, 0, false},
        {"psd: 32 trailing zeros", &psd, Sector({{0, "DATA"}, {479, "\x01"}}), 0, base, 0, base + 480, false},
        {"jpg: FF D9 then zeros", &jpg, Sector({{0, "DATA"}, {200, "\xff\xd9"}}), 0, 2 * 1048576, 1048576,
         2 * 1048576 + 202, false},
        {"jpg: below minSize ignored", &jpg, Sector({{0, "DATA"}, {200, "\xff\xd9"}}), 0, 512 * 1024, 1048576, 0, false},
        {"jpg: padded with FF", &jpg, Sector({{0, "DATA"}, {200, "\xff\xd9"}, {202, Bytes(310, '\xff')}}), 0, base, 0,
         base + 202, false},
        {"jpg: other byte before padding", &jpg, Sector({{0, "DATA"}, {200, "\xff\xd8"}}), 0, base, 0, 0, false},
        {"gif: trailer", &gif, Sector({{0, "DATA"}, {300, ";"}}), 0, base, 0, base + 301, false},
        {"gif: ends in FF FF FF FF", &gif, Sector({{0, "DATA"}, {508, "\xff\xff\xff\xff"}}), 0, base, 0, 0, true},
        {"pdf: %%EOF LF", &pdf, Sector({{0, "DATA"}, {100, "%%EOF\n"}}), 0, base, 0, base + 106, false},
        {"pdf: %%EOF CR LF", &pdf, Sector({{0, "DATA"}, {100, "%%EOF\r\n"}}), 0, base, 0, base + 107, false},
        {"pdf: %%EOF CR", &pdf, Sector({{0, "DATA"}, {100, "%%EOF\r"}}), 0, base, 0, base + 106, false},
        {"pdf: %%EOF without line end", &pdf, Sector({{0, "DATA"}, {100, "%%EOF"}}), 0, base, 0, 0, false},
        {"rar5: end block", &rar, Sector({{0, "DATA"}, {50, Bytes("\x1d\x77\x56\x51\x03\x05\x04\x00", 8)}}), 0, base, 0,
         base + 58, false},
        {"rar4: end block", &rar, Sector({{0, "DATA"}, {50, Bytes("\xc4\x3d\x7b\x00\x40\x07\x00", 7)}}), 0, base, 0,
         base + 57, false},
        {"rar: wrong bytes", &rar, Sector({{0, "DATA"}, {50, Bytes("\x1d\x77\x56\x52\x03\x05\x04\x00", 8)}}), 0, base,
         0, 0, false},
    };
    for (const FinderCase &c : cases) {
        // The finder objects are shared between rows, but each row gets a new candidate, so no
        // size or flag carries over.
        MDeepCandidate cand;
        cand.start = c.start;
        cand.minSize = c.minSize;
        c.finder->FindEnd(&core, &cand, U(c.sector), c.offset, false);
        EXPECT_EQ(cand.size, c.wantSize ? c.wantSize - c.start : 0) << c.name;
        EXPECT_EQ(cand.unverified, c.wantUnverified) << c.name;
        MDeepCandidate atStart;
        atStart.start = c.start;
        // The same sector passed as the candidate's first one must give no end, whatever it
        // contains.
        c.finder->FindEnd(&core, &atStart, U(c.sector), c.offset, true);
        EXPECT_EQ(atStart.size, 0u) << c.name << " at start";
    }
}

TEST(EndFinders, MatroskaFromItsFirstTwoElements)
{
    // EBML header of 35 bytes: ID, size byte 0x9E (30), 30 bytes of body.
    Bytes file = Bytes("\x1a\x45\xdf\xa3\x9e", 5) + Bytes(30, '\x42');
    // The leading 01 announces an 8-byte size field whose value is 0x0F4240. With the 4-byte ID
    // the file comes to 35 + 4 + 8 + 1000000 = 1000047 bytes.
    file += Bytes("\x18\x53\x80\x67\x01\x00\x00\x00\x00\x0f\x42\x40", 12); // Segment of 1,000,000 bytes
    // The device is far smaller than the computed size, which shows that the size comes from the
    // headers and is not cut to the device.
    file.resize(4096);
    FmMemDevice dev(file);
    MDeepCommon core(&dev);
    MDeepAnalyzeMkv mkv;
    MDeepCandidate c;
    // Set beforehand to show that the finder clears the flag once both elements are read.
    c.unverified = true;
    // Unlike the finders in the table, this one works on the first sector, where the headers are.
    mkv.FindEnd(&core, &c, U(file), 0, true);
    EXPECT_EQ(c.size, 35u + 4 + 8 + 1000000);
    EXPECT_FALSE(c.unverified);

    // Second element beyond the first sector: read from the device.
    Bytes far = Bytes("\x1a\x45\xdf\xa3\x41\xf8", 6) + Bytes(512, '\x42');
    // The size bytes 41 F8 stand for 0x1F8 = 504, and the header takes 6 bytes, so the second
    // element starts at exactly 510.
    far.resize(510);
    // The 4-byte ID begins two bytes before the sector boundary. The size bytes 10 00 10 00 lose
    // their length marker and give 0x1000, for 510 + 4 + 4 + 4096 = 4614 bytes in all.
    far += Bytes("\x18\x53\x80\x67\x10\x00\x10\x00", 8);
    far.resize(4096);
    FmMemDevice dev2(far);
    MDeepCommon core2(&dev2);
    MDeepCandidate c2;
    mkv.FindEnd(&core2, &c2, U(far), 0, true);
    EXPECT_EQ(c2.size, 510u + 4 + 4 + 0x1000);

    // Without the EBML ID at the start the finder sets no size.
    MDeepCandidate bad;
    Bytes zero(512, 0);
    mkv.FindEnd(&core, &bad, U(zero), 0, true);
    EXPECT_EQ(bad.size, 0u);
}

namespace {

// A core over a device holding the given file at sector 0, with the real
// signature list's node for ext.
struct RefineRig {
    // The comma expression enlarges the file to at least 64 KiB before the device takes it, so
    // reads past a short sample still fall on the device.
    explicit RefineRig(Bytes file) : dev((file.resize(qMax(file.size(), 65536)), file)), core(&dev) {}
    // Builds a node with just an extension and a minimum size, and hands the first sector to
    // MakeCandidate. The result is copied out, so it stays valid when a temporary rig is destroyed
    // at the end of the statement.
    MDeepCandidate run(const QString &ext, quint64 minSize = 64)
    {
        MFeatureNode node;
        node.ext = ext;
        node.minSize = quint32(minSize);
        Bytes first(512, 0);
        dev.Read(0, first.data(), 512, 0, true);
        auto c = core.MakeCandidate(node, U(first), 512, 0);
        // No candidate means the check refused the data; the marker name lets tests compare ext
        // without handling null.
        return c ? *c : MDeepCandidate{"<rejected>", 0, 0, 0, 0, 0, false};
    }
    // Declared before core, because members are built in this order and core is given the device's
    // address.
    FmMemDevice dev;
    MDeepCommon core;
};

Bytes Be32(quint32 v)
{
    Bytes b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}
Bytes Le32(quint32 v)
{
    Bytes b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
Bytes Le16(quint16 v)
{
    Bytes b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// A chunk takes len + 12 bytes: length, type, data and checksum. The checksum is filler, so the
// walk must rely on lengths and types alone.
Bytes PngChunk(const char *type, int len)
{
    return Be32(quint32(len)) + Bytes(type, 4) + Bytes(len, 'p') + Bytes(4, 'c');
}

// Writes the file header and the start of the info header, then sets the total length. The height
// goes through an unsigned cast so that a negative value keeps its bit pattern.
Bytes Bmp(quint32 size, qint32 height, quint32 headerSize = 40)
{
    Bytes b = Bytes("BM") + Le32(size) + Le32(0) + Le32(54) + Le32(headerSize) + Le32(10) + Le32(quint32(height)) +
              Le16(1) + Le16(24);
    b.resize(int(size));
    return b;
}

} // namespace

TEST(Refinement, PngBmpRiff7z)
{
    // 8 bytes of signature, 13 + 700 of data and three times 12 bytes of chunk overhead give 757.
    const Bytes png = Bytes("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", 13) + PngChunk("IDAT", 700) + PngChunk("IEND", 0);
    auto c = RefineRig(png).run("png");
    EXPECT_EQ(c.size, 8u + 13 + 700 + 36);
    EXPECT_FALSE(c.unverified);
    // A digit in the chunk type makes it invalid, so the walk stops without a size.
    c = RefineRig(png.left(8) + PngChunk("IH1R", 13)).run("png");
    EXPECT_EQ(c.size, 0u);
    EXPECT_TRUE(c.unverified);

    // A negative height marks a bitmap stored top-down, which is valid and must be accepted.
    c = RefineRig(Bmp(5000, -100)).run("bmp");
    EXPECT_EQ(c.size, 5000u);
    // The size field is unchanged, so it is the height of 5121 that makes this one doubtful; in
    // the next case it is the header size of 124.
    c = RefineRig(Bmp(5000, 5121)).run("bmp");
    EXPECT_TRUE(c.unverified);
    c = RefineRig(Bmp(5000, 10, 124)).run("bmp");
    EXPECT_TRUE(c.unverified);

    // The form type at offset 8 outweighs the extension of the matching signature, so wav becomes
    // avi. The RIFF length leaves out its own 8 header bytes, hence 1008.
    c = RefineRig(Bytes("RIFF") + Le32(1000) + Bytes("AVI LIST")).run("wav");
    EXPECT_EQ(c.ext, "avi");
    EXPECT_EQ(c.size, 1008u);
    c = RefineRig(Bytes("RIFF") + Le32(1000) + Bytes("WAVEfmt ")).run("avi");
    EXPECT_EQ(c.ext, "wav");
    // A form type that is neither AVI nor WAVE leaves an avi candidate unverified.
    c = RefineRig(Bytes("RIFF") + Le32(1000) + Bytes("WEBPVP8 ")).run("avi");
    EXPECT_TRUE(c.unverified);

    // After the signature, version and checksum come two 64-bit values: the offset of the end
    // header, 5000, and its size, 100. Both count from behind the 32-byte start header, so the
    // file has 5132 bytes.
    const Bytes sevenZ = Bytes("7z\xbc\xaf\x27\x1c\x00\x04", 8) + Le32(0) + Le32(5000) + Le32(0) + Le32(100) + Le32(0);
    c = RefineRig(sevenZ).run("7z");
    EXPECT_EQ(c.size, 5000u + 100 + 32);
    Bytes sevenBad = sevenZ;
    // Sets the upper half of the 64-bit offset, which moves the end header beyond 4 GiB and makes
    // the size unusable.
    sevenBad.replace(16, 4, Le32(1));
    c = RefineRig(sevenBad).run("7z");
    EXPECT_EQ(c.size, 0u);
    EXPECT_TRUE(c.unverified);
}

TEST(Refinement, ZipWalkNamesOfficeDocuments)
{
    // A local header of 30 bytes, then name and data. Its flags are zero and the sizes are filled
    // in, so the walk can step straight to the next entry.
    auto local = [](const Bytes &name, int dataLen) {
        return Bytes("PK\x03\x04", 4) + Bytes(14, 0) + Le32(quint32(dataLen)) + Le32(quint32(dataLen)) +
               Le16(quint16(name.size())) + Le16(0) + name + Bytes(dataLen, 'd');
    };
    // A central directory record of 46 bytes plus the name. The walk has to cross these to reach
    // the end record.
    auto central = [](const Bytes &name) {
        return Bytes("PK\x01\x02", 4) + Bytes(24, 0) + Le16(quint16(name.size())) + Le16(0) + Le16(0) + Bytes(12, 0) +
               name;
    };
    // Stands second in the archive, so the document type is found only by walking past the first
    // entry.
    const Bytes rels("word/_rels/document.xml.rels");
    Bytes zip = local("a.txt", 3000) + local(rels, 100);
    const int cd = zip.size();
    zip += central("a.txt") + central(rels);
    // The end record has 22 bytes plus a comment, and the three comment bytes must count towards
    // the file size.
    zip += Bytes("PK\x05\x06", 4) + Bytes(16, 0) + Le16(3) + "abc";
    Q_UNUSED(cd)
    auto c = RefineRig(zip).run("zip");
    EXPECT_EQ(c.ext, "docx");
    EXPECT_EQ(c.size, quint64(zip.size()));
    EXPECT_FALSE(c.unverified);

    // The reverse case: a docx signature without a telling entry falls back to zip, and the junk
    // after the first entry leaves the end unknown.
    c = RefineRig(local("a.txt", 3000) + Bytes("junk")).run("docx");
    EXPECT_EQ(c.ext, "zip");
    EXPECT_TRUE(c.unverified);
}

TEST(Refinement, BoxWalkAndCompoundFile)
{
    // Three boxes of 24, 5000 and 768 bytes, 5792 in all. The last has 1 in its size field, which
    // means that the real size, 0x300, follows the type as a 64-bit number.
    Bytes mp4 = Be32(24) + Bytes("ftypisom") + Bytes(12, 0) + Be32(5000) + Bytes("mdat") + Bytes(4992, 'm') +
                Be32(1) + Bytes("moov") + Bytes("\x00\x00\x00\x00\x00\x00\x03\x00", 8) + Bytes(752, 'v');
    auto c = RefineRig(mp4).run("mp4");
    EXPECT_EQ(c.size, 24u + 5000 + 768);
    // The walk ends at 5792 bytes, below the required 100000, so the size is discarded.
    c = RefineRig(mp4).run("mp4", 100000);
    EXPECT_EQ(c.size, 0u);
    EXPECT_TRUE(c.unverified);

    // Compound file: FAT in sector 0 (file offset 512), directory in sector 1.
    Bytes ole = Bytes("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8) + Bytes(64, 0);
    ole += Le32(0);                    // 72
    ole += Le32(0);                    // 76: DIFAT[0] = FAT in sector 0
    ole += Bytes(108 * 4, '\xff');     // rest free
    ole.resize(512);
    Bytes fat;
    // Entry 0 marks the FAT's own sector and entry 1 ends the directory chain. The loop below
    // links sectors 2 to 10 each to the next, and sector 11 closes the chain of ten data sectors.
    fat += Le32(0xFFFFFFFD) + Le32(0xFFFFFFFE);
    for (quint32 s = 2; s < 11; ++s)
        fat += Le32(s + 1);
    fat += Le32(0xFFFFFFFE);
    fat += Bytes(512 - fat.size(), '\xff');
    Bytes dir(512, 0);
    const char *name = "WordDocument";
    // Directory entries are 128 bytes long, so this names the second one. Names are UTF-16LE: each
    // letter takes two bytes and the upper one stays zero.
    for (int i = 0; name[i]; ++i)
        dir[128 + 2 * i] = name[i];
    ole += fat + dir + Bytes(10 * 512, 'w');
    c = RefineRig(ole).run("doc");
    EXPECT_EQ(c.ext, "doc");
    // The highest used sector is 11. One is added because sectors count from 0 and one for the
    // header, giving 13 * 512 = 6656 bytes.
    EXPECT_EQ(c.size, (11u + 2) * 512);
    EXPECT_FALSE(c.unverified);
    Bytes xls = ole;
    // The directory lies at file offset 1024. The new name is padded to the 24 bytes of the old
    // one, so nothing after it moves.
    xls.replace(1024 + 128, 24, Bytes("W\0o\0r\0k\0b\0o\0o\0k\0", 16) + Bytes(8, 0));
    c = RefineRig(xls).run("doc");
    EXPECT_EQ(c.ext, "xls");
}

TEST(Refinement, JpegCheck)
{
    // A JPEG segment length includes its own two bytes, so the body has len - 2. A len below 2
    // must not be passed.
    auto seg = [](quint8 m, int len) {
        return Bytes("\xff", 1) + Bytes(1, char(m)) + Bytes(1, char(len >> 8)) + Bytes(1, char(len & 0xff)) +
               Bytes(len - 2, 'j');
    };
    const Bytes soi("\xff\xd8", 2);
    auto c = RefineRig(soi + seg(0xE0, 16) + seg(0xDB, 67) + seg(0xDA, 12)).run("jpg", 2048);
    EXPECT_EQ(c.ext, "jpg");
    EXPECT_EQ(c.minSize, 2048u);
    // Zeros where the next marker should begin make the check reject the candidate altogether.
    c = RefineRig(soi + seg(0xE0, 16) + Bytes("\x00\x00\x00")).run("jpg");
    EXPECT_EQ(c.ext, "<rejected>");
    c = RefineRig(soi + seg(0xE0, 600) + seg(0xE1, 900) + seg(0xDB, 67) + seg(0xC4, 30) + seg(0xC0, 17)).run("jpg");
    EXPECT_EQ(c.ext, "jpg"); // five markers pass, across sectors
    const Bytes exif = soi + Bytes("\xff\xe1\x00\x10", 4) + Bytes("Exif\0\0", 6);
    c = RefineRig(exif).run("jpg");
    // An Exif header raises the minimum to 1 MiB even though the rig asks for 64 bytes. The JPEG
    // finder ignores FF D9 below the minimum, so an end marker near the start does not cut the
    // file short.
    EXPECT_EQ(c.minSize, 1048576u);
}

TEST(Refinement, TiffCameraRawIsNamedByItsFirstDirectory)
{
    FmRecordCapture cap; // the index posts its folder records here
    // A little-endian TIFF whose directory at offset 8 holds two 12-byte entries and ends at 38.
    // Padding to 64 puts the extra bytes at the offset that the maker entries use as their value.
    auto tiff = [](quint16 tag, quint16 type, quint32 count, quint32 value, const QByteArray &extra) {
        QByteArray b = QByteArray("II*\0", 4) + Le32(8) + Le16(2);
        b += Le16(0x0100) + Le16(3) + Le32(1) + Le32(640);
        b += Le16(tag) + Le16(type) + Le32(count) + Le32(value);
        b += Le32(0);
        b.resize(64);
        return b + extra;
    };
    // Tag 0x010F holds the maker's name: NIKON and SONY select a raw type, while Canon stays tif.
    // Tag 0xC612 alone is enough for dng. The last file points to a directory far beyond the
    // device and must keep its type.
    struct Case {
        QByteArray file;
        const char *ext;
    } cases[] = {
        {tiff(0x010F, 2, 18, 64, "NIKON CORPORATION\0"), "nef"},
        {tiff(0x010F, 2, 5, 64, QByteArray("SONY\0", 5)), "arw"},
        {tiff(0x010F, 2, 6, 64, QByteArray("Canon\0", 6)), "tif"},
        {tiff(0xC612, 1, 4, 0x00000401, {}), "dng"},
        {QByteArray("II*\0", 4) + Le32(0x7FFFFFFF), "tif"},
    };
    for (const Case &c : cases) {
        RefineRig rig(c.file);
        // The index is built on the same core before the candidate is made, so the rig is kept in
        // a variable here instead of being a temporary.
        rig.core.BuildIndex();
        EXPECT_EQ(rig.run("tif").ext, c.ext) << c.ext;
    }
}

TEST(Refinement, FurtherFormatsSizedFromTheirStructure)
{
    auto be16 = [](quint16 v) { QByteArray b(2, 0); qToBigEndian(v, b.data()); return b; };
    // SQLite: page size 1024, 5 pages, counts valid.
    QByteArray sqlite = QByteArray("SQLite format 3\0", 16) + be16(1024) + QByteArray(6, 0) + Be32(7) + Be32(5);
    // The header has a change counter of 7 at offset 24 and the page count at 28. Offset 92 holds
    // the counter value for which that page count is valid.
    sqlite.resize(92);
    sqlite += Be32(7);
    QByteArray sqliteStale = sqlite;
    // The counters now disagree, 6 against 7, so the page count is out of date and no size may be
    // derived from it.
    sqliteStale.replace(92, 4, Be32(6));
    // ELF64: section headers at 4000, 10 of 64 bytes.
    QByteArray elf = QByteArray("\x7f" "ELF\x02\x01\x01", 7);
    elf.resize(0x28);
    elf += Le32(4000) + Le32(0); // 64-bit section-header offset
    elf.resize(0x3A);
    // The section headers form the end of the file: 4000 + 10 * 64 = 4640.
    elf += Le16(64) + Le16(10);
    // Ogg: three pages, the last with the end-of-stream flag.
    auto page = [](quint8 flags, int bodyLen) {
        // A page header has 27 bytes plus two segment lengths, 29 in all. The first length is 255
        // and the second the rest, so bodyLen must lie between 255 and 510.
        QByteArray p = QByteArray("OggS\0", 5) + char(flags) + QByteArray(20, 0) + char(2);
        p += char(255);
        p += char(bodyLen - 255);
        return p + QByteArray(bodyLen, 'o');
    };
    const QByteArray ogg = page(2, 300) + page(0, 400) + page(4, 500);
    // FLV: header, first previous-tag size, two tags with their sizes.
    auto tag = [](quint8 type, int len) {
        // A tag has an 11-byte header, its data and a trailing 4-byte size that counts header and
        // data. With 3000 bytes of data it takes 3015.
        QByteArray t(1, char(type));
        t += char(len >> 16) + QByteArray(1, char(len >> 8)) + char(len & 0xff) + QByteArray(7, 0);
        return t + QByteArray(len, 'f') + Be32(quint32(len + 11));
    };
    const QByteArray flv = QByteArray("FLV\x01\x05\0\0\0\x09", 9) + Be32(0) + tag(9, 3000) + tag(8, 1500);
    // ADTS: frames of 400 bytes.
    QByteArray adts;
    for (int i = 0; i < 10; ++i) {
        QByteArray f = QByteArray("\xff\xf1\x50\x80", 4);
        const int len = 400;
        // The 13-bit frame length is spread over three header bytes. For 400 the middle byte is
        // 400 >> 3 = 50 and the low three bits are 0; the two top bits, in the byte before, are 0
        // as well.
        f += char((len >> 3) & 0xff) + QByteArray(1, char(((len & 7) << 5) | 0x1f)) + char(0xfc);
        adts += f + QByteArray(len - 7, 'a');
    }
    const QByteArray webp = QByteArray("RIFF") + Le32(2000) + QByteArray("WEBPVP8 ");
    // A size of 0 means that no end may be claimed, as for the Ogg file whose last page lacks the
    // end-of-stream flag.
    struct Case {
        const char *ext;
        QByteArray file;
        quint64 size;
    } cases[] = {{"sqlite", sqlite, 5120},  {"sqlite", sqliteStale, 0}, {"elf", elf, 4640},
                 {"ogg", ogg, 29 * 3 + 1200}, {"ogg", page(2, 300) + page(0, 400), 0},
                 {"flv", flv, 13 + 3015 + 1515}, {"aac", adts, 4000}, {"webp", webp, 2008}};
    // The rig enlarges each file to 64 KiB, so a correct size can come only from the format's own
    // fields and not from the length of the data.
    for (const Case &c : cases)
        EXPECT_EQ(RefineRig(c.file).run(c.ext, 64).size, c.size) << c.ext;
}
