#!/bin/bash
# Builds volumes whose logical sectors are 4096 bytes, as a 4Kn disk holds
# them: a FAT32 volume (mkfs.vfat -S 4096, filled with mtools) and an exFAT
# volume (mkfs.exfat on a loop device of 4096-byte sectors, filled through
# exfat-fuse). Each holds 41 files in nested folders, long names, a
# fragmented file and deleted files; the originals stay in src/.
set -euo pipefail
dir="$1"
cd "$dir"
rm -rf src fat32.img exfat.img done mnt
mkdir src mnt
export MTOOLS_SKIP_CHECK=1 LC_ALL=C.UTF-8 LANG=C.UTF-8
gen() { head -c "$2" /dev/urandom > "src/$1"; }
for n in $(seq -w 1 30); do gen "f$n" $((10#$n * 1500)); done
gen frag 40000; gen gone 9000; gen nested 2500
paths=()
for n in $(seq -w 1 30); do
    case $n in
        0*) paths+=("f$n|top file $n with a long name.bin") ;;
        1*) paths+=("f$n|Folder One/file $n.dat") ;;
        *) paths+=("f$n|Folder One/Second Level/deep file $n.txt") ;;
    esac
done

# FAT32: 4096-byte sectors, one sector a cluster (at least 65,525 clusters).
F=fat32.img
truncate -s 300M $F
mkfs.vfat -F 32 -S 4096 -s 1 -n FAT4K $F >/dev/null
mmd -i $F "::/Folder One" "::/Folder One/Second Level" ::/Gone
for p in "${paths[@]}"; do mcopy -i $F "src/${p%%|*}" "::/${p#*|}"; done
mcopy -i $F src/gone "::/Gone/deleted file.bin"
mcopy -i $F src/nested "::/Folder One/Second Level/nested.dat"
# The fragmented file fills the holes two deleted files leave.
mdel -i $F "::/top file 02 with a long name.bin" "::/top file 04 with a long name.bin"
mcopy -i $F src/frag "::/Folder One/fragmented file.bin"
mdeltree -i $F ::/Gone

# exFAT: made on a device of 4096-byte sectors, which mkfs.exfat follows.
if [ "$(id -u)" = 0 ] && command -v mount.exfat-fuse >/dev/null; then
    E=exfat.img
    truncate -s 64M $E
    loop=$(losetup --find --show --sector-size 4096 $E)
    cleanup() { umount mnt 2>/dev/null || true; losetup -d "$loop" 2>/dev/null || true; }
    trap cleanup EXIT
    mkfs.exfat -L EXFAT4K "$loop" >/dev/null
    mount.exfat-fuse "$loop" mnt
    mkdir -p "mnt/Folder One/Second Level" mnt/Gone
    for p in "${paths[@]}"; do cp "src/${p%%|*}" "mnt/${p#*|}"; done
    cp src/gone "mnt/Gone/deleted file.bin"
    cp src/nested "mnt/Folder One/Second Level/nested.dat"
    sync -f mnt
    rm "mnt/top file 02 with a long name.bin" "mnt/top file 04 with a long name.bin"
    sync -f mnt
    cp src/frag "mnt/Folder One/fragmented file.bin"
    rm -r mnt/Gone
    umount mnt
    # What the volume wrote through the loop device is in the image.
    sync "$loop"
    losetup -d "$loop"
    trap - EXIT
fi
touch done
