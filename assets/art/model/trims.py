"""Trims shared by garments and accessories: skirt cones, gems, cords and studs."""
import math
from pen import lerp, sample, sparkle  # noqa: F401  (sparkle is re-exported)

GOLD = "#e2b04e"
SWEETHEART = "307,458! 330,442 358,442 384,454 399,468! 416,456 442,446 468,447 490,462! 496,496 482,542 468,580 468,612! 402,622 337,620! 332,585 315,540 302,492"


def flutes(a, guides, colour, dip=14, gloss=1, cloth=None):
    """A hanging skirt: one cone of cloth between each pair of guides, every other one set back in shadow."""
    edges = [sample(g, 9) for g in guides.split("|")]
    pairs = list(enumerate(zip(edges, edges[1:])))
    for i, (left, right) in pairs[1::2] + pairs[::2]:
        valley = i % 2
        across = lambda u, start=0, end=9: [lerp(p, q, u) for p, q in zip(left, right)][start:end]
        hem = [(x, y + (-dip * .7 if valley else dip)) for x, y in (lerp(left[-1], right[-1], u) for u in (.25, .75))]
        spread = .12 if valley else 0
        shape = [(*p, k in (0, 8)) for k, p in enumerate(across(-spread))] + hem + [(*p, k in (0, 8)) for k, p in enumerate(across(1 + spread)[::-1])]
        w = math.dist(left[6], right[6])
        a.fill(shape, colour)
        with a.inside(shape, "flute"):
            if cloth:
                with a.group(f"translate({i * 17} {i * 29})"):
                    a.add(f'<rect x="-300" y="0" width="1100" height="1700" fill="{cloth}"/>')
            if valley:
                a.fill(shape, a.gradient((0, left[0][1], 0, left[-1][1]), f"0 {colour}-d2 .35", f"1 {colour}-d3 {.4 + .35 * gloss}"))
                a.brush([across(0)], colour + "-d5", w * .9, .3 + .4 * gloss, round(w * .12, 1), .8)
            else:
                a.brush([across(1)], colour + "-d3", w * .7, .4 + .3 * gloss, round(w * .11, 1), .85)
                a.brush([across(.34)], colour + "-l2", w * .46, .25 + .55 * gloss, round(w * .09, 1), .6)
                if gloss > .5:
                    a.brush([across(.3, 1, 8)], colour + "-l6", w * .13, .75, round(w * .03, 1), a.random.uniform(.25, .6))
                    a.brush([across(.45, 5)], colour + "-l3", w * .4, .55, round(w * .08, 1), .75)
                    a.brush([across(.97, 2)], colour + "-l2", w * .07, .5, 1, .7)
            a.line([left[-1], *hem, right[-1]], colour + "-l2", 6, .5)
        a.line(shape[3:-3], colour + "-d4", 1, .55)


def gem(a, x, y, r, colour="gem", tall=1):
    a.dot(x, y, r + 1.4, "metal-d3", ry=r * tall + 1.4)
    a.dot(x, y - .3, r + .9, "metal-l1", ry=r * tall + .9)
    a.dot(x, y, r, colour + "-d1", ry=r * tall)
    a.fill([(x, y - r * tall, 1), (x + r * .7, y, 1), (x, y + r * tall, 1), (x - r * .7, y, 1)], colour + "-l2")
    a.dot(x - r * .3, y - r * .4 * tall, r * .3, "#ffffff")



def cord(a, curve, colour, width, closed=False):
    """A strap, chain or wire: dark edge, body and a thin light."""
    a.line(curve, colour + "-d4", width + 1.4, closed=closed)
    a.line(curve, colour, width, closed=closed)
    with a.group(f"translate({-width * .15:g} {-width * .18:g})"):
        a.line(curve, colour + "-l4", round(width * .28, 1), .7, closed=closed)


def stud(a, x, y, r):
    a.dot(x, y + .5, r + .8, "metal-d4")
    a.dot(x, y, r, "metal")
    a.dot(x - r * .3, y - r * .3, r * .42, "metal-l5")




def weave(a):
    """A straw basket weave."""
    def tile():
        a.dot(4, 2.5, 3.6, "straw-l2", .9, 1.7)
        a.line("0,5 8,5", "straw-d3", .9, .6)
        for x in (0, 8):
            a.dot(x, 7.5, 3.6, "straw-l1", .9, 1.7)
        a.line("0,0 8,0", "straw-d3", .9, .6)
    return a.pattern(8, 10, tile)


def strip(curve, width, n=24, side=1):
    """A band of even width along a curve, to one side of it (1: to the curve's right as it runs)."""
    p = sample(curve, n)
    out = []
    for i, (x, y) in enumerate(p):
        a, b = p[max(i - 1, 0)], p[min(i + 1, n - 1)]
        d = ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** .5 or 1
        out.append((x - (b[1] - a[1]) / d * width * side, y + (b[0] - a[0]) / d * width * side))
    return p, out
