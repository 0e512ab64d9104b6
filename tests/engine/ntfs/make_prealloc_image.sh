#!/bin/sh
# Builds NTFS volumes whose files were preallocated: filled through ntfs-3g,
# then their initialized size lowered in the MFT record as Windows leaves it
# for databases, virtual disks and downloads in progress (the clusters keep
# the bytes written before, which must read as zeros). One file is extended
# by ntfs-3g itself (written, then truncated to a larger size), one is
# deleted. Then a copy is quick-formatted with another cluster size.
#
# usage: make_prealloc_image.sh DIR CLUSTER_SIZE NEW_CLUSTER_SIZE
# DIR receives volume.img, reformatted.img, expect.txt (path, size, sha256
# of what Windows reads, deleted flag) and survived.txt (files whose record,
# folder records and clusters the new format left alone).
set -eu
dir=$1
cs=$2
newcs=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
mnt=$work/mnt
mkdir -p "$mnt" "$dir"
cleanup() {
    mountpoint -q "$mnt" && umount "$mnt" || true
    rm -rf "$work"
}
trap cleanup EXIT

img=$work/volume.img
truncate -s 48M "$img"
mkntfs -F -Q -q -s 512 -c "$cs" -L Prealloc "$img" >/dev/null 2>&1
ntfs-3g "$img" "$mnt"
# path size initialized: the files, written whole, and what is left valid.
cat > "$work/plan.txt" <<'PLAN'
keep/plain.bin 30000 30000
db/store.db 70000 5001
vm/disk.vhd 200000 0
dl/film.part 50000 12288
dl/tiny.part 3000 1
frag/grow.bin 196608 100003
gone/old.db 40000 777
PLAN
python3 - "$mnt" "$work/plan.txt" "$work/expect.txt" <<'PY'
import hashlib, os, sys
mnt, plan, expect = sys.argv[1:4]
def gen(seed, size):
    out = bytearray(); i = 0
    while len(out) < size:
        out += hashlib.sha256((seed + str(i)).encode()).digest(); i += 1
    return bytes(out[:size])
rows = []
for line in open(plan):
    path, size, valid = line.split(); size = int(size); valid = int(valid)
    os.makedirs(os.path.join(mnt, os.path.dirname(path)), exist_ok=True)
    if path.startswith('frag/'):
        # Fragments interleaved with fillers, half of which go again.
        for i in range(size // 8192):
            with open(os.path.join(mnt, path), 'ab') as f:
                f.write(gen(path + str(i), 8192))
            with open(os.path.join(mnt, 'frag/fill%d' % i), 'wb') as f:
                f.write(gen('fill%d' % i, 4096))
            if i % 2 == 0:
                os.remove(os.path.join(mnt, 'frag/fill%d' % i))
        data = b''.join(gen(path + str(i), 8192) for i in range(size // 8192))
    else:
        data = gen(path, size)
        with open(os.path.join(mnt, path), 'wb') as f:
            f.write(data)
    rows.append((path, size, data[:valid] + bytes(size - valid), path.startswith('gone/')))
# Extended by the file system: 5000 bytes written, the rest never.
os.makedirs(os.path.join(mnt, 'sparse'))
with open(os.path.join(mnt, 'sparse/extended.bin'), 'wb') as f:
    f.write(gen('extended', 5000))
    f.truncate(300000)
rows.append(('sparse/extended.bin', 300000, gen('extended', 5000) + bytes(295000), False))
with open(expect, 'w') as out:
    for path, size, content, deleted in rows:
        out.write('%s\t%d\t%s\t%d\n' % (path, size, hashlib.sha256(content).hexdigest(), int(deleted)))
PY
umount "$mnt"
set --
while read -r path size valid; do
    [ "$size" = "$valid" ] || set -- "$@" "$path=$valid"
done < "$work/plan.txt"
python3 "$here/set_initialized_size.py" "$img" "$@"
ntfs-3g "$img" "$mnt"
rm "$mnt/gone/old.db"
umount "$mnt"

cp "$img" "$work/reformatted.img"
mkntfs -F -Q -q -s 512 -c "$newcs" -L Reformatted "$work/reformatted.img" >/dev/null 2>&1
HERE=$here python3 - "$img" "$work/reformatted.img" "$work/expect.txt" "$work/survived.txt" <<'PY'
import os, sys
sys.path.insert(0, os.environ['HERE'])
from ntfs_records import survivors
old, new, expect, survived = sys.argv[1:5]
paths = [line.split('\t')[0] for line in open(expect)]
with open(survived, 'w') as out:
    for path in survivors(old, new, paths):
        out.write(path + '\n')
PY
mv "$img" "$work/reformatted.img" "$work/expect.txt" "$work/survived.txt" "$dir/"
