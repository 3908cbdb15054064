#!/usr/bin/env python3
"""Draws Cake Day's art as SVG files next to this script, and writes sprites.json.

The SVGs are the committed sources (the asset build rasterises them); this script is how they
were drawn, so the whole set shares one palette, one outline style and one highlight style.
Run it after changing a drawing: python3 assets/art/generate.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.abspath(__file__))
SPRITES = {}  # picture path -> import settings, written to sprites.json

# One pastel palette for everything.
PINK, ROSE, PEACH, CREAM, BUTTER = "#FFB8CF", "#FF8FB1", "#FFCBA4", "#FFF3DC", "#FFE38A"
MINT, SKY, LAVENDER, LILAC, CORAL = "#A8E6CF", "#A6D8FF", "#C9B6F2", "#E7CCFF", "#FF9E8F"
CHOCO, MILK, RED, ORANGE, LEAF = "#7B4A33", "#B07A57", "#FF6B81", "#FFAE5C", "#7ED37E"
WHITE, INK = "#FFFFFF", "#5A4A7A"


def shade(color, k):
    """k < 1 darkens, k > 1 lightens towards white."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    if k <= 1:
        r, g, b = (int(c * k) for c in (r, g, b))
    else:
        t = min(1.0, k - 1)
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return "#%02X%02X%02X" % (r, g, b)


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(x + (y - x) * t) for x, y in zip(ca, cb))


def line_of(c):
    """The soft outline colour of a fill: the same hue, darker, with a touch of plum ink."""
    return mix(shade(c, 0.7), INK, 0.3)


_IDS = 0


class Doc:
    def __init__(self, w, h):
        self.w, self.h, self.defs, self.body, self.n = w, h, [], [], 0

    def uid(self, p="g"):
        global _IDS  # ids unique across documents, so one drawing can be nested in another
        _IDS += 1
        return "%s%d" % (p, _IDS)

    def add(self, s):
        self.body.append(s)
        return self

    def radial(self, c0, c1, cx=0.4, cy=0.35, r=0.75):
        i = self.uid("r")
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"><stop offset="0" stop-color="%s"/>'
                         '<stop offset="1" stop-color="%s"/></radialGradient>' % (i, cx, cy, r, c0, c1))
        return "url(#%s)" % i

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        i = self.uid("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        st = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, "" if a is None else ' stop-opacity="%s"' % a)
                     for o, c, a in [(s + (None,))[:3] for s in stops])
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (i, x1, y1, x2, y2, units, st))
        return "url(#%s)" % i

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (self.w, self.h, self.w, self.h, "".join(self.defs), "\n".join(self.body)))


def save(rel, doc, **settings):
    path = os.path.join(ROOT, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(doc.svg())
    entry = {"pivot": settings.pop("pivot", [0.5, 0.5]), "pixelsPerUnit": settings.pop("ppu", 100)}
    entry.update(settings)
    SPRITES["art/" + rel + ".png"] = entry


def st(fill, stroke=None, sw=6, extra=""):
    s = 'fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, sw)
        for k in ("stroke-linejoin", "stroke-linecap"):
            if k not in extra:
                s += ' %s="round"' % k
    return s + (" " + extra if extra else "")


def circle(cx, cy, r, fill, stroke=None, sw=6, extra=""):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" %s/>' % (cx, cy, r, st(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=6, extra=""):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" %s/>' % (cx, cy, rx, ry, st(fill, stroke, sw, extra))


def rect(x, y, w, h, r, fill, stroke=None, sw=6, extra=""):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" %s/>' % (x, y, w, h, r, st(fill, stroke, sw, extra))


def path(d, fill, stroke=None, sw=6, extra=""):
    return '<path d="%s" %s/>' % (d, st(fill, stroke, sw, extra))


def poly(pts, close=True):
    d = "M" + " L".join("%.1f,%.1f" % p for p in pts)
    return d + (" Z" if close else "")


def group(body, transform):
    return '<g transform="%s">%s</g>' % (transform, body)


def gloss(cx, cy, rx, ry, rot=-30, op=0.55):
    return '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#FFFFFF" opacity="%s" transform="rotate(%s %.1f %.1f)"/>' % (
        cx, cy, rx, ry, op, rot, cx, cy)


def blob(cx, cy, r, fill, sw=6):
    """An outlined ball with a highlight: the basic round shape of the whole set."""
    return circle(cx, cy, r, fill, line_of(fill), sw) + gloss(cx - r * 0.35, cy - r * 0.4, r * 0.32, r * 0.2)


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90, soft=0):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r, fill, sw=6, ratio=0.5, n=5, rot=-90):
    d = poly(star_pts(cx, cy, r, r * ratio, n, rot))
    return path(d, fill, line_of(fill), sw, 'stroke-linejoin="round"') + gloss(cx - r * 0.2, cy - r * 0.3, r * 0.18, r * 0.1)


def heart_d(cx, cy, s):
    """A heart of half-width s centred at (cx, cy)."""
    return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f "
            "C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z") % (
        cx, cy + s * 0.95,
        cx - s * 0.3, cy + s * 0.7, cx - s * 1.05, cy + s * 0.25, cx - s * 1.0, cy - s * 0.3,
        cx - s * 0.95, cy - s * 0.95, cx - s * 0.15, cy - s * 0.95, cx, cy - s * 0.45,
        cx + s * 0.15, cy - s * 0.95, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0, cy - s * 0.3,
        cx + s * 1.05, cy + s * 0.25, cx + s * 0.3, cy + s * 0.7, cx, cy + s * 0.95)


def heart(cx, cy, s, fill, sw=6):
    return path(heart_d(cx, cy, s), fill, line_of(fill), sw) + gloss(cx - s * 0.5, cy - s * 0.45, s * 0.22, s * 0.14)


# ---------------------------------------------------------------------------------------------
# Cakes: a shape outline (unit polygon) extruded downwards, seen from the front and above.
# Drawing the side as stacked copies lets any outline (round, square, heart, star) get a solid
# side, coloured layers and a clean silhouette outline.

def shape_pts(kind, n=120):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        if kind == "round":
            x, y = math.cos(t), math.sin(t)
        elif kind == "square":  # a superellipse: a square with soft corners
            c, s = math.cos(t), math.sin(t)
            x = math.copysign(abs(c) ** 0.4, c)
            y = math.copysign(abs(s) ** 0.4, s)
            x, y = x * 0.92, y * 0.92
        elif kind == "heart":
            x = 16 * math.sin(t) ** 3 / 17
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) / 17 + 0.12
        elif kind == "scallop":  # a flower outline of eight soft petals
            r = 0.86 + 0.14 * abs(math.cos(4 * t))
            x, y = r * math.cos(t), r * math.sin(t)
        pts.append((x, y))
    return pts


def spaced(pts, proj, keep, spacing):
    """Points along the outline every `spacing` px (by arc length), where keep(unit point) holds."""
    out, run = [], spacing / 2
    for a, b in zip(pts, pts[1:] + pts[:1]):
        pa, pb = proj(a), proj(b)
        seg = math.hypot(pb[0] - pa[0], pb[1] - pa[1])
        while run <= seg:
            k = run / seg if seg else 0
            u = (a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k)
            if keep(u):
                out.append((u, (pa[0] + (pb[0] - pa[0]) * k, pa[1] + (pb[1] - pa[1]) * k)))
            run += spacing
        run -= seg
    return out


def layer_cake(doc, kind, cx, top, rx, ry, height, bands, top_color, drips=None, beads=None, sw=7):
    """Draws one extruded cake layer. bands: list of (fraction_from_top, colour) for the side."""
    pts = shape_pts(kind)
    proj = lambda p, dy=0: (cx + p[0] * rx, top + p[1] * ry + dy)
    top_pts = [proj(p) for p in pts]
    # Silhouette outline first (bottom and top copies, stroked wide), then the side, then the top.
    steps = max(2, int(height / 4))
    outline = line_of(bands[-1][1])
    out = []
    for dy in (height, 0):
        out.append(path(poly([proj(p, dy) for p in pts]), outline, outline, sw * 2))
    grads = {}
    for i in range(steps, -1, -1):
        dy = height * i / steps
        f = dy / height
        color = bands[0][1]
        for frac, c in bands:
            if f >= frac:
                color = c
        if color not in grads:  # light from the left
            grads[color] = doc.linear([(0, shade(color, 1.18)), (0.45, color), (1, shade(color, 0.86))],
                                      cx - rx, 0, cx + rx, 0, user=True)
        out.append(path(poly([proj(p, dy) for p in pts]), grads[color]))
    # Drips: frosting running over the front edge.
    if drips:
        rng = [0.13, 0.31, 0.22, 0.4, 0.18, 0.36, 0.26, 0.15, 0.33, 0.2, 0.38, 0.24]
        k = 0
        for u, (x, y) in spaced(pts, proj, lambda u: u[1] > 0.3 and abs(u[0]) < 0.86, rx * 0.2):
            length = height * rng[k % len(rng)] * 1.3
            k += 1
            w = rx * 0.075
            out.append(path("M%.1f,%.1f L%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f L%.1f,%.1f Z" % (
                x - w, y - 12, x - w, y + length, w, w, x + w, y + length, x + w, y - 12), drips, line_of(drips), sw * 0.8))
            out.append(path("M%.1f,%.1f L%.1f,%.1f" % (x - w * 0.45, y + 6, x - w * 0.45, y + length - 4), "none",
                            shade(drips, 1.6), w * 0.35, 'opacity="0.8"'))
    # The top surface with a soft radial light.
    out.append(path(poly(top_pts), doc.radial(shade(top_color, 1.35), top_color, 0.38, 0.3, 0.8), line_of(top_color), sw))
    out.append(path(poly([(cx + p[0] * rx * 0.8 - rx * 0.05, top + p[1] * ry * 0.7 - ry * 0.1) for p in pts[71:98]], False),
                    "none", "#FFFFFF", sw * 1.2, 'opacity="0.45"'))
    if beads:  # piped frosting beads along the bottom front edge
        for u, (x, y) in spaced(pts, lambda q: proj(q, height), lambda u: u[1] > 0.05 or abs(u[0]) > 0.97, rx * 0.125):
            out.append(circle(x, y - 2, rx * 0.055, beads, line_of(beads), sw * 0.6))
            out.append(circle(x - rx * 0.018, y - 2 - rx * 0.02, rx * 0.018, "#FFFFFF", extra='opacity="0.7"'))
    doc.add("".join(out))


def plate(doc, cx, cy, rx, ry):
    doc.add(ellipse(cx, cy + 10, rx + 10, ry + 6, "#D8D2EA", extra='opacity="0.6"'))
    doc.add(ellipse(cx, cy, rx, ry, doc.linear([(0, "#FFFFFF"), (1, "#E6EEFF")]), "#B9C3E6", 7))
    doc.add(ellipse(cx, cy - 6, rx * 0.82, ry * 0.7, "none", "#FFFFFF", 5, 'opacity="0.9"'))


def cake_body(doc, n):
    cx, W = 400, 800
    if n == 1:  # classic round strawberry cream
        plate(doc, cx, 585, 370, 92)
        layer_cake(doc, "round", cx, 250, 320, 120, 300, [(0, PINK), (0.45, CREAM), (0.55, PINK)], shade(PINK, 1.25),
                   drips=WHITE, beads=WHITE)
    elif n == 2:  # square mint
        plate(doc, cx, 590, 375, 92)
        layer_cake(doc, "square", cx, 250, 320, 118, 290, [(0, MINT), (0.5, CREAM), (0.58, MINT)], shade(MINT, 1.3),
                   beads=CREAM)
    elif n == 3:  # three tiers
        plate(doc, cx, 595, 370, 85)
        layer_cake(doc, "round", cx, 420, 330, 105, 140, [(0, LAVENDER)], shade(LAVENDER, 1.35), beads=WHITE)
        layer_cake(doc, "round", cx, 300, 250, 80, 130, [(0, PINK)], shade(PINK, 1.3), drips=WHITE, beads=WHITE)
        layer_cake(doc, "round", cx, 190, 170, 56, 115, [(0, BUTTER)], shade(BUTTER, 1.3), beads=WHITE)
    elif n == 4:  # heart
        plate(doc, cx, 600, 375, 85)
        layer_cake(doc, "heart", cx, 270, 330, 140, 270, [(0, RED), (0.5, CREAM), (0.56, RED)], shade(RED, 1.45),
                   drips=shade(PINK, 1.2), beads=WHITE)
    elif n == 5:  # rainbow layers
        plate(doc, cx, 590, 370, 92)
        layer_cake(doc, "round", cx, 250, 320, 120, 300,
                   [(0, "#FF9AA8"), (0.2, "#FFC58A"), (0.4, "#FFEA8A"), (0.6, "#A8E6A8"), (0.8, "#9CCBFF")], WHITE,
                   beads=LILAC)
    elif n == 6:  # chocolate drip
        plate(doc, cx, 590, 370, 92)
        layer_cake(doc, "round", cx, 250, 320, 120, 300, [(0, "#F5D3B0"), (0.5, CREAM), (0.56, "#F5D3B0")], MILK,
                   drips=CHOCO, beads=CREAM)
    elif n == 7:  # scalloped flower
        plate(doc, cx, 600, 380, 88)
        layer_cake(doc, "scallop", cx, 265, 345, 140, 260, [(0, BUTTER), (0.5, CREAM), (0.56, BUTTER)], shade(BUTTER, 1.3),
                   beads=PINK)
    elif n == 8:  # castle: a square base with four round towers
        plate(doc, cx, 600, 380, 85)
        towers = [(-250, -20), (250, -20)]
        for tx, ty in towers:
            layer_cake(doc, "round", cx + tx, 150 + ty, 58, 22, 300, [(0, LILAC)], shade(LILAC, 1.3))
            doc.add(path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (cx + tx - 68, 150 + ty, cx + tx, 30 + ty, cx + tx + 68, 150 + ty),
                         PINK, line_of(PINK), 7))
        layer_cake(doc, "square", cx, 275, 300, 110, 260, [(0, LILAC), (0.5, CREAM), (0.56, LILAC)], shade(LILAC, 1.3),
                   beads=WHITE)
        # a door and windows on the front face
        doc.add(path("M360,600 L360,520 A40,40 0 0 1 440,520 L440,600 Z", MILK, line_of(MILK), 6))
        for wx in (250, 550):
            doc.add(rect(wx - 22, 430, 44, 56, 22, SKY, line_of(SKY), 6))
        for tx, ty in [(-250, 0), (250, 0)]:
            layer_cake(doc, "round", cx + tx, 300, 62, 24, 290, [(0, LAVENDER)], shade(LAVENDER, 1.3), beads=WHITE)
            doc.add(path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (cx + tx - 74, 300, cx + tx, 170, cx + tx + 74, 300),
                         ROSE, line_of(ROSE), 7))
            doc.add(path("M%.1f,178 L%.1f,120 L%.1f,138 L%.1f,150" % (cx + tx, cx + tx, cx + tx + 36, cx + tx), BUTTER, line_of(BUTTER), 5))


def make_cakes():
    for n in range(1, 9):
        d = Doc(800, 700)
        cake_body(d, n)
        # The cake is drawn about 720 px wide, so 90 px per unit gives the 8-unit cake.
        save("cakes/cake_%02d" % n, d, ppu=90)
        h = Doc(400, 400)
        h.add(ellipse(200, 335, 170, 34, "#B9A8D8", extra='opacity="0.25"'))
        inner = Doc(800, 700)
        cake_body(inner, n)
        h.defs += inner.defs
        h.add(group("\n".join(inner.body), "translate(14,60) scale(0.465)"))
        save("cakes/cake_%02d_home" % n, h)



# ---------------------------------------------------------------------------------------------
# Toppings: 240x240, drawn large and centred so they read at phone size on any frosting.

def leaf(cx, cy, length, angle, color=LEAF, sw=5):
    d = "M0,0 C%.1f,%.1f %.1f,%.1f %.1f,0 C%.1f,%.1f %.1f,%.1f 0,0 Z" % (
        length * 0.3, -length * 0.4, length * 0.8, -length * 0.35, length, length * 0.8, length * 0.35, length * 0.3, length * 0.4)
    return group(path(d, color, line_of(color), sw) + path("M4,0 L%.1f,0" % (length * 0.8), "none", shade(color, 1.4), 3),
                 "translate(%.1f %.1f) rotate(%.1f)" % (cx, cy, angle))


def t_strawberry(d):
    body = path("M120,214 C70,200 38,130 50,98 C62,66 100,70 120,74 C140,70 178,66 190,98 C202,130 170,200 120,214 Z", RED, line_of(RED))
    seeds = "".join(ellipse(x, y, 4, 6, BUTTER, extra='transform="rotate(%d %d %d)"' % (r, x, y))
                    for x, y, r in [(90, 110, -20), (120, 100, 0), (150, 110, 20), (80, 140, -15), (110, 135, -5), (140, 138, 8),
                                    (165, 142, 18), (100, 168, -10), (130, 170, 6), (118, 196, 0)])
    top = "".join(leaf(120, 80, 44, a, LEAF) for a in (-160, -120, -60, -20)) + rect(114, 36, 12, 40, 6, shade(LEAF, 0.85), line_of(LEAF), 5)
    return body + seeds + gloss(84, 108, 16, 10) + top


def t_cherries(d):
    stems = path("M82,150 C90,100 120,60 150,40 M168,140 C160,100 155,70 150,40", "none", shade(LEAF, 0.75), 8)
    return stems + leaf(150, 42, 48, -20) + blob(82, 160, 46, RED) + blob(168, 150, 44, shade(RED, 0.92))


def t_blueberries(d):
    out = ""
    for x, y, r in [(80, 150, 44), (160, 150, 44), (120, 90, 44)]:
        out += blob(x, y, r, "#7C8CE8")
        out += star(x + r * 0.1, y - r * 0.15, 10, "#4E5CB8", 3, 0.45)
    return out + leaf(150, 60, 50, -40)


def t_raspberry(d):
    out = ""
    for row, (y, n) in enumerate([(86, 3), (116, 4), (146, 4), (176, 3)]):
        for i in range(n):
            x = 120 + (i - (n - 1) / 2) * 32
            out += blob(x, y, 20, "#FF6F91", 4)
    return out + "".join(leaf(120, 70, 36, a) for a in (-150, -90, -30))


def slice_of(rind, flesh, seg, seeds=None):
    out = circle(120, 120, 100, rind, line_of(rind), 6) + circle(120, 120, 84, flesh, line_of(flesh), 4)
    for i in range(seg):
        a = 2 * math.pi * i / seg
        out += path("M120,120 L%.1f,%.1f" % (120 + 78 * math.cos(a), 120 + 78 * math.sin(a)), "none", shade(flesh, 1.5), 6)
    if seeds:
        for i in range(10):
            a = 2 * math.pi * i / 10
            out += ellipse(120 + 40 * math.cos(a), 120 + 40 * math.sin(a), 5, 8, seeds,
                           extra='transform="rotate(%d %.1f %.1f)"' % (i * 36 + 90, 120 + 40 * math.cos(a), 120 + 40 * math.sin(a)))
    return out + circle(120, 120, 14, shade(flesh, 1.5)) + gloss(80, 78, 26, 12)


def t_orange(d):
    return slice_of(ORANGE, "#FFC77A", 10)


def t_kiwi(d):
    return slice_of("#9A7B4F", "#9EDB6A", 0, "#3D3A2A")


def t_lemon(d):
    return slice_of("#FFD84D", "#FFF0A0", 8)


def t_banana(d):
    out = ""
    for x, y in [(78, 150), (162, 150), (120, 84)]:
        out += circle(x, y, 50, "#FFF2B8", line_of("#F5D76E"), 6) + circle(x, y, 12, "#EED98A")
        for i in range(3):
            a = 2 * math.pi * i / 3 - math.pi / 2
            out += ellipse(x + 22 * math.cos(a), y + 22 * math.sin(a), 4, 4, "#CDB46A")
        out += gloss(x - 18, y - 22, 14, 8)
    return out


def t_grapes(d):
    out = path("M120,50 C122,36 130,26 140,20", "none", shade(LEAF, 0.7), 8) + leaf(124, 46, 56, -10)
    for y, n in [(80, 3), (118, 3), (154, 2), (188, 1)]:
        for i in range(n):
            out += blob(120 + (i - (n - 1) / 2) * 50, y, 28, "#B48AE6", 5)
    return out


def t_watermelon(d):
    out = path("M20,90 A100,100 0 0 0 220,90 Z", LEAF, line_of(LEAF), 6)
    out += path("M36,90 A84,84 0 0 0 204,90 Z", "#FFFFFF")
    out += path("M44,90 A76,76 0 0 0 196,90 Z", "#FF7A8A", line_of("#FF7A8A"), 4)
    for x, y in [(80, 112), (120, 126), (160, 112), (100, 146), (140, 146), (120, 104)]:
        out += ellipse(x, y, 5, 8, "#4A3A3A")
    return group(out + gloss(70, 100, 18, 7, 20), "translate(0 20)")


def t_strawberry_half(d):
    out = path("M120,214 C70,200 38,130 50,98 C62,66 100,70 120,74 C140,70 178,66 190,98 C202,130 170,200 120,214 Z", RED, line_of(RED))
    out += path("M120,196 C84,184 64,132 72,108 C80,88 104,92 120,96 C136,92 160,88 168,108 C176,132 156,184 120,196 Z", "#FFB3BE")
    out += path("M120,180 C104,160 100,130 120,110 C140,130 136,160 120,180 Z", "#FFFFFF", extra='opacity="0.8"')
    return out + "".join(leaf(120, 80, 40, a) for a in (-150, -100, -80, -30))


def t_peach(d):
    body = path(heart_d(120, 132, 92), PEACH, line_of(PEACH))
    body += path("M120,86 C108,120 110,170 120,216", "none", shade(PEACH, 0.85), 5)
    return body + gloss(78, 110, 20, 12) + leaf(124, 60, 54, -40)


def t_chocolate(d):
    out = rect(30, 40, 180, 160, 22, MILK, line_of(MILK), 7)
    for x in range(2):
        for y in range(2):
            out += rect(44 + x * 80, 54 + y * 68, 72, 60, 12, shade(MILK, 1.12), line_of(MILK), 4)
            out += rect(50 + x * 80, 60 + y * 68, 30, 10, 5, "#FFFFFF", extra='opacity="0.4"')
    return out


def t_lollipop(d):
    out = rect(112, 130, 16, 100, 8, WHITE, line_of(CREAM), 5) + circle(120, 96, 80, PINK, line_of(PINK), 6)
    spiral = []
    for i in range(200):
        a = i * 0.12
        r = 4 + i * 0.36
        spiral.append((120 + r * math.cos(a), 96 + r * math.sin(a)))
    out += path(poly(spiral, False), "none", "#FFFFFF", 12, 'opacity="0.9"')
    return out + gloss(86, 62, 18, 10)


def t_macaron(d):
    c = LAVENDER
    out = path("M34,112 C34,62 206,62 206,112 Z", c, line_of(c))
    out += rect(38, 108, 164, 26, 13, CREAM, line_of(CREAM), 5)
    out += path("M34,132 L206,132 C206,178 34,178 34,132 Z", c, line_of(c))
    return out + gloss(80, 86, 26, 8, -8)


def t_candy(d):
    c = MINT
    out = path("M70,120 L24,84 L30,156 Z", shade(c, 1.2), line_of(c)) + path("M170,120 L216,84 L210,156 Z", shade(c, 1.2), line_of(c))
    out += ellipse(120, 120, 62, 48, c, line_of(c))
    for x in (96, 120, 144):
        out += path("M%d,76 L%d,164" % (x, x - 16), "none", "#FFFFFF", 9, 'opacity="0.8"')
    return out + gloss(96, 96, 16, 8)


def t_donut(d):
    out = circle(120, 120, 96, "#F2C48D", line_of("#F2C48D"))
    out += path("M120,36 C170,30 214,70 210,116 C220,150 190,200 150,196 C120,214 70,210 50,176 C24,150 30,96 50,78 C70,46 96,40 120,36 Z",
                PINK, line_of(PINK), 5)
    out += circle(120, 120, 30, "#FFFFFF", line_of("#F2C48D"), 6)
    cols = [BUTTER, SKY, MINT, WHITE, LAVENDER]
    for i in range(14):
        a = i * 2.4
        r = 50 + (i % 3) * 12
        x, y = 120 + r * math.cos(a), 120 + r * math.sin(a)
        out += rect(x - 9, y - 3.5, 18, 7, 3.5, cols[i % 5], extra='transform="rotate(%d %.1f %.1f)"' % (i * 47, x, y))
    return out + gloss(76, 70, 18, 8)


def t_choc_heart(d):
    return heart(120, 124, 100, "#9B5E45", 7) + path(heart_d(120, 124, 70), "none", shade("#9B5E45", 1.3), 5)


def t_cookie(d):
    out = path(poly([(120 + (94 + 5 * math.sin(i * 2.1)) * math.cos(i * math.pi / 12),
                      120 + (94 + 5 * math.sin(i * 2.1)) * math.sin(i * math.pi / 12)) for i in range(24)]),
               "#E8B878", line_of("#E8B878"), 7)
    for x, y in [(90, 80), (150, 90), (80, 140), (130, 130), (160, 160), (110, 180), (125, 70)]:
        out += circle(x, y, 12, CHOCO)
    return out + gloss(80, 66, 20, 9)


def t_marshmallow(d):
    out = ""
    for x, y, c in [(78, 140, PINK), (162, 140, WHITE), (120, 84, MINT)]:
        out += rect(x - 48, y - 40, 96, 80, 32, c, line_of(c), 6) + ellipse(x, y - 26, 36, 10, shade(c, 1.3)) + gloss(x - 22, y - 20, 12, 6)
    return out


def t_gummy(d):
    c = ORANGE
    out = circle(82, 50, 22, c, line_of(c)) + circle(158, 50, 22, c, line_of(c))
    out += ellipse(120, 84, 56, 50, c, line_of(c)) + ellipse(120, 170, 62, 58, c, line_of(c))
    out += circle(64, 140, 22, c, line_of(c)) + circle(176, 140, 22, c, line_of(c)) + circle(78, 212, 22, c, line_of(c)) + circle(162, 212, 22, c, line_of(c))
    out += ellipse(120, 170, 62, 58, c) + ellipse(120, 84, 56, 50, c)
    out += circle(100, 78, 7, INK) + circle(140, 78, 7, INK) + path("M108,100 Q120,110 132,100", "none", INK, 5)
    return out + gloss(96, 150, 16, 22, 0, 0.4) + gloss(94, 60, 12, 7)


def t_candycane(d):
    p = "M150,220 L150,80 A40,40 0 0 0 70,80 L70,96"
    out = path(p, "none", line_of(RED), 40) + path(p, "none", "#FFFFFF", 30)
    out += path(p, "none", RED, 30, 'stroke-dasharray="18 18" stroke-linecap="butt"')
    return out + path("M140,210 L140,90", "none", "#FFFFFF", 6, 'opacity="0.6"')


def t_cupcake(d):
    out = path("M56,130 L184,130 L166,220 L74,220 Z", SKY, line_of(SKY))
    for x in range(80, 170, 22):
        out += path("M%d,134 L%d,216" % (x, x - 6 + (x - 120) * 0.1), "none", shade(SKY, 0.85), 5)
    out += path("M46,134 C30,100 70,76 90,84 C96,50 150,46 156,82 C184,74 214,110 194,134 Z", PINK, line_of(PINK))
    out += path("M90,84 C100,70 140,70 150,84", "none", shade(PINK, 1.3), 6)
    return out + blob(120, 52, 20, RED, 5) + gloss(80, 104, 14, 7)


def t_truffle(d):
    out = path("M40,150 L60,210 L180,210 L200,150 Z", "#FFD6E0", line_of("#FFD6E0"))
    out += blob(120, 120, 70, "#8B5A40", 7)
    for i in range(5):
        out += path("M%d,86 Q%d,96 %d,86" % (76 + i * 20, 86 + i * 20, 96 + i * 20), "none", CREAM, 6)
    return out


def sprinkle_cluster(colors, shape, seed):
    out = ""
    for i in range(16):
        a = i * 2.399 + seed
        r = 20 + 76 * math.sqrt((i + 0.5) / 16)
        x, y = 120 + r * math.cos(a), 120 + r * math.sin(a)
        c = colors[i % len(colors)]
        if shape == "rod":
            out += rect(x - 16, y - 6, 32, 12, 6, c, line_of(c), 3, 'transform="rotate(%d %.1f %.1f)"' % (i * 67, x, y))
        elif shape == "dot":
            out += blob(x, y, 12, c, 3)
        elif shape == "heart":
            out += heart(x, y, 15, c, 3)
    return out


def t_sprinkles(d):
    return sprinkle_cluster([PINK, SKY, BUTTER, MINT, LAVENDER, WHITE], "rod", 0)


def t_nonpareils(d):
    return sprinkle_cluster([RED, SKY, BUTTER, LEAF, LAVENDER, ORANGE], "dot", 1)


def t_heart_sprinkles(d):
    return sprinkle_cluster([RED, PINK, WHITE, ROSE], "heart", 2)


def t_star_yellow(d):
    return star(120, 126, 104, BUTTER, 7, 0.5)


def t_star_pink(d):
    return star(120, 126, 104, PINK, 7, 0.5) + star(120, 126, 44, "#FFFFFF", 4, 0.5)


def t_pearls(d):
    return blob(84, 146, 40, "#F4F1FF") + blob(158, 150, 34, "#FFE9F2") + blob(118, 86, 44, "#FFF6E0")


def t_shooting_star(d):
    out = ""
    for i, c in enumerate([PINK, SKY, MINT]):
        out += path("M%d,%d L%d,%d" % (30, 150 + i * 24 - 20, 130, 120 + i * 12 - 20), "none", c, 14)
    return out + star(150, 96, 70, BUTTER, 6, 0.5, rot=-70)


def t_moon(d):
    c = BUTTER
    out = path("M150,28 A96,96 0 1 0 214,160 A76,76 0 1 1 150,28 Z", c, line_of(c), 7)
    return out + circle(86, 130, 7, INK) + path("M96,160 Q108,170 120,160", "none", INK, 5) + gloss(70, 90, 12, 22, 20)


def t_sparkle_star(d):
    c = "#FFE68A"
    out = path("M120,14 C128,90 150,112 226,120 C150,128 128,150 120,226 C112,150 90,128 14,120 C90,112 112,90 120,14 Z", c, line_of(c), 6)
    return out + path("M190,40 C192,58 196,62 214,64 C196,66 192,70 190,88 C188,70 184,66 166,64 C184,62 188,58 190,40 Z", SKY, line_of(SKY), 4)


def t_confetti(d):
    out = ""
    cols = [PINK, SKY, BUTTER, MINT, LAVENDER, CORAL]
    for i in range(12):
        a = i * 2.399
        r = 18 + 80 * math.sqrt((i + 0.5) / 12)
        x, y = 120 + r * math.cos(a), 120 + r * math.sin(a)
        c = cols[i % 6]
        if i % 3 == 0:
            out += circle(x, y, 13, c, line_of(c), 4)
        elif i % 3 == 1:
            out += path(poly([(x, y - 16), (x + 15, y + 11), (x - 15, y + 11)]), c, line_of(c), 4)
        else:
            out += rect(x - 12, y - 12, 24, 24, 5, c, line_of(c), 4, 'transform="rotate(%d %.1f %.1f)"' % (i * 31, x, y))
    return out


def t_star_trio(d):
    return star(80, 150, 60, SKY, 6) + star(166, 140, 50, MINT, 6) + star(122, 76, 54, PINK, 6)


def t_choc_curls(d):
    out = ""
    for i, (x, y, a) in enumerate([(80, 130, -30), (150, 100, 20), (130, 170, 70)]):
        c = [CHOCO, MILK, "#F3E0C8"][i]
        out += group(rect(-24, -60, 48, 120, 24, c, line_of(c), 6) +
                     "".join(path("M-20,%d Q0,%d 20,%d" % (y0, y0 + 12, y0), "none", shade(c, 1.3), 4) for y0 in (-36, -12, 12, 36)),
                     "translate(%d %d) rotate(%d)" % (x, y, a))
    return out


def t_diamond(d):
    c = SKY
    out = path("M60,90 L90,50 L150,50 L180,90 L120,200 Z", c, line_of(c), 7)
    out += path("M60,90 L180,90 M90,50 L105,90 L120,200 L135,90 L150,50", "none", shade(c, 1.4), 4)
    return out + gloss(92, 70, 10, 6, 0)


def flower(cx, cy, r, petal, center, n=6):
    out = ""
    for i in range(n):
        a = 360 * i / n
        out += ellipse(cx, cy - r * 0.55, r * 0.32, r * 0.5, petal, line_of(petal), 5, 'transform="rotate(%d %d %d)"' % (a, cx, cy))
    return out + blob(cx, cy, r * 0.32, center, 5)


def t_daisy(d):
    return flower(120, 120, 108, WHITE, BUTTER, 8)


def t_pink_flower(d):
    return leaf(120, 150, 90, 30) + leaf(120, 150, 90, 150) + flower(120, 110, 96, PINK, BUTTER, 5)


def t_rose(d):
    c = ROSE
    out = leaf(120, 150, 90, 20) + leaf(120, 150, 90, 160) + circle(120, 116, 84, c, line_of(c), 6)
    spiral = [(120 + (6 + i * 0.55) * math.cos(i * 0.13), 116 + (6 + i * 0.55) * math.sin(i * 0.13)) for i in range(130)]
    out += path(poly(spiral, False), "none", shade(c, 0.8), 7)
    return out + gloss(86, 80, 16, 9)


def t_tulip(d):
    c = "#FF9EBB"
    out = path("M120,230 L120,130", "none", LEAF, 10) + leaf(120, 200, 70, -60) + leaf(120, 200, 70, -120)
    out += path("M70,60 L95,90 L120,50 L145,90 L170,60 C178,120 160,150 120,150 C80,150 62,120 70,60 Z", c, line_of(c), 6)
    return out + gloss(92, 104, 10, 18, 10)


def t_butterfly(d):
    out = ""
    for sx in (-1, 1):
        out += ellipse(120 + sx * 52, 86, 48, 56, LAVENDER, line_of(LAVENDER), 6, 'transform="rotate(%d %d 86)"' % (sx * 20, 120 + sx * 52))
        out += ellipse(120 + sx * 44, 162, 36, 40, PINK, line_of(PINK), 6)
        out += circle(120 + sx * 52, 86, 16, "#FFFFFF", extra='opacity="0.7"')
    out += rect(108, 60, 24, 140, 12, INK) + path("M114,62 Q100,30 84,26 M126,62 Q140,30 156,26", "none", INK, 5)
    return out


def face(cx, cy, ears, c, snout=None, cheeks=True):
    out = ears + circle(cx, cy, 78, c, line_of(c), 7)
    if snout:
        out += ellipse(cx, cy + 24, 30, 22, snout, line_of(snout), 5)
    out += circle(cx - 28, cy - 6, 9, INK) + circle(cx + 28, cy - 6, 9, INK) + circle(cx - 25, cy - 9, 3, "#FFFFFF") + circle(cx + 31, cy - 9, 3, "#FFFFFF")
    out += ellipse(cx, cy + 14, 9, 6, INK) + path("M%d,%d Q%d,%d %d,%d" % (cx - 12, cy + 28, cx, cy + 38, cx + 12, cy + 28), "none", INK, 4)
    if cheeks:
        out += ellipse(cx - 48, cy + 18, 13, 8, ROSE, extra='opacity="0.6"') + ellipse(cx + 48, cy + 18, 13, 8, ROSE, extra='opacity="0.6"')
    return out


def t_bear(d):
    c = "#E0B48C"
    ears = circle(60, 60, 32, c, line_of(c), 7) + circle(180, 60, 32, c, line_of(c), 7) + circle(60, 60, 16, PEACH) + circle(180, 60, 16, PEACH)
    return face(120, 136, ears, c, CREAM)


def t_bunny(d):
    c = "#F6F2FA"
    ears = "".join(ellipse(x, 60, 22, 58, c, line_of(c), 7) + ellipse(x, 64, 10, 40, PINK) for x in (88, 152))
    return face(120, 150, ears, c)


def t_cat(d):
    c = "#FFD2A6"
    ears = path("M50,110 L58,30 L110,70 Z", c, line_of(c), 7) + path("M190,110 L182,30 L130,70 Z", c, line_of(c), 7)
    out = face(120, 140, ears, c)
    for s in (-1, 1):
        out += path("M%d,156 L%d,148 M%d,166 L%d,168" % (120 + s * 40, 120 + s * 76, 120 + s * 40, 120 + s * 76), "none", INK, 3)
    return out


def t_crown(d):
    c = "#FFD66B"
    out = path("M36,180 L28,70 L80,120 L120,50 L160,120 L212,70 L204,180 Z", c, line_of(c), 7)
    out += rect(36, 170, 168, 34, 12, shade(c, 0.92), line_of(c), 6)
    out += circle(120, 187, 10, PINK) + circle(80, 187, 8, SKY) + circle(160, 187, 8, MINT)
    return out + "".join(blob(x, y, 12, c, 4) for x, y in [(28, 66), (120, 44), (212, 66)]) + gloss(80, 140, 8, 20, 10)


def t_rainbow(d):
    out = ""
    for i, c in enumerate(["#FF9AA8", "#FFC58A", "#FFEA8A", "#A8E6A8", "#9CCBFF", LAVENDER]):
        r = 100 - i * 14
        out += path("M%d,170 A%d,%d 0 0 1 %d,170" % (120 - r, r, r, 120 + r), "none", c, 15)
    out += "".join(circle(x, y, r, WHITE, line_of(WHITE), 5) for x, y, r in [(30, 176, 24), (58, 186, 22), (190, 180, 26), (214, 188, 20)])
    return out


def t_balloon(d):
    c = SKY
    out = path("M120,170 C140,190 100,200 120,232", "none", INK, 4)
    out += ellipse(120, 94, 70, 84, c, line_of(c), 7) + path("M110,184 L130,184 L120,172 Z", c, line_of(c), 5)
    return out + gloss(92, 60, 14, 24, 20)


def t_gift(d):
    c = MINT
    out = rect(40, 100, 160, 120, 14, c, line_of(c), 7) + rect(30, 76, 180, 40, 12, shade(c, 1.1), line_of(c), 7)
    out += rect(106, 76, 28, 144, 4, PINK) + path("M120,76 C90,30 60,60 110,76 M120,76 C150,30 180,60 130,76", "none", line_of(PINK), 16)
    out += path("M120,76 C90,30 60,60 110,76 M120,76 C150,30 180,60 130,76", "none", PINK, 10)
    return out


def t_bow(d):
    c = PINK
    out = path("M120,120 C80,60 30,70 34,120 C30,170 80,180 120,120 Z", c, line_of(c), 7)
    out += path("M120,120 C160,60 210,70 206,120 C210,170 160,180 120,120 Z", c, line_of(c), 7)
    out += path("M110,130 L84,200 L104,196 L116,214 L120,140 Z", c, line_of(c), 6) + path("M130,130 L156,200 L136,196 L124,214 L120,140 Z", c, line_of(c), 6)
    return out + blob(120, 122, 22, ROSE, 6) + gloss(62, 104, 12, 8)


def t_unicorn(d):
    c = "#FFF4D6"
    out = path("M120,16 L154,200 L86,200 Z", c, line_of("#E6C97A"), 7)
    for y in (60, 100, 140, 180):
        w = (y - 16) * 34 / 184
        out += path("M%.1f,%d L%.1f,%d" % (120 - w, y, 120 + w, y - 16), "none", PINK, 8)
    return out + path("M70,206 Q120,226 170,206", "none", LAVENDER, 14)


def t_heart_deco(d):
    return heart(120, 126, 102, ROSE, 7) + heart(120, 118, 44, PINK, 5)


TOPPINGS = [
    [t_strawberry, t_cherries, t_blueberries, t_raspberry, t_orange, t_kiwi, t_lemon, t_banana, t_grapes,
     t_watermelon, t_strawberry_half, t_peach],
    [t_chocolate, t_lollipop, t_macaron, t_candy, t_donut, t_choc_heart, t_cookie, t_marshmallow, t_gummy,
     t_candycane, t_cupcake, t_truffle],
    [t_sprinkles, t_nonpareils, t_heart_sprinkles, t_star_yellow, t_star_pink, t_pearls, t_shooting_star, t_moon,
     t_sparkle_star, t_confetti, t_star_trio, t_diamond],
    [t_daisy, t_pink_flower, t_rose, t_tulip, t_butterfly, t_bear, t_bunny, t_cat, t_crown, t_rainbow, t_balloon,
     t_gift, t_bow, t_unicorn, t_heart_deco],
]


def make_toppings():
    icons = [t_strawberry, t_lollipop, t_star_yellow, t_daisy]
    for g, items in enumerate(TOPPINGS):
        for i, fn in enumerate(items):
            d = Doc(240, 240)
            d.add(fn(d))
            # Placed at scale 0.5, 240 px at 100 px per unit looks 1.2 units wide.
            save("toppings/g%d_%02d" % (g, i + 1), d, ppu=100)
        # The tab icon: the group's leading topping on a soft disc.
        d = Doc(128, 128)
        d.add(circle(64, 64, 60, [PINK, LAVENDER, SKY, MINT][g], extra='opacity="0.55"'))
        d.add(group(icons[g](d), "translate(8 8) scale(0.4667)"))
        save("toppings/g%d_icon" % g, d)



# ---------------------------------------------------------------------------------------------
# Candles: 120x600, wick tip at the top centre, standing on the bottom edge.

def wick(x, y_tip, y_base):
    return path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (x, y_base, x - 6, (y_tip + y_base) / 2, x + 5, y_tip + 10, x, y_tip),
                "none", "#5B4A48", 6)


def shaded_body(d, shape_d, color, pattern=""):
    """A wax body: base colour, a pattern clipped to it, and a light-from-the-left sheen."""
    clip = d.uid("c")
    d.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, shape_d))
    sheen = d.linear([(0, "#FFFFFF", 0.5), (0.35, "#FFFFFF", 0.1), (0.6, "#FFFFFF", 0), (1, "#3A2A4A", 0.18)], 0, 0, 1, 0)
    return (path(shape_d, color) + '<g clip-path="url(#%s)">%s<rect x="0" y="0" width="1200" height="1200" fill="%s"/></g>' % (clip, pattern, sheen)
            + path(shape_d, "none", line_of(color), 6))


def candle_plain(d, color, pattern="", top=44, x0=32, x1=88):
    body = "M%d,%d L%d,596 Q%d,598 %d,598 L%d,598 Q%d,598 %d,596 L%d,%d Z" % (x0, top, x0, x0, x0 + 10, x1 - 10, x1, x1, x1, top)
    out = shaded_body(d, body, color, pattern)
    out += ellipse((x0 + x1) / 2, top, (x1 - x0) / 2, 9, shade(color, 1.3), line_of(color), 5)
    out += path("M%d,%d Q%d,%d %d,%d" % (x1 - 4, top + 4, x1 + 2, top + 40, x1 - 6, top + 52), "none", shade(color, 1.3), 9)
    return out + wick(60, 8, top)


def stripes(color, width=22, gap=30, angle=-30, span=700):
    return group("".join(rect(-300, y, 900, width, 0, color) for y in range(-200, span, width + gap)), "rotate(%d 60 300)" % angle)


def dots(color):
    return "".join(circle(46 + (row % 2) * 28, 80 + row * 36, 9, color) for row in range(15))


def twisted_body(top=44):
    left = [(32 + 6 * math.sin(y / 22), y) for y in range(top, 597, 6)]
    right = [(88 + 6 * math.sin(y / 22 + 1.2), y) for y in range(596, top - 1, -6)]
    return poly(left + right)


def figure_candle(d, color, figure_fn, fig_color):
    out = candle_plain(d, color, stripes(shade(color, 1.35), 14, 26), top=140, x0=42, x1=78)
    return out + figure_fn(fig_color) + wick(60, 8, 46)


def make_candles():
    designs = [
        lambda d: candle_plain(d, PINK),
        lambda d: candle_plain(d, SKY),
        lambda d: candle_plain(d, MINT),
        lambda d: candle_plain(d, BUTTER),
        lambda d: candle_plain(d, PINK, stripes("#FFFFFF")),
        lambda d: candle_plain(d, SKY, stripes("#FFFFFF", 18, 22, 30)),
        lambda d: candle_plain(d, LAVENDER, stripes(BUTTER, 20, 26)),
        lambda d: shaded_body(d, twisted_body(), MINT, stripes(shade(PINK, 1.1), 16, 20, -35)) + ellipse(60, 44, 28, 9, shade(MINT, 1.3), line_of(MINT), 5) + wick(60, 8, 44),
        lambda d: shaded_body(d, twisted_body(), BUTTER, stripes(CORAL, 16, 20, 35)) + ellipse(60, 44, 28, 9, shade(BUTTER, 1.3), line_of(BUTTER), 5) + wick(60, 8, 44),
        lambda d: candle_plain(d, CORAL, dots("#FFFFFF")),
        lambda d: candle_plain(d, LILAC, dots(PINK)),
        lambda d: figure_candle(d, BUTTER, lambda c: star(60, 100, 58, c, 6, 0.5), BUTTER),
        lambda d: figure_candle(d, PINK, lambda c: heart(60, 98, 54, c, 6), RED),
        lambda d: figure_candle(d, MINT, lambda c: flower(60, 96, 100, c, BUTTER, 6), PINK),
        lambda d: candle_plain(d, "#FFFFFF", "".join(rect(0, y, 120, 26, 0, c) for y, c in zip(range(60, 600, 56),
                                                  ["#FF9AA8", "#FFC58A", "#FFEA8A", "#A8E6A8", "#9CCBFF", LAVENDER] * 2))),
        lambda d: figure_candle(d, SKY, lambda c: group(t_cat(None), "translate(10 44) scale(0.42)"), None),
    ]
    for i, fn in enumerate(designs):
        d = Doc(120, 600)
        d.add(fn(d))
        # 600 px at 36 px per unit is 16.7 units; placed at scale 0.15 that is 2.5 units tall.
        save("candles/candle_%02d" % (i + 1), d, pivot=[0.5, 0.5], ppu=36, wick=[0.5, round(1 - 8 / 600, 4)])


# Number candles: one 300x420 canvas for every digit, baseline on the bottom edge, wick centred.
DIGITS = {
    0: "M150,92 C242,92 234,382 150,382 C66,382 58,92 150,92 Z",
    1: "M98,146 L150,92 L150,382",
    2: "M80,156 C80,72 222,72 222,160 C222,236 104,290 78,382 L226,382",
    3: "M82,134 C98,70 218,76 214,152 C212,210 154,228 132,232 C174,232 224,252 222,310 C218,402 92,402 78,338",
    4: "M176,382 L176,92 L70,292 L236,292",
    5: "M220,92 L100,92 L88,214 C122,188 224,192 224,292 C224,402 92,402 78,338",
    6: "M212,116 C182,78 90,80 82,206 C76,330 108,382 152,382 C202,382 222,340 222,292 C222,232 184,206 150,206 C110,206 82,240 82,276",
    7: "M74,92 L228,92 L128,382",
    8: "M150,92 C236,92 236,226 150,226 C64,226 64,92 150,92 Z M150,226 C244,226 244,382 150,382 C56,382 56,226 150,226 Z",
}
DIGITS[9] = None  # drawn as a turned 6


def number_glyph(d, n, c):
    """The candy-striped digit n in colour c, on the 300x420 canvas; defs go into d."""
    dd = DIGITS[n] if n != 9 else DIGITS[6]
    tr = "" if n != 9 else ' transform="rotate(180 150 237)"'
    mask = d.uid("m")
    stripes_ = "".join('<rect x="-200" y="%d" width="700" height="22" fill="#FFFFFF"/>' % y for y in range(-200, 700, 54))
    d.defs.append('<mask id="%s"><path d="%s" fill="none" stroke="#FFFFFF" stroke-width="76" stroke-linecap="round" '
                  'stroke-linejoin="round"%s/></mask>' % (mask, dd, tr))
    sheen = d.linear([(0, "#FFFFFF", 0.45), (0.5, "#FFFFFF", 0), (1, "#3A2A4A", 0.15)], 0, 0, 1, 0)
    glyph = '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-linejoin="round"%s/>'
    return (wick(150, 10, 70) + glyph % (dd, line_of(c), 90, tr) + glyph % (dd, c, 76, tr)
            + '<g mask="url(#%s)" opacity="0.55">%s</g>' % (mask, group(stripes_, "rotate(-30 150 210)"))
            + '<g mask="url(#%s)"><rect x="0" y="0" width="300" height="420" fill="%s"/></g>' % (mask, sheen))


NUMBER_COLORS = [PINK, SKY, MINT, BUTTER, LAVENDER, CORAL, "#9CCBFF", ROSE, "#A8E6A8", PEACH]


def make_numbers():
    for n in range(10):
        d = Doc(300, 420)
        d.add(number_glyph(d, n, NUMBER_COLORS[n]))
        # 420 px at 140 px per unit: every number candle is 3 units tall at scale 1.
        save("numbers/num_%d" % n, d, pivot=[0.5, 0.0], ppu=140, wick=[0.5, round(1 - 10 / 420, 4)])


# ---------------------------------------------------------------------------------------------
# Effects and props.

def make_fx():
    d = Doc(64, 110)
    d.add(path("M32,2 C42,28 60,50 60,82 A28,28 0 0 1 4,82 C4,50 22,28 32,2 Z", d.linear([(0, "#FF9F43"), (1, "#FF7A3D")]), "#F2773A", 2))
    d.add(path("M32,30 C38,48 48,62 48,84 A16,16 0 0 1 16,84 C16,62 26,48 32,30 Z", "#FFD86B"))
    d.add(path("M32,58 C36,68 40,76 40,88 A8,8 0 0 1 24,88 C24,76 28,68 32,58 Z", "#FFF8E0"))
    # 110 px at 200 px per unit: a 0.55-unit flame, the size that sits on a candle wick.
    save("fx/flame", d, pivot=[0.5, 0.0], ppu=200)
    d = Doc(128, 128)
    for x, y, r in [(50, 84, 30), (78, 74, 28), (62, 48, 24), (84, 30, 16)]:
        d.add(circle(x, y, r, "#E4DDF0", "#CFC4E2", 4, 'opacity="0.85"') + circle(x - r * 0.3, y - r * 0.3, r * 0.3, "#FFFFFF", extra='opacity="0.6"'))
    save("fx/smoke", d)
    d = Doc(128, 128)
    d.add(path("M64,4 C69,48 80,59 124,64 C80,69 69,80 64,124 C59,80 48,69 4,64 C48,59 59,48 64,4 Z", "#FFF6B0", "#FFD86B", 4))
    d.add(circle(64, 64, 12, "#FFFFFF") + path("M104,14 C106,24 108,26 118,28 C108,30 106,32 104,42 C102,32 100,30 90,28 C100,26 102,24 104,14 Z", "#FFFFFF", "#FFD86B", 3))
    save("fx/sparkle", d)
    d = Doc(256, 256)
    cols = [PINK, SKY, BUTTER, MINT, LAVENDER, CORAL]
    for i in range(16):
        a = 2 * math.pi * i / 16
        c = cols[i % 6]
        x1, y1, x2, y2 = 128 + 30 * math.cos(a), 128 + 30 * math.sin(a), 128 + 96 * math.cos(a), 128 + 96 * math.sin(a)
        d.add(path("M%.1f,%.1f L%.1f,%.1f" % (x1, y1, x2, y2), "none", c, 10) + circle(128 + 114 * math.cos(a), 128 + 114 * math.sin(a), 9, c))
    d.add(circle(128, 128, 18, "#FFFFFF") + star(128, 128, 14, BUTTER, 0))
    save("fx/firework", d)
    d = Doc(128, 128)
    d.add(rect(0, 0, 128, 128, 28, "#FFFFFF"))
    save("fx/flash", d)


def make_props():
    d = Doc(140, 460)
    d.add(path("M70,4 C80,24 92,38 92,58 A22,22 0 0 1 48,58 C48,38 60,24 70,4 Z", "#FF9F43", "#F2773A", 3))
    d.add(path("M70,30 C76,42 82,50 82,62 A12,12 0 0 1 58,62 C58,50 64,42 70,30 Z", "#FFE08A"))
    d.add(rect(60, 80, 20, 190, 8, "#DCD6EC", line_of("#DCD6EC"), 5) + rect(64, 86, 5, 170, 2, "#FFFFFF", extra='opacity="0.8"'))
    d.add(rect(52, 74, 36, 20, 8, "#BFB6D6", line_of("#BFB6D6"), 5))
    d.add(shaded_body(d, "M40,262 L100,262 Q112,262 112,276 L112,440 Q112,456 96,456 L44,456 Q28,456 28,440 L28,276 Q28,262 40,262 Z", PINK))
    d.add(rect(20, 300, 22, 60, 10, ROSE, line_of(ROSE), 5) + circle(70, 400, 16, "#FFFFFF", line_of(PINK), 5))
    save("props/lighter", d, pivot=[0.5, round(1 - 4 / 460, 4)], ppu=160, tip=[0.5, round(1 - 4 / 460, 4)])

    d = Doc(260, 260)
    skin, cuff = "#FFE2C8", SKY
    hand = rect(112, 14, 40, 150, 20, skin, line_of(skin), 7)
    hand += rect(84, 110, 116, 112, 40, skin, line_of(skin), 7)
    hand += "".join(path("M%d,128 L%d,170" % (x, x), "none", line_of(skin), 5) for x in (158, 180))
    hand += ellipse(86, 170, 22, 34, skin, line_of(skin), 7, 'transform="rotate(-20 86 170)"')
    hand += rect(96, 206, 94, 44, 14, cuff, line_of(cuff), 7) + gloss(126, 40, 6, 14, 0)
    ang = -38
    d.add(group(hand, "translate(136 136) scale(0.84) rotate(%d) translate(-142 -132)" % ang))
    # Fingertip in picture-relative units (from the lower left), found from the transform above.
    a = math.radians(ang)
    x0, y0 = 132 - 142, 14 - 132
    tx = 136 + 0.84 * (x0 * math.cos(a) - y0 * math.sin(a))
    ty = 136 + 0.84 * (x0 * math.sin(a) + y0 * math.cos(a))
    tip = [round(tx / 260, 3), round(1 - ty / 260, 3)]
    save("props/hand", d, pivot=tip, ppu=130, tip=tip)

    for name, lid in (("bin", ""), ("bin_open", "translate(6 0) rotate(-20 22 86)")):
        d = Doc(200, 240)
        c = "#B9C3E6"
        d.add(shaded_body(d, "M30,86 L170,86 L156,226 Q154,236 142,236 L58,236 Q46,236 44,226 Z", c))
        d.add("".join(path("M%d,106 L%d,214" % (x, x + (x - 100) * 0.08), "none", line_of(c), 6) for x in (74, 100, 126)))
        d.add(group(rect(22, 62, 156, 24, 12, shade(c, 1.12), line_of(c), 6) + rect(78, 44, 44, 24, 10, "none", line_of(c), 7), lid) if lid
              else rect(22, 62, 156, 24, 12, shade(c, 1.12), line_of(c), 6) + rect(78, 44, 44, 24, 10, "none", line_of(c), 7))
        save("props/" + name, d)



# ---------------------------------------------------------------------------------------------
# Backgrounds: 1080x1920 pastel scenes. Patterns fade towards the middle (a vertical mask), so
# the cake in the centre always stands on a calm field.

def calm(d, body, middle=0.25):
    m = d.uid("m")
    g = d.linear([(0, "#FFFFFF"), (0.3, "#FFFFFF", middle * 2), (0.5, "#FFFFFF", middle), (0.72, "#FFFFFF", middle * 2), (1, "#FFFFFF")])
    d.defs.append('<mask id="%s"><rect width="1080" height="1920" fill="%s"/></mask>' % (m, g))
    return '<g mask="url(#%s)">%s</g>' % (m, body)


def sky_fill(d, top, bottom):
    return rect(0, 0, 1080, 1920, 0, d.linear([(0, top), (1, bottom)]))


def cloud(x, y, s, c="#FFFFFF"):
    return group(path("M-90,30 C-120,30 -120,-20 -80,-16 C-76,-60 -10,-66 6,-30 C30,-64 96,-50 90,-8 C128,-8 126,30 96,30 Z",
                      c, "#D6E4F5", 6), "translate(%d %d) scale(%s)" % (x, y, s))


def balloon(x, y, s, c):
    return group(path("M0,70 C20,100 -20,130 0,170", "none", "#B7A9CF", 3) + ellipse(0, 0, 56, 68, c, line_of(c), 6)
                 + path("M-9,70 L9,70 L0,60 Z", c, line_of(c), 4) + gloss(-22, -28, 10, 20, 20), "translate(%d %d) scale(%s)" % (x, y, s))


def bunting(y0, sag, colors, n=9):
    out = path("M-20,%d Q540,%d 1100,%d" % (y0, y0 + sag * 2, y0), "none", "#B7A9CF", 5)
    for i in range(n):
        t = (i + 0.5) / n
        x = -20 + 1120 * t
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + t * t * y0
        c = colors[i % len(colors)]
        out += path("M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z" % (x - 48, y, x + 48, y, x, y + 110), c, line_of(c), 5)
    return out


def scatter(seed, n, fn, area=(0, 0, 1080, 1920)):
    import random
    rng = random.Random(seed)
    out = ""
    for i in range(n):
        out += fn(rng.uniform(area[0], area[2]), rng.uniform(area[1], area[3]), rng, i)
    return out


def make_backgrounds():
    cols = [PINK, SKY, BUTTER, MINT, LAVENDER, CORAL]
    scenes = []

    def bg1(d):  # pink polka dots
        dots_ = "".join(circle(x + (60 if (y // 120) % 2 else 0), y, 26, "#FFFFFF", extra='opacity="0.6"')
                        for y in range(0, 1980, 120) for x in range(0, 1140, 120))
        return sky_fill(d, "#FFD6E4", "#FFC2D6") + calm(d, dots_)
    scenes.append(bg1)

    def bg2(d):  # mint stripes with a lace edge
        st_ = "".join(rect(x, 0, 60, 1920, 0, "#FFFFFF", extra='opacity="0.35"') for x in range(0, 1080, 120))
        lace = "".join(circle(x, 0, 40, "#FFFFFF") + circle(x, 1920, 40, "#FFFFFF") for x in range(0, 1120, 72))
        return sky_fill(d, "#CFF3E4", "#B5EBD6") + calm(d, st_, 0.5) + lace
    scenes.append(bg2)

    def bg3(d):  # sky and clouds
        out = sky_fill(d, "#9FD4FF", "#E3F3FF") + circle(900, 220, 110, "#FFF1A8", "#FFE08A", 8) + circle(900, 220, 150, "#FFF1A8", extra='opacity="0.3"')
        out += cloud(220, 240, 1.6) + cloud(640, 420, 1.1) + cloud(160, 1560, 1.3) + cloud(820, 1700, 1.8) + cloud(520, 1880, 1.4)
        return out
    scenes.append(bg3)

    def bg4(d):  # soft night with stars
        out = sky_fill(d, "#8F8BD9", "#D7C6F5")
        out += calm(d, scatter(4, 70, lambda x, y, r, i: star(x, y, r.uniform(8, 22), "#FFF6C0", 3) if i % 3 else circle(x, y, 4, "#FFFFFF")), 0.2)
        out += path("M210,140 A110,110 0 1 0 330,300 A88,88 0 1 1 210,140 Z", "#FFF1B8", "#F2D98A", 8)
        return out
    scenes.append(bg4)

    def bg5(d):  # balloons
        out = sky_fill(d, "#FFF6E6", "#FFE9D2")
        for i, (x, y, s) in enumerate([(120, 260, 1.5), (330, 160, 1.2), (880, 240, 1.6), (640, 110, 1.0), (980, 480, 1.1),
                                       (90, 1600, 1.4), (960, 1560, 1.5), (260, 1800, 1.1), (760, 1820, 1.2)]):
            out += balloon(x, y, s, cols[i % 6])
        return out
    scenes.append(bg5)

    def bg6(d):  # bunting over peach
        out = sky_fill(d, "#FFE0CC", "#FFD2BE") + calm(d, scatter(6, 90, lambda x, y, r, i: circle(x, y, r.uniform(6, 14), cols[i % 6], extra='opacity="0.8"')), 0.1)
        return out + bunting(40, 80, cols) + bunting(220, 60, list(reversed(cols)), 8)
    scenes.append(bg6)

    def bg7(d):  # confetti
        def piece(x, y, r, i):
            c = cols[i % 6]
            if i % 3 == 0:
                return circle(x, y, 14, c)
            return rect(x - 18, y - 8, 36, 16, 6, c, extra='transform="rotate(%d %.1f %.1f)"' % (r.uniform(0, 180), x, y))
        return sky_fill(d, "#FBF5FF", "#F3EAFF") + calm(d, scatter(7, 220, piece), 0.08)
    scenes.append(bg7)

    def bg8(d):  # party room: striped wall, floor, bunting and balloons
        out = rect(0, 0, 1080, 1920, 0, "#F6E8FF") + "".join(rect(x, 0, 45, 1500, 0, "#EFDCFB") for x in range(0, 1080, 90))
        out += rect(0, 1380, 1080, 120, 0, "#FFFFFF", "#E0CDEF", 6) + rect(0, 1500, 1080, 420, 0, d.linear([(0, "#FFDDB8"), (1, "#F5C9A0")]))
        out += "".join(path("M%d,1500 L%d,1920" % (x, x + (x - 540) * 0.4), "none", "#EDBE92", 5) for x in range(-300, 1400, 150))
        out += bunting(30, 70, cols)
        out += balloon(110, 420, 1.3, PINK) + balloon(230, 330, 1.1, SKY) + balloon(960, 400, 1.3, MINT) + balloon(850, 320, 1.0, BUTTER)
        return out
    scenes.append(bg8)

    def bg9(d):  # hearts
        hearts = "".join(heart(x + (70 if (y // 140) % 2 else 0), y, 34, "#FFFFFF", 0) for y in range(20, 1980, 140) for x in range(0, 1140, 140))
        return sky_fill(d, "#E9D8FF", "#F8D9EE") + calm(d, '<g opacity="0.55">%s</g>' % hearts)
    scenes.append(bg9)

    def bg10(d):  # rainbow and hills
        out = sky_fill(d, "#BFE5FF", "#EAF6FF")
        for i, c in enumerate(["#FF9AA8", "#FFC58A", "#FFEA8A", "#A8E6A8", "#9CCBFF", LAVENDER]):
            r = 620 - i * 46
            out += path("M%d,640 A%d,%d 0 0 1 %d,640" % (540 - r, r, r, 540 + r), "none", c, 48)
        out += cloud(0, 620, 2.2) + cloud(1080, 620, 2.2)
        out += path("M-50,1700 Q270,1500 600,1700 T1150,1650 L1150,1950 L-50,1950 Z", "#B9EBC4", "#98D9A9", 8)
        out += path("M-50,1800 Q400,1640 760,1800 T1200,1760 L1200,1950 L-50,1950 Z", "#A6E2B4", "#8ACF9C", 8)
        out += "".join(flower(x, y, 60, c, BUTTER, 5) for x, y, c in [(160, 1760, PINK), (420, 1840, WHITE), (880, 1780, LAVENDER)])
        return out
    scenes.append(bg10)

    for i, fn in enumerate(scenes):
        d = Doc(1080, 1920)
        d.add(fn(d))
        # 96 px per unit: the 1080x1920 picture fills the 11.25x20-unit view.
        save("bg/bg_%02d" % (i + 1), d, ppu=96)
        # The asset build also rasterises a 200x356 thumbnail from the same drawing.
        SPRITES["art/bg/bg_%02d_icon.png" % (i + 1)] = {"pivot": [0.5, 0.5], "pixelsPerUnit": 100}


# ---------------------------------------------------------------------------------------------
# Interface icons (128x128): a coloured glyph with the plum ink outline, one weight for all.

def ink(d_, fill="none", w=8, extra=""):
    return path(d_, fill, INK, w, extra)


def make_icons():
    I = {}
    I["toppings"] = t_strawberry(None)
    I["candles"] = ""
    I["age"] = ""
    I["text"] = '<text x="64" y="90" font-family="Quicksand" font-weight="bold" font-size="72" text-anchor="middle" fill="%s" stroke="%s" stroke-width="6" paint-order="stroke">Aa</text>' % (SKY, INK)
    I["draw"] = group(rect(-14, -52, 28, 92, 8, BUTTER, INK, 7) + path("M-14,40 L0,64 L14,40 Z", PEACH, INK, 7) + rect(-14, -60, 28, 18, 6, PINK, INK, 7), "translate(64 62) rotate(40)")
    I["photo"] = rect(14, 38, 100, 72, 18, SKY, INK, 7) + rect(40, 24, 40, 20, 8, SKY, INK, 7) + circle(64, 74, 22, "#FFFFFF", INK, 7) + circle(96, 52, 5, INK)
    I["background"] = rect(14, 22, 100, 84, 14, "#FFFFFF", INK, 7) + path("M22,98 L52,62 L72,84 L84,72 L106,98 Z", MINT, INK, 5) + circle(88, 46, 10, BUTTER, INK, 5)
    I["done"] = ink("M26,66 L54,94 L104,36", "none", 22) + path("M26,66 L54,94 L104,36", "none", MINT, 12)
    I["home"] = ink("M16,62 L64,20 L112,62 L98,62 L98,108 L30,108 L30,62 Z", PINK, 7, 'stroke-linejoin="round"') + rect(54, 76, 20, 32, 6, "#FFFFFF", INK, 6)
    gear = "".join(rect(56, 10, 16, 28, 5, LAVENDER, INK, 6, 'transform="rotate(%d 64 64)"' % a) for a in range(0, 360, 45))
    I["settings"] = gear + circle(64, 64, 36, LAVENDER, INK, 7) + circle(64, 64, 14, "#FFFFFF", INK, 6)
    I["collection"] = "".join(rect(x, y, 44, 44, 10, c, INK, 6) for (x, y), c in zip([(16, 16), (68, 16), (16, 68), (68, 68)], [PINK, SKY, BUTTER, MINT]))
    I["share"] = ink("M42,52 L86,30 M42,76 L86,98", "none", 7) + circle(36, 64, 16, SKY, INK, 6) + circle(92, 28, 16, PINK, INK, 6) + circle(92, 100, 16, MINT, INK, 6)
    I["save"] = ink("M24,92 L24,110 L104,110 L104,92", "none", 8) + ink("M64,16 L64,82", "none", 18) + path("M64,16 L64,82", "none", MINT, 8) + ink("M38,60 L64,88 L90,60", "none", 10)
    I["delete"] = group(rect(30, 40, 68, 76, 12, "#B9C3E6", INK, 7) + rect(20, 26, 88, 16, 8, "#DCE2F5", INK, 7) + rect(50, 14, 28, 14, 6, "none", INK, 6) +
                        ink("M52,56 L52,100 M76,56 L76,100", "none", 6), "")
    I["close"] = ink("M34,34 L94,94 M94,34 L34,94", "none", 24) + path("M34,34 L94,94 M94,34 L34,94", "none", CORAL, 12)
    I["sound"] = ink("M18,50 L40,50 L68,24 L68,104 L40,78 L18,78 Z", BUTTER, 7) + ink("M84,44 Q98,64 84,84 M96,30 Q122,64 96,98", "none", 7)
    I["music"] = ink("M48,92 L48,26 L104,14 L104,80", "none", 8) + ellipse(36, 94, 18, 14, PINK, INK, 7) + ellipse(92, 82, 18, 14, PINK, INK, 7) + ink("M48,40 L104,28", "none", 10)
    I["vibration"] = rect(40, 14, 48, 100, 12, MINT, INK, 7) + rect(50, 26, 28, 66, 4, "#FFFFFF", INK, 4) + ink("M22,40 L14,52 L22,64 L14,76 L22,88 M106,40 L114,52 L106,64 L114,76 L106,88", "none", 6)
    I["back"] = ink("M76,22 L34,64 L76,106", "none", 26) + path("M76,22 L34,64 L76,106", "none", SKY, 14)
    I["play"] = ink("M40,22 L104,64 L40,106 Z", MINT, 8)
    I["lock"] = ink("M40,60 L40,42 C40,12 88,12 88,42 L88,60", "none", 10) + rect(26, 56, 76, 58, 14, BUTTER, INK, 7) + circle(64, 80, 8, INK) + rect(61, 82, 6, 18, 3, INK)
    I["plus"] = ink("M64,22 L64,106 M22,64 L106,64", "none", 26) + path("M64,22 L64,106 M22,64 L106,64", "none", MINT, 14)
    I["minus"] = ink("M22,64 L106,64", "none", 26) + path("M22,64 L106,64", "none", PINK, 14)
    for name, body in I.items():
        d = Doc(128, 128)
        if name == "toppings":
            body = group(body, "scale(0.5333)")
        if name == "candles":
            d.add(group(candle_plain(d, PINK, stripes("#FFFFFF")), "translate(46 8) scale(0.3 0.19)"))
            body = group(path("M32,2 C42,28 60,50 60,82 A28,28 0 0 1 4,82 C4,50 22,28 32,2 Z", ORANGE, "#F2773A", 4)
                         + path("M32,40 C38,54 46,64 46,84 A14,14 0 0 1 18,84 C18,64 26,54 32,40 Z", "#FFE08A"), "translate(52 0) scale(0.36)")
        if name == "age":
            body = group(number_glyph(d, 1, PINK), "translate(20.5 3) scale(0.29)")
        d.add(body)
        save("ui/icon_" + name, d)



# ---------------------------------------------------------------------------------------------
# Interface pieces. White ones are tinted by code, so they carry only a soft grey shading.

def make_ui():
    d = Doc(96, 48)
    d.add(rect(3, 3, 90, 42, 21, BUTTER, line_of(BUTTER), 4))
    d.add('<text x="48" y="34" font-family="Quicksand" font-weight="bold" font-size="26" text-anchor="middle" fill="%s">AD</text>' % INK)
    save("ui/ad_badge", d)
    d = Doc(600, 48)
    d.add(rect(3, 3, 594, 42, 21, "#F1EBFA", "#D9CCEB", 5))
    save("ui/loading_bar_bg", d, border=[24, 24, 24, 24])
    d = Doc(600, 48)
    d.add(rect(3, 3, 594, 42, 21, d.linear([(0, "#FFB8CF"), (1, "#FF8FB1")]), line_of(ROSE), 4))
    d.add(rect(20, 10, 560, 10, 5, "#FFFFFF", extra='opacity="0.55"'))
    save("ui/loading_bar_fill", d, border=[24, 24, 24, 24])
    # A keepsake frame: white card with a transparent window for the captured picture.
    d = Doc(960, 1200)
    m = d.uid("m")
    d.defs.append('<mask id="%s"><rect width="960" height="1200" fill="#FFFFFF"/><rect x="48" y="48" width="864" height="960" rx="18" fill="#000000"/></mask>' % m)
    d.add('<g mask="url(#%s)">%s</g>' % (m, rect(6, 6, 948, 1188, 36, "#FFFFFF", "#E3D8F0", 8)))
    d.add(rect(48, 48, 864, 960, 18, "none", "#E3D8F0", 6))
    for x, c in [(120, PINK), (840, SKY)]:
        d.add(heart(x, 1104, 30, c, 5))
    d.add(star(480, 1104, 36, BUTTER, 5))
    save("ui/photo_frame", d, window=[48 / 960, 1 - 1008 / 1200, 912 / 960, 1 - 48 / 1200])
    d = Doc(360, 140)
    d.add(rect(6, 14, 348, 120, 60, "#000000", extra='opacity="0.08"'))
    d.add(rect(6, 6, 348, 120, 60, d.linear([(0, "#FFFFFF"), (0.7, "#FFFFFF"), (1, "#ECECEC")])))
    d.add(rect(40, 18, 280, 22, 11, "#FFFFFF", extra='opacity="0.9"'))
    save("ui/button", d, border=[64, 64, 64, 64])
    d = Doc(600, 600)
    d.add(rect(8, 14, 584, 580, 52, "#000000", extra='opacity="0.06"'))
    d.add(rect(8, 8, 584, 580, 52, "#FFFFFF", "#EEE8F5", 4))
    save("ui/panel", d, border=[64, 64, 64, 64])
    for name, fill, line in (("tab", "#F3EEF8", "#E2D8EE"), ("tab_selected", "#FFFFFF", "#FFB8CF")):
        d = Doc(200, 140)
        d.add(path("M6,140 L6,40 Q6,6 40,6 L160,6 Q194,6 194,40 L194,140 Z", fill, line, 5))
        if name == "tab_selected":
            d.add(rect(60, 14, 80, 10, 5, "#FFB8CF"))
        save("ui/" + name, d, border=[40, 40, 40, 10])
    d = Doc(128, 128)
    d.add(circle(64, 64, 62, "#FFFFFF"))
    save("ui/circle", d)
    # The title: rounded letters in turn colours, a thick white rim and a soft plum shadow.
    d = Doc(900, 360)
    letters = "Cake Day"
    colors = [ROSE, ORANGE, "#F5C400", "#5CC98A", None, "#5AB0F0", "#9A7BE0", ROSE]
    x = 92
    widths = {"C": 104, "a": 92, "k": 88, "e": 90, " ": 50, "D": 110, "y": 92}
    parts = []
    for ch, c in zip(letters, colors):
        if ch != " ":
            parts.append((x + widths[ch] / 2, ch, c))
        x += widths[ch]
    t = '<text x="%.1f" y="%d" font-family="Quicksand" font-weight="bold" font-size="150" text-anchor="middle" %s>%s</text>'
    for cx, ch, c in parts:
        d.add(t % (cx, 258, 'fill="%s" stroke="%s" stroke-width="34" stroke-linejoin="round" opacity="0.35"' % (INK, INK), ch))
    for cx, ch, c in parts:
        d.add(t % (cx, 246, 'fill="#FFFFFF" stroke="#FFFFFF" stroke-width="30" stroke-linejoin="round"', ch))
    for i, (cx, ch, c) in enumerate(parts):
        d.add(t % (cx, 246 + (4 if i % 2 else -4), 'fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"' % (c, line_of(c)), ch))
    # A little candle standing on the D.
    dx = parts[4][0]
    d.add(group(candle_plain(d, PINK, stripes("#FFFFFF")), "translate(%.1f 54) scale(0.4 0.15)" % (dx - 24 - 6)))
    d.add(group(path("M32,2 C42,28 60,50 60,82 A28,28 0 0 1 4,82 C4,50 22,28 32,2 Z", ORANGE, "#F2773A", 4)
                + path("M32,40 C38,54 46,64 46,84 A14,14 0 0 1 18,84 C18,64 26,54 32,40 Z", "#FFE08A"),
                "translate(%.1f 4) scale(0.5)" % (dx - 16 - 6)))
    for sx, sy, c in [(60, 70, BUTTER), (470, 40, PINK), (860, 300, SKY), (40, 300, MINT)]:
        d.add(star(sx, sy, 22, c, 4))
    save("ui/logo", d)
    # The home screen's title ribbon: a pink band with folded tails and a few hearts.
    d = Doc(1000, 220)
    d.add(path("M20,60 L150,60 L150,190 L20,190 L70,125 Z", ROSE, line_of(ROSE), 6))
    d.add(path("M980,60 L850,60 L850,190 L980,190 L930,125 Z", ROSE, line_of(ROSE), 6))
    d.add(path("M150,160 L150,190 L190,160 Z", line_of(ROSE)))
    d.add(path("M850,160 L850,190 L810,160 Z", line_of(ROSE)))
    d.add(rect(120, 20, 760, 150, 40, d.linear([(0, "#FFD0DF"), (1, PINK)]), line_of(PINK), 6))
    d.add(rect(160, 34, 680, 18, 9, "#FFFFFF", extra='opacity="0.6"'))
    for hx, c in [(175, "#FFFFFF"), (825, "#FFFFFF")]:
        d.add(heart(hx, 98, 16, c, 4))
    save("ui/title_ribbon", d)
    # A collection card: white, rounded, with a soft lilac rim (a 9-slice).
    d = Doc(240, 240)
    d.add(rect(8, 14, 224, 220, 40, "#000000", extra='opacity="0.07"'))
    d.add(rect(8, 8, 224, 220, 40, "#FFFFFF", LILAC, 6))
    save("ui/card", d, border=[56, 56, 56, 56])



# The settings switches: a pink pill with a tick for on, a grey one with a cross for off.
def make_toggles():
    for name, fill, knob, mark in (
            ("on", "#EE5A8C", 147, "M 40 54 L 56 70 L 86 38"),
            ("off", "#D8D2E2", 53, "M 126 38 L 158 70 M 158 38 L 126 70")):
        d = Doc(200, 112)
        d.add('<rect x="4.0" y="10.0" width="192.0" height="98.0" rx="49.0" fill="#000000" opacity="0.08"/>')
        d.add('<rect x="4.0" y="4.0" width="192.0" height="98.0" rx="49.0" fill="%s"/>' % fill)
        d.add('<circle cx="%s.0" cy="53.0" r="38.0" fill="#FFFFFF"/>' % knob)
        d.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" '
              'stroke-linejoin="round"/>' % mark)
        save("ui/toggle_" + name, d)


def make_particles():
    # A soft white dot that particles tint: opaque in the middle, fading to nothing at the rim.
    d = Doc(64, 64)
    gid = d.uid("r")
    d.defs.append('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">'
                  '<stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
                  '<stop offset="0.35" stop-color="#FFFFFF" stop-opacity="0.85"/>'
                  '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>' % gid)
    d.add('<circle cx="32" cy="32" r="32" fill="url(#%s)"/>' % gid)
    save("fx/glow", d)


if __name__ == "__main__":
    make_cakes()
    make_toppings()
    make_candles()
    make_numbers()
    make_fx()
    make_props()
    make_backgrounds()
    make_icons()
    make_ui()
    make_toggles()
    make_particles()
    with open(os.path.join(ROOT, "sprites.json"), "w") as f:
        f.write("{\n")
        lines = ['  "_comment": "pivot from the lower left in 0..1; extra points (wick, tip, window) likewise. '
                 'Pixels per unit by folder: cakes 90 (the cake about 8 units wide), toppings 100 (1.2 units at scale '
                 '0.5), candles 36 (2.5 units tall at scale 0.15), numbers 140 (3 units tall at scale 1), bg 96 (fills '
                 'the 20-unit view), flame 200 (0.55 units). border is the 9-slice inset in pixels (left, bottom, right, top)."']
        for key in sorted(SPRITES):
            lines.append("  %s: %s" % (json.dumps(key), json.dumps(SPRITES[key])))
        f.write(",\n".join(lines) + "\n}\n")
