#!/usr/bin/env python3
"""Damages chosen FILE records of an NTFS image in place, one kind of damage
per record, keeping the update sequence consistent where the damage is
meant to be elsewhere.

usage: damage_ntfs_image.py IMAGE TORN_USN BAD_LENGTH LIST_A LIST_B
  TORN_USN    record whose second sector no longer ends with the sequence value
  BAD_LENGTH  record whose first attribute claims to run past the record
  LIST_A/B    two records whose attribute lists name each other's base record
"""
import struct
import sys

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


def point_list_at(rec, own, other):
    """Turns the record's security descriptor into an attribute list whose
    $DATA entry lives in `other` (another file's base record)."""
    for off, atype, alen in attributes(rec):
        if atype == 0x50 and rec[off + 8] == 0:
            voff = struct.unpack_from('<H', rec, off + 20)[0]
            vlen = struct.unpack_from('<I', rec, off + 16)[0]
            entries = bytearray()
            for number in (own, other):
                e = bytearray(32)
                struct.pack_into('<IHBBQQH', e, 0, 0x80, 32, 0, 26, 0, number | (1 << 48), 0)
                entries += e
            assert len(entries) <= vlen
            struct.pack_into('<I', rec, off, 0x20)
            struct.pack_into('<I', rec, off + 16, len(entries))
            rec[off + voff:off + voff + len(entries)] = entries
            return
    raise SystemExit('no resident security descriptor to reuse')


def main():
    image = sys.argv[1]
    torn, bad_length, list_a, list_b = (int(x) for x in sys.argv[2:6])
    with open(image, 'r+b') as f:
        boot = f.read(512)
        bps = struct.unpack_from('<H', boot, 11)[0]
        cluster = bps * boot[13]
        runs = mft_runs(f, cluster, struct.unpack_from('<Q', boot, 48)[0])

        def edit(number, change):
            at = record_offset(runs, cluster, number)
            f.seek(at)
            rec = bytearray(f.read(RECORD))
            change(rec)
            f.seek(at)
            f.write(rec)

        def tear(rec):
            rec[1022] ^= 0x5A

        def overlong(rec):
            unfix(rec)
            first = struct.unpack_from('<H', rec, 20)[0]
            struct.pack_into('<I', rec, first + 4, 0x2000)
            fix(rec)

        def looped(own, other):
            def change(rec):
                unfix(rec)
                point_list_at(rec, own, other)
                fix(rec)
            return change

        edit(torn, tear)
        edit(bad_length, overlong)
        edit(list_a, looped(list_a, list_b))
        edit(list_b, looped(list_b, list_a))


main()
