#!/usr/bin/env python3
"""Makes a disk image (MBR, one volume from 1 MiB on) whose volume holds a
file in two fragments, written by the file system's own tools.

usage: make_fragmented_volume.py fat32|exfat IMAGE DISK_BYTES [reformat]

The volume (4096-byte clusters) is made by mkfs.vfat and filled by mtools,
or made by mkfs.exfat and filled through exfat-fuse on a loop device (root).
Its files lie in the folder KEEP: LEAD.BIN comes first, then GAP.BIN and AFTER.BIN (one cluster); GAP.BIN is
deleted and FRAG.BIN (1,500,000 bytes) is written: it fills GAP.BIN's
clusters and goes on after AFTER.BIN. GAP.BIN is sized so that the last
cluster of FRAG.BIN's first fragment is the first entry of a FAT sector:
its link is then the first one a chain walk meets in that sector.

With "reformat", NOTES.JPG (one cluster of text under a picture's name)
is written too, the volume is then made again over its files (mkfs with
the same cluster size: a new, empty FAT and root folder) and IMAGE is the
bare volume, without a partition table.

Every file's bytes follow from its name (SHA-256 in counter mode), so a test
makes the originals again without reading the image. IMAGE.json names the
files and their sizes.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

CLUSTER = 4096
FUSE_UNMOUNT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "fuse-unmount.sh")
FOLDER = "KEEP"  # a folder of its own survives a new format, the root folder does not
VOLUME_START = 1 << 20
ENTRIES_PER_SECTOR = 512 // 4


def content(name, size):
    if name == "NOTES.JPG":
        line = b"These notes were saved under a picture's name.\n"
        return (line * (size // len(line) + 1))[:size]
    out = bytearray()
    counter = 0
    while len(out) < size:
        out += hashlib.sha256(f"{name}/{counter}".encode()).digest()
        counter += 1
    return bytes(out[:size])


def run(*args, **kw):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, **kw)


class Fat32:
    def __init__(self, vol, size):
        self.vol = vol
        with open(vol, "wb") as f:
            f.truncate(size)
        run("mkfs.vfat", "-F", "32", "-s", "8", "-S", "512", "-n", "CHAINS", vol)
        self.env = dict(os.environ, MTOOLS_SKIP_CHECK="1")

    def write(self, path, name):
        run("mcopy", "-i", self.vol, path, "::/" + FOLDER + "/" + name, env=self.env)

    def mkdir(self):
        run("mmd", "-i", self.vol, "::/" + FOLDER, env=self.env)

    def delete(self, name):
        run("mdel", "-i", self.vol, "::/" + FOLDER + "/" + name, env=self.env)
        # mtools takes the next free cluster from FSInfo's hint: "unknown"
        # makes it search from the start, as a driver that fills gaps does.
        with open(self.vol, "r+b") as f:
            f.seek(512 + 492)
            f.write(b"\xff\xff\xff\xff")

    def close(self):
        pass

    def first_cluster_offset(self):
        with open(self.vol, "rb") as f:
            boot = f.read(512)
        bps = int.from_bytes(boot[11:13], "little")
        reserved = int.from_bytes(boot[14:16], "little")
        fats = boot[16]
        per_fat = int.from_bytes(boot[36:40], "little")
        return (reserved + fats * per_fat) * bps  # cluster 2


class Exfat:
    def __init__(self, vol, size):
        self.vol = vol
        with open(vol, "wb") as f:
            f.truncate(size)
        run("mkfs.exfat", "-c", str(CLUSTER), "-L", "CHAINS", vol)
        self.mnt = tempfile.mkdtemp(prefix="exfat-mnt-")
        self.loop = None
        self.open()

    def open(self):
        self.loop = subprocess.run(["losetup", "-f", "--show", self.vol], check=True, capture_output=True,
                                   text=True).stdout.strip()
        run("mount.exfat-fuse", self.loop, self.mnt, stderr=subprocess.DEVNULL)

    def write(self, path, name):
        shutil.copyfile(path, os.path.join(self.mnt, FOLDER, name))
        os.sync()

    def mkdir(self):
        os.mkdir(os.path.join(self.mnt, FOLDER))

    def delete(self, name):
        os.remove(os.path.join(self.mnt, FOLDER, name))
        os.sync()

    def close(self):
        if self.loop:
            # Waits for the daemon's last writes (the allocation bitmap).
            run("bash", "-c", '. "$1"; fuse_unmount "$2" "$3"', "bash", FUSE_UNMOUNT, self.mnt, self.loop)
            run("losetup", "-d", self.loop)
            self.loop = None

    def first_cluster_offset(self):
        with open(self.vol, "rb") as f:
            boot = f.read(512)
        shift = boot[108]
        return int.from_bytes(boot[88:92], "little") << shift  # cluster 2


def clusters_of(vol, data, first_offset):
    """The clusters (file-system numbers) that hold `data`, in file order."""
    with open(vol, "rb") as f:
        image = f.read(first_offset + (64 << 20))  # a new volume's files lie at its start
    out = []
    for i in range(0, len(data), CLUSTER):
        at = image.find(data[i:i + min(CLUSTER, len(data) - i)], first_offset)
        if at < 0 or (at - first_offset) % CLUSTER:
            raise SystemExit("cluster %d of the file not found" % (i // CLUSTER))
        out.append((at - first_offset) // CLUSTER + 2)
    return out


def main():
    kind, image, disk_bytes = sys.argv[1], sys.argv[2], int(sys.argv[3])
    reformat = sys.argv[4:] == ["reformat"]
    work = tempfile.mkdtemp(prefix="fragvol-")
    try:
        vol = os.path.join(work, "vol.img")
        fs = (Fat32 if kind == "fat32" else Exfat)(vol, disk_bytes - VOLUME_START)
        sizes = {"LEAD.BIN": 1024000, "AFTER.BIN": 3000, "FRAG.BIN": 1500000}

        def put(name, size):
            path = os.path.join(work, name)
            with open(path, "wb") as f:
                f.write(content(name, size))
            fs.write(path, name)

        try:
            fs.mkdir()
            put("LEAD.BIN", sizes["LEAD.BIN"])
            # Where LEAD.BIN ended is read from the volume as written.
            fs.close()
            lead = clusters_of(vol, content("LEAD.BIN", sizes["LEAD.BIN"]), fs.first_cluster_offset())
            if kind == "exfat":
                fs.open()
            gap_start = lead[-1] + 1
            last = (gap_start + 16 + ENTRIES_PER_SECTOR - 1) // ENTRIES_PER_SECTOR * ENTRIES_PER_SECTOR
            sizes["GAP.BIN"] = (last - gap_start + 1) * CLUSTER
            put("GAP.BIN", sizes["GAP.BIN"])
            put("AFTER.BIN", sizes["AFTER.BIN"])
            fs.delete("GAP.BIN")
            put("FRAG.BIN", sizes["FRAG.BIN"])
            if reformat:
                sizes["NOTES.JPG"] = 3000
                put("NOTES.JPG", sizes["NOTES.JPG"])
        finally:
            fs.close()
            if kind == "exfat":
                os.rmdir(fs.mnt)
        frag = clusters_of(vol, content("FRAG.BIN", sizes["FRAG.BIN"]), fs.first_cluster_offset())
        breaks = [i for i in range(1, len(frag)) if frag[i] != frag[i - 1] + 1]
        if len(breaks) != 1 or frag[breaks[0] - 1] != last or frag[0] != gap_start:
            raise SystemExit("FRAG.BIN is not in the two fragments wanted: %s" % breaks)

        del sizes["GAP.BIN"]
        if reformat:
            if kind == "fat32":
                run("mkfs.vfat", "-F", "32", "-s", "8", "-S", "512", "-n", "AGAIN", vol)
            else:
                run("mkfs.exfat", "-c", str(CLUSTER), "-L", "AGAIN", vol)
            with open(image + ".json", "w") as f:
                json.dump({"files": sizes, "volumeStart": 0}, f)
            shutil.move(vol, image)
            return
        disk = image + ".tmp"
        with open(disk, "wb") as f:
            f.truncate(disk_bytes)
        part_type = "c" if kind == "fat32" else "7"
        subprocess.run(["sfdisk", "-q", disk], input="label: dos\nstart=2048, type=%s\n" % part_type, check=True,
                       text=True, stdout=subprocess.DEVNULL)
        run("dd", "if=" + vol, "of=" + disk, "bs=1M", "seek=1", "conv=notrunc,sparse", "status=none")
        with open(image + ".json", "w") as f:
            json.dump({"files": sizes, "volumeStart": VOLUME_START}, f)
        os.replace(disk, image)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
