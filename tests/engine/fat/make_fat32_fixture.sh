#!/bin/bash
# Builds a FAT32 image with mkfs.vfat and mtools: long and non-ASCII names,
# nested folders, files above cluster 0x10000, a fragmented file, deleted
# files and a deleted folder tree. Originals stay in src/ for comparison.
set -euo pipefail
dir="$1"
cd "$dir"
rm -rf src img.img done
mkdir src
export MTOOLS_SKIP_CHECK=1 LC_ALL=C.UTF-8 LANG=C.UTF-8
I=img.img
# 1 KiB clusters.
truncate -s $((80 * 1024 * 1024)) $I
mkfs.vfat -F 32 -s 2 -S 512 -n FMTEST $I >/dev/null
gen() { head -c "$2" /dev/urandom > "src/$1"; }
put() { mcopy -i $I "src/$1" "::/$2"; }
mmd -i $I ::/Docs "::/Docs/Sub Folder" "::/Docs/Sub Folder/Deeper"
for n in $(seq -w 0 19); do gen "s$n" 4096; put "s$n" "s$n.bin"; done
gen low_deleted 5000; put low_deleted "Docs/low deleted.txt"
gen readme 1200; put readme "readme.txt"
head -c $((66 * 1024 * 1024)) /dev/zero > src/pad; put pad "pad.bin"; rm src/pad
gen high_live 70000; put high_live "Docs/High live file.bin"
gen high_del 9000; put high_del "Docs/Sub Folder/Deleted high file with a long name.dat"
gen uni_live 800; put uni_live "Ünïcødé файл.txt"
gen uni_del 2100; put uni_del "Docs/Ελληνικά διαγραμμένο.txt"
mmd -i $I ::/DelDir ::/DelDir/Inner
gen dd1 6000; put dd1 "DelDir/inside deleted folder.txt"
gen dd2 700; put dd2 "DelDir/Inner/second level file.bin"
gen dd3 300; put dd3 "DelDir/SHORT.TXT"
gen nested 1500; put nested "Docs/Sub Folder/Deeper/nested.dat"
# A folder whose entries fill three clusters in a row: its files are created
# empty first, so the folder grows before any data is placed after it.
mmd -i $I ::/DelBig
: > src/empty
for n in $(seq 1 30); do put empty "DelBig/empty file number $n.txt"; done
gen big 700
for n in $(seq 1 30); do mcopy -o -i $I src/big "::/DelBig/empty file number $n.txt"; done
for n in $(seq -w 1 2 19); do mdel -i $I "::/s$n.bin"; done
free=$(mdir -i $I :: | grep 'bytes free' | sed 's/bytes free//; s/[^0-9]//g')
# Never more than the volume holds, whatever mdir prints.
if [ -z "$free" ] || [ "$free" -le 24576 ] || [ "$free" -gt $((80 * 1024 * 1024)) ]; then exit 1; fi
head -c $((free - 65536)) /dev/zero > src/filler
put filler "filler.bin"
rm src/filler
# The tail of the volume is taken and given back, so the fragmented file
# fills holes between live files and the volume's last cluster ends up free.
head -c 24576 /dev/zero > src/endfill; put endfill "endfill.bin"; rm src/endfill
gen frag 12288; put frag "Docs/fragmented file.bin"
mdel -i $I "::/endfill.bin"
gen after 100; put after "after.txt"
mdel -i $I "::/Docs/low deleted.txt" "::/Docs/Sub Folder/Deleted high file with a long name.dat" \
    "::/Docs/Ελληνικά διαγραμμένο.txt" "::/readme.txt"
mdeltree -i $I ::/DelDir
mdeltree -i $I ::/DelBig
touch done
