#!/usr/bin/env python3
# Says, for every old file of a volume that was formatted again, what its
# recovery can give. Run in a fixture folder holding pristine.img (the old
# volume), img.img (the same after the new format) and manifest.txt
# ("path<TAB>size<TAB>sha256"). The Sleuth Kit reads the old volume.
# usage: reformat_truth.py OLDFS   (OLDFS: fat, exfat or ntfs)
# Writes truth.txt, "path<TAB>size<TAB>sha256<TAB>fragmented<TAB>data<TAB>
# named": fragmented 1 when the file's data lay in more than one piece;
# data 1 when every byte of it is still on the new image; named 1 when, on
# top of that, the metadata that names it survived (FAT, exFAT: its
# directory's sectors; NTFS: its MFT record).
import re
import subprocess
import sys

oldfs = sys.argv[1]
tskfs = {'fat': 'fat', 'exfat': 'exfat', 'ntfs': 'ntfs'}[oldfs]
old = open('pristine.img', 'rb').read()
new = open('img.img', 'rb').read()


def run(*args):
    return subprocess.run(list(args), capture_output=True, text=True).stdout


inodes = {}
for line in run('fls', '-f', tskfs, '-r', '-p', 'pristine.img').splitlines():
    m = re.match(r'^(\S)/(\S) (\* )?([\d-]+):\t(.*)$', line)
    if m and not m.group(3):
        inodes[m.group(5)] = int(m.group(4).split('-')[0])

fs_stat = run('fsstat', '-f', tskfs, 'pristine.img')
cluster = 512
if oldfs == 'ntfs':
    cluster = int(re.search(r'Cluster Size: (\d+)', fs_stat).group(1))


def units(inode):
    """The file's data as a list of byte ranges (offset, length) in order."""
    out = run('istat', '-f', tskfs, 'pristine.img', str(inode))
    if oldfs == 'ntfs':
        tail = out.split('Type: $DATA')
        if len(tail) < 2 or 'Non-Resident' not in tail[1].split('\n')[0]:
            return None  # resident: lives in the MFT record
        nums = []
        for l in tail[1].split('\n')[1:]:
            if not re.match(r'^[\d ]+$', l.strip() or 'x'):
                break
            nums += [int(x) for x in l.split()]
        return [(c * cluster, cluster) for c in nums]
    tail = out.split('Sectors:')[-1] if 'Sectors:' in out else ''
    return [(int(x) * 512, 512) for x in tail.split() if int(x) != 0]


def same(ranges):
    return bool(ranges) and all(old[o:o + n] == new[o:o + n] for o, n in ranges)


def pieces(ranges):
    n = 0
    last = None
    for o, length in ranges:
        if last is None or o != last:
            n += 1
        last = o + length
    return n


mft = units(0) if oldfs == 'ntfs' else None


def record_same(inode):
    at = inode * 1024
    c = mft[at // cluster][0]
    off = c + at % cluster
    return old[off:off + 1024] == new[off:off + 1024]


root = 5 if oldfs == 'ntfs' else 2  # the root folder's inode in The Sleuth Kit's numbering

rows = []
for line in open('manifest.txt'):
    parts = line.rstrip('\n').split('\t')
    if len(parts) != 3:
        continue
    path, size, digest = parts
    inode = inodes.get(path)
    if inode is None:
        rows.append((path, size, digest, 0, 0, 0))
        continue
    data = units(inode)
    if data is None:  # resident NTFS data: it is where the record is
        survived = record_same(inode)
        frag = 0
    else:
        data = data[:(int(size) + 511) // 512] if oldfs != 'ntfs' else data
        survived = same(data) if int(size) else True
        frag = 1 if pieces(data) > 1 else 0
    if oldfs == 'ntfs':
        named = survived and record_same(inode)
    else:
        folder = path.rsplit('/', 1)[0] if '/' in path else None
        where = units(inodes[folder] if folder else root) or []
        named = survived and same(where)
    rows.append((path, size, digest, frag, 1 if survived else 0, 1 if named else 0))

with open('truth.txt', 'w') as f:
    for r in rows:
        f.write('\t'.join(str(x) for x in r) + '\n')
