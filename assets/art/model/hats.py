"""Hats, worn at the head's tilt."""
import math
from face import TILT
from pen import layer, sample
from trims import GOLD, cord, gem, weave


@layer("hat/tiara", TILT, metal=GOLD, gem="#f6f0ea", stone="#10a07c")
def tiara(a):
    band = "-56,-88 -30,-102 0,-106 30,-102 58,-88"
    feet = sample(band, 9)
    for i in range(1, 8):
        (x, y), h = feet[i], 30 - abs(i - 4) * 6
        cord(a, [feet[i - 1], (x * 1.08 - 5, y - h * .5), (x * 1.14, y - h, 1), (x * 1.08 + 5, y - h * .5), feet[i + 1]], "metal", 1.3)
        gem(a, x * 1.14, y - h - 1, 2)
        gem(a, x * 1.05, y - h * .38, h * .15, "stone" if i % 2 == 0 else "gem", 1.4)
    cord(a, band, "metal", 3)


@layer("hat/beret", TILT + " translate(-2 9) scale(1.04)", main="#7a2038")
def beret(a):
    a.shadow("-74,-76 0,-92 84,-52 60,-90 -40,-104", 6, .35, 3)
    cord(a, "16,-134 19,-144", "main", 4)
    with a.part("beret", "-76,-68! -88,-92 -60,-126 6,-138 72,-118 110,-78 106,-54 86,-48! 48,-78 -10,-90", "main", 12):
        a.glow(-16, -118, 60, 18, "main-l3", .7, 3)
        a.folds("-76,-86 -20,-100 46,-88 94,-56|60,-86 82,-84 98,-72", "main", 7)


HAT_TILT = TILT + " rotate(-5)"


@layer("hat/sun-hat-back", HAT_TILT, straw="#e9c88c")
def sun_hat_back(a):
    with a.part("underside", "-186,-22 -130,-76 0,-100 130,-76 188,-26 164,26 90,52 0,50 -90,56 -164,30", "straw", 0, base="straw-d1"):
        for r in range(70, 200, 7):
            a.line([(r * math.cos(k * .785), -24 + r * .44 * math.sin(k * .785)) for k in range(8)], "straw-d3", 1.1, .55, dash="5 2", closed=True)
        a.glow(0, -20, 170, 96, "straw-d5", .8)


@layer("hat/sun-hat-front", HAT_TILT, straw="#e9c88c", band="#f0705e")
def sun_hat_front(a):
    a.shadow("-84,-56 0,-74 84,-56 0,-84", 13, .4, 5)
    crown = "-80,-80! -74,-124 -48,-146 0,-152 48,-146 74,-124 80,-80!"
    with a.part("crown", crown, "straw", 16):
        a.fill(crown, weave(a), .7)
        a.glow(62, -116, 36, 50, "straw-d3", .6)
        with a.part("band", "-82,-108! 0,-120 82,-108! 84,-70! -84,-70!", "band", 12):
            a.folds("-76,-100 0,-110 70,-101", "band", 6)
    with a.part("brim", "-187,-20! -164,-60 -90,-90 0,-100 90,-90 164,-62 189,-24! 150,-44 80,-62 0,-72 -80,-62 -150,-42", "straw", 5, base="straw-l1"):
        for d in range(0, 36, 5):
            a.line([(-186, -22 - d * .6), (-150, -44 - d * .8), (-80, -64 - d), (0, -74 - d), (80, -64 - d), (150, -46 - d * .8), (188, -26 - d * .6)], "straw-d2", 1, .7, dash="5 2")
    cord(a, "-187,-20 -150,-42 -80,-62 0,-72 80,-62 150,-44 189,-24", "straw", 2.5)


@layer("hat/beanie", TILT, main="#fbefe0")
def beanie(a):
    a.shadow("-80,-44 0,-66 80,-44 0,-84", 8, .35, 4)
    with a.part("crown", "-80,-70! -74,-112 -42,-144 0,-152 42,-144 74,-112 80,-70!", "main", 16):
        a.brush([[(x * .2, -152), (x * .8, -122), (x, -76)] for x in range(-78, 80, 12)], "main-d2", 3.4, .7, 0, .8)
    cuff = "-88,-38! -88,-74 -48,-96 0,-102 48,-96 88,-74 87,-38! 48,-60 0,-67 -48,-60"
    a.shadow(cuff, -3, .2, 2)
    with a.part("cuff", cuff, "main", 10):
        ribs = [[(x, -106), (x * 1.03, -36)] for x in (88 * math.sin(k * .115) for k in range(-12, 13))]
        a.line(ribs, "main-d2", 2.2, .7)
