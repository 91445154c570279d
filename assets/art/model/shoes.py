"""Shoes: one drawing placed on both feet."""
from figure import FEET
from pen import layer, sample
from trims import GOLD, cord, stud


@layer("shoes/stiletto-back", main=GOLD)
def stiletto_back(a):
    """The soles and the one heel that shows, worn behind the body with any high shoe."""
    a.piece("left-heel", "296,1530! 313,1534 316,1552 313,1580 313,1624! 309,1624! 304,1580", "main", 4, base="main-d1")
    for foot in FEET:
        with a.group(foot):
            a.piece("sole", "-14,54 -21,92 -21,124 -12,143 2,145 18,131 24,106 22,86 14,54", "main", 3)


@layer("shoes/strap-sandals", main=GOLD, metal=GOLD)
def strap_sandals(a):
    for foot in FEET:
        with a.group(foot):
            cord(a, "-16,-10 0,-6 16,-11", "main", 4.5)
            cord(a, "-16,26 2,56 22,84|16,26 -1,56 -21,84", "main", 2.8)
            a.shadow("-21,104 0,97 22,100 0,108", 2, .3, 1.5)
            a.piece("band", "-23,96! 0,90 24,94! 23,106! 0,102 -21,109!", "main", 3)
            a.brush("-18,98 -6,95 10,95", "main-l6", 3, .8)
            stud(a, 0, 54, 3.6)


@layer("shoes/pointed-pumps", main="#7a2038")
def pointed_pumps(a):
    for foot in FEET:
        with a.group(foot), a.part("pump", "-17,40! -18,78 -11,98 1,103 12,97 19,78 17,40! 26,88 22,124 0,160! -22,124 -25,88", "main", 6):
            a.brush("-15,102 -11,122 -3,146", "main-l7", 5, .85, 1)


@layer("shoes/lace-up-boots", main="#352c38", lace="#e9dccf", metal=GOLD)
def lace_up_boots(a):
    for foot, lean in zip(FEET, (-8, 5)):
        with a.group(foot):
            a.piece("sole", "-29,100! -30,140 -18,158 0,162 18,158 30,140 29,100!", "main", 8, base="main-d3")
            a.line("-22,146 -22,154|-11,152 -11,160|0,153 0,161|11,152 11,160|22,146 22,154", "main-l2", 1.4, .7)
            shape = [(lean - 33, -150, 1), (lean, -144), (lean + 32, -150, 1), (lean * .5 + 25, -80), (21, -20), (23, 10), (22, 44), (29, 96), (25, 132), (0, 147),
                     (-25, 132), (-29, 96), (-22, 44), (-23, 10), (-21, -20), (lean * .5 - 25, -80)]
            with a.part("boot", shape, "main", 9):
                a.brush([[(lean - 24, -140), (lean * .4 - 17, -60), (-16, 0)], "-16,30 -19,60 -22,92"], "main-l6", 6, .7, 2)
                a.glow(-8, 120, 14, 13, "main-l7", .8)
                a.folds("-22,6 -8,14 22,8|-22,28 0,34 22,26", "main", 5, light=1)
                a.line("-28,106 0,96 28,106", "main-l4", .9, .8, dash="2.5 2")
            a.line("-27,128 -16,144 0,149 16,144 27,128", "metal", 1, .8, dash="2.5 2")
            holes = sample([(lean, -132), (lean * .15, -30), (0, 80)], 13)
            a.line(holes[::4], "main-d4", 13)
            a.line([[(x - s * 9, y), (u + s * 9, v)] for (x, y), (u, v) in zip(holes, holes[1:]) for s in (1, -1)], "lace", 1.6)
            for x, y in holes:
                for s in (-10, 10):
                    a.dot(x + s, y, 1.9, "metal")
