#!/bin/bash
# Builds one volume for the bad-sector listing tests with the file system's
# own tools: a folder "many" of a few hundred files with names of one to
# five directory slots (so entry sets of every length meet sector borders)
# and sizes from empty to a few clusters, a few files beside it, and some
# files deleted. The volume goes to img.img in the folder given.
# usage: make_bad_sector_volume.sh DIR ntfs|fat32|exfat CLUSTER_SIZE SECTOR_SIZE
set -euo pipefail
. "$(dirname "$0")/../../support/fuse-unmount.sh"
dir="$1" kind="$2" cs="$3" ss="$4"
cd "$dir"
rm -rf src mnt img.img done
mkdir src mnt
export MTOOLS_SKIP_CHECK=1 LC_ALL=C.UTF-8 LANG=C.UTF-8
count=300
name() {
    case $(( $1 % 3 )) in
        0) printf 'f%03d.bin' "$1" ;;
        1) printf 'file number %03d.dat' "$1" ;;
        *) printf 'a somewhat longer file name, number %03d.txt' "$1" ;;
    esac
}
for n in $(seq 1 $count); do head -c $(( (n * 997) % 20000 )) /dev/urandom > "src/$n"; done
head -c 58880 /dev/urandom > src/top
loop=""
cleanup() {
    mountpoint -q mnt && umount mnt || true
    [ -n "$loop" ] && losetup -d "$loop" 2>/dev/null || true
}
trap cleanup EXIT
# Fills a mounted volume; then deletes every seventh file of "many".
fill_mounted() {
    mkdir -p mnt/many mnt/other
    cp src/top "mnt/other/beside the folder.bin"
    for n in $(seq 1 $count); do cp "src/$n" "mnt/many/$(name "$n")"; done
    sync -f mnt
    for n in $(seq 7 7 $count); do rm "mnt/many/$(name "$n")"; done
    sync -f mnt
}
case "$kind" in
ntfs)
    truncate -s 48M img.img
    mkntfs -F -Q -q -s "$ss" -c "$cs" -L BadSectors img.img >/dev/null 2>&1
    ntfs-3g img.img mnt
    fill_mounted
    fuse_unmount mnt img.img
    ;;
fat32)
    # Enough clusters that every reader takes it for FAT32 (65,525 or more).
    truncate -s $(( 70000 * cs / 1048576 + 8 ))M img.img
    mkfs.vfat -F 32 -S "$ss" -s $(( cs / ss )) -n BADSECTORS img.img >/dev/null
    mmd -i img.img ::/many ::/other
    mcopy -i img.img src/top "::/other/beside the folder.bin"
    # A file in three pieces: the holes two deleted files left, then the
    # clusters after the files behind them. With one-sector clusters the
    # first hole's entries lie in the FAT's first sector and the second's in
    # the next one, which folder "many" (growing right after) shares.
    head -c 1024 /dev/urandom > src/hole
    head -c 5120 /dev/urandom > src/wall
    head -c 512 /dev/urandom > src/post
    head -c 5120 /dev/urandom > src/pieces
    mcopy -i img.img src/hole "::/other/first hole.bin"
    mcopy -i img.img src/wall "::/other/wall.bin"
    mcopy -i img.img src/hole "::/other/second hole.bin"
    mcopy -i img.img src/post "::/other/post.bin"
    mdel -i img.img "::/other/first hole.bin" "::/other/second hole.bin"
    # mtools goes on after the last cluster it gave out, as FSInfo's hint
    # says; without a hint it looks from the start and fills the holes.
    printf '\377\377\377\377' | dd of=img.img bs=1 seek=$(( ss + 492 )) conv=notrunc status=none
    mcopy -i img.img src/pieces "::/other/in pieces.bin"
    # The folder's entries first, every file still empty, so that its
    # clusters lie side by side and are read in runs; then the files' data.
    : > src/empty
    for n in $(seq 1 $count); do mcopy -i img.img src/empty "::/many/$(name "$n")"; done
    for n in $(seq 1 $count); do mcopy -o -i img.img "src/$n" "::/many/$(name "$n")"; done
    for n in $(seq 7 7 $count); do mdel -i img.img "::/many/$(name "$n")"; done
    ;;
exfat)
    truncate -s 64M img.img
    loop=$(losetup --find --show --sector-size "$ss" img.img)
    mkfs.exfat -c "$cs" -L BADSECTORS "$loop" >/dev/null
    mount.exfat-fuse "$loop" mnt
    fill_mounted
    fuse_unmount mnt "$loop"
    losetup -d "$loop"
    loop=""
    ;;
*)
    echo "unknown kind $kind" >&2
    exit 1
    ;;
esac
trap - EXIT
touch done
