#!/usr/bin/env python3
"""Draws the suite's pictures and writes them as XPM sources in images/.

    python3 tools/make-images.py [OUTDIR]      (default: images/ beside tools/)

Standard library only.  Every picture is a small scene of shapes sampled on a
4 x 4 grid per pixel (antialiasing), then reduced to at most 64 colours by a
median cut, so each pixel takes one character.  Pixels mostly outside the
scene are transparent ("None"), which gives the pictures rounded corners.
The build does not run this script: the generated files are committed.
"""

import math
import os
import sys

SUB = 4            # samples per pixel along each axis
MAX_COLOURS = 64   # opaque colours; "None" comes on top


# --- colours -----------------------------------------------------------------

def hexrgb(text):
    text = text.lstrip('#')
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


WHITE = hexrgb('FFFFFF')
INK = hexrgb('1F4E9A')       # the suite's blue, also the credit colour
INK_DARK = hexrgb('163A73')
SKY = hexrgb('EEF4FB')
SKY_LOW = hexrgb('D6E4F3')
AXIS = hexrgb('3A3F47')
AREA = hexrgb('A9CBEC')
STRIP = hexrgb('6E9FD6')
CHORD = hexrgb('E07A1F')
CURVE = hexrgb('C0392B')
GOLD = hexrgb('F2B632')
NEG = hexrgb('C0392B')
POS = hexrgb('2E8B57')


# --- geometry helpers --------------------------------------------------------

def seg_dist(px, py, ax, ay, bx, by):
    """Distance from point P to segment AB."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    qx, qy = ax + t * dx - px, ay + t * dy - py
    return math.sqrt(qx * qx + qy * qy)


def arc_dist(px, py, cx, cy, r, a0, a1):
    """Distance from P to the arc of centre C, radius r, angles a0..a1 (radians, y down)."""
    ang = math.atan2(py - cy, px - cx)
    lo, hi = min(a0, a1), max(a0, a1)
    while ang < lo:
        ang += 2 * math.pi
    if ang <= hi:
        return abs(math.hypot(px - cx, py - cy) - r)
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]
    return min(math.hypot(px - ex, py - ey) for ex, ey in ends)


def in_round_rect(px, py, x0, y0, x1, y1, r):
    if px < x0 or px > x1 or py < y0 or py > y1:
        return False
    cx = min(max(px, x0 + r), x1 - r)
    cy = min(max(py, y0 + r), y1 - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def round_rect_border(px, py, x0, y0, x1, y1, r, w):
    """Inside the rounded rectangle but within w of its edge."""
    return in_round_rect(px, py, x0, y0, x1, y1, r) and not in_round_rect(
        px, py, x0 + w, y0 + w, x1 - w, y1 - w, max(r - w, 0))


def in_polygon(px, py, pts):
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def near_graph(px, py, f, half_width, x0, x1):
    """Near the graph y = f(x) over [x0, x1]: vertical distance scaled by the slope."""
    if px < x0 - half_width or px > x1 + half_width:
        return False
    x = min(max(px, x0), x1)
    h = 0.01
    slope = (f(x + h) - f(x - h)) / (2 * h)
    if px != x:   # beyond an end: round cap
        return math.hypot(px - x, py - f(x)) <= half_width
    return abs(py - f(x)) / math.sqrt(1 + slope * slope) <= half_width


def arrow_head(px, py, tip, direction, size):
    """A filled triangle pointing along direction ('right' or 'up') from tip."""
    tx, ty = tip
    if direction == 'right':
        pts = [(tx, ty), (tx - size, ty - size * 0.55), (tx - size, ty + size * 0.55)]
    else:
        pts = [(tx, ty), (tx - size * 0.55, ty + size), (tx + size * 0.55, ty + size)]
    return in_polygon(px, py, pts)


# --- the pictures --------------------------------------------------------------

def emblema(px, py):
    """150 x 150: a curve over axes, its area shaded, four trapezoid strips."""
    if not in_round_rect(px, py, 1, 1, 149, 149, 20):
        return None
    if round_rect_border(px, py, 1, 1, 149, 149, 20, 3):
        return INK
    base_y, left_x = 120.0, 24.0
    a, b, n = 36.0, 128.0, 4

    def f(x):
        u = (x - a) / (b - a)
        return base_y - (50 + 26 * math.sin(2 * math.pi * (0.9 * u - 0.05)) + 22 * u)

    nodes = [a + (b - a) * k / n for k in range(n + 1)]

    # strokes on top, fills below, back to front reversed
    for xk in nodes:
        if math.hypot(px - xk, py - f(xk)) <= 3.6:
            return INK_DARK
    if near_graph(px, py, f, 2.1, a - 10, b + 6):
        return CURVE
    if abs(py - base_y) <= 1.1 and left_x - 4 <= px <= 138:
        return AXIS
    if arrow_head(px, py, (143, base_y), 'right', 8):
        return AXIS
    if abs(px - left_x) <= 1.1 and 18 <= py <= base_y + 6:
        return AXIS
    if arrow_head(px, py, (left_x, 12), 'up', 8):
        return AXIS
    for k in range(n):
        xa, xb = nodes[k], nodes[k + 1]
        if seg_dist(px, py, xa, f(xa), xb, f(xb)) <= 1.3:
            return CHORD
    for xk in nodes:
        if abs(px - xk) <= 0.8 and f(xk) <= py <= base_y:
            return INK
    if a <= px <= b and py < base_y:
        k = min(int((px - a) / (b - a) * n), n - 1)
        xa, xb = nodes[k], nodes[k + 1]
        chord = f(xa) + (f(xb) - f(xa)) * (px - xa) / (xb - xa)
        if py >= chord:
            return STRIP if k % 2 == 0 else mix(STRIP, AREA, 0.45)
        if py >= f(px):
            return AREA
    return mix(SKY, SKY_LOW, max(0.0, min(1.0, py / 150.0)))


def credito(px, py):
    """90 x 39: a blue ribbon with an integral sign and a small Riemann sum."""
    # ribbon with a swallow-tail notch at the right end
    ribbon = [(1, 3), (89, 3), (80, 19.5), (89, 36), (1, 36)]
    if not in_polygon(px, py, ribbon):
        return None
    # the badge: a gold disc holding an integral sign
    cx, cy, r = 19.5, 19.5, 15.5
    d = math.hypot(px - cx, py - cy)
    if d <= r:
        if d >= r - 1.6:
            return INK_DARK
        top, bottom = 8.5, 30.5
        stem = seg_dist(px, py, cx + 2.2, top + 3.0, cx - 2.2, bottom - 3.0)
        hook_top = arc_dist(px, py, cx + 5.0, top + 3.0, 2.8, math.pi, 2 * math.pi)
        hook_bot = arc_dist(px, py, cx - 5.0, bottom - 3.0, 2.8, 0, math.pi)
        if stem <= 1.5 or hook_top <= 1.1 or hook_bot <= 1.1:
            return INK
        if math.hypot(px - (cx + 7.8), py - (top + 3.0)) <= 1.6:
            return INK
        if math.hypot(px - (cx - 7.8), py - (bottom - 3.0)) <= 1.6:
            return INK
        return mix(GOLD, WHITE, 0.35 * (1 - d / r))
    # the strip area: rectangles under a rising curve
    x0, x1, base = 40.0, 74.0, 30.0

    def g(x):
        u = (x - x0) / (x1 - x0)
        return base - (5 + 17 * u * u)

    if near_graph(px, py, g, 1.1, x0, x1):
        return GOLD
    if x0 <= px <= x1 and abs(py - base) <= 0.7:
        return WHITE
    n = 4
    w = (x1 - x0) / n
    for k in range(n):
        xa = x0 + k * w
        if xa + 0.8 <= px <= xa + w - 0.8 and g(xa + w / 2) <= py <= base:
            return mix(WHITE, INK, 0.25)
    # a light sheen on the upper half of the ribbon
    return mix(mix(INK, WHITE, 0.12), INK_DARK, (py - 3) / 33.0)


def curva(px, py):
    """100 x 100: a curve crossing the x axis, bisection brackets closing on the root."""
    if not in_round_rect(px, py, 1, 1, 99, 99, 14):
        return None
    if round_rect_border(px, py, 1, 1, 99, 99, 14, 2.4):
        return INK
    axis_y, left_x = 46.0, 12.0
    root = 63.0

    def f(x):
        t = (x - root) / 40.0
        return axis_y - 24 * (t + 0.6 * t * t * t) - 3 * math.sin(t * 3)

    lo, hi = 18.0, 92.0
    # the initial bracket, with f(a) < 0 and f(b) > 0 marked
    for x, colour in ((24.0, NEG), (90.0, POS)):
        if math.hypot(px - x, py - f(x)) <= 3.4:
            return colour
    if math.hypot(px - root, py - axis_y) <= 3.2:
        return GOLD
    if near_graph(px, py, f, 1.8, lo - 4, hi):
        return INK_DARK
    if abs(py - axis_y) <= 0.9 and left_x - 3 <= px <= 91:
        return AXIS
    if arrow_head(px, py, (96, axis_y), 'right', 6):
        return AXIS
    if abs(px - left_x) <= 0.9 and 10 <= py <= 88:
        return AXIS
    if arrow_head(px, py, (left_x, 5), 'up', 6):
        return AXIS
    # dashed verticals from the bracket ends to the curve
    for x in (24.0, 90.0):
        y_curve = f(x)
        ylo, yhi = sorted((y_curve, axis_y))
        if abs(px - x) <= 0.6 and ylo <= py <= yhi and int(py) % 4 < 2:
            return AXIS
    # nested brackets, each half the last, under the axis
    a, b = 24.0, 90.0
    y = 62.0
    for step in range(4):
        colour = mix(CHORD, CURVE, step / 3.0)
        if abs(py - y) <= 1.0 and a <= px <= b:
            return colour
        if (abs(px - a) <= 1.0 or abs(px - b) <= 1.0) and abs(py - y) <= 4.0:
            return colour
        m = (a + b) / 2
        if abs(px - m) <= 0.6 and abs(py - y) <= 2.5:
            return AXIS
        if f(m) > axis_y:   # below the axis on screen: f(m) < 0, root to the right
            a = m
        else:
            b = m
        y += 8.0
    return mix(WHITE, SKY, py / 100.0)


# --- rendering and colour reduction ------------------------------------------

def render(scene, width, height):
    """Returns rows of pixels, each an (r, g, b) tuple or None (transparent)."""
    rows = []
    offsets = [(i + 0.5) / SUB for i in range(SUB)]
    total = SUB * SUB
    for y in range(height):
        row = []
        for x in range(width):
            acc = [0.0, 0.0, 0.0]
            hits = 0
            for oy in offsets:
                for ox in offsets:
                    c = scene(x + ox, y + oy)
                    if c is not None:
                        hits += 1
                        acc[0] += c[0]
                        acc[1] += c[1]
                        acc[2] += c[2]
            if hits * 2 < total:
                row.append(None)
            else:
                row.append(tuple(int(round(v / hits)) for v in acc))
        rows.append(row)
    return rows


def median_cut(counts, limit):
    """Palette of at most `limit` colours for the {colour: count} histogram."""
    boxes = [list(counts.items())]
    while len(boxes) < limit:
        best, best_score, best_axis = None, 0, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for axis in range(3):
                vals = [c[axis] for c, _ in box]
                spread = max(vals) - min(vals)
                score = spread * sum(n for _, n in box)
                if score > best_score:
                    best, best_score, best_axis = i, score, axis
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda cn: cn[0][best_axis])
        half = sum(n for _, n in box) / 2
        run, cut = 0, 1
        for j, (_, n) in enumerate(box):
            run += n
            if run >= half:
                cut = min(max(j + 1, 1), len(box) - 1)
                break
        boxes += [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        weight = sum(n for _, n in box)
        palette.append(tuple(int(round(sum(c[k] * n for c, n in box) / weight)) for k in range(3)))
    return sorted(set(palette))


def nearest(colour, palette):
    return min(palette, key=lambda p: sum((p[k] - colour[k]) ** 2 for k in range(3)))


# Printable characters for the pixel codes, without the quote and the backslash
# that would need escaping in a C string; the space stands for "None".
CODES = ''.join(chr(c) for c in range(33, 127) if chr(c) not in '"\\')


def to_xpm(name, rows):
    height, width = len(rows), len(rows[0])
    counts = {}
    for row in rows:
        for c in row:
            if c is not None:
                counts[c] = counts.get(c, 0) + 1
    palette = median_cut(counts, MAX_COLOURS)
    lookup = {c: nearest(c, palette) for c in counts}
    code = {p: CODES[i] for i, p in enumerate(palette)}
    transparent = any(c is None for row in rows for c in row)
    ncolours = len(palette) + (1 if transparent else 0)
    lines = ['/* XPM */',
             'static const char* const %s[] = {' % name,
             '"%d %d %d 1",' % (width, height, ncolours)]
    if transparent:
        lines.append('"  c None",')
    for p in palette:
        lines.append('"%s c #%02X%02X%02X",' % ((code[p],) + p))
    for row in rows:
        text = ''.join(' ' if c is None else code[lookup[c]] for c in row)
        lines.append('"%s",' % text)
    lines[-1] = lines[-1].rstrip(',')
    lines.append('};')
    lines.append('/* Generated by tools/make-images.py: edit the script, not this file. */')
    return '\n'.join(lines) + '\n'


PICTURES = [
    ('Emblema.xpm', 'Emblema_xpm', emblema, 150, 150),
    ('Credito.xpm', 'Credito_xpm', credito, 90, 39),
    ('Curva.xpm', 'Curva_xpm', curva, 100, 100),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'images')
    for filename, name, scene, width, height in PICTURES:
        text = to_xpm(name, render(scene, width, height))
        path = os.path.join(outdir, filename)
        with open(path, 'w', encoding='ascii', newline='\n') as out:
            out.write(text)
        print('%s: %dx%d' % (os.path.normpath(path), width, height))


if __name__ == '__main__':
    main()
