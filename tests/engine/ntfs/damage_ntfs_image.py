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

from ntfs_records import attributes, edit_records, fix, unfix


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

    edit_records(image, [(torn, tear), (bad_length, overlong), (list_a, looped(list_a, list_b)),
                         (list_b, looped(list_b, list_a))])


if __name__ == '__main__':
    main()
