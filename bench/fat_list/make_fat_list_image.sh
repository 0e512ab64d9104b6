#!/bin/sh
# Builds a FAT32 listing benchmark's volume: 1 GiB (a FAT of 1 MiB), 4 KiB
# clusters, 20,000 files of 1 to 12 KiB written with mtools in one pass (each
# folder, then its files, as a copy of a tree lays them out), then one file
# in ten deleted. FOLDERS (default 40) folders share the files: 40 folders of
# 500 long names, or, with 500, folders of 40 files whose names (two
# long-name parts each) fit one cluster.
# usage: make_fat_list_image.sh IMAGE [FOLDERS]
set -eu
image="$1"
folders="${2:-40}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export MTOOLS_SKIP_CHECK=1 LC_ALL=C
truncate -s 1G "$work/v.img"
mkfs.vfat -F 32 -s 8 -S 512 -n FATBENCH "$work/v.img" >/dev/null
python3 - "$work/src" "$folders" <<'PY'
import os, random, sys
root, folders = sys.argv[1], int(sys.argv[2])
per = 20000 // folders
# 500 names per folder take long names; 40 per folder names short enough
# that a folder stays one cluster.
name = "file %05d with a long name.bin" if per > 40 else "file %05d long nm.bin"
rng = random.Random(20000)
for d in range(folders):
    folder = os.path.join(root, "folder number %03d" % d if folders > 100 else "folder number %02d" % d)
    os.makedirs(folder)
    for f in range(per):
        with open(os.path.join(folder, name % (d * per + f)), "wb") as out:
            out.write(rng.randbytes(rng.randint(1024, 12 * 1024)))
PY
mcopy -s -i "$work/v.img" "$work/src/"* ::/
for folder in "$work/src/"*; do
    base="$(basename "$folder")"
    mdel -i "$work/v.img" "::/$base/file *0 *.bin"
done
mv "$work/v.img" "$image"
