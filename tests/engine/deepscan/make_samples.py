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
                      first_stored=('mimetype', 'application/vnd.oasis.opendocument.text')), 'odt', True)
put('a.gz', gzip.compress(noise(30000) + text(2000).encode()), 'gz', True)
put('a.bz2', bz2.compress(noise(30000)), 'bz2', True)
put('a.xz', lzma.compress(noise(30000)), 'xz', True)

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

put('a.rtf', ('{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Times;}}\\f0 ' + text(800) + '}').encode(), 'rtf', True)
put('a.eml', ('Return-Path: <a@example.org>\r\nFrom: A <a@example.org>\r\nTo: b@example.org\r\nSubject: t\r\n'
              'MIME-Version: 1.0\r\nContent-Type: text/plain\r\n\r\n' + text(900) + '\r\n').encode(), 'eml', True)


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
    struct.pack('>H', 0) + noise(64 * 64 * 3), 'psd', True)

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
    run(video + ['-c:v', 'mpeg2video', '-f', 'mpeg'], 'a.mpg', 'mpg', True)
    run(video + ['-c:v', 'flv', '-f', 'flv'], 'a.flv', 'flv', True)
    run(video + ['-c:v', 'h263', '-s', '176x144', '-f', '3gp'], 'a.3gp', '3gp', True)
    run(audio + ['-c:a', 'libmp3lame', '-id3v2_version', '3', '-f', 'mp3'], 'a.mp3', 'mp3', True)
    run(audio + ['-c:a', 'flac', '-f', 'flac'], 'a.flac', 'flac', True)
    run(audio + ['-c:a', 'libvorbis', '-f', 'ogg'], 'a.ogg', 'ogg', True)
    run(audio + ['-c:a', 'aac', '-f', 'ipod'], 'a.m4a', 'm4a', True)
    run(audio + ['-c:a', 'aac', '-ar', '44100', '-f', 'adts'], 'a.aac', 'aac', True)
    image = ['-f', 'lavfi', '-i', 'testsrc=size=320x240:rate=1:duration=1', '-frames:v', '1']
    run(image + ['-f', 'gif'], 'a.gif', 'gif', True)
    run(image + ['-c:v', 'tiff', '-f', 'image2'], 'a.tif', 'tif', True)
    run(image + ['-c:v', 'libwebp', '-f', 'webp'], 'a.webp', 'webp', True)

# ---- families whose structure gives the exact end, at several sizes, made by
# the tools that write them in the field. 'large' adds files of several MiB
# (the benchmark); the tests use the small and medium ones.
large = '--large' in sys.argv[2:]
SIZES = [('s', 1), ('m', 40)] + ([('l', 2000)] if large else [])
fast = random.Random(99)


def randbytes(n):
    return fast.randbytes(n)


def words(n):
    ws = ['recovery', 'sector', 'cluster', 'deleted', 'volume', 'photo', 'report', 'archive', 'Grüße', 'naïve',
          'fichier', 'línea', 'данные', '数据']
    return ' '.join(fast.choice(ws) for _ in range(n))


def textlines(kib):
    lines, size = [], 0
    while size < kib * 1024 - 80:
        line = words(fast.randint(3, 12))
        lines.append(line)
        size += len(line.encode()) + 1
    return '\n'.join(lines) + '\n'


def tool(args, **kw):
    return subprocess.run(args, capture_output=True, **kw).returncode == 0


work = os.path.join(out, 'work')
os.makedirs(work, exist_ok=True)


def keep(path, name, ext):
    if os.path.exists(path) and os.path.getsize(path) > 0:
        shutil.move(path, os.path.join(out, name))
        manifest.append((name, ext, True))


# Plain text, scripts, mail (Python's email package), RTF by hand.
for tag, kib in SIZES:
    body = textlines(kib if kib > 1 else 0.5)
    put('t_%s.txt' % tag, body.encode(), 'txt', True)
    put('t_%s.sh' % tag, ('#!/bin/sh\n# tidy the spool\n' + ''.join('echo "%s"\n' % l for l in body.splitlines())).encode(),
        'sh', True)
    put('t_%s.py' % tag, ('#!/usr/bin/env python3\n"""Report."""\n' + ''.join('print(%r)\n' % l for l in body.splitlines())).encode(),
        'py', True)
    import email.message, email.policy
    msg = email.message.EmailMessage(policy=email.policy.SMTP)
    msg['From'] = 'Ann <ann@example.org>'
    msg['To'] = 'bo@example.org'
    msg['Subject'] = 'photos ' + tag
    msg['MIME-Version'] = '1.0'
    msg.set_content(body[:600])
    if kib > 1:
        msg.add_attachment(randbytes(kib * 700), maintype='application', subtype='octet-stream', filename='x.bin')
    put('t_%s.eml' % tag, b'Return-Path: <ann@example.org>\r\n' + msg.as_bytes(), 'eml', True)
    put('t_%s.rtf' % tag, ('{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ' +
                           body.encode('ascii', 'replace').decode().replace('\n', '\\par\n') +
                           '{\\*\\bin2 }{\\pict\\bin4 {}\\}}\n}').encode(), 'rtf', True)

# Compressors: gzip (with a name, and two members), bzip2, xz.
for tag, kib in SIZES:
    src = os.path.join(work, 'c_%s.dat' % tag)
    with open(src, 'wb') as f:
        f.write(textlines(kib).encode() + randbytes(kib * (1500 if tag == 'l' else 400)))
    for prog, ext in (('gzip', 'gz'), ('bzip2', 'bz2'), ('xz', 'xz')):
        if shutil.which(prog):
            with open(os.path.join(work, 'o'), 'wb') as o:
                subprocess.run([prog, '-c', src], stdout=o)
            keep(os.path.join(work, 'o'), 'c_%s.%s' % (tag, ext), ext)
    if shutil.which('gzip'):
        with open(os.path.join(work, 'o'), 'wb') as o:
            subprocess.run(['gzip', '-c', src], stdout=o)
            subprocess.run(['gzip', '-c', '-n', src], stdout=o)
        keep(os.path.join(work, 'o'), 'c2_%s.gz' % tag, 'gz')

# ZIP family: zip(1), jar(1), Python's zipfile; office documents by LibreOffice.
for tag, kib in SIZES:
    d = os.path.join(work, 'z_' + tag)
    os.makedirs(os.path.join(d, 'META-INF'), exist_ok=True)
    with open(os.path.join(d, 'notes.txt'), 'w') as f:
        f.write(textlines(kib))
    with open(os.path.join(d, 'blob.bin'), 'wb') as f:
        f.write(randbytes(kib * (1500 if tag == 'l' else 300)))
    if shutil.which('zip'):
        tool(['zip', '-q', '-r', '-z', os.path.join(work, 'o.zip'), 'notes.txt', 'blob.bin'], cwd=d,
             input=b'an archive comment\n')
        keep(os.path.join(work, 'o.zip'), 'z_%s.zip' % tag, 'zip')
        # EPUB: the stored mimetype first, then the rest (zip's own way of making one).
        with open(os.path.join(d, 'mimetype'), 'w') as f:
            f.write('application/epub+zip')
        with open(os.path.join(d, 'META-INF', 'container.xml'), 'w') as f:
            f.write('<?xml version="1.0"?><container version="1.0"/>')
        e = os.path.join(work, 'o.epub')
        tool(['zip', '-q', '-X0', e, 'mimetype'], cwd=d)
        tool(['zip', '-q', '-Xr9D', e, 'META-INF', 'notes.txt', 'blob.bin'], cwd=d)
        keep(e, 'z_%s.epub' % tag, 'epub')
    if shutil.which('jar'):
        os.remove(os.path.join(d, 'mimetype'))
        tool(['jar', 'cf', os.path.join(work, 'o.jar'), 'notes.txt', 'blob.bin'], cwd=d)
        keep(os.path.join(work, 'o.jar'), 'z_%s.jar' % tag, 'jar')

soffice = shutil.which('soffice')
if soffice:
    ns = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
          'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
          'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
          'xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" '
          'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2"')
    srcs = {'fodt': [], 'fods': [], 'fodp': []}
    for tag, kib in SIZES[:2]:  # large office documents: below, by zipfile
        kib = min(kib, 300)  # office documents: text compresses well, so they stay small
        paras = ''.join('<text:p>%s</text:p>' % l for l in textlines(kib).splitlines())
        with open(os.path.join(work, 'd_%s.fodt' % tag), 'w') as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?><office:document %s office:mimetype='
                    '"application/vnd.oasis.opendocument.text"><office:body><office:text>%s</office:text>'
                    '</office:body></office:document>' % (ns, paras))
        rows = ''.join('<table:table-row><table:table-cell office:value-type="string"><text:p>%s</text:p>'
                       '</table:table-cell><table:table-cell office:value-type="float" office:value="%d"/>'
                       '</table:table-row>' % (l[:40], i) for i, l in enumerate(textlines(kib).splitlines()))
        with open(os.path.join(work, 'd_%s.fods' % tag), 'w') as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?><office:document %s office:mimetype='
                    '"application/vnd.oasis.opendocument.spreadsheet"><office:body><office:spreadsheet>'
                    '<table:table table:name="S">%s</table:table></office:spreadsheet></office:body>'
                    '</office:document>' % (ns, rows))
        pages = ''.join('<draw:page draw:name="p%d"><draw:frame svg:x="1cm" svg:y="1cm" svg:width="20cm" '
                        'svg:height="10cm"><draw:text-box><text:p>%s</text:p></draw:text-box></draw:frame>'
                        '</draw:page>' % (i, l) for i, l in enumerate(textlines(max(1, kib // 4)).splitlines()[:200]))
        with open(os.path.join(work, 'd_%s.fodp' % tag), 'w') as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?><office:document %s office:mimetype='
                    '"application/vnd.oasis.opendocument.presentation"><office:body><office:presentation>%s'
                    '</office:presentation></office:body></office:document>' % (ns, pages))
        for k in srcs:
            srcs[k].append(os.path.join(work, 'd_%s.%s' % (tag, k)))
    profile = 'file://' + os.path.join(work, 'lo-profile')
    for kind, targets in (('fodt', ('docx', 'odt', 'rtf')), ('fods', ('xlsx', 'ods')), ('fodp', ('pptx', 'odp'))):
        for target in targets:
            tool([soffice, '-env:UserInstallation=' + profile, '--headless', '--convert-to', target,
                  '--outdir', work] + srcs[kind], timeout=600)
            for src in srcs[kind]:
                base = os.path.splitext(os.path.basename(src))[0]
                keep(os.path.join(work, base + '.' + target), 'lo_%s.%s' % (base[2:], target), target)

# Office documents of several MiB (a picture-sized part inside), written the
# way Python's zipfile writes them, with the names that tell their kind.
if large:
    media = randbytes(3 * 1024 * 1024)
    parts = {'docx': [('[Content_Types].xml', '<Types/>'), ('_rels/.rels', '<Relationships/>'),
                      ('word/document.xml', '<w:document>' + words(20000) + '</w:document>'),
                      ('word/_rels/document.xml.rels', '<Relationships/>'), ('word/media/image1.jpeg', media)],
             'xlsx': [('[Content_Types].xml', '<Types/>'), ('xl/workbook.xml', '<workbook/>'),
                      ('xl/_rels/workbook.xml.rels', '<Relationships/>'), ('xl/media/image1.png', media)],
             'pptx': [('[Content_Types].xml', '<Types/>'), ('ppt/presentation.xml', '<p/>'),
                      ('ppt/_rels/presentation.xml.rels', '<Relationships/>'), ('ppt/media/image1.png', media)]}
    for ext, entries in parts.items():
        put('y_l.' + ext, zipbytes(entries), ext, True)
    for ext, mime in (('odt', 'text'), ('ods', 'spreadsheet'), ('odp', 'presentation')):
        put('y_l.' + ext, zipbytes([('content.xml', words(20000)), ('Pictures/1.png', media),
                                    ('META-INF/manifest.xml', '<manifest/>')],
                                   first_stored=('mimetype', 'application/vnd.oasis.opendocument.' + mime)), ext, True)

# Images: JPEG from 1 KiB up, PNM (ffmpeg and ImageMagick, binary and text
# forms), TIFF, Photoshop (ImageMagick), GIMP's own format.
if ff:
    for tag, w, h, q in (('1k', 16, 16, 8), ('3k', 48, 40, 3), ('m', 320, 240, 4)) + ((('l', 2400, 1800, 1),) if large else ()):
        src = ['-f', 'lavfi', '-i', 'testsrc=size=%dx%d:rate=1:duration=1' % (w, h), '-frames:v', '1']
        noisy = ['-vf', 'noise=alls=60:allf=t'] if tag in ('3k', 'l') else []
        path = os.path.join(work, 'o.jpg')
        tool([ff, '-v', 'error', '-y'] + src + noisy + ['-q:v', str(q), '-f', 'image2', path])
        keep(path, 'i_%s.jpg' % tag, 'jpg')
    for tag, w, h in (('s', 8, 6), ('m', 160, 120)) + ((('l', 1200, 900),) if large else ()):
        src = ['-f', 'lavfi', '-i', 'testsrc=size=%dx%d:rate=1:duration=1' % (w, h), '-frames:v', '1']
        for codec, ext, pix in (('ppm', 'ppm', 'rgb24'), ('pgm', 'pgm', 'gray'), ('pbm', 'pbm', 'monow')):
            path = os.path.join(work, 'o.' + ext)
            tool([ff, '-v', 'error', '-y'] + src + ['-c:v', codec, '-pix_fmt', pix, '-f', 'image2', path])
            keep(path, 'i_%s.%s' % (tag, ext), ext)
        path = os.path.join(work, 'o.tif')
        tool([ff, '-v', 'error', '-y'] + src + ['-c:v', 'tiff', '-f', 'image2', path])
        keep(path, 'i_%s.tif' % tag, 'tif')
gimp = shutil.which('gimp-console') or shutil.which('gimp')
if gimp and ff:
    # GIMP writes its own format (two layers), Photoshop files and the text
    # forms of PNM from an ffmpeg picture.
    script, made = [], []
    for tag, w, h in (('s', 10, 8), ('m', 300, 200)) + ((('l', 1500, 1200),) if large else ()):
        png = os.path.join(work, 'g_%s.png' % tag)
        tool([ff, '-v', 'error', '-y', '-f', 'lavfi', '-i', 'testsrc=size=%dx%d:rate=1:duration=1' % (w, h),
              '-vf', 'noise=alls=30:allf=t', '-frames:v', '1', png])
        g = lambda ext: os.path.join(work, 'g_%s.%s' % (tag, ext))
        script.append(
            '(let* ((img (car (gimp-file-load RUN-NONINTERACTIVE "{png}" "{png}")))'
            ' (top (car (gimp-layer-new img 64 70 RGBA-IMAGE "note" 60 LAYER-MODE-NORMAL))))'
            ' (gimp-image-insert-layer img top 0 0) (gimp-drawable-fill top FILL-WHITE)'
            ' (gimp-xcf-save RUN-NONINTERACTIVE img top "{xcf}" "{xcf}")'
            ' (let* ((flat (car (gimp-image-flatten img))))'
            ' (file-psd-save RUN-NONINTERACTIVE img flat "{psd}" "{psd}" 0 0)'
            ' (file-ppm-save RUN-NONINTERACTIVE img flat "{ppm}" "{ppm}" 0)'
            ' (gimp-image-convert-grayscale img)'
            ' (file-pgm-save RUN-NONINTERACTIVE img (car (gimp-image-get-active-drawable img)) "{pgm}" "{pgm}" 0)'
            ' (gimp-image-convert-indexed img CONVERT-DITHER-NONE CONVERT-PALETTE-MONO 2 FALSE FALSE "")'
            ' (file-pbm-save RUN-NONINTERACTIVE img (car (gimp-image-get-active-drawable img)) "{pbm}" "{pbm}" 0)))'
            .format(png=png, xcf=g('xcf'), psd=g('psd'), ppm=g('ppm'), pgm=g('pgm'), pbm=g('pbm')))
        made += [(g(ext), 'g_%s.%s' % (tag, ext), ext) for ext in ('xcf', 'psd', 'ppm', 'pgm', 'pbm')]
    tool([gimp, '-i', '-d', '-f', '-b', ' '.join(script), '-b', '(gimp-quit 0)'], timeout=900,
         env=dict(os.environ, HOME=work))
    for path, name, ext in made:
        keep(path, name, ext)

# Audio: MP3 (ID3v2 and ID3v1 tags), FLAC, Ogg (Vorbis, Opus, Theora with Vorbis).
if ff:
    for tag, sec in (('s', 0.05), ('m', 3)) + ((('l', 240),) if large else ()):
        a = ['-f', 'lavfi', '-i', ('anoisesrc=color=pink:amplitude=0.3:duration=%s' if tag == 'l' else
                                   'sine=frequency=523:duration=%s') % sec]
        for args, name, ext in ((['-c:a', 'libmp3lame', '-write_id3v1', '1', '-id3v2_version', '3',
                                  '-metadata', 'title=Song', '-f', 'mp3'], 'au_%s.mp3', 'mp3'),
                                (['-c:a', 'libmp3lame', '-b:a', '96k', '-id3v2_version', '4', '-f', 'mp3'], 'av_%s.mp3', 'mp3'),
                                (['-c:a', 'flac', '-f', 'flac'], 'au_%s.flac', 'flac'),
                                (['-c:a', 'libvorbis', '-f', 'ogg'], 'au_%s.ogg', 'ogg'),
                                (['-c:a', 'libopus', '-f', 'ogg'], 'ao_%s.ogg', 'ogg')):
            path = os.path.join(work, 'o.' + ext)
            tool([ff, '-v', 'error', '-y'] + a + args + [path])
            keep(path, name % tag, ext)
    path = os.path.join(work, 'o.ogg')
    tool([ff, '-v', 'error', '-y', '-f', 'lavfi', '-i', 'testsrc=size=64x48:rate=5:duration=1', '-f', 'lavfi', '-i',
          'sine=duration=1', '-c:v', 'libtheora', '-c:a', 'libvorbis', '-f', 'ogg', path])
    keep(path, 'av_m.ogg', 'ogg')

# Windows programs: the launchers Python's installer tools ship, else none.
try:
    import pip._vendor.distlib as distlib
    for name in ('t32.exe', 'w64.exe'):
        p = os.path.join(os.path.dirname(distlib.__file__), name)
        if os.path.exists(p):
            shutil.copyfile(p, os.path.join(out, 'x_' + name))
            manifest.append(('x_' + name, 'exe', True))
except ImportError:
    pass


# Outlook stores: a Unicode and an ANSI header whose end-of-file offset holds
# the size (no tool here writes them).
def pst(unicode_, size):
    h = bytearray(randbytes(size))
    h[0:4] = b'!BDN'
    h[8:10] = b'SM'
    struct.pack_into('<HH', h, 10, 23 if unicode_ else 14, 19)
    if unicode_:
        struct.pack_into('<Q', h, 0xB8, size)
    else:
        struct.pack_into('<I', h, 0xA8, size)
    return bytes(h)


put('p_u.pst', pst(True, 271360), 'pst', True)
put('p_a.pst', pst(False, 17408 + 77), 'pst', True)
shutil.rmtree(work, ignore_errors=True)

with open(os.path.join(out, 'manifest.txt'), 'w') as f:
    for name, ext, exact in manifest:
        f.write('%s %s %s\n' % (name, ext, 'exact' if exact else 'found'))
