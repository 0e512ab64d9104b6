#!/usr/bin/env python3
"""Builds upwell's window resources.

Every picture of the updater's windows is drawn here from simple shapes
(rounded boxes, circles, strokes) with anti-aliased edges, at scale 1.0 for
the compiled-in resources and again, natively, at the pre-scaled DPI rates
for the "ressrc/chs/dpiimg" folders of the program folder. Only the standard
library is used.

The string tables of languages that have no translation yet are written from
the English table, so every table carries the same ids; the single-language
table 60002 is the Simplified Chinese one.

Last, a C++ source registers the layouts, skins, styles, string tables and
pictures in upwell's compiled-in resource table.

usage: make_resources.py SOURCE_DIR OUT_CPP PROGRAM_DIR
"""

import math
import os
import struct
import sys
import zlib

DPI_RATES = (1.2, 1.5)
MODULE = "upwell"

# --- PNG writing ---------------------------------------------------------


def png_bytes(width, height, rgba):
    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)
        raw += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# --- Drawing ---------------------------------------------------------------


def hexcol(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def rounded_box(x0, y0, x1, y1, r):
    """Signed distance to a box with corners rounded by r (negative inside)."""
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

    def sdf(x, y):
        qx = abs(x - cx) - hx + r
        qy = abs(y - cy) - hy + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r

    return sdf


class Canvas:
    """A straight-alpha RGBA picture drawn in logical units times `scale`."""

    def __init__(self, width, height, scale):
        self.s = scale
        self.w = max(1, int(round(width * scale)))
        self.h = max(1, int(round(height * scale)))
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(self.w * self.h)]

    # Blends `colour` (r, g, b, a 0..255) with coverage c into pixel (x, y).
    def blend(self, x, y, colour, c):
        if c <= 0:
            return
        p = self.px[y * self.w + x]
        sa = colour[3] / 255.0 * min(c, 1.0)
        da = p[3]
        oa = sa + da * (1 - sa)
        if oa <= 0:
            return
        for i in range(3):
            p[i] = (colour[i] * sa + p[i] * da * (1 - sa)) / oa
        p[3] = oa

    # Runs sdf(x, y) (logical units, negative inside) over a bounding box and
    # blends paint(x, y) by the coverage of the edge.
    def shape(self, box, sdf, paint):
        s = self.s
        x0 = max(0, int(math.floor(box[0] * s)) - 1)
        y0 = max(0, int(math.floor(box[1] * s)) - 1)
        x1 = min(self.w, int(math.ceil(box[2] * s)) + 1)
        y1 = min(self.h, int(math.ceil(box[3] * s)) + 1)
        const = paint if isinstance(paint, tuple) else None
        for py in range(y0, y1):
            ly = (py + 0.5) / s
            for px in range(x0, x1):
                lx = (px + 0.5) / s
                d = sdf(lx, ly) * s
                c = 0.5 - d
                if c > 0:
                    self.blend(px, py, const or paint(lx, ly), c)

    def rrect(self, x0, y0, x1, y1, r, paint):
        self.shape((x0, y0, x1, y1), rounded_box(x0, y0, x1, y1, r), paint)

    def circle(self, cx, cy, radius, paint):
        self.shape((cx - radius, cy - radius, cx + radius, cy + radius),
                   lambda x, y: math.hypot(x - cx, y - cy) - radius, paint)

    # A ring of width w, optionally only between two angles (degrees,
    # clockwise from 12 o'clock).
    def arc(self, cx, cy, radius, w, paint, start=None, end=None):
        def sdf(x, y):
            d = abs(math.hypot(x - cx, y - cy) - radius) - w / 2
            if start is None:
                return d
            ang = math.degrees(math.atan2(x - cx, -(y - cy))) % 360
            inside = (start <= ang <= end) if start <= end else (ang >= start or ang <= end)
            if inside:
                return d
            # Round caps at both ends.
            caps = []
            for a in (start, end):
                ax = cx + radius * math.sin(math.radians(a))
                ay = cy - radius * math.cos(math.radians(a))
                caps.append(math.hypot(x - ax, y - ay) - w / 2)
            return min(caps)

        r = radius + w
        self.shape((cx - r, cy - r, cx + r, cy + r), sdf, paint)

    def line(self, ax, ay, bx, by, w, paint):
        def sdf(x, y):
            vx, vy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
            return math.hypot(x - ax - vx * t, y - ay - vy * t) - w / 2

        self.shape((min(ax, bx) - w, min(ay, by) - w, max(ax, bx) + w, max(ay, by) + w), sdf, paint)

    # A convex polygon given clockwise (screen co-ordinates).
    def polygon(self, pts, paint):
        edges = []
        for i in range(len(pts)):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % len(pts)]
            ln = math.hypot(bx - ax, by - ay)
            edges.append((ax, ay, (by - ay) / ln, -(bx - ax) / ln))

        def sdf(x, y):
            return max((x - ax) * nx + (y - ay) * ny for ax, ay, nx, ny in edges)

        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.shape((min(xs), min(ys), max(xs), max(ys)), sdf, paint)

    # A soft shadow of a rounded box: alpha falls off over `blur`.
    def shadow(self, x0, y0, x1, y1, r, blur, alpha):
        sdf = rounded_box(x0, y0, x1, y1, r)
        s = self.s
        for py in range(self.h):
            ly = (py + 0.5) / s
            for px in range(self.w):
                d = sdf((px + 0.5) / s, ly)
                if d < blur:
                    t = 1.0 - max(0.0, d) / blur
                    self.blend(px, py, (16, 32, 56, alpha), t * t)

    def vgradient(self, y0, y1, top, bottom):
        s = self.s
        for py in range(self.h):
            ly = (py + 0.5) / s
            t = min(1.0, max(0.0, (ly - y0) / (y1 - y0)))
            c = mix(top, bottom, t)
            for px in range(self.w):
                self.blend(px, py, c, 1.0)

    def paste(self, other, dx):
        for y in range(other.h):
            for x in range(other.w):
                self.px[y * self.w + dx + x] = other.px[y * other.w + x]

    def png(self):
        out = bytearray()
        for p in self.px:
            out += bytes((int(round(min(255, max(0, p[0])))), int(round(min(255, max(0, p[1])))),
                          int(round(min(255, max(0, p[2])))), int(round(min(1.0, p[3]) * 255))))
        return png_bytes(self.w, self.h, out)


# --- Palette: calm blues and greens on white ------------------------------------

WHITE = hexcol("ffffff")
INK = hexcol("22313f")
BLUE = hexcol("2f80ed")
BLUE_DARK = hexcol("1f66c9")
SKY = hexcol("eaf3fe")
GREEN = hexcol("27a86b")
GREEN_HOVER = hexcol("2fbd7a")
GREEN_PUSH = hexcol("1f8f5a")
AMBER = hexcol("f0a23b")
DISABLED = hexcol("c9d1da")

# --- Glyphs (centred on cx, cy, size is the glyph box) ----------------------------


def glyph_arrow_up(c, cx, cy, size, colour):
    w = size * 0.13
    c.line(cx, cy + size * 0.38, cx, cy - size * 0.12, w, colour)
    c.polygon([(cx, cy - size * 0.42), (cx + size * 0.3, cy - size * 0.08), (cx - size * 0.3, cy - size * 0.08)], colour)


def glyph_check(c, cx, cy, size, colour):
    w = size * 0.13
    c.line(cx - size * 0.32, cy + size * 0.02, cx - size * 0.1, cy + size * 0.26, w, colour)
    c.line(cx - size * 0.1, cy + size * 0.26, cx + size * 0.34, cy - size * 0.24, w, colour)


def glyph_exclaim(c, cx, cy, size, colour):
    w = size * 0.13
    c.line(cx, cy - size * 0.34, cx, cy + size * 0.1, w, colour)
    c.circle(cx, cy + size * 0.32, w * 0.62, colour)


def glyph_question(c, cx, cy, size, colour):
    w = size * 0.12
    r = size * 0.2
    c.arc(cx, cy - size * 0.16, r, w, colour, 290, 160)
    c.line(cx + r * math.sin(math.radians(160)), cy - size * 0.16 - r * math.cos(math.radians(160)),
           cx, cy + size * 0.12, w, colour)
    c.circle(cx, cy + size * 0.33, w * 0.62, colour)


def glyph_restart(c, cx, cy, size, colour):
    w = size * 0.12
    r = size * 0.32
    c.arc(cx, cy, r, w, colour, 40, 330)
    # Arrow head at the arc's open end (330 degrees), pointing clockwise.
    ax = cx + r * math.sin(math.radians(330))
    ay = cy - r * math.cos(math.radians(330))
    h = size * 0.2
    c.polygon([(ax + h * 0.95, ay), (ax - h * 0.25, ay + h * 0.75), (ax - h * 0.25, ay - h * 0.75)], colour)


def glyph_network(c, cx, cy, size, colour):
    w = size * 0.1
    base = cy + size * 0.3
    for r in (0.52, 0.36, 0.2):
        c.arc(cx, base, size * r, w, colour, 315, 45)
    c.circle(cx, base - size * 0.02, w * 0.9, colour)


def glyph_close(c, cx, cy, size, colour):
    d = size * 0.22
    c.line(cx - d, cy - d, cx + d, cy + d, size * 0.075, colour)
    c.line(cx - d, cy + d, cx + d, cy - d, size * 0.075, colour)


def glyph_minimise(c, cx, cy, size, colour):
    c.line(cx - size * 0.22, cy + size * 0.04, cx + size * 0.22, cy + size * 0.04, size * 0.075, colour)


def glyph_log(c, cx, cy, size, colour):
    for k in (-1, 0, 1):
        c.line(cx - size * 0.2, cy + k * size * 0.16, cx + size * 0.2, cy + k * size * 0.16, size * 0.07, colour)


# --- The pictures -------------------------------------------------------------------


def emblem(c, cx, cy, main, glyph):
    """A large calm badge: a soft halo, a white disc and a coloured centre."""
    halo = main[:3] + (40,)
    c.circle(cx, cy, 66, halo)
    c.circle(cx, cy, 52, WHITE)
    top, bottom = mix(main, WHITE, 0.25), main
    c.circle(cx, cy, 44, lambda x, y: mix(top, bottom, min(1, max(0, (y - cy + 44) / 88))))
    glyph(c, cx, cy, 52, WHITE)


def hero(main, glyph):
    def draw(s):
        c = Canvas(400, 260, s)
        c.vgradient(0, 260, mix(main, WHITE, 0.86), WHITE)
        # Two quiet background circles for depth.
        c.circle(58, 212, 70, main[:3] + (14,))
        c.circle(350, 64, 90, main[:3] + (12,))
        emblem(c, 200, 150, main, glyph)
        return c
    return draw


def top_band(s):
    c = Canvas(400, 56, s)
    c.vgradient(0, 56, SKY, WHITE)
    return c


def message_card(s):
    c = Canvas(400, 220, s)
    c.rrect(0, 0, 400, 220, 6, hexcol("c7d3e0"))
    c.rrect(1, 1, 399, 219, 5, WHITE)
    c.rrect(1, 1, 399, 52, 5, lambda x, y: mix(SKY, WHITE, min(1, max(0, (y - 1) / 51))))
    return c


def logo(s):
    c = Canvas(24, 24, s)
    c.rrect(1, 1, 23, 23, 6, lambda x, y: mix(hexcol("4a9af5"), BLUE_DARK, min(1, max(0, y / 24))))
    glyph_restart(c, 12, 12.5, 17, WHITE)
    return c


def strip(frame_w, frame_h, painters):
    """Frames side by side: painters draw one frame each on its own canvas."""
    def draw(s):
        frames = []
        for p in painters:
            f = Canvas(frame_w, frame_h, s)
            p(f)
            frames.append(f)
        out = Canvas(frame_w * len(frames), frame_h, s)
        fw = frames[0].w
        out.w = fw * len(frames)
        out.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(out.w * out.h)]
        for i, f in enumerate(frames):
            out.paste(f, i * fw)
        return out
    return draw


STATES = ("normal", "hover", "pushed", "disabled")


def title_button(glyph, hover_bg, hover_glyph):
    def painter(state):
        def p(c):
            if state == "hover":
                c.rrect(2, 2, 26, 26, 5, hover_bg)
            elif state == "pushed":
                c.rrect(2, 2, 26, 26, 5, mix(hover_bg, INK, 0.12))
            colour = {"normal": hexcol("4b5a69"), "disabled": DISABLED}.get(state, hover_glyph)
            glyph(c, 14, 14, 28, colour)
        return p
    return strip(28, 28, [painter(st) for st in STATES])


def flat_button(w, h, face, border):
    def painter(state):
        def p(c):
            f, b = face[state], border[state]
            c.rrect(0.5, 0.5, w - 0.5, h - 0.5, 5, b)
            c.rrect(1.5, 1.5, w - 1.5, h - 1.5, 4, lambda x, y: mix(f, mix(f, INK, 0.06), min(1, max(0, y / h))))
        return p
    return strip(w, h, [painter(st) for st in STATES])


GREEN_FACE = {"normal": GREEN, "hover": GREEN_HOVER, "pushed": GREEN_PUSH, "disabled": DISABLED}
GREEN_BORDER = {"normal": hexcol("1f9560"), "hover": hexcol("27a86b"), "pushed": hexcol("17774a"), "disabled": hexcol("b9c2cc")}
WHITE_FACE = {"normal": WHITE, "hover": hexcol("f2f7fd"), "pushed": hexcol("e3ecf6"), "disabled": hexcol("f4f6f8")}
WHITE_BORDER = {"normal": hexcol("c4cfdb"), "hover": hexcol("8fb4e3"), "pushed": hexcol("6f9ad3"), "disabled": hexcol("dde3e9")}


def progress(w, h, bg):
    def draw(s):
        c = Canvas(w, h, s)
        if bg:
            c.rrect(0, 0, w, h, h / 2, hexcol("e4ebf2"))
        else:
            c.rrect(0, 0, w, h, h / 2, lambda x, y: mix(hexcol("5aa5f5"), BLUE, min(1, x / w)))
        return c
    return draw


def badge(main, glyph):
    def draw(s):
        c = Canvas(48, 48, s)
        c.circle(24, 24, 23, main[:3] + (36,))
        c.circle(24, 24, 18, lambda x, y: mix(mix(main, WHITE, 0.2), main, min(1, max(0, (y - 6) / 36))))
        glyph(c, 24, 24, 24, WHITE)
        return c
    return draw


def tray_card(side):
    def draw(s):
        c = Canvas(285, 150, s)
        x0, y0, x1, y1 = 14, 14, 271, 136
        c.shadow(x0, y0 + 2, x1, y1 + 2, 8, 10, 60)
        edge = hexcol("c7d3e0")
        if side == "bottom":
            tail = [(232 - 9, y1 - 1), (232 + 9, y1 - 1), (232, y1 + 10)]
        elif side == "top":
            tail = [(232 + 9, y0 + 1), (232 - 9, y0 + 1), (232, y0 - 10)]
        elif side == "right":
            tail = [(x1 - 1, 92 - 9), (x1 + 10, 92), (x1 - 1, 92 + 9)]
        else:
            tail = [(x0 + 1, 92 + 9), (x0 - 10, 92), (x0 + 1, 92 - 9)]
        c.polygon(tail, edge)
        c.rrect(x0, y0, x1, y1, 8, edge)
        c.rrect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 7, WHITE)
        # The tail's inside in white, one pixel in from its edge.
        cx = sum(p[0] for p in tail) / 3
        cy = sum(p[1] for p in tail) / 3
        c.polygon([(cx + (x - cx) * 0.78, cy + (y - cy) * 0.78) for x, y in tail], WHITE)
        c.rrect(x0 + 1, y0 + 1, x1 - 1, y0 + 40, 7, lambda x, y: mix(SKY, WHITE, min(1, max(0, (y - y0) / 40))))
        return c
    return draw


def tray_result(s):
    def frame(main, glyph):
        def p(c):
            c.circle(10, 10, 9.5, main)
            glyph(c, 10, 10, 13, WHITE)
        return p
    return strip(20, 20, [frame(GREEN, glyph_check), frame(BLUE, glyph_arrow_up), frame(AMBER, glyph_exclaim)])(s)


def radio(checked):
    def painter(state):
        def p(c):
            ring = {"normal": hexcol("9aa8b6"), "hover": BLUE, "pushed": BLUE_DARK, "disabled": DISABLED}[state]
            if checked:
                ring = DISABLED if state == "disabled" else BLUE
            c.circle(6, 6, 5.6, ring)
            c.circle(6, 6, 4.5, WHITE if state != "disabled" else hexcol("f2f4f6"))
            if checked:
                c.circle(6, 6, 2.6, ring)
        return p
    return strip(12, 12, [painter(st) for st in STATES])


def shadow_frame(s):
    c = Canvas(64, 64, s)
    c.shadow(28, 30, 36, 38, 4, 26, 70)
    return c


def dialog_shadow(s):
    # The boxes' own drop shadow: a soft edge of a few pixels around a box.
    c = Canvas(18, 18, s)
    c.shadow(4, 5, 14, 15, 2, 4, 60)
    return c


def edit_box(s):
    c = Canvas(100, 32, s)
    c.rrect(0.5, 0.5, 99.5, 31.5, 4, hexcol("c4cfdb"))
    c.rrect(1.5, 1.5, 98.5, 30.5, 3, WHITE)
    return c


# Picture ids of the compiled-in "png" resources; the skins document refers
# to them by these ids.
PICTURES = {
    1001: hero(BLUE, glyph_arrow_up),
    1002: hero(GREEN, glyph_check),
    1003: hero(AMBER, glyph_exclaim),
    1004: hero(BLUE, glyph_restart),
    1005: message_card,
    1006: top_band,
    1010: logo,
    1011: title_button(glyph_close, hexcol("e35d5d"), WHITE),
    1012: title_button(glyph_minimise, hexcol("dfe8f2"), INK),
    1013: title_button(glyph_log, hexcol("dfe8f2"), INK),
    1020: flat_button(160, 40, GREEN_FACE, GREEN_BORDER),
    1021: flat_button(160, 40, WHITE_FACE, WHITE_BORDER),
    1022: flat_button(80, 30, GREEN_FACE, GREEN_BORDER),
    1023: flat_button(80, 30, WHITE_FACE, WHITE_BORDER),
    1024: flat_button(88, 32, GREEN_FACE, GREEN_BORDER),
    1030: progress(320, 8, True),
    1031: progress(320, 8, False),
    1032: progress(200, 2, True),
    1033: progress(200, 2, False),
    1040: badge(BLUE, glyph_question),
    1041: badge(BLUE, glyph_network),
    1050: tray_card("bottom"),
    1051: tray_card("top"),
    1052: tray_card("left"),
    1053: tray_card("right"),
    1054: tray_result,
    1060: radio(False),
    1061: radio(True),
    1062: shadow_frame,
    1063: edit_box,
    1064: dialog_shadow,
}

# --- String tables --------------------------------------------------------------------

LANGUAGE_TABLES = range(60010, 60035)


def write_if_changed(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def string_tables(src):
    tables = {}
    folder = os.path.join(src, "strings")
    for tid in LANGUAGE_TABLES:
        path = os.path.join(folder, "%d.xml" % tid)
        # Every language has its own table: a missing one is a build error,
        # never a silent fall-back to English.
        with open(path, "rb") as f:
            tables[tid] = f.read()
    tables[60002] = tables[60010]
    return tables


# --- The compiled-in table ------------------------------------------------------------


def cpp_array(name, data):
    lines = []
    for i in range(0, len(data), 24):
        lines.append("    " + ", ".join("0x%02x" % b for b in data[i:i + 24]) + ",")
    return "alignas(8) const unsigned char %s[] = {\n%s\n};\n" % (name, "\n".join(lines))


def main():
    src, out_cpp, program_dir = sys.argv[1:4]
    entries = []  # (type, id, bytes)
    for name, rid in (("skins.xml", 60000), ("styles.xml", 60001)):
        with open(os.path.join(src, name), "rb") as f:
            entries.append(("xml", rid, f.read()))
    for rid in (100, 101, 102, 103):
        with open(os.path.join(src, "layouts", "%d.xml" % rid), "rb") as f:
            entries.append(("xml", rid, f.read()))
    for tid, data in sorted(string_tables(src).items()):
        entries.append(("xml", tid, data))
    for pid, draw in sorted(PICTURES.items()):
        entries.append(("png", pid, draw(1.0).png()))
        for rate in DPI_RATES:
            path = os.path.join(program_dir, "ressrc", "chs", "dpiimg", "%.1f" % rate, MODULE,
                                "%d_%.1f.png" % (pid, rate))
            write_if_changed(path, draw(rate).png())

    parts = ["// Generated by make_resources.py: upwell's window layouts, skins, styles,\n"
             "// string tables and pictures in the compiled-in resource table.\n",
             "#include \"resource/Resources.h\"\n\nnamespace {\n\n"]
    for kind, rid, data in entries:
        parts.append(cpp_array("k_%s_%d" % (kind, rid), data))
    parts.append("\n")
    for kind, rid, data in entries:
        parts.append('FM_BUILTIN_RESOURCE(%s_%d, "%s", %d, 0, reinterpret_cast<const char *>(k_%s_%d), %d);\n'
                     % (kind, rid, kind, rid, kind, rid, len(data)))
    parts.append("\n} // namespace\n")
    write_if_changed(out_cpp, "".join(parts).encode())


if __name__ == "__main__":
    main()
