#!/bin/sh
# Builds the recovery benchmark image once: an NTFS volume holding about
# 1 GiB of files (200 files of 5 MiB and 2000 of 12 KiB, random bytes) made
# through ntfs-3g.
# usage: make_recovery_image.sh IMAGE
set -eu
img=$1
. "$(dirname "$0")/../common/ntfs_image.sh"
ntfs_image_start "$img" 1300M
mkdir -p "$mnt/big" "$mnt/small"
for i in $(seq 1 200); do head -c 5242880 /dev/urandom > "$mnt/big/b$i.bin"; done
for i in $(seq 1 2000); do head -c 12288 /dev/urandom > "$mnt/small/s$i.dat"; done
ntfs_image_finish "$img"
