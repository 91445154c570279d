"""More shoes and boots, each drawn once and placed on both feet."""
from figure import FEET
from pen import layer
from trims import GOLD, cord, stud


def boot(a, top, leans, colour="main", shine=1.0):
    """A heeled boot whose shaft rises to `top` (foot units, the ankle at 0); gives nothing back."""
    for foot, lean in zip(FEET, leans):
        with a.group(foot):
            a.piece("heel-sole", "-22,104! -24,140 -14,156 0,160 14,156 24,140 22,104!", colour, 6, base=colour + "-d3")
            knee = top < -200
            side = 34 if knee else 26
            shape = [(lean - side - 2, top, 1), (lean, top + 6), (lean + side, top, 1)]
            if knee:
                shape += [(lean * .7 + 33, top * .6), (lean * .4 + 27, top * .3)]
            shape += [(23, -20), (23, 10), (22, 44), (27, 96), (22, 132), (0, 147), (-22, 132), (-27, 96), (-22, 44), (-23, 10), (-23, -20)]
            if knee:
                shape += [(lean * .4 - 29, top * .3), (lean * .7 - 35, top * .6)]
            with a.part("boot", shape, colour, 10):
                a.brush([[(lean - side + 10, top + 12), (lean * .4 - 17, top * .4), (-15, 0)], "-15,30 -18,60 -20,92"], colour + "-l6", 7, .75 * shine, 2.5)
                a.glow(-8, 118, 13, 12, colour + "-l7", .8 * shine)
                a.folds("-22,4 -6,12 22,6|-22,26 0,32 22,24", colour, 5, light=shine)
            yield foot, lean


@layer("shoes/knee-boots", main="#5a3428", metal=GOLD)
def knee_boots(a):
    """Smooth leather to below the knee, with a side zip."""
    for _, lean in boot(a, -300, (-10, 6)):
        a.line(f"{lean * .6 + 20},-290 22,-120 21,40", "metal-d2", 1.6, .8, dash="2 1.6")


@layer("shoes/ankle-boots", main="#2e2832", elastic="#5a5460")
def ankle_boots(a):
    """Slim Chelsea boots: an almond toe, elastic gores at the sides and a stitched welt."""
    shaft = "-24,-58! -10,-54 0,-53 10,-54 23,-58! 21,-20 21,10 21,44 25,92 19,126 8,144 0,147 -8,144 -19,126 -25,92 -21,44 -21,10 -21,-20"
    for foot in FEET:
        with a.group(foot):
            a.piece("sole", "-24,100! -26,132 -14,152 0,156 14,152 26,132 24,100! 0,108", "main", 5, base="main-d3")
            a.line("-22,136 -10,148 0,151 10,148 22,136", "main-l2", 1, .6, dash="2.5 2")
            with a.part("boot", shaft, "main", 10):
                a.brush("-14,-48 -15,0 -16,40 -18,90", "main-l6", 6, .75, 2, .6)
                a.glow(-6, 118, 10, 16, "main-l7", .85)
                a.brush("14,-40 16,20 18,80", "main-d3", 8, .5, 3)
                a.folds("-20,6 -6,14 20,8|-20,30 0,36 20,28", "main", 4, light=.8)
                a.line("-24,98 0,90 24,98", "main-d3", 1.4, .6)
            for x, side in ((17, 1), (-17, -1)):
                gore = f"{x - side * 5},-55! {x + side * 6},-57! {x + side * 4},-12! {x},-4!"
                with a.part("gore", gore, "elastic", 3):
                    a.line([[(x - side * 2 + side * k * 2, -52), (x + side * k * 1.5, -8)] for k in range(4)], "elastic-d2", .8, .6)


@layer("shoes/mary-janes", main="#c41f3a", metal=GOLD)
def mary_janes(a):
    """Round-toed heels with a buckled strap over the instep."""
    for foot in FEET:
        with a.group(foot), a.part("shoe", "-18,46! -20,84 -14,104 0,112 14,104 20,84 18,46! 26,92 24,126 12,152 0,156 -12,152 -24,126 -26,92", "main", 6):
            a.glow(-8, 122, 9, 16, "main-l6", .8)
        with a.group(foot):
            cord(a, "-20,58 0,64 20,58", "main", 5)
            stud(a, 14, 60, 3)


@layer("shoes/platform-sandals", main="#e8b04e", strap="#f4ecdc")
def platform_sandals(a):
    """Cork platforms: a pale foot-bed over a deep grained sole, a wide toe strap and a buckled ankle strap round the back."""
    for foot in FEET:
        with a.group(foot):
            # A flat slab seen from the front: wider than the toes, square-shouldered, barely rounded below.
            platform = "-31,128! -14,132 0,133 14,132 31,128! 33,142 32,156! 16,160 0,161 -16,160 -32,156! -33,142"
            with a.part("platform", platform, "main", 6):
                def grain():
                    for k in range(22):
                        a.dot(a.random.uniform(0, 20), a.random.uniform(0, 20), a.random.uniform(.3, .9),
                              a.random.choice(("main-d2", "main-d3", "main-l2")), .35)
                a.fill(platform, a.pattern(20, 20, grain))
                a.brush("-30,152 0,156 30,152", "main-d3", 5, .5, 2)
                a.glow(-14, 140, 12, 6, "main-l4", .6)
            a.line("-32,157 -16,161 0,162 16,161 32,157", "strap-d4", 2.4, .8)
            a.piece("foot-bed", "-31,126! -14,130 0,131 14,130 31,126! 31,131! 14,135 0,136 -14,135 -31,131!", "strap", 2, base="strap-d1")
            toe = "-26,92! -12,84 0,82 12,84 26,92! 27,112! 12,106 0,104 -12,106 -26,112!"
            a.shadow(toe, 3, .3, 2)
            with a.part("toe-strap", toe, "strap", 6):
                a.brush("-20,92 0,88 20,92", "strap-l3", 4, .7)
                a.folds("-10,100 -6,108|10,100 6,108", "strap", 4)
            ankle = "-22,-6! 0,-2 22,-6! 22,4! 0,8 -22,4!"
            a.shadow(ankle, 2, .3, 1.5)
            with a.part("ankle-strap", ankle, "strap", 3):
                a.line("-20,-2 0,2 20,-2", "strap-l3", 1.4, .7)
            cord(a, "20,-6! 28,-6! 28,6! 20,6!", "strap-d3", 1.6, True)


# Each calf's outer and inner edge, top to bottom in canvas units (the body's outline, a hair out),
# so that the gladiators' straps wrap the leg instead of floating across it.
CALVES = (((306, 1190), (294, 1260), (291, 1380), (286, 1470)), ((375, 1210), (363, 1290), (337, 1390), (319, 1476)),
          ((415, 1172), (405, 1250), (410, 1350), (413, 1470)), ((474, 1170), (478, 1250), (458, 1370), (444, 1470)))
GLADIATOR_STRAPS = range(1286, 1480, 32)


def edge_at(edge, y):
    """The x of an edge at height y, between its points."""
    for (x0, y0), (x1, y1) in zip(edge, edge[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    return edge[-1][0] if y > edge[-1][1] else edge[0][0]


@layer("shoes/gladiators", main="#b07a4a", metal=GOLD)
def gladiators(a):
    """Strappy sandals that wind up the calf: each strap bows round the front of the leg and casts a
    soft shadow on it, a front strap runs down to the toe, and gold studs pin the crossings."""
    for left, right in (CALVES[:2], CALVES[2:]):
        fronts = []
        for y in GLADIATOR_STRAPS:
            x0, x1 = edge_at(left, y), edge_at(right, y)
            # The calf is rounder below the knee, so the straps there bow a little more.
            sag = 5 + (1480 - y) * .02
            mid = (x0 + x1) / 2
            strap = f"{x0:.1f},{y - 2} {mid:.1f},{y + sag:.1f} {x1:.1f},{y - 2}"
            a.line(strap.replace(f",{y - 2}", f",{y + 3}"), "#3a2418", 5, .18, 2)
            cord(a, strap, "main", 4.2)
            fronts.append((mid, y + sag))
        cord(a, " ".join(f"{x:.1f},{y:.1f}" for x, y in fronts), "main", 3)
        for x, y in fronts:
            stud(a, x, y, 2.6)
    for foot in FEET:
        with a.group(foot):
            cord(a, "-21,22 0,28 21,22", "main", 4.2)
            cord(a, "0,28 0,88", "main", 3)
            cord(a, "-22,96 0,89 22,94", "main", 5.4)
            stud(a, 0, 89, 2.8)


@layer("shoes/peep-toes", main="#2a2430")
def peep_toes(a):
    """Glossy heels open at the toe."""
    for foot in FEET:
        with a.group(foot), a.part("shoe", "-17,40! -18,78 -11,98 1,103 12,97 19,78 17,40! 26,88 24,120 10,128! 0,122 -10,128! -24,120 -25,88", "main", 6):
            a.brush("-15,100 -12,116", "main-l7", 5, .85, 1)
        with a.group(foot):
            a.brush("-9,126 0,121 9,126", "main-d4", 3, .8)


@layer("shoes/wedge-trainers", main="#f4f2ee", trim="#f0558c")
def wedge_trainers(a):
    """Laced trainers on a hidden wedge: a padded collar, a tongue, eyelets, a stitched toe cap and a striped sole."""
    upper = "-26,-30! -12,-22 0,-20 12,-22 26,-30! 25,10 24,50 30,100 26,132 12,150 0,153 -12,150 -26,132 -30,100 -24,50 -25,10"
    for foot in FEET:
        with a.group(foot):
            with a.part("sole", "-31,122! -33,150 -22,166 0,170 22,166 33,150 31,122! 0,132", "main", 5, base="main-d1"):
                a.line("-32,146 0,154 32,146", "trim", 3.4, .9)
                a.line("-30,160 0,167 30,160", "main-d3", 1.2, .6)
            with a.part("upper", upper, "main", 10, shade=.5):
                a.glow(-8, 124, 12, 12, "main-l4", .8)
                a.brush("-20,-20 -20,40 -26,100", "main-l4", 6, .6, 2)
                toe = "-26,110 -14,100 0,98 14,100 26,110"
                a.line(toe, "main-d2", 1.4, .7)
                a.line(toe.replace(",1", ",10").replace(",98", ",102"), "main-d2", .9, .7, dash="2.5 2")
                # A contrast band round the heel counter shows at each side.
                a.brush("-28,60 -26,20 -24,-10|28,60 26,20 24,-10", "trim", 6, .9, .5)
            a.piece("tongue", "-12,-44! 12,-44! 14,-20 10,40 -10,40 -14,-20", "main", 4, base="main-l1")
            with a.part("collar", "-27,-34! -12,-26 0,-24 12,-26 27,-34! 27,-22! 12,-14 0,-12 -12,-14 -27,-22!", "main", 4, base="main-l1"):
                a.line("-24,-26 0,-18 24,-26", "main-d2", 1, .6)
            eyelets = [(s * 11, -10 + k * 12) for k in range(6) for s in (-1, 1)]
            a.line([[eyelets[2 * k], eyelets[2 * k + 3]] for k in range(5)] + [[eyelets[2 * k + 1], eyelets[2 * k + 2]] for k in range(5)], "main-d3", 2.4)
            a.line([[eyelets[2 * k], eyelets[2 * k + 3]] for k in range(5)] + [[eyelets[2 * k + 1], eyelets[2 * k + 2]] for k in range(5)], "main-l1", 1.4)
            for x, y in eyelets:
                a.dot(x, y, 2, "main-d4")
