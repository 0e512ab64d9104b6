#!/bin/bash
# Builds the raw-search benchmark images in DIR (needs root: loop devices and
# FUSE mounts): a 1 GiB disk of random bytes with NTFS, FAT32 and exFAT
# partitions, each holding 40 folders of 25 files, then
#   table.img   - the partition table sector zeroed
#   noboot.img  - the table and every boot-sector copy of the three volumes zeroed
# usage: make_raw_bench_image.sh DIR
set -eu
export MTOOLS_SKIP_CHECK=1
dir=$1
mkdir -p "$dir"
cd "$dir"
[ -f done ] && exit 0
work=$(mktemp -d)
mnt=$work/mnt
mkdir -p "$mnt"
loop=
cleanup() {
    mountpoint -q "$mnt" && umount "$mnt" || true
    [ -n "$loop" ] && { partx -d "$loop" 2>/dev/null || true; losetup -d "$loop" 2>/dev/null || true; }
    rm -rf "$work"
}
trap cleanup EXIT

python3 - "$work/tree" <<'PY'
import os, sys, random
root = sys.argv[1]
rng = random.Random(7)
for d in range(40):
    folder = os.path.join(root, 'Folder%02d' % d)
    os.makedirs(folder)
    for f in range(25):
        with open(os.path.join(folder, 'file%02d.bin' % f), 'wb') as h:
            h.write(rng.randbytes(rng.choice([3000, 9000, 20000, 70000])))
PY

rm -f disk.img
# Noise underneath, as on a disk that was in use: free space is not zeros.
head -c 1G /dev/urandom > disk.img
printf 'label: dos\n2048,400M,7\n,300M,c\n,300M,7\n' | sfdisk -q disk.img
loop=$(losetup -f --show disk.img)
partx -a "$loop"
mkntfs -F -Q -q -c 4096 -L BenchNtfs "${loop}p1" >/dev/null 2>&1
ntfs-3g "${loop}p1" "$mnt"; cp -r "$work/tree/." "$mnt/"; umount "$mnt"
mkfs.vfat -F 32 -s 8 -n BENCHFAT "${loop}p2" >/dev/null
(cd "$work/tree" && for d in *; do mmd -i "${loop}p2" "::$d"; mcopy -i "${loop}p2" "$d"/* "::$d/"; done) 2>/dev/null
mkfs.exfat -c 4096 -L BenchEx "${loop}p3" >/dev/null
mount.exfat-fuse "${loop}p3" "$mnt" >/dev/null 2>&1; cp -r "$work/tree/." "$mnt/"; umount "$mnt"
partx -d "$loop"; losetup -d "$loop"; loop=

starts=$(sfdisk -d disk.img | sed -n 's/.*start= *\([0-9]*\), size= *\([0-9]*\).*/\1 \2/p')
cp disk.img table.img
dd if=/dev/zero of=table.img bs=512 count=1 conv=notrunc status=none
cp table.img noboot.img
set -- $starts
zero() { dd if=/dev/zero of=noboot.img bs=512 seek="$1" count="$2" conv=notrunc status=none; }
zero "$1" 1; zero $(($1 + $2 - 1)) 1    # NTFS boot sector and its copy in the last sector
zero "$3" 12                             # FAT32 boot sector, FSInfo and the copies at 6
zero "$5" 24                             # exFAT main and backup boot regions
rm -f disk.img
touch done
