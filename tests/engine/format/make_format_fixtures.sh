#!/bin/bash
# Builds the format-recovery fixtures in DIR: volumes filled with folders and
# files, then formatted again over the old contents. manifest.txt lists every
# old file as "path<TAB>size<TAB>sha256" (paths from the old root).
# usage: make_format_fixtures.sh DIR KIND   (KIND: fat32 fat16 ntfs)
set -eu
export MTOOLS_SKIP_CHECK=1
dir=$1
kind=$2
mkdir -p "$dir"
cd "$dir"
work=$(mktemp -d)
mnt=$work/mnt
mkdir -p "$mnt"
cleanup() {
    mountpoint -q "$mnt" && umount "$mnt" || true
    rm -rf "$work"
}
trap cleanup EXIT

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
    ;;
ntfs)
    rm -f img.img
    truncate -s 64M img.img
    mkntfs -F -Q -q -s 512 -c 4096 -L OldNtfs img.img >/dev/null 2>&1
    ntfs-3g img.img "$mnt"
    cp -r "$work/tree/." "$mnt/"
    umount "$mnt"
    cp img.img pristine.img
    # Quick format with another cluster size over the old volume.
    mkntfs -F -Q -q -s 512 -c 1024 -L NewNtfs img.img >/dev/null 2>&1
    # The Sleuth Kit's view of the old volume says where each file's data
    # lay; survived.txt lists the files whose data the new format left alone.
    python3 - <<'PY'
import re, subprocess
old = open('pristine.img', 'rb').read()
new = open('img.img', 'rb').read()
out = []
for line in open('manifest.txt'):
    path = line.split('\t')[0]
    inode = subprocess.run(['ifind', '-f', 'ntfs', '-n', path, 'pristine.img'], capture_output=True, text=True).stdout.strip()
    stat = subprocess.run(['istat', '-f', 'ntfs', 'pristine.img', inode], capture_output=True, text=True).stdout
    cs = 4096  # the old volume's cluster size (mkntfs -c 4096 above)
    runs = []
    tail = stat.split('Type: $DATA')[-1]
    if 'Non-Resident' in tail.split('\n')[0]:
        for l in tail.split('\n')[1:]:
            if not re.match(r'^[\d ]+$', l.strip() or 'x'):
                break
            runs += [int(x) for x in l.split()]
    same = all(old[c * cs:(c + 1) * cs] == new[c * cs:(c + 1) * cs] for c in runs)
    if same:
        out.append(path)
open('survived.txt', 'w').write('\n'.join(out) + '\n')
PY
    ;;
exfat)
    rm -f img.img
    truncate -s 48M img.img
    mkfs.exfat -c 4096 -L OLDEX img.img >/dev/null
    loop=$(losetup -f --show img.img)
    mount.exfat-fuse "$loop" "$mnt" >/dev/null 2>&1
    cp -r "$work/tree/." "$mnt/"
    umount "$mnt"
    losetup -d "$loop"
    cp img.img pristine.img
    # A quick format over it: new boot region, FAT, bitmap and empty root.
    mkfs.exfat -c 4096 -L NEWEX img.img >/dev/null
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
    umount "$mnt"
    mkfs.vfat -F 32 -s 2 -n LOSTFAT "${loop}p2" >/dev/null
    mmd -i "${loop}p2" ::Gamma
    for f in "$work"/tree/Gamma/*; do mcopy -i "${loop}p2" "$f" "::Gamma/$(basename "$f")"; done
    mkfs.exfat -c 4096 -L LOSTEX "${loop}p3" >/dev/null
    mount.exfat-fuse "${loop}p3" "$mnt" >/dev/null 2>&1
    cp -r "$work/tree/Delta" "$mnt/"
    umount "$mnt"
    partx -d "$loop"
    losetup -d "$loop"
    dd if=/dev/zero of=img.img bs=512 count=1 conv=notrunc status=none
    ;;
*)
    echo "unknown kind $kind" >&2
    exit 2
    ;;
esac
touch done
