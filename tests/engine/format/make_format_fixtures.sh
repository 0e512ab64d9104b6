#!/bin/bash
# Builds the format-recovery fixtures in DIR: volumes filled with folders and
# files, then formatted again over the old contents. manifest.txt lists every
# old file as "path<TAB>size<TAB>sha256" (paths from the old root).
# usage: make_format_fixtures.sh DIR KIND   (KIND: fat32 fat16 ntfs ntfsgrow exfat exfatgeo exfatheap exfatblind oddnames lostdisk exfatlost exfatntfs ...)
# The re-format kinds (fat32same fat32up fat32down fat32exfat fat32ntfs exfatup
# ntfsup camera) hold files of common types and write truth.txt (reformat_truth.py).
set -eu
export MTOOLS_SKIP_CHECK=1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../support/fuse-unmount.sh"
dir=$1
kind=$2
mkdir -p "$dir"
cd "$dir"
work=$(mktemp -d)
mnt=$work/mnt
mkdir -p "$mnt"
loop=
cleanup() {
    mountpoint -q "$mnt" && umount "$mnt" || true
    [ -n "$loop" ] && losetup -d "$loop" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Removes a loop disk's partition nodes. A node can stay busy for a moment
# after its file system was unmounted or written (the FUSE daemon ending, a
# udev probe), so a refusal is tried again before it counts.
drop_partitions() {
    local i
    for i in 1 2 3 4 5 6 7 8 9; do
        partx -d "$1" 2>/dev/null && return 0
        sleep 0.5
    done
    partx -d "$1"
}

# Copies the old tree into an exFAT image through the FUSE driver, below the
# folder given as the third argument (the root when there is none).
fill_exfat() {
    local image=$1 tree=$2 below=${3:-}
    loop=$(losetup -f --show "$image")
    mount.exfat-fuse "$loop" "$mnt" >/dev/null 2>&1
    mkdir -p "$mnt/$below"
    cp -r "$tree/." "$mnt/$below/"
    fuse_unmount "$mnt" "$loop"
    losetup -d "$loop"
    loop=
}

# A volume's worth of files of common types (pictures, sound, text, data) in
# a few folders, as a user or a camera leaves them. mixed: folders Photos,
# Photos/Trip, Docs and files in the root; camera: DCIM/100CANON with ten
# photos, written the way a camera writes them (one after the other).
make_typed_tree() { # folder, layout
    local t=$1 i
    rm -rf "$t"
    if [ "$2" = camera ]; then
        mkdir -p "$t/DCIM/100CANON"
        for i in 1 2 3 4 5 6 7 8 9 10; do
            ffmpeg -loglevel error -f lavfi -i "testsrc2=size=$((640 + 96 * i))x$((480 + 64 * i))" -frames:v 1 \
                -q:v 2 "$t/DCIM/100CANON/$(printf 'IMG_%04d.JPG' "$i")"
        done
        return 0
    fi
    mkdir -p "$t/Photos/Trip" "$t/Docs"
    local sizes=(320x240 640x480 800x600 1024x768 400x300 720x540 960x720)
    for i in 0 1 2 3; do
        ffmpeg -loglevel error -f lavfi -i "testsrc=size=${sizes[$i]}" -frames:v 1 -q:v 3 "$t/Photos/photo_$i.jpg"
    done
    ffmpeg -loglevel error -f lavfi -i smptebars=size=320x200 -frames:v 1 "$t/Photos/bars.png"
    for i in 4 5 6; do
        ffmpeg -loglevel error -f lavfi -i "testsrc2=size=${sizes[$i]}" -frames:v 1 -q:v 3 "$t/Photos/Trip/trip_$i.jpg"
    done
    ffmpeg -loglevel error -f lavfi -i rgbtestsrc=size=256x256 -frames:v 1 "$t/Photos/Trip/map.png"
    ffmpeg -loglevel error -f lavfi -i sine=frequency=440:duration=1 "$t/Docs/tone.wav"
    head -c 9000 /dev/urandom | base64 > "$t/Docs/notes.txt"
    head -c 20000 /dev/urandom > "$t/Docs/data.bin"
    printf 'read me first\n' > "$t/readme.txt"
}

typed_manifest() { # folder
    (cd "$1" && find . -type f | sort | while read -r f; do
        printf '%s\t%s\t%s\n' "${f#./}" "$(stat -c %s "$f")" "$(sha256sum "$f" | cut -d' ' -f1)"
    done)
}

# Writes the typed tree onto a FAT32 image with mtools: folders first, then
# files in order; then, as a volume in use leaves it, a file written into
# the hole a deleted one left, so its chain has two pieces. The file joins
# the tree (and the manifest).
fill_fat_typed() { # image, tree, cluster bytes
    local img=$1 t=$2 cs=$3 d f
    # Files written and deleted before these lie in front of them, where a
    # new format's larger FATs would fall.
    head -c $((6 << 20)) /dev/zero > "$work/earlier.tmp"
    mcopy -i "$img" "$work/earlier.tmp" ::earlier.tmp
    (cd "$t" && for d in $(find . -mindepth 1 -type d | sort); do mmd -i "$img" "::${d#./}"; done
     find . -type f | sort | while read -r f; do mcopy -i "$img" "$f" "::${f#./}"; done)
    mdel -i "$img" ::earlier.tmp
    [ -d "$t/DCIM" ] && return 0
    head -c $((cs * 2)) /dev/urandom > "$work/hole.tmp"
    mcopy -i "$img" "$work/hole.tmp" ::hole.tmp
    head -c $((cs + 100)) /dev/urandom > "$t/after.bin"
    mcopy -i "$img" "$t/after.bin" ::after.bin
    mdel -i "$img" ::hole.tmp
    # Writers take the next free cluster after the last one they gave out
    # (FSInfo); with that hint forgotten, the search starts at the front.
    printf '\xff\xff\xff\xff' | dd of="$img" bs=1 seek=$((512 + 492)) conv=notrunc status=none
    if [ -d "$t/Photos" ]; then
        ffmpeg -loglevel error -f lavfi -i testsrc=size=1280x960 -frames:v 1 -q:v 2 "$t/Photos/split.jpg"
        mcopy -i "$img" "$t/Photos/split.jpg" ::Photos/split.jpg
    fi
}

# The same through the exFAT FUSE driver.
fill_exfat_typed() { # image, tree, cluster bytes
    local img=$1 t=$2 cs=$3
    loop=$(losetup -f --show "$img")
    mount.exfat-fuse "$loop" "$mnt" >/dev/null 2>&1
    cp -r "$t/." "$mnt/"
    head -c $((cs * 2)) /dev/urandom > "$mnt/hole.tmp"
    head -c $((cs + 100)) /dev/urandom > "$t/after.bin"
    cp "$t/after.bin" "$mnt/after.bin"
    rm "$mnt/hole.tmp"
    ffmpeg -loglevel error -f lavfi -i testsrc=size=1280x960 -frames:v 1 -q:v 2 "$t/Photos/split.jpg"
    cp "$t/Photos/split.jpg" "$mnt/Photos/split.jpg"
    fuse_unmount "$mnt" "$loop"
    losetup -d "$loop"
    loop=
}

# The old contents: nine folders (three of them nested), files of several
# sizes with content that tells them apart.
python3 - "$work/tree" <<'PY'
import hashlib, os, sys
root = sys.argv[1]
def gen(seed, size):
    out = bytearray(); i = 0
    while len(out) < size:
        out += hashlib.sha256((seed + str(i)).encode()).digest(); i += 1
    return bytes(out[:size])
folders = ['Alpha', 'Beta', 'Gamma', 'Delta', 'Epsilon', 'Zeta', 'Alpha/Inner', 'Beta/Deep', 'Beta/Deep/Deeper']
sizes = [700, 5000, 13000, 33000]
for f in folders:
    os.makedirs(os.path.join(root, f), exist_ok=True)
    for k, s in enumerate(sizes):
        name = '%s_file%d.bin' % (f.replace('/', '_'), k)
        with open(os.path.join(root, f, name), 'wb') as h:
            h.write(gen(f + name, s))
with open(os.path.join(root, 'top_level_notes.txt'), 'wb') as h:
    h.write(gen('top', 9000))
PY
(cd "$work/tree" && find . -type f | sort | while read -r f; do
    printf '%s\t%s\t%s\n' "${f#./}" "$(stat -c %s "$f")" "$(sha256sum "$f" | cut -d' ' -f1)"
done) > manifest.txt

case "$kind" in
fat32)
    rm -f img.img
    truncate -s 80M img.img
    mkfs.vfat -F 32 -s 2 -S 512 -n OLDVOL img.img >/dev/null
    (cd "$work/tree" && for d in $(find . -mindepth 1 -type d | sort); do mmd -i "$dir/img.img" "::${d#./}"; done
     for f in $(find . -type f | sort); do mcopy -i "$dir/img.img" "$f" "::${f#./}"; done)
    cp img.img pristine.img
    # Formatted again with the same layout: a new empty root and FAT.
    mkfs.vfat -F 32 -s 2 -S 512 -n NEWVOL img.img >/dev/null
    # The same without a label: the new root holds no entry at all.
    cp pristine.img nolabel.img
    mkfs.vfat -F 32 -s 2 -S 512 nolabel.img >/dev/null
    # A copy whose old metadata was partly overwritten: the first directory
    # cluster of "Gamma" is zeroed as well.
    cp img.img damaged.img
    off=$(python3 - pristine.img <<'PY'
import struct, sys
d = open(sys.argv[1], 'rb').read()
bps, spc, res, nf = struct.unpack_from('<HBHB', d, 11)
spf = struct.unpack_from('<I', d, 36)[0]
cs = bps * spc
data = (res + nf * spf) * bps
# find "GAMMA" short entry in the root cluster (cluster 2)
root = data
for i in range(0, cs, 32):
    if d[root + i:root + i + 11] == b'GAMMA      ':
        hi, lo = struct.unpack_from('<H', d, root + i + 20)[0], struct.unpack_from('<H', d, root + i + 26)[0]
        print(data + ((hi << 16 | lo) - 2) * cs, cs)
        break
PY
)
    set -- $off
    dd if=/dev/zero of=damaged.img bs=1 seek="$1" count="$2" conv=notrunc status=none
    ;;
fat16)
    rm -f img.img
    truncate -s 32M img.img
    mkfs.vfat -F 16 -s 4 -S 512 -n FATSIXTEEN img.img >/dev/null
    (cd "$work/tree" && for d in $(find . -mindepth 1 -type d | sort); do mmd -i "$dir/img.img" "::${d#./}"; done
     for f in $(find . -type f | sort); do mcopy -i "$dir/img.img" "$f" "::${f#./}"; done)
    # The same volume as a stick with a partition table holds it: at 1 MiB,
    # in a FAT16 slot.
    rm -f disk.img
    truncate -s 34M disk.img
    printf 'label: dos\n2048,32M,6\n' | sfdisk -q disk.img
    dd if=img.img of=disk.img bs=1M seek=1 conv=notrunc status=none
    ;;
ntfs|ntfsgrow)
    # ntfs: 4096-byte clusters formatted again with 1024-byte ones; ntfsgrow:
    # 1024-byte clusters formatted again with 4096-byte ones, then a file is
    # written to the new volume.
    if [ "$kind" = ntfs ]; then oldc=4096; newc=1024; else oldc=1024; newc=4096; fi
    rm -f img.img
    truncate -s 64M img.img
    mkntfs -F -Q -q -s 512 -c "$oldc" -L OldNtfs img.img >/dev/null 2>&1
    ntfs-3g img.img "$mnt"
    cp -r "$work/tree/." "$mnt/"
    fuse_unmount "$mnt" img.img
    cp img.img pristine.img
    # Quick format with another cluster size over the old volume.
    mkntfs -F -Q -q -s 512 -c "$newc" -L NewNtfs img.img >/dev/null 2>&1
    if [ "$kind" = ntfsgrow ]; then
        ntfs-3g img.img "$mnt"
        head -c 20000 /dev/urandom > "$mnt/written_after_format.bin"
        fuse_unmount "$mnt" img.img
    fi
    # The Sleuth Kit's view of the old volume says where each file's data and
    # MFT record lay. survived.txt lists the files whose data the new format
    # left alone; records.txt those whose MFT record and the records of all
    # their folders are still intact.
    OLDC=$oldc python3 - <<'PY'
import os, re, subprocess
old = open('pristine.img', 'rb').read()
new = open('img.img', 'rb').read()
cs = int(os.environ['OLDC'])
def clusters(inode):
    stat = subprocess.run(['istat', '-f', 'ntfs', 'pristine.img', str(inode)], capture_output=True, text=True).stdout
    runs = []
    tail = stat.split('Type: $DATA')[-1]
    if 'Non-Resident' in tail.split('\n')[0]:
        for l in tail.split('\n')[1:]:
            if not re.match(r'^[\d ]+$', l.strip() or 'x'):
                break
            runs += [int(x) for x in l.split()]
    return runs
mft = clusters(0)
def record_same(inode):
    at = inode * 1024
    c = mft[at // cs]
    off = c * cs + at % cs
    return old[off:off + 1024] == new[off:off + 1024]
def inode_of(path):
    out = subprocess.run(['ifind', '-f', 'ntfs', '-n', path, 'pristine.img'], capture_output=True, text=True).stdout.strip()
    return int(out.split('-')[0])
data, records = [], []
for line in open('manifest.txt'):
    path = line.split('\t')[0]
    runs = clusters(inode_of(path))
    if all(old[c * cs:(c + 1) * cs] == new[c * cs:(c + 1) * cs] for c in runs):
        data.append(path)
    parts = path.split('/')
    if all(record_same(inode_of('/'.join(parts[:k]))) for k in range(1, len(parts) + 1)):
        records.append(path)
open('survived.txt', 'w').write('\n'.join(data) + '\n')
open('records.txt', 'w').write('\n'.join(records) + '\n')
PY
    ;;
exfat)
    rm -f img.img
    truncate -s 48M img.img
    mkfs.exfat -c 4096 -L OLDEX img.img >/dev/null
    fill_exfat img.img "$work/tree"
    cp img.img pristine.img
    # A quick format over it: new boot region, FAT, bitmap and empty root.
    mkfs.exfat -c 4096 -L NEWEX img.img >/dev/null
    ;;
exfatgeo|exfatgeo2)
    # exFAT formatted again by mkfs.exfat with another cluster size and
    # cluster-heap offset (exfatgeo: 4 KiB clusters with the heap on an 8 MiB
    # boundary, then 32 KiB ones with the default heap; exfatgeo2: 32 KiB on a
    # 4 MiB boundary, then 4 KiB), then a file is written to the new volume. expect.txt says for every old file
    # what its recovery must give (exfat_expect.py).
    if [ "$kind" = exfatgeo ]; then oldopt="-c 4096 -b 8M"; newopt="-c 32768"
    else oldopt="-c 32768 -b 4M"; newopt="-c 4096"; fi
    rm -f img.img pristine.img
    truncate -s 48M img.img
    mkfs.exfat $oldopt -L OLDEX img.img >/dev/null
    fill_exfat img.img "$work/tree"
    cp img.img pristine.img
    mkfs.exfat $newopt -L NEWEX img.img >/dev/null
    loop=$(losetup -f --show img.img)
    mount.exfat-fuse "$loop" "$mnt" >/dev/null 2>&1
    head -c 20000 /dev/urandom > "$mnt/written_after_format.bin"
    fuse_unmount "$mnt" "$loop"
    losetup -d "$loop"
    loop=
    python3 "$here/exfat_expect.py" exfat
    rm -f pristine.img
    ;;
lostdisk)
    # A disk with NTFS, FAT32 and exFAT partitions; then its partition table
    # sector is zeroed.
    rm -f img.img
    truncate -s 200M img.img
    printf 'label: dos\n2048,48M,7\n,80M,c\n,40M,7\n' | sfdisk -q img.img
    loop=$(losetup -f --show img.img)
    trap 'umount "$mnt" 2>/dev/null || true; partx -d "$loop" 2>/dev/null || true; losetup -d "$loop" 2>/dev/null || true; rm -rf "$work"' EXIT
    partx -a "$loop"
    mkntfs -F -Q -q -p 2048 -c 4096 -L LostNtfs "${loop}p1" >/dev/null 2>&1
    ntfs-3g "${loop}p1" "$mnt"
    cp -r "$work/tree/Alpha" "$work/tree/Beta" "$mnt/"
    fuse_unmount "$mnt" "${loop}p1"
    mkfs.vfat -F 32 -s 2 -n LOSTFAT "${loop}p2" >/dev/null
    mmd -i "${loop}p2" ::Gamma
    for f in "$work"/tree/Gamma/*; do mcopy -i "${loop}p2" "$f" "::Gamma/$(basename "$f")"; done
    mkfs.exfat -c 4096 -L LOSTEX "${loop}p3" >/dev/null
    mount.exfat-fuse "${loop}p3" "$mnt" >/dev/null 2>&1
    cp -r "$work/tree/Delta" "$mnt/"
    fuse_unmount "$mnt" "${loop}p3"
    drop_partitions "$loop"
    losetup -d "$loop"
    loop=
    dd if=/dev/zero of=img.img bs=512 count=1 conv=notrunc status=none
    ;;
exfatlost)
    # An exFAT volume at 1 MiB in a disk image whose boot region (main and
    # backup boot sectors) is zeroed: nothing on the disk says it is exFAT.
    rm -f img.img vol.img
    truncate -s 48M vol.img
    mkfs.exfat -c 4096 -L LOSTBOOT vol.img >/dev/null
    fill_exfat vol.img "$work/tree"
    truncate -s 49M img.img
    printf 'label: dos\n2048,,7\n' | sfdisk -q img.img
    dd if=vol.img of=img.img bs=1M seek=1 conv=notrunc status=none
    dd if=/dev/zero of=img.img bs=512 seek=2048 count=24 conv=notrunc status=none
    rm -f vol.img
    ;;
rawfatlost)
    # A disk with a FAT32 and an exFAT volume whose partition table and boot
    # sectors are all zeroed: only FATs and directories tell where they were.
    # FAT32 holds the tree as it is, exFAT the same tree below "Archive".
    rm -f img.img fat.img ex.img
    truncate -s 36M fat.img
    mkfs.vfat -F 32 -s 1 -S 512 -n LOSTFAT fat.img >/dev/null
    # Each folder is made just before its files, so directory clusters lie
    # between file data as on a disk that was used for a while.
    (cd "$work/tree" && for d in $(find . -mindepth 1 -type d | sort); do
        mmd -i "$dir/fat.img" "::${d#./}"
        for f in $(find "$d" -maxdepth 1 -type f | sort); do mcopy -i "$dir/fat.img" "$f" "::${f#./}"; done
     done
     mcopy -i "$dir/fat.img" top_level_notes.txt ::top_level_notes.txt)
    truncate -s 24M ex.img
    mkfs.exfat -c 4096 -L LOSTEXF ex.img >/dev/null
    fill_exfat ex.img "$work/tree" Archive
    truncate -s 72M img.img
    printf 'label: dos\n8192,36M,c\n,24M,7\n' | sfdisk -q img.img
    dd if=fat.img of=img.img bs=1M seek=4 conv=notrunc status=none
    dd if=ex.img of=img.img bs=1M seek=40 conv=notrunc status=none
    rm -f fat.img ex.img
    # Partition table; FAT32 boot sector, FSInfo and their copies at 6 and 7;
    # the exFAT main and backup boot regions.
    dd if=/dev/zero of=img.img bs=512 count=1 conv=notrunc status=none
    dd if=/dev/zero of=img.img bs=512 seek=8192 count=12 conv=notrunc status=none
    dd if=/dev/zero of=img.img bs=512 seek=81920 count=24 conv=notrunc status=none
    ;;
exfatntfs)
    # An exFAT volume formatted again as NTFS (quick format). expect.txt says
    # for every old file what its recovery must give (exfat_expect.py).
    rm -f img.img pristine.img
    truncate -s 48M img.img
    mkfs.exfat -c 4096 -L OLDEX img.img >/dev/null
    fill_exfat img.img "$work/tree"
    cp img.img pristine.img
    mkntfs -F -Q -q -s 512 -c 4096 -L NewNtfs img.img >/dev/null 2>&1
    python3 "$here/exfat_expect.py" ntfs
    rm -f pristine.img
    ;;
ntfsgone)
    # An NTFS volume at 1 MiB of a disk whose partition table and both boot
    # sectors (the first sector of the volume and the copy in its last
    # sector) are zeroed. Six folders hold enough names to need one INDX
    # block each.
    # upcase.img: the same disk where the volume's INDX blocks are gone too
    # and the first sector of the up-case table follows $MFTMirr's cluster,
    # so only a written boot sector can bring the volume back.
    rm -f img.img upcase.img vol.img
    python3 - "$work/many" <<'PY'
import hashlib, os, sys
root = sys.argv[1]
for f in range(1, 7):
    d = os.path.join(root, 'Many%d' % f)
    os.makedirs(d, exist_ok=True)
    for k in range(14):
        name = 'many_folder%d_entry_with_a_longish_name_%02d.txt' % (f, k)
        with open(os.path.join(d, name), 'wb') as h:
            h.write(hashlib.sha256(name.encode()).digest() * (1 + k * 7))
PY
    (cd "$work/many" && find . -type f | sort | while read -r f; do
        printf '%s\t%s\t%s\n' "${f#./}" "$(stat -c %s "$f")" "$(sha256sum "$f" | cut -d' ' -f1)"
    done) >> manifest.txt
    truncate -s 64M vol.img
    mkntfs -F -Q -q -p 2048 -s 512 -c 4096 -L GoneNtfs vol.img >/dev/null 2>&1
    ntfs-3g vol.img "$mnt"
    cp -r "$work/tree/." "$work/many/." "$mnt/"
    fuse_unmount "$mnt" vol.img
    truncate -s 66M img.img
    printf 'label: dos\n2048,131072,7\n' | sfdisk -q img.img
    dd if=vol.img of=img.img bs=1M seek=1 conv=notrunc status=none
    rm -f vol.img
    python3 - img.img upcase.img <<'PY'
import struct, sys
d = bytearray(open(sys.argv[1], 'rb').read())
base = 2048 * 512
boot = d[base:base + 512]
assert boot[3:7] == b'NTFS'
total = struct.unpack_from('<Q', boot, 40)[0]
mirr = struct.unpack_from('<Q', boot, 56)[0]
cs = 512 * boot[13]
d[0:512] = bytes(512)
d[base:base + 512] = bytes(512)
d[base + total * 512:base + total * 512 + 512] = bytes(512)
assert d.find(b'\x55\xaa') < 0 or all(d[i + 3:i + 7] != b'NTFS' for i in range(0, len(d), 512))
open(sys.argv[1], 'wb').write(d)
up = bytes(b for k in range(32) for b in struct.pack('<H', k))
at = d.find(up, base)
assert at > 0 and at % 512 == 0
first = bytes(d[at:at + 512])
for i in range(base, len(d), 512):
    if d[i:i + 4] == b'INDX':
        d[i:i + 512] = bytes(512)
after = base + (mirr + 1) * cs
d[after:after + 512] = first
open(sys.argv[2], 'wb').write(d)
PY
    ;;
ntfsplain)
    # An empty NTFS volume as mkntfs lays it out; tests rearrange its bytes.
    rm -f vol.img
    truncate -s 8M vol.img
    mkntfs -F -Q -q -s 512 -c 4096 -L Plain vol.img >/dev/null 2>&1
    ;;
rawfattwo)
    # Two FAT32 volumes on one disk: the first holds the whole tree, the
    # second Alpha, Beta and Gamma below "Second". Partition table and boot
    # sectors zeroed.
    rm -f img.img a.img b.img
    truncate -s 34M a.img b.img
    mkfs.vfat -F 32 -s 1 -S 512 -n LOSTFATA a.img >/dev/null
    mkfs.vfat -F 32 -s 1 -S 512 -n LOSTFATB b.img >/dev/null
    (cd "$work/tree" && for d in $(find . -mindepth 1 -type d | sort); do
        mmd -i "$dir/a.img" "::${d#./}"
        for f in $(find "$d" -maxdepth 1 -type f | sort); do mcopy -i "$dir/a.img" "$f" "::${f#./}"; done
     done
     mcopy -i "$dir/a.img" top_level_notes.txt ::top_level_notes.txt
     mmd -i "$dir/b.img" ::Second
     for d in $(find ./Alpha ./Beta ./Gamma -type d | sort); do
        mmd -i "$dir/b.img" "::Second/${d#./}"
        for f in $(find "$d" -maxdepth 1 -type f | sort); do mcopy -i "$dir/b.img" "$f" "::Second/${f#./}"; done
     done)
    truncate -s 72M img.img
    printf 'label: dos\n8192,34M,c\n,34M,c\n' | sfdisk -q img.img
    dd if=a.img of=img.img bs=1M seek=4 conv=notrunc status=none
    dd if=b.img of=img.img bs=1M seek=38 conv=notrunc status=none
    rm -f a.img b.img
    dd if=/dev/zero of=img.img bs=512 count=1 conv=notrunc status=none
    dd if=/dev/zero of=img.img bs=512 seek=8192 count=12 conv=notrunc status=none
    dd if=/dev/zero of=img.img bs=512 seek=77824 count=12 conv=notrunc status=none
    ;;
exfatheap|exfatblind)
    # exFAT formatted again by mkfs.exfat with the same 4 KiB clusters but the
    # cluster heap moved (from a 4 MiB boundary to a 1 MiB one: the new
    # format wipes what lies before its own heap), over a volume with only two
    # folders, whose entries in the old root the new format wipes: too few
    # folders vote for the old geometry. exfatheap: pictures made by ffmpeg
    # and text; their contents and the old root vote. exfatblind: files of no
    # known type, and the old root overwritten since; nothing votes.
    # manifest.txt holds these files only.
    rm -f img.img
    mkdir -p "$work/two/Pictures" "$work/two/Sounds and more"
    if [ "$kind" = exfatheap ]; then
        ffmpeg -loglevel error -f lavfi -i testsrc=size=320x240 -frames:v 1 "$work/two/Pictures/test card.jpg"
        ffmpeg -loglevel error -f lavfi -i smptebars=size=160x120 -frames:v 1 "$work/two/Pictures/bars.png"
        ffmpeg -loglevel error -f lavfi -i testsrc2=size=640x480 -frames:v 1 "$work/two/Pictures/big.jpg"
        ffmpeg -loglevel error -f lavfi -i sine=frequency=440:duration=1 "$work/two/Sounds and more/tone.wav"
        head -c 6000 /dev/urandom | base64 > "$work/two/Sounds and more/notes.txt"
    else
        head -c 9000 /dev/urandom > "$work/two/Pictures/first.bin"
        head -c 30000 /dev/urandom > "$work/two/Pictures/second.dat"
        head -c 700 /dev/urandom > "$work/two/Sounds and more/third.raw"
    fi
    (cd "$work/two" && find . -type f | sort | while read -r f; do
        printf '%s\t%s\t%s\n' "${f#./}" "$(stat -c %s "$f")" "$(sha256sum "$f" | cut -d' ' -f1)"
    done) > manifest.txt
    truncate -s 48M img.img
    mkfs.exfat -c 4096 -b 4M -L OLDEX img.img >/dev/null
    fill_exfat img.img "$work/two"
    dd if=img.img of="$work/oldboot" bs=512 count=1 status=none
    mkfs.exfat -c 4096 -b 1M -L NEWEX img.img >/dev/null
    if [ "$kind" = exfatblind ]; then
        # New files have since been written over the old root directory.
        python3 - "$work/oldboot" img.img <<'PY'
import struct, sys
b = open(sys.argv[1], 'rb').read()
ss, cs = 1 << b[108], 1 << (b[108] + b[109])
heap, root = struct.unpack_from('<I', b, 88)[0], struct.unpack_from('<I', b, 96)[0]
with open(sys.argv[2], 'r+b') as f:
    f.seek(heap * ss + (root - 2) * cs)
    f.write(bytes(cs))
PY
    fi
    ;;
fat32same|fat32up|fat32down|fat32exfat|fat32ntfs|camera)
    # FAT32 formatted again: with the same geometry (fat32same), with 4 times
    # larger clusters (fat32up: 1 KiB to
    # 4 KiB), 4 times smaller ones (fat32down: 2 KiB to 512 bytes), as exFAT,
    # as NTFS, and a camera card (DCIM/100CANON, 4 KiB clusters, no label)
    # formatted again with 32 KiB clusters. truth.txt says what each old
    # file's recovery can give (reformat_truth.py). The old volumes have the
    # 65525 clusters mtools needs to write FAT32.
    rm -f img.img pristine.img
    layout=mixed; size=80M; old=2; oldcs=1024
    case "$kind" in
    fat32down) size=136M; old=4; oldcs=2048 ;;
    camera) layout=camera; size=272M; old=8; oldcs=4096 ;;
    esac
    make_typed_tree "$work/typed" "$layout"
    truncate -s "$size" img.img
    if [ "$kind" = camera ]; then
        mkfs.vfat -F 32 -s "$old" -S 512 img.img >/dev/null 2>&1
    else
        mkfs.vfat -F 32 -s "$old" -S 512 -n OLDVOL img.img >/dev/null 2>&1
    fi
    fill_fat_typed "$dir/img.img" "$work/typed" "$oldcs"
    typed_manifest "$work/typed" > manifest.txt
    cp img.img pristine.img
    case "$kind" in
    fat32same) mkfs.vfat -F 32 -s 2 -S 512 -n NEWVOL img.img >/dev/null 2>&1 ;;
    fat32up) mkfs.vfat -F 32 -s 8 -S 512 -n NEWVOL img.img >/dev/null 2>&1 ;;
    fat32down) mkfs.vfat -F 32 -s 1 -S 512 -n NEWVOL img.img >/dev/null 2>&1 ;;
    fat32exfat) mkfs.exfat -c 32768 -L NEWEX img.img >/dev/null ;;
    fat32ntfs) mkntfs -F -Q -q -s 512 -c 4096 -L NewNtfs img.img >/dev/null 2>&1 ;;
    camera) mkfs.vfat -F 32 -s 64 -S 512 img.img >/dev/null 2>&1 ;;
    esac
    python3 "$here/reformat_truth.py" fat
    rm -f pristine.img
    if [ "$kind" = camera ]; then
        # The card as a reader shows it: behind a partition table, at 1 MiB.
        rm -f disk.img
        truncate -s 273M disk.img
        printf 'label: dos\n2048,,c\n' | sfdisk -q disk.img
        dd if=img.img of=disk.img bs=1M seek=1 conv=notrunc,sparse status=none
    fi
    ;;
exfatup)
    # exFAT with 32 KiB clusters formatted again with 128 KiB ones.
    rm -f img.img pristine.img
    make_typed_tree "$work/typed" mixed
    truncate -s 64M img.img
    mkfs.exfat -c 32768 -L OLDEX img.img >/dev/null
    fill_exfat_typed img.img "$work/typed" 32768
    typed_manifest "$work/typed" > manifest.txt
    cp img.img pristine.img
    mkfs.exfat -c 131072 -L NEWEX img.img >/dev/null
    python3 "$here/reformat_truth.py" exfat
    rm -f pristine.img
    ;;
ntfsup)
    # NTFS with 1 KiB clusters formatted again with 4 KiB ones.
    rm -f img.img pristine.img
    make_typed_tree "$work/typed" mixed
    truncate -s 64M img.img
    mkntfs -F -Q -q -s 512 -c 1024 -L OldNtfs img.img >/dev/null 2>&1
    ntfs-3g img.img "$mnt"
    cp -r "$work/typed/." "$mnt/"
    fuse_unmount "$mnt" img.img
    typed_manifest "$work/typed" > manifest.txt
    cp img.img pristine.img
    mkntfs -F -Q -q -s 512 -c 4096 -L NewNtfs img.img >/dev/null 2>&1
    python3 "$here/reformat_truth.py" ntfs
    rm -f pristine.img
    ;;
oddnames)
    # Names Linux tools write that the tree's checks would refuse: on exFAT
    # (exfat-fuse) and NTFS (ntfs-3g, which also takes a line feed), some
    # kept, some deleted. names.txt: "volume<TAB>hex of the name<TAB>deleted
    # <TAB>sha256" per file (hex: a name may hold a line feed).
    rm -f exfat.img ntfs.img names.txt
    python3 - "$work/odd" <<'PY'
import hashlib, os, sys
root = sys.argv[1]
os.makedirs(root, exist_ok=True)
for i, name in enumerate(['ends.', 'trail...', 'x.jpg_old', 'report.backup2024', 'gone.', 'gone.tar_part',
                          'new\nline.txt', 'cr\rin.bin']):
    with open(os.path.join(root, '%d' % i), 'wb') as h:
        h.write(hashlib.sha256(name.encode()).digest() * (3 + 40 * i))
PY
    write_odd() { # volume kind, mount point, names to delete afterwards...
        local vol=$1 i=0 name
        shift
        while IFS= read -r -d '' name; do
            if cp "$work/odd/$i" "$mnt/$name" 2>/dev/null; then
                deleted=0
                case "$name" in gone.*|cr*) deleted=1 ;; esac
                printf '%s\t%s\t%s\t%s\n' "$vol" "$(printf '%s' "$name" | xxd -p | tr -d '\n')" "$deleted" \
                    "$(sha256sum "$work/odd/$i" | cut -d' ' -f1)" >> names.txt
            fi
            i=$((i + 1))
        done < <(printf '%s\0' 'ends.' 'trail...' 'x.jpg_old' 'report.backup2024' 'gone.' 'gone.tar_part' \
                 "$(printf 'new\nline.txt')" "$(printf 'cr\rin.bin')")
        rm -f "$mnt"/gone.* "$mnt"/cr*
    }
    truncate -s 40M exfat.img
    mkfs.exfat -L ODDEX exfat.img >/dev/null
    loop=$(losetup -f --show exfat.img)
    mount.exfat-fuse "$loop" "$mnt" >/dev/null 2>&1
    write_odd exfat
    fuse_unmount "$mnt" "$loop"
    losetup -d "$loop"
    loop=
    truncate -s 40M ntfs.img
    mkntfs -F -Q -q -s 512 -c 4096 -L OddNtfs ntfs.img >/dev/null 2>&1
    ntfs-3g ntfs.img "$mnt"
    write_odd ntfs
    fuse_unmount "$mnt" ntfs.img
    ;;
*)
    echo "unknown kind $kind" >&2
    exit 2
    ;;
esac
touch done
