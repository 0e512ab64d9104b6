#!/usr/bin/env python3
# Scrambles Feature.src.txt into Feature.dat, the form the engine's resource
# holds. The passphrase is FM_FEATURE_PASSPHRASE when set, else the default
# the engine also uses.
import hashlib, os, sys

src = sys.argv[1] if len(sys.argv) > 1 else 'Feature.src.txt'
dst = sys.argv[2] if len(sys.argv) > 2 else 'Feature.dat'
phrase = os.environ.get('FM_FEATURE_PASSPHRASE') or 'Fennmark2026'
key = hashlib.md5(phrase.encode('utf-8')).digest()
plain = open(src, 'rb').read()
out = bytearray(b'\xed\xdd')
for i, b in enumerate(plain):
    x = b ^ key[i % 16]
    n = (i + 1) % 8
    out.append(((x << n) | (x >> (8 - n))) & 0xff if n else x)
open(dst, 'wb').write(out)
