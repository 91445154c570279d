"""More hats, at the head's tilt."""
import math

from face import TILT
from pen import layer
from trims import GOLD, cord


@layer("hat/fedora-back", TILT, main="#7a6a5a")
def fedora_back(a):
    a.piece("brim-under", "-150,-50 -100,-78 0,-88 100,-78 150,-50 110,-28 0,-24 -110,-28", "main", 0, base="main-d3")


@layer("hat/fedora-front", TILT, main="#7a6a5a", band="#2a2430")
def fedora_front(a):
    """A felt fedora with a pinched crown."""
    a.shadow("-90,-60 0,-76 90,-60 0,-86", 10, .4, 4)
    crown = "-74,-72! -72,-130 -40,-160 0,-150 40,-162 72,-130 74,-72!"
    with a.part("crown", crown, "main", 16):
        a.brush("0,-150 -4,-120 -2,-92", "main-d3", 10, .6, 3)
        a.glow(-34, -128, 20, 26, "main-l3", .6)
    a.piece("band", "-76,-96! 0,-104 76,-96! 76,-74! 0,-80 -76,-74!", "band", 5)
    brim = "-156,-52! -110,-84 -74,-82 0,-86 74,-82 110,-84 156,-52! 110,-66 0,-70 -110,-66"
    with a.part("brim", brim, "main", 10):
        a.glow(-90, -70, 50, 8, "main-l3", .5)


@layer("hat/bucket-hat", TILT, main="#e8dcc8", thread="#c0a070")
def bucket_hat(a):
    """A soft cotton bucket hat with a sloping, stitched brim."""
    a.shadow("-96,-44 0,-60 96,-44 0,-70", 8, .35, 4)
    crown = "-72,-70! -66,-120 -36,-146 0,-150 36,-146 66,-120 72,-70!"
    with a.part("crown", crown, "main", 16):
        a.folds("-40,-140 -50,-100|30,-140 40,-96", "main", 7)
    brim = "-74,-74! 0,-82 74,-74! 112,-26 0,-36 -112,-26!"
    with a.part("brim", brim, "main", 12):
        for k in range(3):
            a.line(f"{-80 - k * 10},{-62 + k * 12} 0,{-72 + k * 12} {80 + k * 10},{-62 + k * 12}", "thread", .9, .8, dash="3 2")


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
