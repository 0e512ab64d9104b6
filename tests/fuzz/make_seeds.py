#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (tests/fuzz/corpus/<family>/).

Every seed is a small, well-formed structure written field by field, so the
fuzzers start from inputs the parsers accept and mutate from there. Run it
again after changing a seed; the files are kept in the repository.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write(family, name, data):
    folder = os.path.join(HERE, "corpus", family)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def utf16(text):
    return text.encode("utf-16-le")


# ---------------------------------------------------------------- NTFS records
def ntfs_attribute(kind, value, name=""):
    header = 24 + 2 * len(name)
    header = (header + 7) & ~7
    length = (header + len(value) + 7) & ~7
    a = bytearray(length)
    struct.pack_into("<IIBBHHH", a, 0, kind, length, 0, len(name), 24 if name else 0, 0, 0)
    struct.pack_into("<IHBB", a, 16, len(value), header, 0, 0)
    a[24:24 + 2 * len(name)] = utf16(name)
    a[header:header + len(value)] = value
    return bytes(a)


def ntfs_nonresident(kind, runs, vcn_end, size):
    a = bytearray((64 + len(runs) + 7) & ~7)
    struct.pack_into("<IIBBHHH", a, 0, kind, len(a), 1, 0, 0, 0, 0)
    struct.pack_into("<QQHH", a, 16, 0, vcn_end, 64, 0)
    struct.pack_into("<QQQ", a, 40, (vcn_end + 1) * 4096, size, size)
    a[64:64 + len(runs)] = runs
    return bytes(a)


def file_name(parent, name, flags=0x20):
    v = bytearray(66 + 2 * len(name))
    struct.pack_into("<Q", v, 0, parent | (1 << 48))
    struct.pack_into("<QQQQQQI", v, 8, 0x01D0000000000000, 0x01D0000000000000, 0x01D0000000000000,
                     0x01D0000000000000, 4096, 1234, flags)
    v[64] = len(name)
    v[65] = 1
    v[66:] = utf16(name)
    return bytes(v)


def ntfs_record(number, attributes, folder=False):
    r = bytearray(1024)
    r[0:4] = b"FILE"
    struct.pack_into("<HHQHHHHII", r, 4, 48, 3, 0, 1, 1, 56, 3 if folder else 1, 0, 1024)
    struct.pack_into("<I", r, 44, number)
    at = 56
    for a in attributes:
        r[at:at + len(a)] = a
        at += len(a)
    struct.pack_into("<I", r, at, 0xFFFFFFFF)
    struct.pack_into("<I", r, 24, at + 8)
    # Update sequence: the value at 48, then the saved last words of both strides.
    usn = 0x0001
    struct.pack_into("<H", r, 48, usn)
    for stride in (1, 2):
        end = stride * 512 - 2
        r[48 + 2 * stride:50 + 2 * stride] = r[end:end + 2]
        struct.pack_into("<H", r, end, usn)
    return bytes(r)


std_info = ntfs_attribute(0x10, struct.pack("<QQQQI", 1, 2, 3, 4, 0x20) + bytes(52))
write("ntfs_records", "resident_file", ntfs_record(
    40, [std_info, ntfs_attribute(0x30, file_name(5, "note.txt")), ntfs_attribute(0x80, b"hello, world\n")]))
write("ntfs_records", "nonresident_file", ntfs_record(
    41, [std_info, ntfs_attribute(0x30, file_name(5, "photo.jpg")),
         ntfs_nonresident(0x80, bytes([0x21, 0x04, 0x00, 0x10, 0x00]), 3, 16000)]))
write("ntfs_records", "folder", ntfs_record(
    42, [std_info, ntfs_attribute(0x30, file_name(5, "Documents", 0x10000000)),
         ntfs_nonresident(0xA0, bytes([0x11, 0x01, 0x30, 0x00]), 0, 4096)], folder=True))


# ---------------------------------------------------------------- FAT entries
def short_entry(name11, attr, cluster, size, first=None):
    e = bytearray(32)
    e[0:11] = name11
    if first is not None:
        e[0] = first
    e[11] = attr
    date = ((2021 - 1980) << 9) | (6 << 5) | 15
    time = (10 << 11) | (30 << 5)
    struct.pack_into("<HHHHHHHI", e, 14, time, date, date, cluster >> 16, time, date, cluster & 0xFFFF, size)
    return bytes(e)


def lfn_checksum(name11):
    s = 0
    for c in name11:
        s = (((s & 1) << 7) | (s >> 1)) + c & 0xFF
    return s


def lfn_entries(long_name, name11):
    chars = list(utf16(long_name + "\0"))
    units = [chars[i] | chars[i + 1] << 8 for i in range(0, len(chars), 2)]
    while len(units) % 13:
        units.append(0xFFFF)
    parts = [units[i:i + 13] for i in range(0, len(units), 13)]
    out = []
    for n, part in enumerate(parts, 1):
        e = bytearray(32)
        e[0] = n | (0x40 if n == len(parts) else 0)
        e[11] = 0x0F
        e[13] = lfn_checksum(name11)
        for i, u in enumerate(part):
            at = [1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30][i]
            struct.pack_into("<H", e, at, u)
        out.append(bytes(e))
    return b"".join(reversed(out))


name = b"REPORT~1DOC"
write("fat_entries", "folder_listing",
      short_entry(b".          ", 0x10, 5, 0) + short_entry(b"..         ", 0x10, 0, 0)
      + lfn_entries("Quarterly report.doc", name) + short_entry(name, 0x20, 9, 70000)
      + short_entry(b"PHOTO   JPG", 0x20, 30, 123456, first=0xE5)
      + short_entry(b"OLD        ", 0x10, 44, 0, first=0xE5) + bytes(64))
write("fat_entries", "deleted_long_name",
      lfn_entries("a rather long deleted file name.txt", b"ARATHE~1TXT").replace(b"\x41", b"\xE5", 1)
      + short_entry(b"ARATHE~1TXT", 0x20, 0x12345, 999, first=0xE5) + bytes(32))


# ---------------------------------------------------------------- exFAT entries
# ---------------------------------------------------------------- FAT boot sectors
def fat_boot(fat32, reserved, sectors_per_fat, total, root_entries=0, media=0xF8):
    b = bytearray(512)
    b[0:3] = b"\xEB\x58\x90"
    b[3:11] = b"mkfs.fat"
    struct.pack_into("<HBHBHHBH", b, 11, 512, 1, reserved, 2, root_entries, 0, media,
                     0 if fat32 else sectors_per_fat)
    struct.pack_into("<I", b, 32, total)
    if fat32:
        struct.pack_into("<IHHIHH", b, 36, sectors_per_fat, 0, 0, 2, 1, 6)
        b[82:90] = b"FAT32   "
    else:
        b[54:62] = b"FAT16   "
    b[510:512] = b"\x55\xAA"
    return b


def fat32_volume(root_date):
    # 32 reserved sectors (backup boot sector at 6), two FATs of one sector,
    # one-sector clusters, the root at cluster 2 right after the FATs.
    v = bytearray(512 * 40)
    boot = fat_boot(True, 32, 1, 4096)
    v[0:512] = boot
    v[6 * 512:7 * 512] = boot
    for fat in (32, 33):
        struct.pack_into("<III", v, fat * 512, 0x0FFFFFF8, 0x0FFFFFFF, 0x0FFFFFFF)
    root = 34 * 512
    entries = short_entry(b"CARD       ", 0x08, 0, 0) + short_entry(b"DCIM       ", 0x10, 3, 0) \
        + short_entry(b"NOTES   TXT", 0x20, 4, 100)
    v[root:root + len(entries)] = entries
    for at in range(root + 32, root + len(entries), 32):
        struct.pack_into("<H", v, at + 16, root_date)
        struct.pack_into("<H", v, at + 24, root_date)
    return bytes(v)


write("fat_boot", "fat32_volume", fat32_volume((2024 - 1980) << 9 | 5 << 5 | 17))
write("fat_boot", "fat32_far_future_root", fat32_volume((2095 - 1980) << 9 | 7 << 5 | 4))
write("fat_boot", "fat32_damaged_root_dates", fat32_volume((2024 - 1980) << 9 | 0 << 5 | 0))
fat16 = bytearray(512 * 8)
fat16[0:512] = fat_boot(False, 1, 1, 8000, root_entries=16)
for fat in (1, 2):
    struct.pack_into("<HH", fat16, fat * 512, 0xFFF8, 0xFFFF)
fat16[3 * 512:3 * 512 + 64] = short_entry(b"VOLUME     ", 0x08, 0, 0) + short_entry(b"README  TXT", 0x20, 2, 10)
write("fat_boot", "fat16_volume", bytes(fat16))


def exfat_set(name, first_cluster, size, attributes=0x20, deleted=False):
    units = utf16(name)
    name_entries = (len(name) + 14) // 15
    entries = [bytearray(32) for _ in range(2 + name_entries)]
    entries[0][0] = 0x85
    entries[0][1] = 1 + name_entries
    struct.pack_into("<H", entries[0], 4, attributes)
    struct.pack_into("<III", entries[0], 8, 0x52B05A00, 0x52B05A00, 0x52B05A00)
    entries[1][0] = 0xC0
    entries[1][1] = 0x03  # allocation possible, no FAT chain
    entries[1][3] = len(name)
    struct.pack_into("<Q", entries[1], 8, size)
    struct.pack_into("<I", entries[1], 20, first_cluster)
    struct.pack_into("<Q", entries[1], 24, size)
    for i in range(name_entries):
        entries[2 + i][0] = 0xC1
        chunk = units[30 * i:30 * i + 30]
        entries[2 + i][2:2 + len(chunk)] = chunk
    blob = b"".join(bytes(e) for e in entries)
    checksum = 0
    for i, b in enumerate(blob):
        if i in (2, 3):
            continue
        checksum = (((checksum & 1) << 15) | (checksum >> 1)) + b & 0xFFFF
    blob = bytearray(blob)
    struct.pack_into("<H", blob, 2, checksum)
    if deleted:
        for i in range(0, len(blob), 32):
            blob[i] &= 0x7F
    return bytes(blob)


bitmap = bytearray(32)
bitmap[0] = 0x81
struct.pack_into("<IQ", bitmap, 20, 2, 512)
upcase = bytearray(32)
upcase[0] = 0x82
struct.pack_into("<IIQ", upcase, 4, 0xE619D30D, 3, 5836)
label = bytearray(32)
label[0] = 0x83
label[1] = 4
label[2:10] = utf16("DISK")
write("exfat_entries", "root_start", bytes(label) + bytes(bitmap) + bytes(upcase)
      + exfat_set("holiday video.mp4", 10, 5000000) + exfat_set("Projects", 400, 32768, attributes=0x10)
      + bytes(32))
write("exfat_entries", "deleted_sets", exfat_set("draft.odt", 77, 12000, deleted=True)
      + exfat_set("a name that is longer than fifteen characters.txt", 90, 3, deleted=True) + bytes(64))


# ---------------------------------------------------------------- HFS+ nodes
def hfs_leaf(records):
    node = bytearray(4096)
    struct.pack_into(">IIbBHH", node, 0, 0, 0, -1, 1, len(records), 0)
    at = 14
    offsets = []
    for r in records:
        offsets.append(at)
        node[at:at + len(r)] = r
        at += len(r)
    offsets.append(at)
    for k, off in enumerate(offsets):
        struct.pack_into(">H", node, len(node) - 2 * (k + 1), off)
    return bytes(node)


def catalog_key(parent, name):
    units = name.encode("utf-16-be")
    return struct.pack(">HIH", 6 + len(units), parent, len(name)) + units


def catalog_file(parent, name, cnid, size):
    body = bytearray(248)
    struct.pack_into(">hHII", body, 0, 2, 0, cnid, 0)
    struct.pack_into(">IIIII", body, 12, 0xD0000000, 0xD0000001, 0, 0, 0)
    struct.pack_into(">QII", body, 88, size, 4096, (size + 4095) // 4096)
    struct.pack_into(">II", body, 104, 100, (size + 4095) // 4096)
    return catalog_key(parent, name) + bytes(body)


def catalog_folder(parent, name, cnid):
    body = bytearray(88)
    struct.pack_into(">hHII", body, 0, 1, 0, 0, cnid)
    return catalog_key(parent, name) + bytes(body)


write("hfsp_nodes", "catalog_leaf", hfs_leaf([catalog_folder(2, "Pictures", 20),
                                              catalog_file(20, "beach.jpg", 21, 300000)]))
header = bytearray(4096)
struct.pack_into(">IIbBHH", header, 0, 0, 0, 1, 0, 3, 0)
struct.pack_into(">HIIIIHHII", header, 14, 1, 1, 2, 1, 1, 4096, 516, 64, 60)
for k, off in enumerate((14, 120, 248, 504)):
    struct.pack_into(">H", header, 4096 - 2 * (k + 1), off)
write("hfsp_nodes", "header_node", bytes(header))
volume = bytearray(1024)
struct.pack_into(">HHI", volume, 0, 0x482B, 4, 0x2000)
volume[8:12] = b"10.0"
struct.pack_into(">III", volume, 40, 4096, 2560, 1000)
write("hfsp_nodes", "volume_header", bytes(volume[:512]))


# ---------------------------------------------------------------- partition tables
def mbr(slots):
    m = bytearray(512)
    for i, (kind, start, count) in enumerate(slots):
        struct.pack_into("<BBBBBBBBII", m, 446 + 16 * i, 0, 0, 0, 0, kind, 0, 0, 0, start, count)
    m[510:512] = b"\x55\xAA"
    return bytes(m)


disk = bytearray(512 * 64)
disk[0:512] = mbr([(0x07, 2, 20), (0x05, 22, 40)])
disk[22 * 512:23 * 512] = mbr([(0x0C, 2, 10), (0x05, 14, 20)])
disk[36 * 512:37 * 512] = mbr([(0x83, 2, 10)])
write("partition_tables", "mbr_with_logicals", bytes(disk))

gpt = bytearray(512 * 40)
gpt[0:512] = mbr([(0xEE, 1, 39)])
h = bytearray(92)
h[0:8] = b"EFI PART"
struct.pack_into("<IIIIQQQQ", h, 8, 0x00010000, 92, 0, 0, 1, 39, 34, 38)
h[56:72] = bytes(range(16))
struct.pack_into("<QIII", h, 72, 2, 4, 128, 0)
entries = bytearray(512)
basic = bytes.fromhex("a2a0d0ebe5b9334487c068b6b72699c7")
struct.pack_into("<16s16sQQQ", entries, 0, basic, bytes(range(16, 32)), 34, 36, 0)
entries[56:56 + 2 * len("data")] = utf16("data")
struct.pack_into("<I", h, 88, zlib.crc32(bytes(entries)))
struct.pack_into("<I", h, 16, zlib.crc32(bytes(h)))
gpt[512:512 + 92] = h
gpt[1024:1536] = entries
write("partition_tables", "gpt_one_partition", bytes(gpt))


# ---------------------------------------------------------------- saved-scan nodes
def node(kind, body):
    length = 24 + len(body)
    return struct.pack("<IIQII", 0x45444F4E, kind, length, length & 0xFFFFFFFF, 0) + body


def string(text):
    data = text.encode("utf-8")
    return struct.pack("<I", len(data)) + data


def record(name, cnid, parent, attributes, extents):
    return node(3, string(name) + struct.pack("<QQQIQQ", 3 if attributes & 0x10 else 0, cnid, parent, attributes,
                                              0, 1600000000) + extents + b"\xEF")


def run_extent(start, count):
    return b"\x01" + struct.pack("<QQ", start, count)


write("scan_nodes", "scan_type_only", node(6, struct.pack("<I", 1)))
write("scan_nodes", "device_without_records",
      node(6, struct.pack("<I", 2)) + node(1, struct.pack("<I", 1) + string("/dev/nonexistent") + bytes(2)
                                           + struct.pack("<I", 9) + bytes(60) + struct.pack("<I", 0)))
write("scan_nodes", "records_without_device",
      record("one.txt", 10, 5, 0x10, run_extent(20, 1)) + record("two.txt", 11, 5, 0x50, run_extent(21, 1))
      + node(5, b""))


# ---------------------------------------------------------------- device-call helper frames
def helper_text(text):
    return struct.pack("<I", len(text)) + text


def helper_request(ident, op, offset=0, length=0, path=b"", flags=0, regions=()):
    return (struct.pack("<IIBQI", 0x32514446, ident, op, offset, length) + helper_text(path)
            + struct.pack("<BI", flags, len(regions)) + b"".join(struct.pack("<QI", o, n) for o, n in regions))


def helper_answer(ident, error=0, value=0, data=b"", texts=(b"",) * 5, more=0, offset=0, sector=0, end=0,
                  seq=0, style=0xFFFFFFFF, count=0, dynamic=0, bad=()):
    return (struct.pack("<IIIQ", 0x34414446, ident, error, value) + helper_text(data)
            + b"".join(helper_text(t) for t in texts)
            + struct.pack("<BQIQQIIB", more, offset, sector, end, seq, style, count, dynamic)
            + struct.pack("<I", len(bad)) + b"".join(struct.pack("<QQ", o, n) for o, n in bad))


write("device_helper_frames", "probe_request", helper_request(1, 1, path=b"/dev/loop7p1"))
write("device_helper_frames", "read_request", helper_request(2, 3, offset=1 << 20, length=4096))
write("device_helper_frames", "layout_request", helper_request(3, 7, path=b"/dev/sdb"))
write("device_helper_frames", "survey_request",
      helper_request(5, 8, offset=3, path=b"/dev/loop7", flags=7, regions=((1 << 20, 4096), (64 << 20, 512))))
write("device_helper_frames", "probe_answer",
      helper_answer(1, texts=(b"ntfs", b"Work", b"2f8c1a3e-01", b"0x7", b"2f8c1a3e")))
write("device_helper_frames", "read_answer",
      helper_answer(2, value=512, data=bytes(range(256)) * 2, offset=1 << 20))
write("device_helper_frames", "failed_open_answer", helper_answer(4, error=13))
write("device_helper_frames", "survey_area_answer",
      helper_answer(5, value=4096, data=bytes(4096), more=1, offset=1 << 20))
write("device_helper_frames", "survey_last_answer",
      helper_answer(5, value=1 << 26, sector=512, end=1 << 26, seq=41, style=0, count=2))
# Reads that met unreadable sectors: stretches inside the bytes (accepted),
# and the values a broken or hostile helper could send (refused).
read_bytes = bytes(8192)
write("device_helper_frames", "read_answer_unreadable",
      helper_answer(6, error=5, value=8192, data=read_bytes, offset=1 << 20,
                    bad=((1 << 20, 512), ((1 << 20) + 4096, 1024))))
write("device_helper_frames", "read_answer_stretch_wraps",
      helper_answer(6, error=5, value=8192, data=read_bytes, offset=1 << 20,
                    bad=(((1 << 20) + 512, (1 << 64) - 256),)))
write("device_helper_frames", "read_answer_stretch_outside",
      helper_answer(6, error=5, value=8192, data=read_bytes, offset=1 << 20, bad=(((1 << 20) + 8192, 512),)))
write("device_helper_frames", "read_answer_stretches_overlap",
      helper_answer(6, error=5, value=8192, data=read_bytes, offset=1 << 20,
                    bad=((1 << 20, 1024), ((1 << 20) + 512, 1024))))
write("device_helper_frames", "read_answer_stretches_unordered",
      helper_answer(6, error=5, value=8192, data=read_bytes, offset=1 << 20,
                    bad=(((1 << 20) + 4096, 512), (1 << 20, 512))))
write("device_helper_frames", "read_answer_offset_wraps",
      helper_answer(6, error=5, value=8192, data=read_bytes, offset=(1 << 64) - 100, bad=(((1 << 64) - 50, 10),)))
