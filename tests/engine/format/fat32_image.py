"""A FAT32 image as the fixture scripts read and patch it: its layout, the
clusters of a directory, its entries and their names."""
import struct


class Fat32Image:
    def __init__(self, path, writable=False):
        self.f = open(path, 'r+b' if writable else 'rb')
        boot = self.f.read(512)
        bps, spc, self.reserved, nf = struct.unpack_from('<HBHB', boot, 11)
        spf, self.root = struct.unpack_from('<I', boot, 36)[0], struct.unpack_from('<I', boot, 44)[0]
        self.bps = bps
        self.cs = bps * spc
        self.zero = (self.reserved + nf * spf) * bps - 2 * self.cs  # offset of cluster 0

    def chain(self, c):
        """A live directory's clusters along the FAT; a deleted one is its first cluster."""
        out = [c]
        while True:
            self.f.seek(self.reserved * self.bps + 4 * out[-1])
            n = struct.unpack('<I', self.f.read(4))[0] & 0x0FFFFFFF
            if n < 2 or n >= 0x0FFFFFF8 or n in out:
                return out
            out.append(n)

    def slots(self, directory):
        """(offset, 32 bytes) of every entry slot of a directory."""
        for c in self.chain(directory):
            self.f.seek(self.zero + c * self.cs)
            d = self.f.read(self.cs)
            for i in range(0, self.cs, 32):
                yield self.zero + c * self.cs + i, d[i:i + 32]

    def entries(self, directory):
        """(name, start cluster, is folder) of the entries up to the end mark."""
        name = ''
        for _, e in self.slots(directory):
            if e[0] == 0:
                return
            if e[11] & 0x08 and e[11] != 0x0F:
                continue  # the volume label
            if e[11] == 0x0F:
                name = (e[1:11] + e[14:26] + e[28:32]).decode('utf-16-le', 'replace').split('\x00')[0] + name
                continue
            if not name:
                # A short name alone; byte 12 says which half is lower case.
                base = e[0:8].decode('latin-1').rstrip()
                ext = e[8:11].decode('latin-1').rstrip()
                base = base.lower() if e[12] & 0x08 else base
                ext = ext.lower() if e[12] & 0x10 else ext
                name = base + ('.' + ext if ext else '')
            yield name, struct.unpack_from('<H', e, 20)[0] << 16 | struct.unpack_from('<H', e, 26)[0], e[11] & 0x10
            name = ''

    def short_entry(self, directory, short, deleted=False):
        """(offset, bytes) of the short entry named `short` (first byte not compared)."""
        for at, e in self.slots(directory):
            if e[1:11] == short[1:] and e[11] != 0x0F and (not deleted or e[0] == 0xE5):
                return at, e
        raise SystemExit('no entry %r' % short)

    @staticmethod
    def start(e):
        return struct.unpack_from('<H', e, 20)[0] << 16 | struct.unpack_from('<H', e, 26)[0]
