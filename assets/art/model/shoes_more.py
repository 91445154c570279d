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
    """Short boots with elastic side panels."""
    for _ in boot(a, -44, (-3, 2)):
        a.piece("panel", "10,-36! 21,-36! 22,16! 14,24! 8,0", "elastic", 3)
        a.brush("-8,-40 -8,-56", "main-d2", 4, .8)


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
    """A deep platform under wide crossed straps."""
    for foot in FEET:
        with a.group(foot):
            a.piece("platform", "-26,120! -28,150 -18,168 0,172 18,168 28,150 26,120! 0,128", "main", 8, base="main-d1")
            a.line("-26,150 0,156 26,150", "main-d3", 1.4, .7)
            for strap in ("-22,30! 22,56! 22,70! -22,44!", "22,30! -22,56! -22,70! 22,44!", "-24,94! 24,94! 25,110! -23,110!"):
                a.shadow(strap, 2, .25, 1.5)
                a.piece("strap", strap, "strap", 3)


@layer("shoes/gladiators", main="#b07a4a", metal=GOLD)
def gladiators(a):
    """Strappy sandals that wind up the calf."""
    for foot in FEET:
        with a.group(foot):
            for y in range(-240, 60, 40):
                cord(a, f"-22,{y} 0,{y + 6} 22,{y}", "main", 3.4)
            cord(a, "0,-240 0,60", "main", 2.6)
            cord(a, "-20,96 0,90 22,94", "main", 5)
            stud(a, 0, -240, 3)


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
    """Laced trainers on a hidden wedge, with a coloured flash."""
    for _, lean in boot(a, -20, (-2, 1), shine=.4):
        a.piece("sole", "-26,128! 26,128! 28,150 0,160 -28,150!", "main", 4, base="main-d1")
        a.brush("-20,70 0,90 20,70", "trim", 7, .9)
        a.line([[(-10, y), (10, y + 6)] for y in range(-10, 70, 12)] + [[(10, y), (-10, y + 6)] for y in range(-10, 70, 12)], "main-d3", 1.6, .8)
