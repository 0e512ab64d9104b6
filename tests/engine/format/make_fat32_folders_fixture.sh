#!/bin/bash
# Builds FAT32 volumes (mkfs.vfat, mtools) whose root holds live and deleted
# folders side by side, some with start clusters below 65536 and some above,
# with pictures made by ffmpeg, text and odd names inside; then disks, damaged
# copies and volumes formatted again over them.
#   vol512.img, vol4k.img    512-byte and 4 KiB clusters
#   disk512.img              a DOS partition table with vol512 at 1 MiB
#   notable512.img           the same with its table sector zeroed
#   noboot512.img            table, boot sector and its copy zeroed
#   fmt512same.img           vol512 formatted again with 512-byte clusters
#   fmt512to4k.img           vol512 formatted again with 4 KiB clusters
#   fmt4kto512.img           vol4k formatted again with 512-byte clusters
# manifest-<vol>.txt: "path<TAB>deleted<TAB>size<TAB>sha256" of every file
# written; places-<vol>.txt where their directories and data lie;
# survived-<fmt>.txt the files whose directory and data the new format left
# alone.
# Deleted folders are removed with mdeltree, which keeps the whole start
# cluster in their entries (as Linux does); "High Gone" and the deleted file
# in "High Live" then lose the high half of theirs, as Windows leaves them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir="$1"
mkdir -p "$dir"
cd "$dir"
rm -rf src ./*.img ./*.txt done
mkdir src
export MTOOLS_SKIP_CHECK=1 LC_ALL=C.UTF-8 LANG=C.UTF-8

pic() { # file, size, kind of test picture
    ffmpeg -loglevel error -y -f lavfi -i "$3=size=$2" -frames:v 1 "$1"
}
pic src/kept.jpg 320x240 testsrc
pic src/first.png 200x150 smptebars
pic src/second.jpg 640x360 testsrc2
pic src/inner.png 96x96 rgbtestsrc
pic src/pic.png 120x80 testsrc
pic src/live_high.jpg 400x300 smptebars
pic src/gone_high.png 150x150 testsrc2
pic src/high1.jpg 500x200 testsrc
pic src/high2.png 60x40 smptehdbars
pic src/late.png 90x70 rgbtestsrc
head -c 5000 /dev/urandom | base64 > src/notes.txt
printf 'read me\n' > src/readme.txt
head -c 3000 /dev/urandom > src/old.bin
printf 'kept under an odd name\n' > src/odd1
head -c 777 /dev/urandom > src/odd2
printf 'three dots\n' > src/odd3

build() { # image, size, sectors per cluster, filler clusters
    local img=$1
    truncate -s "$2" "$img"
    mkfs.vfat -F 32 -s "$3" -S 512 -n FOLDERS "$img" >/dev/null
    mmd -i "$img" "::/Low Live"
    mcopy -i "$img" src/kept.jpg "::/Low Live/kept photo.jpg"
    mmd -i "$img" "::/Low Gone A" "::/Low Gone A/Inner"
    mcopy -i "$img" src/first.png "::/Low Gone A/first gone.png"
    mcopy -i "$img" src/second.jpg "::/Low Gone A/second gone.jpg"
    mcopy -i "$img" src/inner.png "::/Low Gone A/Inner/inner gone.png"
    mmd -i "$img" "::/LowGoneB"
    mcopy -i "$img" src/notes.txt "::/LowGoneB/Notes from B.txt"
    mcopy -i "$img" src/pic.png "::/LowGoneB/Pic B.png"
    mcopy -i "$img" src/readme.txt "::/readme.txt"
    mcopy -i "$img" src/odd1 "::/x.jpg_old"
    mcopy -i "$img" src/odd2 "::/report.backup2024"
    mcopy -i "$img" src/odd3 "::/trail..."
    # Every later cluster lies above 65536.
    head -c $(($4 * 512 * $3)) /dev/zero > src/filler
    mcopy -i "$img" src/filler ::/filler.bin
    rm src/filler
    # A live folder made early holds a file written late: a low directory
    # with an entry above 65536, read before the deleted low folders.
    mcopy -i "$img" src/late.png "::/Low Live/late addition.png"
    mmd -i "$img" "::/High Live"
    mcopy -i "$img" src/live_high.jpg "::/High Live/live after filler.jpg"
    mcopy -i "$img" src/gone_high.png "::/High Live/gone high.png"
    mcopy -i "$img" src/old.bin "::/High Live/old.bin"
    mmd -i "$img" "::/High Gone"
    mcopy -i "$img" src/high1.jpg "::/High Gone/high one.jpg"
    mcopy -i "$img" src/high2.png "::/High Gone/high two.png"
    # Where each file's directory and data lie, before anything is deleted: "path<TAB>directory cluster<TAB>start cluster".
    python3 - "$here" "$img" "places-${img%.img}.txt" <<'PY'
import sys
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, sys.argv[1])
from fat32_image import Fat32Image
img = Fat32Image(sys.argv[2])
out = open(sys.argv[3], 'w')
def walk(cluster, prefix):
    for name, start, folder in img.entries(cluster):
        if not name or name.startswith('.'):
            continue
        if folder:
            walk(start, prefix + name + '/')
        else:
            out.write('%s%s\t%d\t%d\n' % (prefix, name, cluster, start))
walk(img.root, '')
PY
    mdel -i "$img" ::/filler.bin "::/High Live/gone high.png"
    mdeltree -i "$img" "::/Low Gone A" "::/LowGoneB" "::/High Gone"
    # Windows clears the high half of a deleted entry's start cluster.
    python3 - "$here" "$img" <<'PY'
import sys
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, sys.argv[1])
from fat32_image import Fat32Image
img = Fat32Image(sys.argv[2], writable=True)
def clear(directory, short):
    at, e = img.short_entry(directory, short, deleted=True)
    assert e[20:22] != b'\0\0', short
    img.f.seek(at + 20)
    img.f.write(b'\0\0')
live = Fat32Image.start(img.short_entry(img.root, b'HIGHLI~1   ')[1])
gone = Fat32Image.start(img.short_entry(img.root, b'HIGHGO~1   ')[1])
assert live >= 0x10000 and gone >= 0x10000
clear(live, b'GONEHI~1PNG')
clear(gone, b'HIGHON~1JPG')
clear(gone, b'HIGHTW~1PNG')
clear(img.root, b'HIGHGO~1   ')
PY
}

manifest() { # image, manifest file
    python3 - "$1" "$2" <<'PY'
import hashlib, sys
files = [
    ('Low Live/kept photo.jpg', 0, 'kept.jpg'), ('Low Live/late addition.png', 0, 'late.png'),
    ('Low Gone A/first gone.png', 1, 'first.png'), ('Low Gone A/second gone.jpg', 1, 'second.jpg'), ('Low Gone A/Inner/inner gone.png', 1, 'inner.png'),
    ('LowGoneB/Notes from B.txt', 1, 'notes.txt'), ('LowGoneB/Pic B.png', 1, 'pic.png'),
    ('readme.txt', 0, 'readme.txt'), ('x.jpg_old', 0, 'odd1'), ('report.backup2024', 0, 'odd2'),
    ('trail...', 0, 'odd3'), ('High Live/live after filler.jpg', 0, 'live_high.jpg'),
    ('High Live/gone high.png', 1, 'gone_high.png'), ('High Live/old.bin', 0, 'old.bin'),
    ('High Gone/high one.jpg', 1, 'high1.jpg'), ('High Gone/high two.png', 1, 'high2.png'),
]
with open(sys.argv[2], 'w') as out:
    for path, deleted, src in files:
        data = open('src/' + src, 'rb').read()
        out.write('%s\t%d\t%d\t%s\n' % (path, deleted, len(data), hashlib.sha256(data).hexdigest()))
PY
}

build vol512.img 64M 1 66000
build vol4k.img 400M 8 66000
manifest vol512.img manifest-vol512.txt
manifest vol4k.img manifest-vol4k.txt

# A disk: the volume in its first partition, 1 MiB in.
truncate -s 80M disk512.img
printf 'label: dos\n2048,131072,c\n' | sfdisk -q disk512.img
dd if=vol512.img of=disk512.img bs=1M seek=1 conv=notrunc,sparse status=none
cp --sparse=always disk512.img notable512.img
dd if=/dev/zero of=notable512.img bs=512 count=1 conv=notrunc status=none
cp --sparse=always notable512.img noboot512.img
dd if=/dev/zero of=noboot512.img bs=512 seek=2048 count=1 conv=notrunc status=none
dd if=/dev/zero of=noboot512.img bs=512 seek=2054 count=1 conv=notrunc status=none

# Formatted again. survived-<name>.txt lists the manifest paths whose
# directory cluster and first data cluster lie past what the new format wrote
# (its reserved sectors, FATs and root cluster).
reformat() { # old image, new image, sectors per cluster
    cp --sparse=always "$1" "$2"
    mkfs.vfat -F 32 -s "$3" -S 512 -n NEWVOL "$2" >/dev/null
    python3 - "$here" "$1" "$2" "places-${1%.img}.txt" "survived-${2%.img}.txt" <<'PY'
import sys
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, sys.argv[1])
from fat32_image import Fat32Image
old, new = Fat32Image(sys.argv[2]), Fat32Image(sys.argv[3])
written = new.zero + (new.root + 1) * new.cs
survived = []
for line in open(sys.argv[4]):
    path, directory, start = line.rstrip('\n').split('\t')
    if old.zero + int(directory) * old.cs >= written and old.zero + int(start) * old.cs >= written:
        survived.append(path)
open(sys.argv[5], 'w').write('\n'.join(survived) + '\n')
PY
}
reformat vol512.img fmt512same.img 1
reformat vol512.img fmt512to4k.img 8
reformat vol4k.img fmt4kto512.img 1
rm -rf src
touch done
