#!/bin/bash
# Builds an exFAT image with mkfs.exfat, filled through an exfat-fuse mount
# of a loop device: long and non-ASCII names, nested folders, a fragmented
# file, deleted files and a deleted folder tree. Originals stay in src/.
set -euo pipefail
. "$(dirname "$0")/../../support/fuse-unmount.sh"
dir="$1"
cd "$dir"
rm -rf src img.img done mnt
mkdir src mnt
I=img.img
truncate -s 24M $I
mkfs.exfat -c 4096 -L FMEXFAT $I >/dev/null
loop=$(losetup --find --show $I)
cleanup() { umount mnt 2>/dev/null || true; losetup -d "$loop" 2>/dev/null || true; }
trap cleanup EXIT
mount.exfat-fuse "$loop" mnt
gen() { head -c "$2" /dev/urandom > "src/$1"; }
put() { cp "src/$1" "mnt/$2"; }
mkdir -p "mnt/Docs/Sub Folder/Deeper" mnt/DelDir/Inner
for n in $(seq -w 0 9); do gen "s$n" 8192; put "s$n" "s$n.bin"; done
gen low_deleted 5000; put low_deleted "Docs/low deleted.txt"
gen live_long 70000; put live_long "Docs/A live file with a rather long name.bin"
gen uni_live 800; put uni_live "Ünïcødé файл.txt"
gen uni_del 2100; put uni_del "Docs/Ελληνικά διαγραμμένο.txt"
gen dd1 6000; put dd1 "DelDir/inside deleted folder.txt"
gen dd2 700; put dd2 "DelDir/Inner/second level file.bin"
gen nested 1500; put nested "Docs/Sub Folder/Deeper/nested.dat"
gen many 100; for n in $(seq 1 40); do put many "Docs/Sub Folder/entry number $n with a long name.txt"; done
for n in 1 3 5 7 9; do rm "mnt/s$n.bin"; done
sync -f mnt
# Fill the holes left by the removed files and go on after the last file.
gen frag 49152; put frag "Docs/fragmented file.bin"
sync -f mnt
rm "mnt/Docs/low deleted.txt" "mnt/Docs/Ελληνικά διαγραμμένο.txt"
rm -r mnt/DelDir
# What the volume wrote through the loop device is in the image.
fuse_unmount mnt "$loop"
touch done
