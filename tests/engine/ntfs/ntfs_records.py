"""Reading and editing FILE records of an NTFS image in place, for the
scripts that make fixtures out of images made by mkntfs and ntfs-3g."""
import struct
import subprocess

RECORD = 1024


def mft_runs(f, cluster, mft_cluster):
    f.seek(mft_cluster * cluster)
    rec = bytearray(f.read(RECORD))
    unfix(rec)
    off = struct.unpack_from('<H', rec, 20)[0]
    while True:
        atype, alen = struct.unpack_from('<II', rec, off)
        if atype == 0x80:
            pos = off + struct.unpack_from('<H', rec, off + 32)[0]
            runs, lcn = [], 0
            while rec[pos]:
                h = rec[pos]
                ln, lo = h & 15, h >> 4
                length = int.from_bytes(rec[pos + 1:pos + 1 + ln], 'little')
                delta = int.from_bytes(rec[pos + 1 + ln:pos + 1 + ln + lo], 'little', signed=True)
                lcn += delta
                runs.append((lcn, length))
                pos += 1 + ln + lo
            return runs
        off += alen


def record_offset(runs, cluster, number):
    pos = number * RECORD
    for lcn, length in runs:
        if pos < length * cluster:
            return lcn * cluster + pos
        pos -= length * cluster
    raise SystemExit('record %d outside the MFT' % number)


def unfix(rec):
    usa, count = struct.unpack_from('<HH', rec, 4)
    for i in range(1, count):
        rec[i * 512 - 2:i * 512] = rec[usa + 2 * i:usa + 2 * i + 2]


def fix(rec):
    usa, count = struct.unpack_from('<HH', rec, 4)
    usn = rec[usa:usa + 2]
    for i in range(1, count):
        rec[usa + 2 * i:usa + 2 * i + 2] = rec[i * 512 - 2:i * 512]
        rec[i * 512 - 2:i * 512] = usn


def attributes(rec):
    off = struct.unpack_from('<H', rec, 20)[0]
    while struct.unpack_from('<I', rec, off)[0] != 0xFFFFFFFF:
        atype, alen = struct.unpack_from('<II', rec, off)
        yield off, atype, alen
        off += alen


def edit_records(image, changes):
    """Applies change(rec) to each record number's bytes as they lie on the
    image (update sequence in place; a change that touches the ends of the
    sectors unfixes and fixes the record itself)."""
    with open(image, 'r+b') as f:
        boot = f.read(512)
        bps = struct.unpack_from('<H', boot, 11)[0]
        cluster = bps * boot[13]
        runs = mft_runs(f, cluster, struct.unpack_from('<Q', boot, 48)[0])
        for number, change in changes:
            at = record_offset(runs, cluster, number)
            f.seek(at)
            rec = bytearray(f.read(RECORD))
            change(rec)
            f.seek(at)
            f.write(rec)


def _tsk(*args):
    return subprocess.run(list(args), capture_output=True, text=True, check=True).stdout


def _inode(image, path):
    return int(_tsk('ifind', '-f', 'ntfs', '-n', path, image).strip().split('-')[0])


def _data_clusters(image, inode):
    """The clusters istat lists for the unnamed $DATA (none when resident)."""
    lines = _tsk('istat', '-f', 'ntfs', image, str(inode)).splitlines()
    clusters, inside = [], False
    for line in lines:
        if line.startswith('Type: $DATA'):
            inside = 'Non-Resident' in line and 'Name: N/A' in line
            continue
        if inside:
            fields = line.split()
            if not fields or not all(x.isdigit() for x in fields):
                inside = False
                continue
            clusters += [int(x) for x in fields]
    return clusters


def survivors(old_image, new_image, paths):
    """The paths whose MFT record, the records of their folders and their
    data clusters lie unchanged in new_image (the old volume formatted again)."""
    with open(old_image, 'rb') as f:
        old = f.read()
    with open(new_image, 'rb') as f:
        new = f.read()
    bps = struct.unpack_from('<H', old, 11)[0]
    cluster = bps * old[13]
    with open(old_image, 'rb') as f:
        runs = mft_runs(f, cluster, struct.unpack_from('<Q', old, 48)[0])

    def same(at, length):
        return old[at:at + length] == new[at:at + length]

    kept = []
    for path in paths:
        parts = path.split('/')
        try:
            inodes = [_inode(old_image, '/'.join(parts[:k])) for k in range(1, len(parts) + 1)]
        except subprocess.CalledProcessError:
            continue
        if not all(same(record_offset(runs, cluster, n), RECORD) for n in inodes):
            continue
        if all(same(c * cluster, cluster) for c in _data_clusters(old_image, inodes[-1]) if c):
            kept.append(path)
    return kept
