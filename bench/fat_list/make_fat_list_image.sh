#!/bin/sh
# Builds the FAT32 listing benchmark's volume: 1 GiB (a FAT of 1 MiB), 4 KiB clusters,
# 20,000 files of 1 to 12 KiB in 40 folders of 500 (long names), written
# with mtools in one pass, then one file in ten deleted.
# usage: make_fat_list_image.sh IMAGE
set -eu
image="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export MTOOLS_SKIP_CHECK=1 LC_ALL=C
truncate -s 1G "$work/v.img"
mkfs.vfat -F 32 -s 8 -S 512 -n FATBENCH "$work/v.img" >/dev/null
python3 - "$work/src" <<'PY'
import os, random, sys
root = sys.argv[1]
rng = random.Random(20000)
for d in range(40):
    folder = os.path.join(root, "folder number %02d" % d)
    os.makedirs(folder)
    for f in range(500):
        with open(os.path.join(folder, "file %05d with a long name.bin" % (d * 500 + f)), "wb") as out:
            out.write(rng.randbytes(rng.randint(1024, 12 * 1024)))
PY
mcopy -s -i "$work/v.img" "$work/src/"* ::/
n=0
while [ $n -lt 40 ]; do
    d=$(printf '%02d' $n)
    mdel -i "$work/v.img" "::/folder number $d/file *0 with a long name.bin"
    n=$((n + 1))
done
mv "$work/v.img" "$image"
