#!/bin/sh
# Builds the benchmark image once: an NTFS volume holding FILES small files in
# folders of 1000 (made through ntfs-3g), a tenth of them deleted afterwards.
# usage: make_bench_image.sh IMAGE [FILES]
set -eu
img=$1
files=${2:-105000}
. "$(dirname "$0")/../common/ntfs_image.sh"
ntfs_image_start "$img" 320M
python3 - "$mnt" "$files" <<'PY'
import os, sys
root, files = sys.argv[1], int(sys.argv[2])
for i in range(files):
    folder = os.path.join(root, 'd%03d' % (i // 1000))
    if i % 1000 == 0:
        os.mkdir(folder)
    fd = os.open(os.path.join(folder, 'file_%06d.txt' % i), os.O_WRONLY | os.O_CREAT, 0o644)
    os.write(fd, (b'%d ' % i) * (1 + i % 40))
    os.close(fd)
for i in range(0, files, 10):
    os.remove(os.path.join(root, 'd%03d' % (i // 1000), 'file_%06d.txt' % i))
PY
ntfs_image_finish "$img"
