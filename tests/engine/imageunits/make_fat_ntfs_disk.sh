#!/bin/bash
# A 100 MiB sparse disk image with a table made by sfdisk ($2: dos or gpt):
# a FAT32 partition at sector 2048 (40 MiB, filled with mtools) and an NTFS
# partition at sector 83968 (54 MiB, filled with ntfscp), free space after. The files put on them stay
# beside the image in "<image>.files/<fat|ntfs>/" as the reference for reads.
# Needs no root: each file system is made in a file of its own and copied
# to its place.
set -euo pipefail
out="$1"
label="${2:-dos}"
work="$out.work"
files="$out.files"
rm -rf "$work" "$files"
mkdir -p "$work" "$files/fat/Photos" "$files/ntfs"
cd "$work"
# Odd sizes: below a sector, across clusters, a few MiB.
head -c 1 /dev/urandom > "$files/fat/ONE.BIN"
head -c 4099 /dev/urandom > "$files/fat/Photos/Beach day.jpg"
head -c 3000001 /dev/urandom > "$files/fat/Photos/LARGE.RAW"
head -c 777 /dev/urandom > "$files/ntfs/note.txt"
head -c 70001 /dev/urandom > "$files/ntfs/report 2024.xlsx"
head -c 5242883 /dev/urandom > "$files/ntfs/archive.zip"

truncate -s 40M fat.vol
mkfs.vfat -F 32 -s 1 -h 2048 -n FATPART fat.vol >/dev/null
mmd -i fat.vol ::/Photos
mcopy -i fat.vol "$files/fat/ONE.BIN" ::/ONE.BIN
mcopy -i fat.vol "$files/fat/Photos/Beach day.jpg" "::/Photos/Beach day.jpg"
mcopy -i fat.vol "$files/fat/Photos/LARGE.RAW" ::/Photos/LARGE.RAW

truncate -s 54M ntfs.vol
mkntfs -F -Q -q -c 4096 -p 83968 -L NTFSPART ntfs.vol >/dev/null 2>&1
# ntfscp writes into the root folder (it makes no folders).
for f in note.txt "report 2024.xlsx" archive.zip; do
    ntfscp -q ntfs.vol "$files/ntfs/$f" "$f"
done

truncate -s 100M disk.img
if [ "$label" = gpt ]; then
    printf 'label: gpt\nstart=2048, size=81920, name=fat\nstart=83968, size=110592, name=ntfs\n' | sfdisk -q disk.img
else
    printf 'label: dos\nstart=2048, size=81920, type=c\nstart=83968, size=110592, type=7\n' | sfdisk -q disk.img
fi
dd if=fat.vol of=disk.img bs=512 seek=2048 conv=notrunc status=none
dd if=ntfs.vol of=disk.img bs=512 seek=83968 conv=notrunc status=none
mv disk.img "$out"
cd /; rm -rf "$work"
