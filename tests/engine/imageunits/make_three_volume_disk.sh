#!/bin/bash
# A disk image with an MBR made by sfdisk holding an NTFS, a FAT32 and an
# exFAT partition, each made by its own mkfs in a file of its own, filled
# through its usual tools (a few files, nested folders, one deleted file)
# and copied to its place in the disk image.
set -euo pipefail
. "$(dirname "$0")/../../support/fuse-unmount.sh"
out="$1"
dir="$(dirname "$out")/three-volume.work"
rm -rf "$dir"
mkdir -p "$dir/mnt"
cd "$dir"
loop=
cleanup() { umount mnt 2>/dev/null || true; [ -z "$loop" ] || losetup -d "$loop" 2>/dev/null || true; }
trap cleanup EXIT
# Sectors: NTFS at 2048 (16 MiB), FAT32 at 34816 (40 MiB), exFAT at 116736 (12 MiB).
truncate -s 16M ntfs.vol
mkntfs -F -Q -q -c 4096 -p 2048 -L Alpha ntfs.vol >/dev/null 2>&1
ntfs-3g ntfs.vol mnt
mkdir -p "mnt/Work/Reports 2024"
head -c 70000 /dev/urandom > "mnt/Work/Reports 2024/q1 numbers.xlsx"
printf 'a short note' > mnt/note.txt
head -c 9000 /dev/urandom > mnt/gone.bin
sync -f mnt; rm mnt/gone.bin
fuse_unmount mnt ntfs.vol
truncate -s 40M fat.vol
mkfs.vfat -F 32 -s 1 -h 34816 -n BRAVO fat.vol >/dev/null
head -c 33333 /dev/urandom > photo.jpg
printf 'odd size text' > notes.txt
mmd -i fat.vol ::/Pictures ::/Pictures/Holiday
mcopy -i fat.vol photo.jpg "::/Pictures/Holiday/Beach photo.jpg"
mcopy -i fat.vol notes.txt ::/NOTES.TXT
truncate -s 12M exfat.vol
mkfs.exfat -L Charlie exfat.vol >/dev/null
# exfat-fuse mounts block devices only.
loop=$(losetup --find --show exfat.vol)
mount.exfat-fuse "$loop" mnt
mkdir -p "mnt/Music/Live"
head -c 123457 /dev/urandom > "mnt/Music/Live/track one.flac"
printf 'x' > mnt/one.byte
fuse_unmount mnt "$loop"
losetup -d "$loop"; loop=
truncate -s 140M disk.img
printf 'label: dos\nstart=2048, size=32768, type=7\nstart=34816, size=81920, type=c\nstart=116736, size=24576, type=7\n' \
    | sfdisk -q disk.img
dd if=ntfs.vol of=disk.img bs=512 seek=2048 conv=notrunc status=none
dd if=fat.vol of=disk.img bs=512 seek=34816 conv=notrunc status=none
dd if=exfat.vol of=disk.img bs=512 seek=116736 conv=notrunc status=none
mv disk.img "$out"
cd /; rm -rf "$dir"
