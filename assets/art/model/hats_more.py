"""More hats, at the head's tilt."""
import math

from face import TILT
from pen import layer
from trims import GOLD, cord


@layer("hat/fedora-back", TILT, main="#86705e")
def fedora_back(a):
    a.piece("brim-under", "-150,-50 -100,-78 0,-88 100,-78 150,-50 110,-28 0,-24 -110,-28", "main", 0, base="main-d3")


@layer("hat/fedora-front", TILT, main="#86705e", band="#2a2430")
def fedora_front(a):
    """A felt fedora: a crown creased down the middle and pinched at the front, a ribbon band with a flat bow, a snapped brim."""
    a.shadow("-100,-62 0,-78 100,-62 0,-88", 10, .4, 4)
    crown = "-74,-74! -73,-112 -66,-142 -44,-157 -18,-151 0,-146 18,-151 44,-157 66,-142 73,-112 74,-74!"
    with a.part("crown", crown, "main", 16):
        # The crease down the top, lit on the side the light comes from, and the two pinches at the front.
        a.folds("0,-146 -2,-126 -1,-104", "main", 12, .35, .75, .7)
        a.brush("-30,-142 -34,-124 -30,-108|32,-142 36,-124 32,-108", "main-d3", 12, .55, 4)
        a.glow(-50, -126, 16, 24, "main-l3", .7)
        a.glow(18, -132, 10, 16, "main-l2", .5)
        a.brush("-64,-136 -70,-110 -70,-86", "main-l2", 6, .5, 2)
    band = "-76,-102! 0,-108 76,-102! 76,-76! 0,-82 -76,-76!"
    with a.part("band", band, "band", 5):
        a.line("-74,-98 0,-104 74,-98", "band-l3", 1.4, .6)
        a.line("-74,-80 0,-86 74,-80", "band-d3", 1.4, .6)
    for loop in ("-50,-90! -66,-100 -70,-86 -62,-80", "-50,-90! -36,-100 -30,-86 -38,-80"):
        a.shadow(loop, 2, .35, 1.5)
        with a.part("bow", loop, "band", 4, base="band-l1"):
            a.line(loop.replace("!", ""), "band-l3", 1.2, .5)
    a.piece("knot", "-54,-96! -46,-96! -45,-84! -55,-84!", "band", 2, base="band-d1")
    brim = "-164,-70! -132,-88 -76,-86 0,-90 76,-86 132,-88 164,-70! 150,-56 100,-62 0,-66 -100,-62 -150,-56"
    with a.part("brim", brim, "main", 10, base="main-l1"):
        a.glow(-96, -76, 56, 9, "main-l3", .6)
        a.brush("-150,-62 -100,-68 0,-72 100,-68 150,-62", "main-d2", 8, .45, 3)
    a.line("-162,-68 -150,-57 -100,-62 0,-66 100,-62 150,-57 162,-68", "main-d3", 2.2, .7)


@layer("hat/bucket-hat", TILT, main="#e8dcc8", thread="#c0a070")
def bucket_hat(a):
    """A soft cotton bucket hat: a rounded crown with a seam across its top, and a brim that slopes all round, stitched in rows."""
    a.shadow("-110,-34 0,-44 110,-34 0,-64", 9, .38, 5)
    crown = "-74,-74! -70,-118 -44,-146 0,-152 44,-146 70,-118 74,-74!"
    with a.part("crown", crown, "main", 16):
        a.line("0,-152 -2,-120 0,-80", "main-d2", 1.4, .6)
        a.line("-66,-122 -30,-136 0,-140 30,-136 66,-122", "main-d2", 1.2, .5)
        a.folds("-44,-140 -52,-110 -50,-84|36,-142 46,-112 44,-86", "main", 7, .5, .5, .6)
        a.glow(-34, -124, 22, 18, "main-l3", .7)
    brim = "-76,-76! 0,-84 76,-76! 120,-30! 96,-18 0,-24 -96,-18 -120,-30!"
    with a.part("brim", brim, "main", 12, base="main-l1"):
        for k in range(4):
            t = (k + 1) / 5
            y0, y1 = -76 + 46 * t, -84 + 60 * t
            x0 = 76 + 44 * t
            a.line(f"{-x0:.0f},{y0:.0f} {-x0 * .55:.0f},{y1 + 2:.0f} 0,{y1:.0f} {x0 * .55:.0f},{y1 + 2:.0f} {x0:.0f},{y0:.0f}", "thread", .9, .8, dash="3 2")
        a.folds("-92,-44 -100,-26|-40,-60 -44,-36|30,-62 34,-36|86,-48 96,-28", "main", 6, .5, .4, .5)
        a.brush("-110,-30 -60,-24 0,-28 60,-24 110,-30", "main-d2", 8, .45, 3)
    a.line("-118,-30 -96,-18 0,-24 96,-18 118,-30", "main-d3", 2, .6)


@layer("hat/flower-crown", TILT, petal="#f6b4c8", leaf="#5a9a6a", heart="#f2bc52")
def flower_crown(a):
    """A ring of small flowers and leaves round the crown."""
    a.brush("-84,-70 -50,-100 0,-112 50,-100 84,-70", "leaf", 5)
    for k, (x, y) in enumerate(((-80, -74), (-62, -92), (-36, -106), (-8, -112), (20, -110), (46, -102), (70, -86), (86, -66))):
        a.brush(f"{x},{y} {x - 8},{y - 10}|{x},{y} {x + 10},{y - 6}", "leaf", 5)
        r = 9 if k % 2 else 11
        for d in range(5):
            t = d * 1.2566
            a.dot(x + r * .7 * math.cos(t), y + r * .7 * math.sin(t), r * .55, "petal" if k % 3 else "petal-l2")
        a.dot(x, y, r * .35, "heart")


@layer("hat/pearl-headband", TILT, main="#2a2430", gem="#f6f0ea", metal=GOLD)
def pearl_headband(a):
    """A padded velvet band set with pearls."""
    band = "-82,-60! -70,-100 -36,-124 0,-130 36,-124 70,-100 82,-60! 72,-58 62,-90 30,-110 0,-114 -30,-110 -62,-90 -72,-58"
    with a.part("band", band, "main", 10):
        a.glow(-30, -112, 24, 8, "main-l4", .7, -20)
    for k in range(-6, 7):
        t = k * .2
        x, y = 70 * math.sin(t), -120 + 46 * (1 - math.cos(t))
        a.dot(x, y + 1, 5.4, "gem-d3")
        a.dot(x, y, 4.8, "gem")
        a.dot(x - 1.5, y - 1.6, 1.6, "#ffffff")
    cord(a, "-82,-60 -76,-50|82,-60 76,-50", "metal", 2)
