"""Dresses cut from the shared bodices and skirts: each a different silhouette or cloth."""
import math

from cuts import LONG_SLEEVES, a_line, bodice, halter_neck, hem_of, print_of, puffs, skirt, sleeves, tiers, waistband
from figure import bend, bust
from pen import layer, lerp, sample, sparkle
from trims import GOLD, cord, flutes, gem, stud


# A slip skims the body from a cowl neck to mid-calf, in one piece cut on the bias.
SLIP = ("318,452! 350,472 400,498 450,472 486,452! 490,470 493,496 482,542 468,590 470,622 493,660 522,718 533,810 528,920 "
        "520,1100 522,1240 530,1284! 496,1292 470,1286 440,1296 404,1288 370,1298 336,1288 298,1292 276,1284! 290,1240 294,1100 "
        "297,920 296,810 304,738 322,676 337,622 332,585 315,540 302,496 306,470")


@layer("dress/slip-midi", main="#d8b8e8")
def slip_midi(a):
    """Bias-cut satin from a draped cowl to mid-calf, on two fine straps: deep valleys and narrow bright streaks."""
    cord(a, "330,456 328,404 326,364|472,456 472,404 474,369", "main", 2.2)
    with a.part("slip", SLIP, "main", 18, shade=.9):
        bust(a, "main", 1)
        # The cowl's soft folds hang between the straps.
        a.folds("330,466 400,512 470,466|344,490 400,534 458,492|360,514 402,548 446,516", "main", 9, .5, .7, .9)
        # Cut on the bias, the cloth pulls from the right hip across to the left knee.
        a.folds("520,760 460,880 392,1010|530,860 474,1000 424,1140|500,700 440,800 376,900|516,980 480,1100 452,1240", "main", 12, .35, .6, .8)
        a.brush("404,900 406,1100 404,1290", "main-d3", 34, .55, 9)
        a.brush("338,780 344,980 350,1180 346,1284|456,980 468,1150 480,1284", "main-l4", 26, .6, 8)
        a.brush("344,800 350,1000 354,1180|462,1000 472,1160", "main-l7", 5, .85, 1.6, .45)
        a.brush("362,560 370,600|440,556 432,600", "main-l6", 6, .6, 2)
        a.folds("300,1200 296,1288|336,1196 340,1290|440,1200 440,1292|488,1190 500,1284", "main", 9, .7, .5, .6)
    a.line("320,454 350,474 400,500 450,474 484,454", "main-l5", 2, .7)


@layer("dress/ball-gown", main="#f2b4c4", metal=GOLD, gem="#f6f0ea")
def ball_gown(a):
    """Layers of tulle to the floor under a strapless bodice."""
    skirt(a, "tulle", 1640, 330, "tulle", count=12)
    bodice(a, "sweetheart", "satin")
    for x, y in sample("338,612 400,616 467,604", 13):
        gem(a, x, y, 3)


@layer("dress/tennis-pleats", main="#f6f4f0", trim="#2c6a9c")
def tennis_pleats(a):
    """A sleeveless knit top with a striped V neck over a short skirt of crisp knife pleats, striped at the hem."""
    knife_pleats(a, 960, 150, 22)
    for offset, width in ((-14, 5), (-24, 3)):
        a.line(" ".join(f"{x:.0f},{y + offset:.1f}" for x, y in (hem_of(612, 960, 150, u / 10) for u in range(-10, 11))), "trim", width, .9)
    shape = bodice(a, "tank", "cotton")
    with a.inside(shape):
        for offset, colour, width in ((0, "main", 16), (2, "trim", 4), (9, "trim", 3)):
            a.line(f"352,{350 + offset} 376,{410 + offset} 400,{452 + offset} 424,{410 + offset} 450,{350 + offset}", colour, width)
        a.line("352,346 376,406 400,446 424,406 450,346", "main-d3", 1, .6)
        a.line("336,610 402,616 468,602", "trim", 4, .9)


def knife_pleats(a, hem, spread, count):
    """Pleats that all fold the same way: a lit face, then the fold's crisp shadowed edge."""
    edges = [sample(guide, 9) for guide in a_line(hem, spread, count).split("|")]
    for left, right in zip(edges, edges[1:]):
        face = [(*p, k in (0, 8)) for k, p in enumerate(left)] + [(*p, k in (0, 8)) for k, p in enumerate(right[::-1])]
        a.fill(face, "main")
        with a.inside(face, "pleat"):
            w = math.dist(left[6], right[6])
            a.fill(face, a.gradient((left[6][0], 0, right[6][0], 0), "0 main-l2", ".7 main", "1 main-d1"))
            a.brush([[lerp(p, q, .92) for p, q in zip(left, right)]], "main-d3", w * .3, .6, 1, .8)
            a.brush([[lerp(p, q, .3) for p, q in zip(left, right)][1:]], "main-l4", w * .25, .6, 1, .5)
        a.line(right, "main-d4", 1, .6)
    a.line([e[-1] for e in edges], "main-d3", 1.2, .6)


@layer("dress/gingham-picnic", main="#f4f0e8", trim="#d04a5a")
def gingham_picnic(a):
    """Puff sleeves, a square neck and a full skirt in gingham."""
    skirt(a, "a-line", 1150, 230, "gingham", count=12)
    bodice(a, "square", "gingham")
    puffs(a, "gingham")


@layer("dress/velvet-mini", main="#5a1e3c")
def velvet_mini(a):
    """Long sleeves and a short close skirt in deep velvet, ruched across the hip, with velvet's bright edges."""
    shape = skirt(a, "pencil", 930, 0, "velvet")
    with a.inside(shape):
        # Ruching pulled up to the left hip, and the pale sheen velvet has where it turns away from the eye.
        a.folds("470,660 420,700 340,720|500,720 440,770 330,790|520,790 460,840 340,860|524,860 470,900 380,920", "main", 12, .3, .65, .9)
        a.line(shape, "main-l4", 7, .4, 3, closed=True)
    bodice(a, "square", "velvet")
    sleeves(a, LONG_SLEEVES, "velvet")
    for piece in LONG_SLEEVES.split("|"):
        with a.inside(piece):
            a.line(piece, "main-l4", 6, .35, 3, closed=True)


@layer("dress/boho-maxi", main="#e8a060", trim="#fff4e0")
def boho_maxi(a):
    """Three gathered tiers to the ankle in a small flower print."""
    tiers(a, [(880, 170), (1180, 240), (1560, 320)], "flowers")
    bodice(a, "tank", "flowers")


@layer("dress/denim-pinafore", main="#5a7eac", thread="#e6b46a", metal=GOLD)
def denim_pinafore(a):
    """A denim pinafore: a stitched bib with a pocket on wide buckled straps, over a short flared skirt with patch pockets."""
    skirt(a, "a-line", 980, 170, "denim", count=8, dip=8)
    for name, shape in (("left-pocket", "318,700! 364,708! 362,760! 340,772! 314,756!"), ("right-pocket", "444,706! 494,696! 504,748! 482,764! 452,758!")):
        a.shadow(shape, 3, .35, 2)
        with a.part(name, shape, "main", 5, base="main-l1"):
            a.fill(shape, print_of(a, "denim"))
            with a.group("translate(0 2)"):
                a.line(shape, "thread", 1, .85, dash="4 2.5", closed=True)
    a.line("403,628 404,968", "main-d3", 2, .6)
    a.line("407,628 408,968", "thread", 1, .85, dash="4 2.5")
    shape = bodice(a, "tank", "denim")
    with a.inside(shape):
        # The bib's square front, seamed from the sides, then its pocket.
        bib = "346,436! 456,436! 462,600! 342,604!"
        a.line(bib, "main-d3", 2.4, .6, closed=True)
        with a.group("translate(0 3)"):
            a.line("346,440 346,602|456,440 460,600", "thread", 1, .85, dash="4 2.5")
        pocket = "370,474! 432,474! 430,530! 401,540! 372,530!"
        a.shadow(pocket, 2, .3, 2)
        with a.part("bib-pocket", pocket, "main", 4, base="main-l1"):
            a.fill(pocket, print_of(a, "denim"))
            with a.group("translate(0 2)"):
                a.line(pocket, "thread", 1, .85, dash="4 2.5", closed=True)
    a.line("326,356 360,420 400,434 442,422 478,364", "thread", 1, .85, dash="4 2.5")
    waistband(a, kind="stitched")
    for x in (344, 458):
        a.piece("buckle", f"{x - 9},426! {x + 9},426! {x + 9},448! {x - 9},448!", "metal", 3, base="metal-l1")
        a.line(f"{x - 5},437 {x + 5},437", "metal-d3", 2.4)
        stud(a, x, 458, 4.2)


# A jumper dress's outline, from the roll neck's root to the knee, and its sides at each height, for
# the ribs that follow the body round.
JUMPER = ("318,336! 366,324 400,332 436,324 482,338! 486,440 490,462! 496,496 482,542 468,580 468,612 493,660 522,718 533,810 "
          "530,900 522,1020 518,1100! 412,1108 306,1100! 302,1020 297,900 296,810 304,738 322,676 337,620 332,585 315,540 302,492 307,458! 314,440")
JUMPER_SIDES = [(330, 318, 482), (460, 306, 490), (500, 303, 496), (560, 322, 478), (612, 337, 468), (700, 316, 510),
                (810, 296, 533), (900, 297, 530), (1104, 306, 518)]


@layer("dress/knit-jumper-dress", main="#c8b8a0")
def knit_jumper_dress(a):
    """A long-sleeved rib knit in one piece that hugs the figure to the knee, with a roll neck and ribbed cuffs and hem."""
    sleeves(a, LONG_SLEEVES, "knit")
    for cuff in ("200,748! 256,752! 248,788! 206,784!", bend("600,664! 554,636! 540,656! 584,686!")):
        with a.part("cuff", cuff, "main", 4, base="main-l1"):
            p = [tuple(map(float, c.rstrip("!").split(","))) for c in cuff.split()]
            a.line([[lerp(p[0], p[1], t / 8), lerp(p[3], p[2], t / 8)] for t in range(1, 8)], "main-d2", 1.3, .7)
    with a.part("dress", JUMPER, "main", 20, shade=.9):
        ribs = 34
        for k in range(ribs + 1):
            # Ribs crowd towards the sides, as they would round a body seen from the front.
            u = .5 - .5 * math.cos(k / ribs * math.pi)
            points = " ".join(f"{left + (right - left) * u:.1f},{y}" for y, left, right in JUMPER_SIDES)
            a.line(points, "main-d2", 1.6, .55)
            with a.group("translate(-2.4 0)"):
                a.line(points, "main-l2", 1.4, .6)
        a.rounding(JUMPER, "main", 20, .8)
        bust(a, "main", 1)
        a.glow(360, 880, 40, 160, "main-l2", .5)
        a.brush("404,860 406,1000 404,1100", "main-d2", 24, .5, 7)
        a.folds("330,600 344,640|470,600 458,640|330,700 352,760|486,700 462,760", "main", 8, .5, .5, .5)
    hem = "306,1070! 404,1078 520,1068! 518,1100! 412,1108 306,1100!"
    with a.part("hem", hem, "main", 4, base="main-l1"):
        a.line([[(x, 1068 + abs(x - 410) * .01), (x, 1108)] for x in range(308, 520, 5)], "main-d2", 1.3, .7)
    with a.part("collar", "364,296! 400,304 438,296! 446,340! 400,352 356,340!", "main", 8):
        a.line([[(x, 298 + abs(x - 400) * .05), (x, 344 + abs(x - 400) * .05)] for x in range(360, 444, 6)], "main-d2", 1.6, .7)
        a.brush("362,318 400,326 440,318", "main-d2", 8, .45, 3)
        a.brush("364,308 400,315 438,308", "main-l3", 5, .6, 2)


@layer("dress/halter-cocktail", main="#2ca090")
def halter_cocktail(a):
    """A satin halter neck over a flared knee-length skirt."""
    skirt(a, "a-line", 1080, 210, "satin", count=10)
    bodice(a, "halter", "satin")
    halter_neck(a)
    waistband(a)
    a.brush("342,612 402,616 462,604", "main-l4", 3, .6)


@layer("dress/mermaid-gown", main="#b02a4a")
def mermaid_gown(a):
    """Close to the knee, then a flared train to the floor."""
    count, top = 10, 1080
    guides = []
    for k in range(count + 1):
        u = -1 + 2 * k / count
        x0 = 403 + u * 98
        hx, hy = 403 + u * 300, 1640 - 40 * u * u
        guides.append(f"{x0:.0f},{top} {403 + u * 150:.0f},{(top + 1640) / 2 - 60:.0f} {hx:.0f},{hy:.0f}")
    flutes(a, "|".join(guides), "main", 16, 1)
    skirt(a, "pencil", 1130, 0, "satin")
    a.brush("306,1128 403,1138 500,1128", "main-d4", 14, .5, 5)
    bodice(a, "sweetheart", "satin")


@layer("dress/sequin-mini", main="#c8ccd8")
def sequin_mini(a):
    """A sparkling strapped mini for the party."""
    skirt(a, "a-line", 940, 130, "sequins", count=8, dip=6)
    bodice(a, "tank", "sequins")
    for x, y, r in ((350, 500, 12), (440, 820, 10), (380, 720, 8)):
        sparkle(a, x, y, r)
