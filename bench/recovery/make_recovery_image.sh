#!/bin/sh
# Builds the recovery benchmark image once: an NTFS volume holding about
# 1 GiB of files (200 files of 5 MiB and 2000 of 12 KiB, random bytes) made
# through ntfs-3g.
# usage: make_recovery_image.sh IMAGE
set -eu
img=$1
work=$(mktemp -d)
mnt=$work/mnt
mkdir -p "$mnt"
cleanup() {
    mountpoint -q "$mnt" && umount "$mnt" || true
    rm -rf "$work"
}
trap cleanup EXIT
rm -f "$img.tmp"
truncate -s 1300M "$img.tmp"
mkntfs -F -Q -q -s 512 -c 4096 -L Bench "$img.tmp" >/dev/null 2>&1
ntfs-3g -o big_writes "$img.tmp" "$mnt"
mkdir -p "$mnt/big" "$mnt/small"
for i in $(seq 1 200); do head -c 5242880 /dev/urandom > "$mnt/big/b$i.bin"; done
for i in $(seq 1 2000); do head -c 12288 /dev/urandom > "$mnt/small/s$i.dat"; done
sync
umount "$mnt"
mv "$img.tmp" "$img"
