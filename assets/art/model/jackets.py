"""Open jackets worn over a top: the blazer's pieces in other cloths and lengths, each with a collar of its own."""
from cuts import print_of
from figure import BODY, bend
from pen import layer, lerp, sample
from tops import JACKET_LEFT_FRONT, JACKET_LEFT_SLEEVE, JACKET_RIGHT_FRONT, JACKET_RIGHT_SLEEVE
from trims import GOLD, cord, stud

SLEEVE_FOLDS = ("306,490 286,520 258,534|284,610 262,622 234,614|268,440 264,520 248,590|256,690 240,730 226,766|"
                + bend("586,576 612,570 640,574|588,580 606,592 622,610|506,478 534,478 556,462|600,610 576,636 556,660"))
FRONT_FOLDS = "316,520 338,560 344,610|484,520 462,560 456,604|332,660 318,740 306,800|470,660 490,730 508,790"
# The fronts' opening edges, from the neck down, and the cuffs' lines across the wrists.
LEFT_EDGE = "366,332 360,420 372,520 378,620 372,770 360,818"
RIGHT_EDGE = "436,334 442,420 428,520 428,620 448,760 466,806"
# Each cuff: the sleeve's end across the wrist, and the way up the forearm from there.
CUFFS = [((200, 764), (245, 772), (.08, -1)),
         (*(tuple(map(float, p.split(","))) for p in bend("564,679 534,648").split()), (.72, -.7))]


def across_cuff(cuff, up, t=None):
    """A line across the sleeve `up` units above its end, or the point at `t` along it."""
    (x0, y0), (x1, y1), (ux, uy) = cuff
    return f"{x0 + ux * up:.1f},{y0 + uy * up:.1f} {x1 + ux * up:.1f},{y1 + uy * up:.1f}"


def jacket(a, cloth, hem=None, stitched=False, folds=1.0):
    """Sleeves, then both fronts (cut at `hem` for a cropped jacket), in one cloth."""
    pattern = print_of(a, cloth)

    def piece(name, shape):
        with a.part(name, shape, "main", 14, shade=.8):
            if pattern:
                a.fill(shape, pattern)
            a.folds(SLEEVE_FOLDS if "sleeve" in name else FRONT_FOLDS, "main", 9, .5, .6 * folds, .5 * folds)
            if stitched:
                with a.group("translate(3 0)"):
                    a.line(shape, "thread", 1, .8, dash="4 2.5", closed=True)

    piece("left-sleeve", JACKET_LEFT_SLEEVE)
    piece("right-sleeve", JACKET_RIGHT_SLEEVE)
    with a.inside(cut_at(hem)):
        with a.inside(BODY):
            a.shadow([JACKET_LEFT_FRONT, JACKET_RIGHT_FRONT], 7, .35)
        piece("left-front", JACKET_LEFT_FRONT)
        piece("right-front", JACKET_RIGHT_FRONT)


def cut_at(hem):
    return f"-10,-10! 810,-10! 810,{hem}! -10,{hem}!" if hem else "-10,-10! 810,-10! 810,1710! -10,1710!"


def strip(curve, width, n=24, side=1):
    """A band of even width along a curve, to one side of it (1: to the curve's right as it runs)."""
    p = sample(curve, n)
    out = []
    for i, (x, y) in enumerate(p):
        a, b = p[max(i - 1, 0)], p[min(i + 1, n - 1)]
        d = ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** .5 or 1
        out.append((x - (b[1] - a[1]) / d * width * side, y + (b[0] - a[0]) / d * width * side))
    return p, out


def banded(a, name, curve, width, side, colour="main", ribs=0):
    """A knitted or stitched band along an edge, with ribs across it."""
    inner, outer = strip(curve, width, side=side)
    shape = [(*inner[0], 1), *inner[1:-1], (*inner[-1], 1), (*outer[-1], 1), *outer[-2:0:-1], (*outer[0], 1)]
    a.shadow(shape, 2, .3, 2)
    with a.part(name, shape, colour, 4, base=colour + "-l1"):
        if ribs:
            a.line([[p, q] for p, q in zip(sample(inner_curve(inner), ribs), sample(inner_curve(outer), ribs))], colour + "-d2", 1.3, .7)
        with a.group(f"translate({-side * 2} 0)"):
            a.line(inner_curve(outer), colour + "-l3", 2, .6)
    return shape


def inner_curve(p):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in p)


def collar_points(a, colour="main", stitched=False):
    """A shirt collar turned down over the shoulders, its points resting on the chest."""
    pieces = (("left-collar", "366,318! 350,334 322,352 304,364! 332,376 356,400! 364,372 372,340"),
              ("right-collar", "436,320! 454,336 480,356 498,368! 470,380 448,402! 440,374 432,342"))
    for name, shape in pieces:
        a.shadow(shape, 5, .4, 3)
        with a.part(name, shape, colour, 6, base=colour + "-l1"):
            a.line(shape, colour + "-l3", 3, .45, closed=True)
            if stitched:
                with a.group("translate(0 1)"):
                    a.line(shape, "thread", 1, .85, dash="4 2.5", closed=True)


@layer("jacket/denim", main="#5a7eac", thread="#e6b46a", metal=GOLD)
def denim_jacket(a):
    """A cropped denim jacket: a turned-down collar, chest pockets with flaps, a stitched waistband."""
    jacket(a, "denim", hem=650, stitched=True)
    for x0, x1, side in ((302, 360, -1), (440, 498, 1)):
        # Yoke seam across the chest, then a pocket flap hanging from it.
        a.line(f"{x0},452 {x1},458" if side < 0 else f"{x0},458 {x1},452", "main-d3", 2, .6)
        a.line(f"{x0},455 {x1},461" if side < 0 else f"{x0},461 {x1},455", "thread", 1, .85, dash="4 2.5")
        flap = f"{x0 + 6},462! {x1 - 4},466! {x1 - 8},488! {(x0 + x1) / 2},496! {x0 + 8},486!" if side < 0 else \
               f"{x0 + 4},466! {x1 - 6},462! {x1 - 8},486! {(x0 + x1) / 2},496! {x0 + 8},488!"
        a.shadow(flap, 3, .35, 2)
        with a.part("flap", flap, "main", 4, base="main-l1"):
            with a.group("translate(0 -2)"):
                a.line(flap, "thread", 1, .85, dash="4 2.5", closed=True)
        stud(a, (x0 + x1) / 2, 488, 3.6)
    with a.inside([JACKET_LEFT_FRONT, JACKET_RIGHT_FRONT]):
        with a.part("band", "280,622! 520,622! 520,650! 280,650!", "main", 4):
            a.line("280,627 520,627|280,645 520,645", "thread", 1, .85, dash="4 2.5")
    for x, y in ((366, 636), (438, 636), (372, 560), (432, 560)):
        stud(a, x, y, 4)
    collar_points(a, stitched=True)
    for cuff in CUFFS:
        a.line(across_cuff(cuff, 24), "main-d3", 2, .6)
        a.line(across_cuff(cuff, 21), "thread", 1, .85, dash="4 2.5")


@layer("jacket/cardigan", main="#e8d8c0")
def cardigan(a):
    """A soft long cardigan in a fine knit, worn open, with ribbed bands, pockets and cuffs."""
    jacket(a, "knit", folds=.8)
    banded(a, "left-band", LEFT_EDGE, 14, 1, ribs=40)
    banded(a, "right-band", RIGHT_EDGE, 14, -1, ribs=40)
    for name, shape in (("left-pocket", "306,700! 352,706! 350,760! 300,754!"), ("right-pocket", "456,700! 506,690! 516,744! 464,756!")):
        a.shadow(shape, 3, .3, 2)
        with a.part(name, shape, "main", 5):
            a.fill(shape, print_of(a, "knit"))
        a.line(shape.split("! ")[0] + " " + shape.split("! ")[1].rstrip("!"), "main-d2", 3, .6)
    with a.inside([JACKET_LEFT_FRONT, JACKET_RIGHT_FRONT]):
        with a.part("hem", "280,788! 540,770! 546,830! 280,840!", "main", 4, base="main-l1"):
            a.line([[(x, 786 - (x - 280) * .07), (x, 842)] for x in range(282, 546, 5)], "main-d2", 1.3, .7)
    for cuff in CUFFS:
        top, end = across_cuff(cuff, 28).split(), across_cuff(cuff, -2).split()
        shape = f"{top[0]}! {top[1]}! {end[1]}! {end[0]}!"
        with a.part("cuff", shape, "main", 4, base="main-l1"):
            ends = [tuple(map(float, p.split(","))) for p in top + end]
            a.line([[lerp(ends[0], ends[1], t), lerp(ends[2], ends[3], t)] for t in (k / 10 for k in range(1, 10))], "main-d2", 1.3, .7)
    for x, y in sample("360,430 370,520 376,610 372,700", 4):
        a.dot(x - 8, y, 5, "main-d3")
        a.dot(x - 8, y, 4.2, "main-l1")
        a.dot(x - 9.2, y - 1, 1.1, "main-d3")
        a.dot(x - 6.8, y + 1, 1.1, "main-d3")


@layer("jacket/leather", main="#2e2832", metal="#cfd2de")
def leather_jacket(a):
    """A cropped biker jacket: wide lapels with snaps, zips on the fronts and cuffs, a buckled belt, a high shine."""
    jacket(a, "satin", hem=690, folds=1.2)
    with a.inside([JACKET_LEFT_FRONT, JACKET_RIGHT_FRONT]):
        a.brush("300,430 310,540 320,660|500,430 490,540 486,660", "main-l5", 14, .5, 4)
        zips = "330,560 352,600 360,660|470,540 452,590 444,650"
        a.line(zips, "main-d4", 5, .7)
        a.line(zips, "metal", 2, .9, dash="1.6 1.4")
        with a.part("belt", "280,660! 520,652! 520,690! 280,690!", "main", 4, base="main-d1"):
            a.brush("290,668 400,664 516,660", "main-l5", 3, .6)
    for x0, x1, y in ((300, 370, 676), (440, 520, 672)):
        cord(a, f"{x0},{y} {x1},{y - 2}", "main", 0.1)
    cord(a, "424,660! 448,659! 448,686! 424,687!", "metal", 3, True)
    for name, shape, seam in (
            ("left-lapel", "369,326! 340,340 312,374! 300,412! 330,420! 318,448 352,520 376,600! 372,520 364,420 362,360", "300,412 330,420"),
            ("right-lapel", "433,328! 462,344 490,378! 504,416! 474,424! 488,452 456,520 430,600! 430,520 440,420 440,362", "504,416 474,424")):
        a.shadow(shape, 6, .45, 3)
        with a.part(name, shape, "main", 6, base="main-l1"):
            a.line(seam, "main-d4", 1.2, .8)
            a.brush("368,340 340,380 328,440 350,520|434,342 460,382 474,440 452,520", "main-l6", 4, .55, 1.5)
            a.line(shape, "main-l3", 3, .4, closed=True)
    for x, y in ((312, 410), (492, 414), (352, 500), (454, 500)):
        stud(a, x, y, 3.6)
    for (x0, y0), (x1, y1), (ux, uy) in CUFFS:
        mx, my = x0 + (x1 - x0) * .6, y0 + (y1 - y0) * .6
        zip_line = f"{mx + ux * 54:.1f},{my + uy * 54:.1f} {mx:.1f},{my:.1f}"
        a.line(zip_line, "main-d4", 4, .7)
        a.line(zip_line, "metal", 1.8, .9, dash="1.6 1.4")
