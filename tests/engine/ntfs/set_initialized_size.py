#!/usr/bin/env python3
"""Lowers the initialized size of files' unnamed $DATA in an NTFS image, as
Windows leaves it for preallocated files: the clusters keep the bytes that
were written, and everything from the new initialized size on must read as
zeros.

usage: set_initialized_size.py IMAGE NAME=SIZE...   (NAME as ifind -n takes it)
"""
import struct
import subprocess
import sys

from ntfs_records import attributes, edit_records, fix, unfix


def inode_of(image, name):
    out = subprocess.run(['ifind', '-f', 'ntfs', '-n', name, image], capture_output=True, text=True,
                         check=True).stdout
    return int(out.strip().split('-')[0])


def lower_to(size):
    def change(rec):
        for off, atype, _ in attributes(rec):
            # The unnamed, non-resident $DATA that starts the stream.
            if atype == 0x80 and rec[off + 8] == 1 and rec[off + 9] == 0 and \
                    struct.unpack_from('<Q', rec, off + 16)[0] == 0:
                data = struct.unpack_from('<Q', rec, off + 48)[0]
                if size > data:
                    raise SystemExit('initialized size %d past the data size %d' % (size, data))
                unfix(rec)
                struct.pack_into('<Q', rec, off + 56, size)
                fix(rec)
                return
        raise SystemExit('no non-resident unnamed $DATA')
    return change


def main():
    image = sys.argv[1]
    changes = []
    for arg in sys.argv[2:]:
        name, size = arg.rsplit('=', 1)
        changes.append((inode_of(image, name), lower_to(int(size))))
    edit_records(image, changes)


if __name__ == '__main__':
    main()
