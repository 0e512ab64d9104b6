#!/usr/bin/env python3
# Authoring tool of the built-in signature list: writes Feature.src.txt (the
# plain list). scramble.py then turns it into the resource Feature.dat.
#
# Order matters. The carver tries the signatures of one bucket in list order
# and takes the first that matches; nodes whose type number is below 10 are
# put in front of the list in reverse file order. So inside a family the
# generic signature is written first and the specific ones after it.
IMG, VID, MUS, DOC, ARC, OTH = 1, 2, 3, 4, 5, 20
GB4 = 4000000000
nodes = []


def node(ext, desc, typ, mn, mx, *pats):
    pb = []
    for off, data in pats:
        if isinstance(data, str):
            data = data.encode('latin-1')
        for i, b in enumerate(data):
            pb.append((off + i, b))
    nodes.append((ext, desc, typ, mn, mx, pb))


# Generic signatures that more specific ones of other types must precede.
node('mp4', 'MPEG-4 video', VID, 4096, GB4, (4, 'ftyp'))
node('mkv', 'Matroska video', VID, 4096, GB4, (0, b'\x1a\x45\xdf\xa3'))
node('dng', 'Adobe digital negative', IMG, 4096, 1073741824, (0, b'II\x2a\x00'), (4, b'\x08\x00\x00\x00'))
node('nef', 'Nikon raw image', IMG, 4096, 1073741824, (0, b'MM\x00\x2a'), (4, b'\x00\x00\x00\x08'))
node('arw', 'Sony raw image', IMG, 4096, 1073741824, (0, b'II\x2a\x00'), (4, b'\x08\x00\x00\x00'))
node('tif', 'TIFF image', IMG, 1024, 1073741824, (0, b'MM\x00\x2a'))
node('tif', 'TIFF image', IMG, 1024, 1073741824, (0, b'II\x2a\x00'))
node('pptx', 'PowerPoint presentation', DOC, 1024, 1073741824, (0, b'PK\x03\x04'))
node('xlsx', 'Excel workbook', DOC, 1024, 1073741824, (0, b'PK\x03\x04'))
node('docx', 'Word document', DOC, 1024, 1073741824, (0, b'PK\x03\x04'))
node('zip', 'ZIP archive', ARC, 64, GB4, (0, b'PK\x03\x04'))
node('ppt', 'PowerPoint presentation', DOC, 4096, 1073741824, (0, b'\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1'))
node('xls', 'Excel workbook', DOC, 4096, 1073741824, (0, b'\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1'))
node('doc', 'Word document', DOC, 4096, 1073741824, (0, b'\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1'))
# Images
node('jpg', 'JPEG image', IMG, 2048, 104857600, (0, b'\xff\xd8\xff'))
node('png', 'PNG image', IMG, 64, 209715200, (0, b'\x89PNG\r\n\x1a\n'))
node('gif', 'GIF image', IMG, 64, 104857600, (0, 'GIF8'), (5, 'a'), (4, '9'))
node('gif', 'GIF image', IMG, 64, 104857600, (0, 'GIF8'), (5, 'a'), (4, '7'))
node('bmp', 'Windows bitmap', IMG, 64, 104857600, (0, 'BM'), (6, b'\0\0\0\0'), (14, b'\x7c\0\0\0'))
node('bmp', 'Windows bitmap', IMG, 64, 104857600, (0, 'BM'), (6, b'\0\0\0\0'), (14, b'\x28\0\0\0'))
node('webp', 'WebP image', IMG, 64, 104857600, (0, 'RIFF'), (8, 'WEBPVP8'))
node('heic', 'HEIF image', IMG, 1024, 209715200, (4, 'ftyp'), (8, 'mif1'))
node('heic', 'HEIF image', IMG, 1024, 209715200, (4, 'ftyp'), (8, 'heix'))
node('heic', 'HEIF image', IMG, 1024, 209715200, (4, 'ftyp'), (8, 'heic'))
node('jxl', 'JPEG XL image', IMG, 64, 209715200, (4, 'JXL '), (0, b'\0\0\0\x0c'), (8, b'\x0d\x0a\x87\x0a'))
node('cr2', 'Canon raw image', IMG, 4096, 1073741824, (0, b'II\x2a\x00'), (8, b'CR\x02'))
node('cr3', 'Canon raw image', IMG, 4096, 1073741824, (4, 'ftyp'), (8, 'crx '))
node('orf', 'Olympus raw image', IMG, 4096, 1073741824, (0, 'IIRO'), (4, b'\x08\x00\x00\x00'))
node('orf', 'Olympus raw image', IMG, 4096, 1073741824, (0, 'IIRS'), (4, b'\x08\x00\x00\x00'))
node('rw2', 'Panasonic raw image', IMG, 4096, 1073741824, (0, b'IIU\x00'), (4, b'\x08\x00\x00\x00'))
node('raf', 'Fujifilm raw image', IMG, 4096, 1073741824, (0, 'FUJIFILMCCD-RAW '))
node('psd', 'Photoshop image', IMG, 1024, 2147483647, (0, '8BPS'), (4, b'\x00\x01'))
# Video
for brand in ('isom', 'iso2', 'mp41', 'mp42', 'avc1', 'M4V '):
    node('mp4', 'MPEG-4 video', VID, 4096, GB4, (4, 'ftyp' + brand))
node('mov', 'QuickTime movie', VID, 4096, GB4, (4, 'ftypqt  '))
node('mov', 'QuickTime movie', VID, 4096, GB4, (4, 'moov'), (12, 'mvhd'))
node('mov', 'QuickTime movie', VID, 4096, GB4, (4, 'wide'), (12, 'mdat'))
node('3gp', '3GPP video', VID, 4096, GB4, (4, 'ftyp3gp'))
node('3gp', '3GPP video', VID, 4096, GB4, (4, 'ftyp3g2'))
node('avi', 'AVI video', VID, 4096, GB4, (0, 'RIFF'), (8, 'AVI LIST'))
node('mkv', 'Matroska video', VID, 4096, GB4, (0, b'\x1a\x45\xdf\xa3'), (24, 'matroska'))
node('webm', 'WebM video', VID, 4096, GB4, (0, b'\x1a\x45\xdf\xa3'), (24, 'webm'))
# A pack header followed by the system header: the first pack of a stream
# (later packs repeat the pack header, which would split the file).
node('mpg', 'MPEG program stream', VID, 4096, GB4, (3, b'\xba'), (0, b'\x00\x00\x01'), (12, b'\x00\x00\x01\xbb'))
node('mpg', 'MPEG program stream', VID, 4096, GB4, (3, b'\xba'), (0, b'\x00\x00\x01'), (14, b'\x00\x00\x01\xbb'))
node('flv', 'Flash video', VID, 1024, GB4, (0, b'FLV\x01'), (5, b'\x00\x00\x00\x09'))
node('wmv', 'Windows Media video', VID, 4096, GB4,
     (0, b'\x30\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c'))
# Audio
node('mp3', 'MP3 audio', MUS, 1024, 1073741824, (0, b'ID3\x03\x00'))
node('mp3', 'MP3 audio', MUS, 1024, 1073741824, (0, b'ID3\x04\x00'))
node('wav', 'WAVE audio', MUS, 1024, GB4, (0, 'RIFF'), (8, 'WAVEfmt '))
node('flac', 'FLAC audio', MUS, 1024, 2147483647, (0, b'fLaC\x00\x00\x00\x22'))
node('ogg', 'Ogg audio', MUS, 1024, 2147483647, (0, b'OggS\x00\x02'))
node('m4a', 'MPEG-4 audio', MUS, 1024, 2147483647, (4, 'ftypM4A '))
node('aac', 'AAC audio', MUS, 1024, 1073741824, (0, b'\xff\xf1\x50'))
node('aac', 'AAC audio', MUS, 1024, 1073741824, (0, b'\xff\xf1\x4c'))
node('amr', 'AMR audio', MUS, 512, 104857600, (0, '#!AMR\n'))
node('mid', 'MIDI audio', MUS, 64, 10485760, (0, b'MThd\x00\x00\x00\x06'))
# Documents
node('pdf', 'PDF document', DOC, 1024, 2147483647, (0, '%PDF-1.'))
node('pdf', 'PDF document', DOC, 1024, 2147483647, (0, '%PDF-2.'))
node('rtf', 'Rich text document', DOC, 64, 209715200, (0, '{\\rtf1'))
node('odp', 'OpenDocument presentation', DOC, 1024, 1073741824, (0, b'PK\x03\x04'),
     (30, 'mimetypeapplication/vnd.oasis.opendocument.presentation'))
node('ods', 'OpenDocument spreadsheet', DOC, 1024, 1073741824, (0, b'PK\x03\x04'),
     (30, 'mimetypeapplication/vnd.oasis.opendocument.spreadsheet'))
node('odt', 'OpenDocument text', DOC, 1024, 1073741824, (0, b'PK\x03\x04'),
     (30, 'mimetypeapplication/vnd.oasis.opendocument.text'))
node('epub', 'EPUB book', DOC, 1024, 1073741824, (0, b'PK\x03\x04'), (30, 'mimetypeapplication/epub+zip'))
# Archives
node('rar', 'RAR archive', ARC, 64, GB4, (0, b'Rar!\x1a\x07\x00'))
node('rar', 'RAR archive', ARC, 64, GB4, (0, b'Rar!\x1a\x07\x01\x00'))
node('7z', '7-Zip archive', ARC, 64, GB4, (0, b'7z\xbc\xaf\x27\x1c'))
node('gz', 'gzip archive', ARC, 64, GB4, (0, b'\x1f\x8b\x08'))
node('bz2', 'bzip2 archive', ARC, 64, GB4, (0, 'BZh'), (4, b'\x31\x41\x59\x26\x53\x59'))
node('xz', 'xz archive', ARC, 64, GB4, (0, b'\xfd7zXZ\x00'))
node('cab', 'Cabinet archive', ARC, 64, 2147483647, (0, b'MSCF\x00\x00\x00\x00'))
node('jar', 'Java archive', ARC, 64, GB4, (0, b'PK\x03\x04'), (30, 'META-INF/'))
# Other (type 20, listed under "Other"), kept in file order after the rest.
node('sqlite', 'SQLite database', OTH, 512, 2147483647, (0, b'SQLite format 3\x00'))
node('pst', 'Outlook mail store', OTH, 4096, GB4, (0, '!BDN'), (8, 'SM'))
node('eml', 'E-mail message', OTH, 64, 104857600, (0, 'Return-Path: '))
node('eml', 'E-mail message', OTH, 64, 104857600, (0, 'Received: from '))
node('eml', 'E-mail message', OTH, 64, 104857600, (0, 'Delivered-To: '))
node('eml', 'E-mail message', OTH, 64, 104857600, (0, 'MIME-Version: 1.0'))
node('eml', 'E-mail message', OTH, 64, 104857600, (0, 'From: '))
node('exe', 'Windows program', OTH, 1024, 2147483647, (0, 'MZ'), (0x4e, 'This program '))
node('elf', 'Linux program', OTH, 1024, 2147483647, (0, b'\x7fELF\x02\x01\x01'))
node('elf', 'Linux program', OTH, 1024, 2147483647, (0, b'\x7fELF\x01\x01\x01'))
# Netpbm images: the magic and one blank; the header gives the size.
for digit, ext, desc in (('1', 'pbm', 'Bitmap'), ('4', 'pbm', 'Bitmap'), ('2', 'pgm', 'Grey map'),
                         ('5', 'pgm', 'Grey map'), ('3', 'ppm', 'Pixel map'), ('6', 'ppm', 'Pixel map')):
    for blank in ('\n', ' ', '\r', '\t'):
        node(ext, 'Netpbm ' + desc.lower() + ' image', OTH, 16, 1073741824, (0, 'P' + digit + blank))
node('xcf', 'GIMP image', OTH, 64, 2147483647, (0, 'gimp xcf '))
# Scripts: the specific interpreters before the general "#!/" rule.
for interp, ext in (('python', 'py'), ('perl', 'pl')):
    node(ext, interp.capitalize() + ' script', OTH, 16, 104857600, (0, '#!/usr/bin/' + interp))
    node(ext, interp.capitalize() + ' script', OTH, 16, 104857600, (0, '#!/usr/bin/env ' + interp))
node('sh', 'Shell script', OTH, 16, 104857600, (0, '#!/'))
node('sh', 'Shell script', OTH, 16, 104857600, (0, '#! /'))
# Plain text has no signature: a "txt" node without pattern turns on the text
# rule of the carver (text that follows the end of a known file).
node('txt', 'Plain text', OTH, 16, 104857600)

# Spaces inside a node line are dropped by the reader; descriptions use
# no-break spaces (U+00A0) to keep their words apart.
NBSP = '\u00a0'
out = ["; Built-in signature list (plain form of the resource Feature.dat).",
       "; Written by make_list.py; scramble.py makes Feature.dat from it.", ""]
for ext, desc, typ, mn, mx, pb in nodes:
    out += ["[NODE]", "EXNAME=" + ext.upper(), "DEPICT=" + desc.replace(' ', NBSP),
            "MIN=%d" % mn, "MAX=%d" % mx, "MFileType=%d" % typ]
    out += ["HEAD={%d,%x}" % (o, b) for o, b in pb]
    out += ["[NODE_END]", ""]
with open('Feature.src.txt', 'w', encoding='utf-8', newline='\r\n') as f:
    f.write("\n".join(out))
print(len(nodes), "nodes")
