#!/usr/bin/env python3
# Says, for every old file of an exFAT volume that was formatted again, what
# its recovery must give. Run in a fixture folder holding pristine.img (the
# old volume), img.img (the same after the new format) and manifest.txt.
# usage: exfat_expect.py NEWFS   (NEWFS: ntfs (4096-byte clusters) or exfat)
# Writes expect.txt, "path<TAB>code": 2 when the file must come back at its
# old path (its data, its directory and every directory above it up to the
# old root unchanged and free in the new volume: the deep scan reads only
# free clusters and what lies in front of the first one), 1 when it must come
# back with its name and contents (its data and its own directory so), else 0.
# From The Sleuth Kit's views of the old and the new volume.
import re
import subprocess
import sys

newfs = sys.argv[1]
old = open('pristine.img', 'rb').read()
new = open('img.img', 'rb').read()
used = set()
for line in subprocess.run(['blkls', '-f', newfs, '-l', '-e', 'img.img'], capture_output=True, text=True).stdout.splitlines():
    addr, _, flag = line.partition('|')
    if flag == 'a' and addr.isdigit():
        used.add(int(addr))
if newfs == 'ntfs':
    def in_use(sector):
        return sector // 8 in used  # 4096-byte NTFS clusters
else:
    stat = subprocess.run(['fsstat', '-f', 'exfat', 'img.img'], capture_output=True, text=True).stdout
    heap = int(re.search(r'Cluster Heap: (\d+) - ', stat).group(1))
    def in_use(sector):
        return sector >= heap and sector in used
def sectors(inode):
    out = subprocess.run(['istat', '-f', 'exfat', 'pristine.img', str(inode)], capture_output=True, text=True).stdout
    tail = out.split('Sectors:')[-1] if 'Sectors:' in out else ''
    return [int(x) for x in tail.split() if int(x) != 0]  # istat pads its list with zeros
def same(secs):
    return bool(secs) and all(old[s * 512:(s + 1) * 512] == new[s * 512:(s + 1) * 512] for s in secs)
def seen(secs):
    return same(secs) and not any(in_use(s) for s in secs)
inodes = {}
for line in subprocess.run(['fls', '-r', '-p', '-f', 'exfat', 'pristine.img'], capture_output=True, text=True).stdout.splitlines():
    head, _, path = line.partition('\t')
    inodes[path] = int(head.split()[-1].rstrip(':'))
root_ok = seen(sectors(2))
out = []
for line in open('manifest.txt'):
    path = line.split('\t')[0]
    parts = path.split('/')
    data_ok = same(sectors(inodes[path]))
    own_ok = seen(sectors(inodes['/'.join(parts[:-1])])) if len(parts) > 1 else root_ok
    dirs_ok = root_ok and all(seen(sectors(inodes['/'.join(parts[:k])])) for k in range(1, len(parts)))
    out.append('%s\t%d' % (path, 2 if data_ok and dirs_ok else 1 if data_ok and own_ok else 0))
open('expect.txt', 'w').write('\n'.join(out) + '\n')
