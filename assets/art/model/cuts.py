"""Cuts and cloths shared by the dresses, tops and skirts: bodices, skirt shapes and fabric surfaces.

A garment is a bodice and/or a skirt cut from a cloth. Skirts hang from the waistline
(337,620)-(468,604) and must clear the hips (299 to 530 at y 810).
"""
from figure import bend, bust
from pen import sample
from trims import SWEETHEART, flutes

WAIST_Y = 612
HIP_Y = 810

# Bodices, all ending at the waistline. Tank: wide straps and a scoop; halter: a band round the neck.
TANK = ("326,356! 352,346! 360,420 400,434 442,422 450,350! 478,364! 478,420 490,462! 496,496 482,542 468,580 468,612! "
        "402,622 337,620! 332,585 315,540 302,492 307,458! 322,416")
HALTER = ("386,322! 414,322! 430,380 470,440 490,462! 496,496 482,542 468,580 468,612! 402,622 337,620! 332,585 315,540 "
          "302,492 307,458! 330,440 370,380")
SQUARE = ("318,392! 340,388! 344,446 400,452 456,446 460,392! 482,396! 486,440 490,462! 496,496 482,542 468,580 468,612! "
          "402,622 337,620! 332,585 315,540 302,492 307,458! 314,440")
BODICES = {"sweetheart": SWEETHEART, "tank": TANK, "halter": HALTER, "square": SQUARE}

# Sleeves fitted to the arms: long ones end at the wrist, puffs stop above the elbow.
LONG_SLEEVES = bend("300,366! 272,382 257,430 248,500 230,580 208,660 194,724 202,756 230,764 256,756 274,716 290,640 306,560 320,460!|"
                    "494,370! 526,382 550,414 578,456 622,514 658,562 658,598 630,638 596,666 574,660 552,638 552,614 580,576! 550,550 512,506 480,466!")
PUFFS = bend("318,372! 290,372 262,392 250,430 252,470 268,496 292,500 310,470!|"
             "484,374! 514,376 540,398 556,436 552,476 532,498 506,494 490,466!")


def hem_of(top_y, hem_y, spread, u):
    """A point of a hem seen a little from above: the sides ride higher than the middle."""
    return 403 + u * spread, hem_y - 48 * u * u * (hem_y - top_y) / 600


def a_line(hem_y, spread, count=10, top_y=WAIST_Y):
    """Flute guides from the waistline to a hem `spread` either side of the middle."""
    guides = []
    for k in range(count + 1):
        u = -1 + 2 * k / count
        x0, y0 = 403 + u * 66, top_y + 4 - 8 * u
        hip = max(abs(u) * 122, abs(u) * (spread * .45 + 60))
        mid_y = min(HIP_Y, (top_y + hem_y) / 2)
        xm = 403 + (hip if u > 0 else -hip) if hem_y > HIP_Y else 403 + u * (66 + (spread - 66) * .6)
        hx, hy = hem_of(top_y, hem_y, spread, u)
        guides.append(f"{x0:.0f},{y0:.0f} {xm:.0f},{mid_y:.0f} {hx:.0f},{hy:.0f}")
    return "|".join(guides)


def pencil(hem_y):
    """A close skirt that follows the hips and narrows to the knee."""
    t = min(1, max(0, (hem_y - 900) / 400))
    left, right = 298 + 14 * t, 531 - 44 * t
    return (f"337,616! 322,676 304,738 296,810 297,900 {left - 2:.0f},{hem_y - 40:.0f} {left:.0f},{hem_y:.0f}! "
            f"{(left + right) / 2:.0f},{hem_y + 6:.0f} {right:.0f},{hem_y:.0f}! {right + 2:.0f},{hem_y - 40:.0f} 530,900 "
            f"533,810 522,718 493,660 468,602!")


def long_top(hem_y=770):
    """A bodice carried on past the waist to an untucked hem."""
    return (f"{TANK.split(' 468,612!')[0]} 472,640 498,690 {522 if hem_y > 720 else 500},{hem_y - 20}! 402,{hem_y + 6} "
            f"{300 if hem_y > 720 else 320},{hem_y - 8}! 318,690 330,640 337,620 332,585 315,540 302,492 307,458! 322,416")


# Cloths. Each gives an optional print for `flutes` and paints the surface of a flat piece.

def print_of(a, cloth, turn=0):
    """The repeating print of a cloth, turned by `turn` degrees (a sleeve's print follows the arm)."""
    if cloth == "dots":
        return a.pattern(30, 30, lambda: a.dot(15, 15, 5.5, "trim"), 45)
    if cloth == "stripes":
        return a.pattern(24, 24, lambda: a.add('<rect x="0" y="0" width="24" height="9" class="f-trim"/>'), turn)
    if cloth == "gingham":
        def tile():
            a.add('<rect x="0" y="0" width="20" height="10" class="f-trim" opacity=".45"/>')
            a.add('<rect x="0" y="0" width="10" height="20" class="f-trim" opacity=".45"/>')
        return a.pattern(20, 20, tile, turn)
    if cloth == "denim":
        return a.pattern(4, 4, lambda: a.line("0,2 4,2", "main-l6", .9, .25), -55)
    if cloth == "knit":
        return a.pattern(6, 5, lambda: a.line("0,0 3,4! 6,0", "main-d2", .7, .45), turn)
    if cloth == "sequins":
        def tile():
            for k in range(64):
                a.dot(k % 8 * 6 + 1.5 + k // 8 % 2 * 3, k // 8 * 6 + 3, 2.5, a.random.choice(("main-d3", "main-l3", "main-l7")),
                      round(a.random.uniform(.2, .65), 1))
        return a.pattern(48, 48, tile, 8)
    if cloth == "flowers":
        def tile():
            # Small five-petalled flowers of three sizes, each turned its own way, with a pair of leaves.
            for x, y, size, turn in ((14, 16, 1, 10), (44, 40, .8, 50), (42, 10, .55, 80), (12, 46, .45, 30)):
                with a.group(f"translate({x} {y}) rotate({turn}) scale({size})"):
                    a.brush("3,5 9,10 14,11|-4,5 -8,11 -13,12", "main-d3", 4, .55)
                    for k in range(5):
                        with a.group(f"rotate({k * 72})"):
                            a.dot(0, -5.4, 3.4, "trim", .95, 4.6)
                            a.dot(0, -6.4, 1.3, "trim-l3", .6, 2.4)
                    a.dot(0, 0, 2.2, "#ffd860")
                    a.dot(-.6, -.6, .8, "#fff4c8")
            for x, y in ((30, 28), (4, 30), (52, 54), (28, 52)):
                a.dot(x, y, 1.2, "trim", .7)
        return a.pattern(56, 56, tile, 20)
    return None


GLOSS = {"satin": 1, "velvet": .35, "cotton": .2, "denim": .1, "knit": .05, "tulle": .5, "sequins": .6}


def gloss(cloth):
    return GLOSS.get(cloth, .2)


def surface(a, shape, cloth, colour="main", turn=0, volume=14):
    """Paint a flat piece's cloth inside the current part; a print is shaded over again, so it turns with the body."""
    pattern = print_of(a, cloth, turn)
    if pattern:
        a.fill(shape, pattern)
        a.rounding(shape, colour, volume, .7)
    if cloth == "satin":
        a.brush("330,480 344,560 352,600|450,480 446,560 440,600", colour + "-l4", 26, .55, 8)
    if cloth == "velvet":
        a.fill(shape, a.gradient((300, 0, 520, 0), f"0 {colour}-d4 .5", f".45 {colour}-l1 .3", f"1 {colour}-d5 .6"))


def bodice(a, kind, cloth, colour="main", shape=None):
    shape = shape or BODICES[kind]
    with a.part("bodice", shape, colour, 16, shade=.85):
        surface(a, shape, cloth, colour)
        bust(a, colour, .9)
        a.folds("330,560 338,600|470,560 462,598", colour, 6, .5, .4, .4)
    return shape


# The hanging arm runs almost straight down; the bent one's upper arm slants out to the elbow.
SLEEVE_TURNS = (-6, -38)


def halter_neck(a, colour="main"):
    """Gathers fanning from the neck band over the bust, the band itself and its tie's ends at the side of the neck."""
    a.folds("396,334 376,400 340,470|398,336 386,420 362,500|400,336 398,430 392,520|402,336 414,420 430,500|404,334 430,400 462,466",
            colour, 8, .15, .55, .7)
    a.brush("392,340 380,420 372,520", colour + "-l4", 10, .5, 3, .3)
    band = "384,316! 400,322 416,316! 418,334! 400,340 382,334!"
    a.shadow(band, 3, .35, 2)
    with a.part("neck-band", band, colour, 4, base=colour + "-l1"):
        a.line("386,328 400,333 414,328", colour + "-d2", 2, .5)
    for tail in ("414,322! 432,330 446,356 440,364! 428,340", "412,328! 424,346 428,380 420,384! 416,350"):
        a.shadow(tail, 3, .3, 2)
        with a.part("tie", tail, colour, 4):
            a.brush(tail.split("! ")[0] + " " + tail.split("! ")[1], colour + "-l3", 3, .6)


# Each puff: its outline, the gathered seam at its top, and the band that closes it round the arm.
PUFF_PARTS = [(PUFFS.split("|")[0], "312,376 292,374 270,388 258,410", "254,468 268,490 292,494 308,470"),
              (PUFFS.split("|")[1], bend("490,376 514,378 536,396 550,422"), bend("550,472 532,492 508,490 492,466"))]


def puffs(a, cloth, colour="main"):
    """Puffed sleeves: cloth gathered into the shoulder seam and into a band round the arm, lit on top."""
    for (shape, seam, band), turn in zip(PUFF_PARTS, SLEEVE_TURNS):
        with a.part("puff", shape, colour, 14, shade=.75):
            surface(a, shape, cloth, colour, turn, 14)
            tops, bottoms = sample(seam, 7), sample(band, 7)
            a.folds([[t, ((t[0] + b[0]) / 2 + (b[0] - t[0]) * .1, (t[1] + b[1]) / 2), b] for t, b in zip(tops[1:-1], bottoms[1:-1])],
                    colour, 7, .5, .5, .8)
            x, y = sample(seam, 3)[1]
            a.glow(x + 6, y + 30, 26, 22, colour + "-l4", .7)
        inner, outer = sample(band, 9), [(x, y + 9) for x, y in sample(band, 9)]
        cuff = [(*inner[0], 1), *inner[1:-1], (*inner[-1], 1), (*outer[-1], 1), *outer[-2:0:-1], (*outer[0], 1)]
        with a.part("band", cuff, colour, 3, base=colour + "-l1"):
            a.line([[p, q] for p, q in zip(inner, outer)], colour + "-d2", 1.2, .6)


def sleeves(a, shape, cloth, colour="main"):
    for piece, turn in zip(shape.split("|"), SLEEVE_TURNS):
        with a.part("sleeve", piece, colour, 12):
            surface(a, piece, cloth, colour, turn, 12)
            a.folds(bend("288,620 262,636 226,630|262,700 254,734 240,760|580,576 610,576 646,586|596,620 580,636 566,648"), colour, 10, .45, .4, .4)


def skirt(a, cut, hem_y, spread, cloth, colour="main", count=10, dip=12):
    """A skirt of any cut: a-line cones, close pencil, narrow pleats or layered tulle."""
    if cut == "pencil":
        shape = pencil(hem_y)
        with a.part("skirt", shape, colour, 18, shade=.9):
            surface(a, shape, cloth, colour)
            a.brush(f"380,700 372,860 366,{hem_y - 20}|448,700 456,860 460,{hem_y - 20}", colour + "-l3", 30, .5, 9)
            a.folds("360,640 370,700|446,636 436,700|404,800 404,900", colour, 7, .5, .5, .5)
        return shape
    if cut == "pleats":
        flutes(a, a_line(hem_y, spread, max(count, 18)), colour, 4, gloss(cloth), print_of(a, cloth))
        for x, y in sample(f"337,620 402,616 468,604", 12):
            a.line(f"{x},{y} {x},{y + 12}", colour + "-d4", 1, .5)
        return None
    if cut == "tulle":
        flutes(a, a_line(hem_y, spread, count), colour, dip, 0, None)
        for k, (h, s) in enumerate(((hem_y - 30, spread * .9), (hem_y - 80, spread * .75))):
            with a.group(opacity=".72"):
                flutes(a, a_line(h, s, count + 3 + k * 2), colour + "-l3", dip * .6, 0, None)
        return None
    flutes(a, a_line(hem_y, spread, count), colour, dip, gloss(cloth), print_of(a, cloth))
    return None


def tiers(a, hems, cloth, colour="main"):
    """A tiered skirt: each tier gathered under the one above, bottom tier first."""
    tops = [WAIST_Y] + [h - 60 for h, _ in hems[:-1]]
    for (hem_y, spread), top in reversed(list(zip(hems, tops))):
        flutes(a, a_line(hem_y, spread, 12, top) if top == WAIST_Y else tier_guides(top, hem_y, spread), colour, 9, gloss(cloth), print_of(a, cloth))


def tier_guides(top_y, hem_y, spread, count=14):
    width = 128 + (top_y - HIP_Y) * .12 if top_y > HIP_Y else 122
    out = []
    for k in range(count + 1):
        u = -1 + 2 * k / count
        hx, hy = hem_of(top_y, hem_y, spread, u)
        out.append(f"{403 + u * width:.0f},{top_y - 24 * u * u:.0f} {403 + u * (width + spread) / 2:.0f},{(top_y + hem_y) / 2:.0f} {hx:.0f},{hy:.0f}")
    return "|".join(out)


def waistband(a, colour="main", kind="band"):
    shape = "336,600! 402,604 467,592! 471,616! 402,628 335,625!"
    with a.part("waistband", shape, colour, 5):
        if kind == "stitched":
            a.line("338,605 402,609 468,597|335,620 404,624 473,612", "thread", 1, .85, dash="4 2.5")
