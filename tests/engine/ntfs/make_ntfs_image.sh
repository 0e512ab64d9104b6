#!/bin/sh
# Builds an NTFS test image with mkntfs and fills it through an ntfs-3g mount:
# nested folders, resident and empty files, non-ASCII names, a hard link, an
# alternate data stream, compressed files, files fragmented on purpose; then
# deletes some files and a folder with its files. Nothing is written after
# the deletions, so no deleted file's clusters are reused.
# usage: make_ntfs_image.sh IMAGE CLUSTER_SIZE
set -eu
img=$1
cs=$2
work=$(mktemp -d)
mnt=$work/mnt
mkdir -p "$mnt"
cleanup() {
    mountpoint -q "$mnt" && umount "$mnt" || true
    rm -rf "$work"
}
trap cleanup EXIT

rm -f "$img.tmp"
truncate -s 64M "$img.tmp"
mkntfs -F -Q -q -s 512 -c "$cs" -L NtfsTest "$img.tmp" >/dev/null 2>&1
ntfs-3g -o compression,streams_interface=xattr "$img.tmp" "$mnt"

python3 - "$mnt" <<'PY'
import hashlib, os, sys
root = sys.argv[1]
os.chdir(root)

def gen(seed, size):
    out = bytearray(); i = 0
    while len(out) < size:
        out += hashlib.sha256((seed + str(i)).encode()).digest(); i += 1
    return bytes(out[:size])

def text(seed, size):
    out = []; n = 0; i = 0
    while n < size:
        line = '%s line %d of a compressible text file\n' % (seed, i)
        out.append(line); n += len(line); i += 1
    return ''.join(out).encode()[:size]

def write(path, data):
    with open(path, 'wb') as f:
        f.write(data)

for d in ['docs/letters/2024/deep', 'music', 'Ordner Ä', '日本']:
    os.makedirs(d, exist_ok=True)
write('docs/report.bin', gen('report', 70000))
write('docs/letters/a.bin', gen('a', 5000))
write('docs/letters/2024/b.bin', gen('b', 12000))
write('docs/letters/2024/deep/bottom.bin', gen('deep', 33333))
write('small.txt', b'tiny resident file\n')
write('one_byte.txt', b'x')
write('empty.txt', b'')
write('docs/letters/empty too.txt', b'')
write('Ordner Ä/Grüße.txt', gen('grusse', 9000))
write('日本/ファイル.dat', gen('nihon', 3000))
write('emoji_😀.bin', gen('emoji', 2000))
write('music/song.mp3', gen('song', 150000))
os.link('music/song.mp3', 'docs/song_link.mp3')

# An alternate data stream beside the unnamed one, both non-resident.
write('ads_host.bin', gen('withads', 20000))
os.setxattr('ads_host.bin', 'user.hidden', gen('thestream', 30000))

# Files created below a compressed folder are LZNT1-compressed.
os.mkdir('packed')
v = int.from_bytes(os.getxattr('packed', 'system.ntfs_attrib'), 'little') | 0x800
os.setxattr('packed', 'system.ntfs_attrib', v.to_bytes(4, 'little'))
write('packed/log.txt', text('packed', 200000))
write('packed/mixed.bin', text('mixed', 70000) + gen('mixed', 70000) + text('mixed2', 50000))

# Fragmentation: appends interleaved with fillers, then half the fillers go.
os.mkdir('frag')
for i in range(24):
    with open('frag/fragmented.bin', 'ab') as f:
        f.write(gen('frag%d' % i, 8192))
    write('frag/fill%d.bin' % i, gen('fill%d' % i, 8192))
    with open('frag/fragmented_deleted.bin', 'ab') as f:
        f.write(gen('fragdel%d' % i, 4096))
for i in range(0, 24, 2):
    os.remove('frag/fill%d.bin' % i)

# Enough files to fill several MFT clusters.
os.mkdir('many')
for i in range(60):
    write('many/file_%d.txt' % i, gen('many%d' % i, i * 97 + 1))

# A folder with files, deleted as a whole below.
os.makedirs('gone/inner')
write('gone/first.bin', gen('gone1', 15000))
write('gone/second.txt', gen('gone2', 700))
write('gone/inner/third.bin', gen('gone3', 40000))
PY
umount "$mnt"
# Deletions on a fresh mount, and nothing written afterwards.
ntfs-3g "$img.tmp" "$mnt"
( cd "$mnt" && rm -rf gone && rm frag/fragmented_deleted.bin docs/letters/a.bin "Ordner Ä/Grüße.txt" \
    many/file_7.txt many/file_8.txt )
umount "$mnt"
mv "$img.tmp" "$img"
