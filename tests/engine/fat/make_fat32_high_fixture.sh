#!/bin/bash
# Builds two 4 GiB sparse FAT32 images (4 KiB clusters) whose folder "Photos"
# holds files above cluster 65536, every other one deleted through mtools
# and then stripped of the high half of its start cluster, as systems that
# clear it on deletion leave them. A filler file at the volume's front holds
# the clusters that the low halves name: inuse.img keeps it, free.img has it
# deleted, so the low-half clusters are in use in one and free in the other.
# cleared.txt lists the stripped files ("name<TAB>source"); originals in src/.
set -euo pipefail
dir="$1"
cd "$dir"
rm -rf src base.img inuse.img free.img cleared.txt done
mkdir src
export MTOOLS_SKIP_CHECK=1 LC_ALL=C.UTF-8 LANG=C.UTF-8
I=base.img
truncate -s 4G $I
mkfs.vfat -F 32 -s 8 -S 512 -n HIGHCLU $I >/dev/null
mmd -i $I ::/Photos
# 70000 clusters: every later file starts above cluster 65536.
head -c $((70000 * 4096)) /dev/zero > src/filler
mcopy -i $I src/filler ::/filler.bin
rm src/filler
sizes=(2500 9000 4096 150000 700 61000 12288 333333 5000 1 48000 90000)
deleted=(1 0 1 1 0 1 1 0 1 1 0 1)
for k in "${!sizes[@]}"; do
    n=$(printf '%02d' $((k + 1)))
    head -c "${sizes[$k]}" /dev/urandom > "src/p$n"
    mcopy -i $I "src/p$n" "::/Photos/Holiday photo $n.jpg"
done
for k in "${!sizes[@]}"; do
    n=$(printf '%02d' $((k + 1)))
    [ "${deleted[$k]}" = 1 ] && mdel -i $I "::/Photos/Holiday photo $n.jpg"
done
# Clear the high halves of the deleted entries in Photos (all above 65536).
python3 - $I <<'PY'
import struct, sys
path = sys.argv[1]
with open(path, 'r+b') as f:
    boot = f.read(512)
    bps, spc, res, nf = struct.unpack_from('<HBHB', boot, 11)
    spf, root = struct.unpack_from('<I', boot, 36)[0], struct.unpack_from('<I', boot, 44)[0]
    cs = bps * spc
    zero = (res + nf * spf) * bps - 2 * cs
    def cluster(c):
        f.seek(zero + c * cs)
        return f.read(cs)
    rootdir = cluster(root)
    photos = None
    for i in range(0, cs, 32):
        if rootdir[i:i + 11] == b'PHOTOS     ':
            photos = struct.unpack_from('<H', rootdir, i + 20)[0] << 16 | struct.unpack_from('<H', rootdir, i + 26)[0]
    assert photos
    d = cluster(photos)
    names, lfn, cleared = [], '', []
    for i in range(0, cs, 32):
        e = d[i:i + 32]
        if e[0] == 0:
            break
        if e[11] == 0x0F:
            part = (e[1:11] + e[14:26] + e[28:32]).decode('utf-16-le', 'replace').split('\x00')[0]
            lfn = part + lfn
            continue
        if e[0] == 0xE5 and e[11] & 0x10 == 0:
            hi = struct.unpack_from('<H', e, 20)[0]
            assert hi != 0, 'start cluster below 65536'
            f.seek(zero + photos * cs + i + 20)
            f.write(b'\0\0')
            cleared.append(lfn)
        lfn = ''
    assert len(cleared) == 8, cleared
with open('cleared.txt', 'w') as out:
    for name in cleared:
        out.write('%s\tp%s\n' % (name, name[-6:-4]))
PY
cp --sparse=always $I inuse.img
mdel -i $I ::/filler.bin
cp --sparse=always $I free.img
rm -f $I
touch done
