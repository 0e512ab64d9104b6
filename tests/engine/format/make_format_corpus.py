#!/usr/bin/env python3
"""Writes the corpus of the format-analyser fuzz target into DIR: small disk
and volume images made by the file systems' own tools (mkntfs + ntfscp,
mkfs.vfat + mtools, mkfs.exfat, sfdisk), volumes formatted again over old
contents, and copies whose boot sectors or partition tables claim far more
than the image holds. Every input stays below the target's 4 MiB limit.

usage: make_format_corpus.py DIR
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

KIB = 1024
MIB = 1024 * KIB
LIMIT = 4 * MIB


def run(*args, **kw):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)


def have(tool):
    return shutil.which(tool) is not None


def blank(path, size):
    with open(path, "wb") as f:
        f.truncate(size)


def files(work, sizes):
    """Plain files of the given sizes, their bytes from a fixed pattern per file."""
    out = []
    for i, size in enumerate(sizes):
        p = os.path.join(work, "f%02d_%d.bin" % (i, size))
        with open(p, "wb") as f:
            f.write((b"%02d-fennmark-" % i) * (size // 13 + 1))
            f.truncate(size)
        out.append(p)
    return out


def patch(src, dst, edits):
    """Copy of src with (offset, format, value) edits in little endian."""
    with open(src, "rb") as f:
        data = bytearray(f.read())
    for offset, fmt, value in edits:
        struct.pack_into(fmt, data, offset, value)
    with open(dst, "wb") as f:
        f.write(data)
    return data


def exfat_checksum(data):
    """exFAT boot-region checksum over sectors 0 to 10, written to sector 11."""
    total = 0
    for i in range(11 * 512):
        if i in (106, 107, 112):
            continue
        total = (((total & 1) << 31) | (total >> 1)) + data[i]
        total &= 0xFFFFFFFF
    for i in range(0, 512, 4):
        struct.pack_into("<I", data, 11 * 512 + i, total)


def make_ntfs(out, work):
    if not (have("mkntfs") and have("ntfscp")):
        return
    src = files(work, [0, 1, 700, 4096, 5000, 70000])
    for size, cluster in ((1 * MIB + 4 * KIB, 512), (2 * MIB, 4096), (4 * MIB - 512, 1024)):
        img = os.path.join(out, "ntfs_%dk_c%d.img" % (size // KIB, cluster))
        blank(img, size)
        run("mkntfs", "-F", "-Q", "-q", "-s", "512", "-c", str(cluster), img)
        for p in src:
            subprocess.run(["ntfscp", "-q", img, p, os.path.basename(p)], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    base = os.path.join(out, "ntfs_1028k_c512.img")
    # Total sectors far beyond the image (6 PiB), and a cut image.
    patch(base, os.path.join(out, "ntfs_lying_total.img"), [(0x28, "<Q", 0x00000C00000087FF)])
    patch(base, os.path.join(out, "ntfs_lying_mft.img"), [(0x30, "<Q", 0x0000FFFFFFFFFF00)])
    with open(base, "rb") as f:
        head = f.read(512 * KIB)
    with open(os.path.join(out, "ntfs_cut.img"), "wb") as f:
        f.write(head)
    # Formatted again with another cluster size over the files of the first.
    again = os.path.join(out, "ntfs_reformatted.img")
    shutil.copy(os.path.join(out, "ntfs_2048k_c4096.img"), again)
    run("mkntfs", "-F", "-Q", "-q", "-s", "512", "-c", "1024", again)


def make_fat(out, work):
    if not (have("mkfs.vfat") and have("mcopy")):
        return
    env = dict(os.environ, MTOOLS_SKIP_CHECK="1")
    src = files(work, [1, 511, 512, 513, 3000, 40000])
    for fat, size, per_cluster in ((12, 1 * MIB, 1), (12, 2 * MIB, 2), (16, 4 * MIB, 1), (16, 3 * MIB, 1)):
        img = os.path.join(out, "fat%d_%dk_s%d.img" % (fat, size // KIB, per_cluster))
        blank(img, size)
        run("mkfs.vfat", "-F", str(fat), "-s", str(per_cluster), "-n", "CORPUS", img)
        run("mmd", "-i", img, "::/docs", env=env)
        for p in src:
            run("mcopy", "-i", img, p, "::/docs/", env=env)
        run("mdel", "-i", img, "::/docs/" + os.path.basename(src[2]), env=env)
    base = os.path.join(out, "fat16_4096k_s1.img")
    # Sector counts that claim 2 TiB; a FAT that claims to be larger than the volume.
    patch(base, os.path.join(out, "fat16_lying_total.img"), [(0x13, "<H", 0), (0x20, "<I", 0xFFFFFFF0)])
    patch(base, os.path.join(out, "fat16_lying_fat.img"), [(0x16, "<H", 0xFFFF)])
    again = os.path.join(out, "fat16_reformatted.img")
    shutil.copy(base, again)
    # FAT12 with four sectors a cluster over the FAT16 volume.
    run("mkfs.vfat", "-F", "12", "-s", "4", "-n", "AGAIN", again)


def make_exfat(out, work):
    if not have("mkfs.exfat"):
        return
    for size, cluster in ((1 * MIB, 4096), (4 * MIB, 32768), (3 * MIB, 512)):
        img = os.path.join(out, "exfat_%dk_c%d.img" % (size // KIB, cluster))
        blank(img, size)
        run("mkfs.exfat", "-b", str(cluster), img)
    base = os.path.join(out, "exfat_1024k_c4096.img")
    for name, offset, fmt, value in (("exfat_lying_length.img", 0x48, "<Q", 0x0000FFFFFFFFFFFF),
                                     ("exfat_lying_clusters.img", 0x5C, "<I", 0xFFFFFFF0),
                                     ("exfat_lying_heap.img", 0x58, "<I", 0xFFFFFF00)):
        dst = os.path.join(out, name)
        data = patch(base, dst, [(offset, fmt, value)])
        exfat_checksum(data)
        with open(dst, "wb") as f:
            f.write(data)


def make_partitioned(out, work):
    if not have("sfdisk"):
        return
    ntfs = os.path.join(out, "ntfs_1028k_c512.img")
    fat = os.path.join(out, "fat12_1024k_s1.img")
    for label, name in (("dos", "mbr"), ("gpt", "gpt")):
        img = os.path.join(out, "disk_%s.img" % name)
        blank(img, 4 * MIB - 512)
        layout = "label: %s\nstart=2048, size=2064, type=%s\nstart=4224, size=2048, type=%s\n" % (
            label, "7" if label == "dos" else "EBD0A0A2-B9E5-4433-87C0-68B6B72699C7",
            "c" if label == "dos" else "EBD0A0A2-B9E5-4433-87C0-68B6B72699C7")
        run("sfdisk", "-q", img, input=layout.encode())
        with open(img, "r+b") as f:
            for offset, part in ((2048 * 512, ntfs), (4224 * 512, fat)):
                if os.path.exists(part):
                    with open(part, "rb") as p:
                        f.seek(offset)
                        f.write(p.read(2048 * 512))
    # A partition that runs 2 TiB past the image's end.
    patch(os.path.join(out, "disk_mbr.img"), os.path.join(out, "disk_mbr_lying.img"),
          [(446 + 12, "<I", 0xFFFFFF00)])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for make in (make_ntfs, make_fat, make_exfat, make_partitioned):
            make(out, work)
    for name in os.listdir(out):
        if os.path.getsize(os.path.join(out, name)) > LIMIT:
            sys.exit("%s is larger than the fuzz target takes" % name)
    print("%d inputs in %s" % (len(os.listdir(out)), out))


if __name__ == "__main__":
    main()
