#!/usr/bin/env python3
"""Writes one sample file per family into OUT and a manifest OUT/manifest.txt.

Real tools where this machine has them (Python's own archive, database and
audio modules; ffmpeg for audio, video and some images); small hand-built but
valid files for formats no tool here writes (RAR, 7z, OLE2, PST, HEIF, camera
raw headers, PSD, PE). Manifest lines: file name, expected extension, and
'exact' when a format walk or end finder defines the file's end.
"""
import bz2, gzip, io, lzma, os, random, shutil, sqlite3, struct, subprocess, sys, wave, zipfile, zlib

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
rnd = random.Random(1234)
manifest = []


def noise(n):
    return bytes(rnd.getrandbits(8) for _ in range(n))


def put(name, data, ext, exact):
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)
    manifest.append((name, ext, exact))


def text(n):
    words = ['recovery', 'sector', 'cluster', 'deleted', 'volume', 'photo', 'report', 'archive']
    return ' '.join(rnd.choice(words) for _ in range(n))


# ---- archives and documents with Python's own modules
def zipbytes(entries, first_stored=None):
    b = io.BytesIO()
    with zipfile.ZipFile(b, 'w') as z:
        if first_stored:
            z.writestr(zipfile.ZipInfo(first_stored[0]), first_stored[1], compress_type=zipfile.ZIP_STORED)
        for n, d in entries:
            z.writestr(n, d, compress_type=zipfile.ZIP_DEFLATED)
    return b.getvalue()


put('a.zip', zipbytes([('notes.txt', text(4000)), ('blob.bin', noise(20000))]), 'zip', True)
put('a.docx', zipbytes([('[Content_Types].xml', '<Types/>'), ('_rels/.rels', '<Relationships/>'),
                        ('word/document.xml', '<w:document>' + text(3000) + '</w:document>'),
                        ('word/_rels/document.xml.rels', '<Relationships/>'), ('word/media/x.bin', noise(9000))]),
    'docx', True)
put('a.xlsx', zipbytes([('[Content_Types].xml', '<Types/>'), ('xl/workbook.xml', '<workbook/>'),
                        ('xl/_rels/workbook.xml.rels', '<Relationships/>'), ('xl/x.bin', noise(7000))]), 'xlsx', True)
put('a.pptx', zipbytes([('[Content_Types].xml', '<Types/>'), ('ppt/presentation.xml', '<p/>'),
                        ('ppt/_rels/presentation.xml.rels', '<Relationships/>'), ('ppt/x.bin', noise(7000))]),
    'pptx', True)
put('a.odt', zipbytes([('content.xml', text(3000)), ('x.bin', noise(6000))],
                      first_stored=('mimetype', 'application/vnd.oasis.opendocument.text')), 'odt', False)
put('a.gz', gzip.compress(noise(30000) + text(2000).encode()), 'gz', False)
put('a.bz2', bz2.compress(noise(30000)), 'bz2', False)
put('a.xz', lzma.compress(noise(30000)), 'xz', False)

db = os.path.join(out, 'tmp.sqlite')
if os.path.exists(db):
    os.remove(db)
con = sqlite3.connect(db)
con.execute('create table t (a integer, b text)')
con.executemany('insert into t values (?, ?)', [(i, text(20)) for i in range(400)])
con.commit()
con.close()
put('a.sqlite', open(db, 'rb').read(), 'sqlite', True)
os.remove(db)

wb = io.BytesIO()
with wave.open(wb, 'wb') as w:
    w.setnchannels(2)
    w.setsampwidth(2)
    w.setframerate(22050)
    w.writeframes(noise(60001 * 4))
put('a.wav', wb.getvalue(), 'wav', True)

put('a.rtf', ('{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Times;}}\\f0 ' + text(800) + '}').encode(), 'rtf', False)
put('a.eml', ('Return-Path: <a@example.org>\r\nFrom: A <a@example.org>\r\nTo: b@example.org\r\nSubject: t\r\n'
              'MIME-Version: 1.0\r\nContent-Type: text/plain\r\n\r\n' + text(900) + '\r\n').encode(), 'eml', False)


# ---- hand-built formats
def rar5(payload):
    def vint(v):
        b = bytearray()
        while True:
            x = v & 0x7f
            v >>= 7
            b.append(x | (0x80 if v else 0))
            if not v:
                return bytes(b)

    def block(body):
        size = vint(len(body))
        return struct.pack('<I', zlib.crc32(size + body)) + size + body

    main = block(vint(1) + vint(0) + vint(0))
    name = b'data.bin'
    fh = vint(2) + vint(2) + vint(len(payload)) + vint(0) + vint(0) + vint(len(payload)) + vint(0) + \
        struct.pack('<I', zlib.crc32(payload)) + vint(0) + vint(0) + vint(len(name)) + name
    fh = vint(2) + vint(2) + vint(len(payload))  # type, flags (data area), data size
    fh += vint(0) + vint(len(payload)) + vint(0x20) + vint(0) + vint(len(name)) + name  # file flags, size, attr, comp, name
    end = bytes.fromhex('1d77565103050400')
    return b'Rar!\x1a\x07\x01\x00' + main + block(fh) + payload + end


def rar4(payload):
    main = struct.pack('<HBHH', 0, 0x73, 0, 13) + b'\0' * 6
    name = b'data.bin'
    hdr = struct.pack('<BHHIIBIIBBHI', 0x74, 0x8000, 32 + len(name), len(payload), len(payload), 2,
                      zlib.crc32(payload), 0, 20, 0x30, len(name), 0x20) + name
    return b'Rar!\x1a\x07\x00' + main + struct.pack('<H', zlib.crc32(hdr) & 0xffff) + hdr + payload + \
        bytes.fromhex('c43d7b00400700')


put('a.rar', rar5(noise(20000)), 'rar', True)
put('b.rar', rar4(noise(15000)), 'rar', True)

packed = lzma.compress(noise(8000), format=lzma.FORMAT_RAW, filters=[{'id': lzma.FILTER_LZMA2}])
header = b'\x01\x04\x06\x00\x01\x09' + bytes([len(packed) & 0x7f]) + b'\x00' * 40
sig = b'7z\xbc\xaf\x27\x1c\x00\x04'
nh_off, nh_size = len(packed), len(header)
start_hdr = struct.pack('<QQI', nh_off, nh_size, zlib.crc32(header))
put('a.7z', sig + struct.pack('<I', zlib.crc32(start_hdr)) + start_hdr + packed + header, '7z', True)


def ole(stream_name):
    n_data = 16
    hdr = bytearray(512)
    hdr[0:8] = b'\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1'
    struct.pack_into('<HHHH', hdr, 24, 0x3e, 3, 0xfffe, 9)
    struct.pack_into('<H', hdr, 32, 6)
    struct.pack_into('<IIII', hdr, 44, 1, 1, 0, 0x1000)
    struct.pack_into('<IIII', hdr, 60, 0xfffffffe, 0, 0xfffffffe, 0)
    struct.pack_into('<I', hdr, 76, 0)
    for i in range(1, 109):
        struct.pack_into('<I', hdr, 76 + 4 * i, 0xffffffff)
    fat = [0xfffffffd, 0xfffffffe] + [s + 1 for s in range(2, 2 + n_data - 1)] + [0xfffffffe]
    fat += [0xffffffff] * (128 - len(fat))
    d = bytearray(512)

    def entry(i, name, typ, start, size):
        e = bytearray(128)
        u = name.encode('utf-16-le') + b'\0\0'
        e[0:len(u)] = u
        struct.pack_into('<HBB', e, 64, len(u), typ, 1)
        struct.pack_into('<III', e, 68, 0xffffffff, 0xffffffff, 1 if i == 0 else 0xffffffff)
        struct.pack_into('<II', e, 116, start, size)
        d[128 * i:128 * i + 128] = e

    entry(0, 'Root Entry', 5, 0xfffffffe, 0)
    entry(1, stream_name, 2, 2, n_data * 512)
    return bytes(hdr) + struct.pack('<128I', *fat) + bytes(d) + noise(n_data * 512)


put('a.doc', ole('WordDocument'), 'doc', True)
put('a.xls', ole('Workbook'), 'xls', True)

pst = bytearray(b'!BDN') + struct.pack('<I', 0) + b'SM' + struct.pack('<HH', 23, 19) + b'\0' * 498
put('a.pst', bytes(pst) + noise(16000), 'pst', False)

stub = b'\x0e\x1f\xba\x0e\x00\xb4\x09\xcd\x21\xb8\x01\x4c\xcd\x21This program cannot be run in DOS mode.\r\r\n$'
mz = bytearray(b'MZ' + b'\x90\x00\x03\x00' + b'\0' * 58)
struct.pack_into('<I', mz, 0x3c, 0x80)
mz += stub
mz += b'\0' * (0x80 - len(mz))
mz += b'PE\0\0' + struct.pack('<HH', 0x8664, 1) + b'\0' * 16
put('a.exe', bytes(mz) + noise(12000), 'exe', False)
shutil.copyfile('/bin/true' if os.path.exists('/bin/true') else sys.executable, os.path.join(out, 'a.elf'))
manifest.append(('a.elf', 'elf', True))


def box(typ, body):
    return struct.pack('>I', 8 + len(body)) + typ + body


heic = box(b'ftyp', b'heic\0\0\0\0mif1heic') + box(b'meta', b'\0\0\0\0' + box(b'hdlr', b'\0' * 8 + b'pict' + b'\0' * 13)) \
    + box(b'mdat', noise(30000))
put('a.heic', heic, 'heic', True)


def tiff_le(extra_at8=b'', size=40000, magic=b'II\x2a\x00'):
    return magic + struct.pack('<I', 8) + extra_at8 + noise(size)


put('a.cr2', b'II\x2a\x00' + struct.pack('<I', 16) + b'CR\x02\x00' + struct.pack('<I', 0) + noise(40000), 'cr2', False)
put('a.orf', b'IIRO' + struct.pack('<I', 8) + noise(40000), 'orf', False)
put('a.rw2', b'IIU\x00' + struct.pack('<I', 8) + noise(40000), 'rw2', False)
put('a.raf', b'FUJIFILMCCD-RAW 0201FF383501' + noise(40000), 'raf', False)
put('a.psd', b'8BPS' + struct.pack('>HxxxxxxHIIHH', 1, 3, 64, 64, 8, 3) + struct.pack('>III', 0, 0, 0) +
    struct.pack('>H', 0) + noise(64 * 64 * 3), 'psd', False)

# ---- ffmpeg (audio, video, some images)
ff = shutil.which('ffmpeg')
if ff:
    def run(args, name, ext, exact):
        path = os.path.join(out, name)
        r = subprocess.run([ff, '-v', 'error', '-y'] + args + [path], capture_output=True)
        if r.returncode == 0 and os.path.getsize(path) > 0:
            manifest.append((name, ext, exact))
        elif os.path.exists(path):
            os.remove(path)

    video = ['-f', 'lavfi', '-i', 'testsrc=size=160x120:rate=10:duration=2']
    audio = ['-f', 'lavfi', '-i', 'sine=frequency=440:duration=2']
    run(video + ['-c:v', 'mpeg4', '-f', 'mp4'], 'a.mp4', 'mp4', True)
    run(video + ['-c:v', 'mpeg4', '-f', 'mov'], 'a.mov', 'mov', True)
    run(video + ['-c:v', 'mpeg4', '-f', 'avi'], 'a.avi', 'avi', True)
    run(video + ['-c:v', 'mpeg4', '-f', 'matroska'], 'a.mkv', 'mkv', True)
    run(video + ['-c:v', 'libvpx', '-b:v', '200k', '-f', 'webm'], 'a.webm', 'webm', True)
    run(video + ['-c:v', 'mpeg2video', '-f', 'mpeg'], 'a.mpg', 'mpg', False)
    run(video + ['-c:v', 'flv', '-f', 'flv'], 'a.flv', 'flv', True)
    run(video + ['-c:v', 'h263', '-s', '176x144', '-f', '3gp'], 'a.3gp', '3gp', True)
    run(audio + ['-c:a', 'libmp3lame', '-id3v2_version', '3', '-f', 'mp3'], 'a.mp3', 'mp3', False)
    run(audio + ['-c:a', 'flac', '-f', 'flac'], 'a.flac', 'flac', False)
    run(audio + ['-c:a', 'libvorbis', '-f', 'ogg'], 'a.ogg', 'ogg', True)
    run(audio + ['-c:a', 'aac', '-f', 'ipod'], 'a.m4a', 'm4a', True)
    run(audio + ['-c:a', 'aac', '-ar', '44100', '-f', 'adts'], 'a.aac', 'aac', True)
    image = ['-f', 'lavfi', '-i', 'testsrc=size=320x240:rate=1:duration=1', '-frames:v', '1']
    run(image + ['-f', 'gif'], 'a.gif', 'gif', True)
    run(image + ['-c:v', 'tiff', '-f', 'image2'], 'a.tif', 'tif', False)
    run(image + ['-c:v', 'libwebp', '-f', 'webp'], 'a.webp', 'webp', True)

with open(os.path.join(out, 'manifest.txt'), 'w') as f:
    for name, ext, exact in manifest:
        f.write('%s %s %s\n' % (name, ext, 'exact' if exact else 'found'))
