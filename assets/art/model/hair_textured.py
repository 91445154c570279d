"""Curly, coily and braided hairstyles. Points are in canvas units around the point between the eyes."""
import math

from face import TILT
from hair import brow_shadow, parting, swept_back
from pen import layer, sample


def bumpy(cx, cy, rx, ry, bumps, depth, start=0, end=2 * math.pi, closed=True):
    """An outline of little rounded bumps, as the edge of a mass of curls."""
    n = bumps * 4
    out = []
    for k in range(n + (0 if closed else 1)):
        t = start + (end - start) * k / n
        r = 1 - depth * (k % 4 in (0,)) / max(rx, 1)
        out.append(f"{cx + rx * r * math.cos(t):.1f},{cy + ry * r * math.sin(t):.1f}")
    return " ".join(out)


def cloud(rnd, cx, cy, rx, ry, bumps, depth):
    """The soft edge of a mass of coils: rounded clumps of uneven size, never a row of even bubbles."""
    out, t = [], 0
    widths = [rnd.uniform(.6, 1.4) for _ in range(bumps)]
    for w in widths:
        step = 2 * math.pi * w / sum(widths)
        dip = depth * rnd.uniform(.3, 1)
        for u in (0, .5, 1):
            r = 1 - (dip * (1 - math.sin(u * math.pi)) ** 2) / max(rx, 1)
            out.append(f"{cx + rx * r * math.cos(t + step * u):.1f},{cy + ry * r * math.sin(t + step * u):.1f}")
        t += step
    return " ".join(out[:-1])


def coils(a, cx, cy, rx, ry, count, size, clip=None):
    """Springy coils scattered over a mass: soft hollows, lit tops, a few bright glints, none of them wiry."""
    rnd = a.random
    spots = []
    while len(spots) < count:
        x, y = rnd.uniform(-1, 1), rnd.uniform(-1, 1)
        if x * x + y * y <= 1:
            spots.append((cx + x * rx, cy + y * ry, rnd.uniform(.55, 1.1) * size))

    def arcs(turn, reach):
        curves = []
        for x, y, s in spots:
            t0 = rnd.uniform(0, 2 * math.pi) if turn is None else turn + rnd.uniform(-.6, .6)
            curves.append(" ".join(f"{x + s * math.cos(t0 + u):.1f},{y + s * .8 * math.sin(t0 + u):.1f}" for u in (0, reach * .5, reach)))
        return "|".join(curves)

    a.line(arcs(None, 4.2), "hair-d3", size * .34, .34)
    a.line(arcs(math.pi * 1.1, 2.2), "hair-l2", size * .26, .34)
    a.line(arcs(math.pi * 1.2, 1.1), "hair-l4", size * .14, .3)


def clumps(a, cx, cy, rx, ry, count):
    """Coils gather into clumps: each a soft lit top over a shadowed hollow, so the mass has volume within."""
    rnd = a.random
    for _ in range(count):
        x, y = rnd.uniform(-1, 1), rnd.uniform(-1, 1)
        if x * x + y * y > 1.1:
            continue
        r = rnd.uniform(.1, .17) * rx
        px, py = cx + x * rx, cy + y * ry
        a.glow(px + r * .3, py + r * .4, r * 1.1, r * .9, "hair-d4", .22)
        a.glow(px - r * .25, py - r * .3, r * .75, r * .6, "hair-l2", .34)


def fuzz(a, shape, size):
    """Loose coils standing out of the edge, so the outline breaks up softly."""
    rnd = a.random
    edge = [tuple(map(float, p.rstrip("!").split(","))) for p in shape.split()]
    loops = []
    for (x0, y0), (x1, y1) in zip(edge, edge[1:] + edge[:1]):
        for k in range(2):
            t = rnd.random()
            x, y, s, t0 = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, rnd.uniform(.6, 1.1) * size, rnd.uniform(0, 2 * math.pi)
            loops.append(" ".join(f"{x + s * math.cos(t0 + u):.1f},{y + s * .8 * math.sin(t0 + u):.1f}" for u in (0, 1.6, 3.2, 4.4)))
    a.line("|".join(loops), "hair-d1", size * .5, .8)
    a.line("|".join(loops), "hair-l1", size * .2, .45)


def mass(a, shape, box, count, size, shade=(.55, .7), edge=True):
    """A mass of coils with its own rounding light and shadow."""
    cx, cy, rx, ry = box
    if edge:
        a.fill(shape, "hair-d5", .35, 2)
        fuzz(a, shape, size)
    with a.part("curls", shape, "hair", 0, 0):
        a.fill(shape, a.gradient((cx, cy - ry, cx, cy + ry), "0 hair-l1", ".55 hair", f"1 hair-d3 {shade[1]}"))
        clumps(a, cx, cy, rx, ry, count // 6)
        coils(a, cx, cy, rx * 1.05, ry * 1.05, count, size)
        a.glow(cx - rx * .35, cy - ry * .45, rx * .55, ry * .35, "hair-l3", shade[0], -20)
        a.glow(cx + rx * .45, cy + ry * .4, rx * .6, ry * .5, "hair-d4", .45)
    if edge:
        a.line(shape, "hair-d4", 1, .3, closed=True)


FRONT_COILS = "-84,40! -100,-20 -92,-80 -56,-118 0,-130 56,-118 92,-80 100,-20 84,40! 74,10 70,-26 52,-56 20,-68 0,-70 -20,-68 -52,-56 -70,-26 -74,10"


@layer("hair/afro-back", TILT, hair="#2a1a16")
def afro_back(a):
    shape = cloud(a.random, 0, -44, 148, 136, 30, 6)
    mass(a, shape, (0, -44, 148, 136), 700, 4.2)


@layer("hair/afro-front", TILT, hair="#2a1a16")
def afro_front(a):
    brow_shadow(a, "-72,10 -62,-40 -30,-70 0,-76 30,-70 62,-40 72,10")
    # no outline: the front melts into the mass behind it
    mass(a, FRONT_COILS, (0, -50, 100, 80), 420, 3.8, shade=(.3, .2), edge=False)


@layer("hair/puff-back", TILT, hair="#3a2418")
def puff_back(a):
    # Set low on the crown, so that the top of the puff stays inside the canvas.
    shape = cloud(a.random, 0, -138, 80, 58, 20, 4)
    mass(a, shape, (0, -138, 80, 58), 320, 3.8)
    a.fill("-34,-112 0,-120 34,-112 30,-100 0,-106 -30,-100", "#e0507a")


@layer("hair/puff-front", TILT, hair="#3a2418")
def puff_front(a):
    swept_back(a)
    a.brush("-40,-110 0,-118 40,-110", "#e0507a", 9)
    a.brush("-40,-112 0,-120 40,-112", "#ff90b0", 3, .7)


def ringlet(spine, turns, amp):
    """A spiral curl hanging along a spine: it swings from side to side as it falls."""
    p = sample(spine, turns * 4 + 1)
    return [(x + amp * math.sin(k * math.pi / 2) * (0.5 + k / (len(p) * 2)), y) for k, (x, y) in enumerate(p)]


@layer("hair/curls-back", TILT, hair="#4a2a1c")
def curls_back(a):
    a.fill(bumpy(0, 40, 120, 160, 14, 3, -math.pi, 0, False) + " 128,190 0,210 -128,190", "hair-d4")
    for x, length in ((-104, 210), (-70, 226), (-36, 200), (36, 200), (70, 226), (104, 210)):
        a.lock(ringlet(f"{x},-20 {x * 1.1},{length / 2} {x * 1.15},{length}", 4, 14), 34, (.4,), melt=0, depth=2)


@layer("hair/curls-front", TILT, hair="#4a2a1c")
def curls_front(a):
    brow_shadow(a, "-70,20 -56,-26 -20,-52 20,-76 50,-50 68,0")
    a.fill("-80,-30 -74,-90 -30,-120 22,-122 70,-96 84,-30 56,-56 22,-78 -30,-60", "hair-d2")
    a.hair("22,-120 60,-106 86,-62 92,-10 88,30", "21,-80 44,-64 61,-30 67,10 88,30", (.3,), 20)
    a.hair("22,-120 -20,-126 -66,-104 -92,-56 -98,0", "22,-84 -10,-80 -44,-60 -70,-24 -98,0", (.34,), 22)
    a.lock(ringlet("24,-80 62,-50 76,10 80,60 88,110", 4, 12), 30, (.3,))
    a.lock(ringlet("-24,-84 -66,-50 -80,10 -86,70 -96,140 -92,200", 5, 14), 36, (.3, .7))
    a.lock(ringlet("-40,-70 -72,-20 -80,60 -70,130 -78,190 -70,240", 6, 12), 30, (.5,), depth=1)
    a.lock(ringlet("50,-60 84,0 92,70 104,150 100,200", 5, 12), 30, (.5,), depth=1)
    parting(a, 20, -120, -80)


def braid(a, spine, width, links=12):
    """A three-strand braid along a spine: crossing links, each a small lock."""
    p = sample(spine, links)
    a.line(p, "hair-d4", width * .8)
    for i, (x, y) in reversed(list(enumerate(p))):
        s = (-1) ** i
        step = math.dist(p[max(i - 1, 0)], p[min(i + 1, len(p) - 1)]) / 2 or width
        a.lock([(x + s * width * .5, y - step * 1.3), (x + s * width * .5, y - step * .5), (x - s * width * .35, y + step * .5)],
               width * 1.05, (.5,), .55, 0, width=.8)
    x, y = p[-1]
    a.line(f"{x - width * .4},{y + 4} {x + width * .4},{y + 4}", "#e2b04e", width * .3)


@layer("hair/box-braids-back", TILT, hair="#2a1814")
def box_braids_back(a):
    a.fill("-82,-40 -96,60 -100,200 -90,290 90,290 100,200 96,60 82,-40 0,-110", "hair-d4")
    for x in (-88, -66, -44, -22, 0, 22, 44, 66, 88):
        braid(a, f"{x * .8},-60 {x},80 {x * 1.08},290", 13, 16)


@layer("hair/box-braids-front", TILT, hair="#2a1814")
def box_braids_front(a):
    brow_shadow(a, "-70,0 -54,-36 -14,-70 40,-52 70,-4")
    a.fill("-76,-20 -80,-70 -48,-108 0,-118 48,-108 80,-70 76,-20 56,-56 0,-80 -56,-56", "hair-d1")
    for k in range(-7, 8):
        x = k * 10
        a.brush(f"{x * .2},-116 {x * .8},-96 {x},-70", "hair-d4", 3, .6)
        a.brush(f"{x * .2 - 2},-114 {x * .8 - 2},-94 {x - 2},-70", "hair-l2", 2, .5)
    parting(a, 0, -118, -80)
    for x, end in ((-86, 250), (-100, 230), (86, 240)):
        braid(a, f"{x * .9},-50 {x},60 {x * 1.02},{end}", 13, 14)


@layer("hair/double-buns-back", TILT, hair="#6a2a3a")
def double_buns_back(a):
    for s in (-1, 1):
        a.dot(s * 58, -128, 36, "hair-d1", ry=32)
        a.lock(f"{s * 58},-100 {s * 60},-128 {s * 58},-158", 40, (.6,), melt=0)
        for dx in (-16, 16):
            a.lock(f"{s * 58 + dx},-102 {s * 58 + dx * 2},-130 {s * 58},-160", 24, (.5,), melt=0)


@layer("hair/double-buns-front", TILT, hair="#6a2a3a")
def double_buns_front(a):
    brow_shadow(a, "-70,0 -54,-36 -14,-70 40,-52 70,-4")
    a.fill("-72,-6 -78,-60 -48,-102 0,-114 50,-102 78,-60 72,-6 56,-46 0,-76 -56,-46", "hair-d2")
    a.hair("0,-114 -40,-108 -74,-72 -82,-30 -72,6", "0,-80 -26,-72 -50,-50 -64,-20 -70,6", (.36,), 22)
    a.hair("0,-114 40,-108 74,-72 82,-30 72,6", "0,-80 26,-72 50,-50 64,-20 70,6", (.36,), 22)
    parting(a, 0, -114, -80)
    for s in (-1, 1):
        a.lock(f"{s * 64},-30 {s * 70},10 {s * 66},50", 6, (.4,), width=.6)
