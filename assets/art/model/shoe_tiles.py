"""Side views of the shoes for their shop tiles, drawn on a 400 x 400 canvas (toe to the right).

One drawing takes the shoe's heel height, toe, vamp and shaft, so each pair's tile matches its
front view and recolours with the same palette names.
"""
from pen import layer
from trims import GOLD, cord, stud

SIZE = (400, 400)
GROUND = 330


def side(a, heel=90, toe="point", vamp=0.5, shaft=0, platform=0, colour="main", straps=0, laces=False, open_toe=False, sandal=False):
    """Draw one shoe in profile: heel, sole, then the upper (or a sandal's straps over a foot-bed)."""
    g = GROUND - platform
    h = heel
    a.glow(210, GROUND + 12, 160, 12, "#44161e", .25)
    if platform:
        a.piece("platform", f"92,{g - h - 2}! 120,{g - h + 8} 250,{g} 350,{g - 2}! 352,{GROUND} 96,{GROUND}!", colour, 6, base=colour + "-d1")
    elif h > 20:
        thin = h > 75
        a.piece("heel", f"88,{g - h}! {118 if thin else 122},{g - h + 6}! {104 if thin else 114},{g} {102 if thin else 112},{GROUND}! "
                         f"{94 if thin else 90},{GROUND}! {92 if thin else 88},{g - h * .5:.0f}", colour, 4, base=colour + "-d2")
        a.line(f"{94 if thin else 90},{GROUND - 2} {102 if thin else 112},{GROUND - 2}", colour + "-d5", 4)
    tip = (352, g - 5) if toe == "point" else (340, g - 8)
    toe_top = (300, g - 30) if toe == "point" else (306, g - 42)
    sole = f"{tip[0]},{tip[1]}! 250,{g} 170,{g - h * .45:.0f} 100,{g - h + 2}!"
    a.line(sole.replace("!", ""), colour + "-d4", 5)
    if sandal:
        a.line(f"100,{g - h - 4} 170,{g - h * .45 - 6:.0f} 250,{g - 5} {tip[0] - 6},{tip[1] - 4}", colour + "-l2", 5)
        # a faint foot, so that the straps have something to hold
        foot = (f"102,{g - h - 6}! 98,{g - h - 40} 104,{g - h - 110} 142,{g - h - 110}! 150,{g - h - 60} "
                f"{230},{g - h * .3 - 40:.0f} 320,{g - 22} {tip[0] - 4},{tip[1] - 6}! 250,{g - 6} 170,{g - h * .45 - 8:.0f}")
        a.fill(foot, "#f3d3c0", .55)
        a.line(foot, "#d8a890", 1.2, .5, closed=True)
    else:
        bottom = f"{tip[0]},{tip[1]}! 250,{g - 1} 170,{g - h * .45 - 2:.0f} 98,{g - h}!"
        front = f"{200 + 70 * vamp:.0f},{g - h * (.42 - .3 * vamp) - 30 - 10 * vamp:.0f} {toe_top[0]},{toe_top[1]}"
        if shaft:
            top = g - h - shaft
            upper = f"{bottom} 88,{g - h - 20} 90,{top + 20} 92,{top}! 160,{top + 4}! 156,{top + shaft * .5:.0f} {front}"
        else:
            upper = f"{bottom} 88,{g - h - 22} 94,{g - h - 40}! 140,{g - h * .8 - 28:.0f} {front}"
        with a.part("upper", upper, colour, 10):
            a.brush(f"120,{g - h - 26} 200,{g - h * .5 - 24:.0f} 290,{g - 22}", colour + "-l6", 5, .7, 2)
            a.glow(toe_top[0] + 10, toe_top[1] + 10, 24, 10, colour + "-l7", .8)
            if shaft:
                a.folds(f"100,{top + shaft * .5:.0f} 140,{top + shaft * .55:.0f}|100,{top + shaft * .8:.0f} 146,{top + shaft * .84:.0f}", colour, 5)
        if not shaft:
            a.brush(f"96,{g - h - 38} 140,{g - h * .8 - 26:.0f} {front.split()[0]}", colour + "-d5", 5, .8, 1)
    if open_toe and not sandal:
        a.dot(tip[0] - 14, tip[1] - 8, 8, "#f1c7aa", ry=6)
    for k in range(straps):
        x = 170 + k * 56
        low = g - h * max(0, 1 - (x - 100) / 150) * .55 - 6
        high = g - h * max(0, 1 - (x - 100) / 250) - 40 + k * 8
        cord(a, f"{x - 12},{low:.0f} {x},{(low + high) / 2:.0f} {x + 10},{high:.0f}", colour, 5)
    if laces:
        top = g - h - shaft
        for k in range(6):
            y = top + 14 + k * (shaft + 30) / 7
            a.line(f"{150 + k * 8},{y:.0f} {174 + k * 8},{y + 10:.0f}|{150 + k * 8},{y + 10:.0f} {174 + k * 8},{y:.0f}", "lace", 2.4)


def tile(name, **palette):
    return layer(f"tile/{name}", size=SIZE, **palette)


@tile("strap-sandals", main=GOLD, metal=GOLD)
def strap_sandals(a):
    side(a, heel=110, vamp=.1, straps=3, open_toe=True, sandal=True)
    stud(a, 100, 210, 4)


@tile("pointed-pumps", main="#7a2038")
def pointed_pumps(a):
    side(a, heel=100, toe="point", vamp=.6)


@tile("lace-up-boots", main="#352c38", lace="#e9dccf")
def lace_up_boots(a):
    side(a, heel=16, toe="round", vamp=.9, shaft=140, platform=16, laces=True)


@tile("knee-boots", main="#5a3428")
def knee_boots(a):
    side(a, heel=70, toe="point", vamp=.9, shaft=200)


@tile("ankle-boots", main="#2e2832")
def ankle_boots(a):
    side(a, heel=60, toe="round", vamp=.9, shaft=60)


@tile("mary-janes", main="#c41f3a", metal=GOLD)
def mary_janes(a):
    side(a, heel=70, toe="round", vamp=.4, straps=1)


@tile("platform-sandals", main="#e8b04e", strap="#f4ecdc")
def platform_sandals(a):
    side(a, heel=24, vamp=.2, platform=30, straps=2, open_toe=True, sandal=True)


@tile("gladiators", main="#b07a4a", metal=GOLD)
def gladiators(a):
    side(a, heel=80, vamp=.1, straps=3, open_toe=True, sandal=True)
    for k in range(4):
        y = 200 - k * 22
        cord(a, f"100,{y} 122,{y - 6} 144,{y}", "main", 3.4)


@tile("peep-toes", main="#2a2430")
def peep_toes(a):
    side(a, heel=100, vamp=.7, open_toe=True)


@tile("wedge-trainers", main="#f4f2ee", trim="#f0558c", lace="#d8d4d0")
def wedge_trainers(a):
    side(a, heel=10, toe="round", vamp=.95, shaft=36, platform=26, laces=True)
    a.line("96,302 350,302", "trim", 4, .9)
    a.brush("96,244 110,270 128,292", "trim", 10, .9)
