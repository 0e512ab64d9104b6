#!/bin/sh
# A 5 GiB NTFS volume (512-byte sectors, 4 KiB clusters) holding one 4 GiB
# file "big.bin". The volume image stays sparse where fallocate is honoured.
# usage: make_device_view_image.sh IMAGE
set -eu
. "$(dirname "$0")/../common/ntfs_image.sh"
ntfs_image_start "$1" 5G
fallocate -l 4G "$mnt/big.bin" 2>/dev/null ||
    dd if=/dev/zero of="$mnt/big.bin" bs=4M count=1024 status=none
ntfs_image_finish "$1"
