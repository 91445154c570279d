"""Small accessories: glasses, belts, bracelets, gloves, socks, wings and lights.

Gloves and socks are cut from the body's own outline, so they fit her exactly.
"""
import math

from face import TILT
from cuts import PUFFS
from figure import BODY, HIP_HAND, bend
from pen import layer, sparkle
from trims import GOLD, cord, gem, stud

# Glasses, at the head's tilt. Lens centres sit over the irises (face units / 4).

def frames(a, lens, bridge, tint=None):
    for s in (-1, 1):
        with a.group(f"translate({s * 32.75} 1) scale({s} 1)"):
            if tint:
                a.fill(lens, tint, .55)
                a.glow(-6, -6, 10, 6, "#ffffff", .5, -20)
            a.line(lens, "frame-d3", 4.2, closed=True)
            a.line(lens, "frame", 3, closed=True)
            a.line("24,-4 40,-2 46,2", "frame", 2.6)
    a.line(bridge, "frame", 2.6)


@layer("glasses/round", TILT, frame=GOLD)
def round_glasses(a):
    """Thin round wire frames."""
    frames(a, " ".join(f"{15 * math.cos(t / 8 * math.pi):.1f},{15 * math.sin(t / 8 * math.pi):.1f}" for t in range(16)), "-18,-2 0,-6 18,-2")


@layer("glasses/cat-eye-sun", TILT, frame="#2a2430", lens="#5a3a4a")
def cat_eye_sun(a):
    """Cat-eye sunglasses with dark lenses."""
    lens = "-18,-4 -10,-14 8,-14 24,-18! 20,4 8,14 -8,14 -18,6"
    frames(a, lens, "-18,-6 0,-8 18,-6", "lens")


# Belts, round the waistline.

@layer("belt/chain", metal=GOLD, gem="#f6f0ea")
def chain_belt(a):
    """A gold chain slung low on the hips, with a drop."""
    a.line("324,668 402,690 492,660", "metal-d4", 4.6)
    a.line("324,668 402,690 492,660", "metal-l1", 3, dash="3 4")
    cord(a, "458,672 462,700 458,728", "metal", 1.6)
    gem(a, 458, 732, 4)


@layer("belt/leather", main="#5a3428", metal=GOLD)
def leather_belt(a):
    """A slim leather belt with a square buckle."""
    band = "336,600! 402,604 467,592! 470,612! 402,624 335,620!"
    with a.part("belt", band, "main", 5):
        a.line("338,603 402,607 467,595|336,617 402,621 469,609", "main-l3", .8, .7, dash="3 2.5")
    a.line("388,598! 414,598! 414,626! 388,626!", "metal", 3.4, closed=True)
    stud(a, 430, 611, 2)


# Bracelets on both wrists: the left hangs at 217,800, the right rests by the hip at 535,676.

@layer("bracelet/bangles", metal=GOLD)
def bangles(a):
    """A stack of thin bangles on each wrist."""
    for k in range(3):
        cord(a, f"{198 + k},{800 + k * 7} {214 + k},{806 + k * 7} {232 + k},{801 + k * 7}", "metal", 2.2)
    for k in range(3):
        cord(a, f"{526 - k * 4},{648 + k * 6} {540 - k * 4},{664 + k * 6} {548 - k * 4},{684 + k * 6}", "metal", 2.2)


@layer("bracelet/pearl-cuff", gem="#f6f0ea", metal=GOLD)
def pearl_cuff(a):
    """Three rows of pearls round each wrist."""
    for row in range(3):
        for k in range(7):
            x, y = 200 + k * 5, 798 + row * 6 + abs(k - 3) * .6
            a.dot(x, y + .6, 3, "gem-d3")
            a.dot(x, y, 2.6, "gem")
        for k in range(6):
            x, y = 528 + k * 4 - row * 4, 650 + k * 6 + row * 6
            a.dot(x, y + .6, 3, "gem-d3")
            a.dot(x, y, 2.6, "gem")


# Gloves: the arm's own outline from the elbow down.

def glove(a, clip, colour, volume=10):
    with a.inside(clip):
        with a.part("glove", BODY, colour, volume, shade=.7):
            a.glow(214, 780, 16, 60, colour + "-l3", .6, 10)
            a.glow(576, 620, 30, 12, colour + "-l3", .6, -40)


@layer("gloves/opera-left", main="#f6f2ee")
def opera_left(a):
    """Satin gloves to above the elbow (the hanging hand)."""
    glove(a, "150,560! 262,560! 262,960! 150,960!", "main")


@layer("gloves/opera-right", main="#f6f2ee")
def opera_right(a):
    """The hand on the hip."""
    glove(a, "560,500! 700,500! 700,760! 430,760! 470,640!", "main")
    with a.part("glove-hand", HIP_HAND, "main", 6):
        a.brush("486,685 464,697 444,712|490,696 472,708 456,722", "main-d2", 4, .5, 1)


@layer("gloves/lace-left", main="#2a2430")
def lace_left(a):
    """Short lace gloves to the wrist."""
    with a.inside("150,790! 262,790! 262,960! 150,960!"), a.group(opacity=".88"):
        a.fill(BODY, a.pattern(10, 10, lambda: a.line("0,5 5,0 10,5 5,10 0,5", "main", 1.4, .9), 30))
        a.line(BODY, "main", 2, closed=True)
    a.line("198,796 214,802 232,797", "main", 3.4)


@layer("gloves/lace-right", main="#2a2430")
def lace_right(a):
    with a.group(opacity=".88"):
        a.fill(HIP_HAND, a.pattern(10, 10, lambda: a.line("0,5 5,0 10,5 5,10 0,5", "main", 1.4, .9), 30))
        a.line(HIP_HAND, "main", 1.6, closed=True)
    a.line("526,648 540,664 548,684", "main", 3.4)


# Socks: the legs' outline between two heights.

def socks(a, top, colour, ribbed=True):
    with a.inside(f"200,{top}! 600,{top}! 600,1710! 200,1710!"):
        with a.part("socks", BODY, colour, 8, shade=.6):
            if ribbed:
                a.line([[(x, top), (x, top + 40)] for x in range(280, 500, 5)], colour + "-d2", 1.2, .6)
            a.glow(300, top + 120, 16, 80, colour + "-l3", .5)
            a.glow(440, top + 120, 16, 80, colour + "-l3", .5)


@layer("socks/knee-high", main="#f6f4f0")
def knee_high(a):
    """Ribbed socks to just below the knee."""
    socks(a, 1190, "main")


@layer("socks/frilled-ankle", main="#f6f4f0", trim="#f0558c")
def frilled_ankle(a):
    """Ankle socks with a frilled cuff."""
    socks(a, 1450, "main", ribbed=False)
    for x0, x1 in ((284, 326), (408, 452)):
        for k in range(8):
            x = x0 + (x1 - x0) * k / 7
            a.dot(x, 1452, 6, "trim", .9, 4)


@layer("necklace/pearl-choker", gem="#f6f0ea", metal=GOLD)
def pearl_choker(a):
    """A snug row of pearls round the neck."""
    for k in range(15):
        t = (k - 7) / 7
        x, y = 400 + t * 34, 322 + 8 * t * t
        a.dot(x, y + .8, 4.6, "gem-d3")
        a.dot(x, y, 4.2, "gem")
        a.dot(x - 1.4, y - 1.4, 1.2, "#ffffff")


@layer("earrings/pearl-studs", TILT, gem="#f6f0ea", metal=GOLD)
def pearl_studs(a):
    """A single pearl at each ear."""
    for s in (-1, 1):
        a.dot(s * 73, 30, 5, "gem-d3")
        a.dot(s * 73, 29, 4.4, "gem")
        a.dot(s * 73 - 1.4, 27.6, 1.4, "#ffffff")


# Wings, behind everything.

def wing(a, shape, colour):
    with a.group(opacity=".82"):
        with a.part("wing", shape, colour, 14, .8):
            a.fill(shape, a.gradient((400, 300, 400, 900), f"0 {colour}-l3 .8", f"1 {colour}-d1 .6"))
            a.line("400,440 250,300|400,460 220,420|400,480 300,640", colour + "-d2", 2, .6)
            a.glow(300, 380, 60, 40, "#ffffff", .35)


@layer("wing/fairy", main="#b8e0f0")
def fairy_wings(a):
    """Two pairs of gauzy wings."""
    for s in (1, -1):
        with a.group(f"translate(800 0) scale(-1 1)" if s < 0 else None):
            wing(a, "400,440 330,300 230,240 170,280 190,380 270,450", "main")
            wing(a, "400,470 300,520 250,620 290,700 360,660 395,560", "main")
    for x, y, r in ((220, 300, 8), (600, 320, 7), (260, 640, 6)):
        sparkle(a, x, y, r)


@layer("wing/feather", main="#f6f2ee")
def feather_wings(a):
    """Soft feathered wings, folded half open."""
    for s in (1, -1):
        with a.group(f"translate(800 0) scale(-1 1)" if s < 0 else None):
            shape = "396,420 320,330 230,260 150,250 110,300 130,400 170,520 230,640 300,720 370,700"
            with a.part("wing", shape, "main", 18):
                for k in range(7):
                    a.brush(f"{380 - k * 30},{440 + k * 10} {300 - k * 26},{420 + k * 40} {240 - k * 16},{440 + k * 44}", "main-d2", 9, .5, 2, .2)


# Lights: a glow behind her and sparkles in front.

@layer("light/halo", glow="#fff2c8")
def halo(a):
    """A warm spotlight glow behind the model."""
    a.glow(400, 760, 360, 820, "glow", .7)


@layer("light/sparkles", glow="#fff8e0")
def sparkles(a):
    """Glints scattered round her."""
    rnd = a.random
    for _ in range(26):
        x, y = rnd.uniform(120, 680), rnd.uniform(120, 1560)
        if 300 < x < 500:
            continue
        a.glow(x, y, 18, 18, "glow", .5)
        sparkle(a, x, y, rnd.uniform(6, 14), "#ffffff")



# Oversleeves: sleeves of their own, worn over bare arms or a sleeveless top.

@layer("oversleeve/sheer-puffs", main="#fdf6f8")
def sheer_puffs(a):
    """Detached puffs of sheer organza over the upper arms."""
    with a.group(opacity=".7"):
        for piece in PUFFS.split("|"):
            with a.part("puff", piece, "main", 10):
                a.folds("270,400 262,450 276,490|300,390 300,440 300,490|520,390 536,440 530,490|500,390 506,440 500,480", "main", 6, .4, .5, .6)
    cord(a, "252,470 270,498 292,500|552,476 532,498 506,494", "main", 2.4)


@layer("oversleeve/bell-cuffs", main="#f4ecdc")
def bell_cuffs(a):
    """Flared ruffles at the wrists."""
    for shape in ("204,760! 240,764! 262,812 240,826 212,824 184,818 178,800!", bend("546,614! 576,640! 604,666 590,690 566,700 544,690 532,668!")):
        a.shadow(shape, 3, .25, 2)
        with a.part("cuff", shape, "main", 8):
            a.folds("200,790 196,816|222,792 222,822|240,790 250,816|560,650 556,684|576,654 580,690", "main", 5, .5, .5, .6)


# Props, held in the hanging hand.

@layer("prop/heart-balloon", main="#f0558c")
def heart_balloon(a):
    """A heart balloon on a ribbon held in the fingers."""
    a.line("204,846 196,760 170,600 150,420 140,330", "main-d3", 1.6, .9)
    heart = "140,320! 160,290 190,280 204,300 200,340 140,410! 80,340 76,300 90,280 120,290"
    with a.part("balloon", heart, "main", 14):
        a.glow(106, 304, 12, 16, "#ffffff", .8, -20)
        a.glow(176, 330, 22, 26, "main-l3", .5)


@layer("prop/bouquet", petal="#f6b4c8", leaf="#5a9a6a", ribbon="#fffaf0")
def bouquet(a):
    """Roses held head down, their stems through the fingers."""
    # only the stems below the fist show, so the fingers close round them
    a.line("198,922 200,944|207,924 208,948|216,922 218,944", "leaf", 4)
    for x, y, r in ((186, 960, 16), (214, 966, 18), (240, 958, 15), (200, 990, 15), (228, 992, 14), (212, 1012, 12)):
        a.brush(f"{x - r},{y - 6} {x - r - 10},{y - 20}|{x + r},{y - 6} {x + r + 10},{y - 18}", "leaf", 8)
        a.dot(x, y, r, "petal-d1")
        a.dot(x - 2, y - 2, r * .7, "petal")
        a.line(f"{x - r * .4},{y} {x},{y - r * .4} {x + r * .4},{y}", "petal-d3", 1.4, .7)
    cord(a, "194,930 208,934 222,930", "ribbon", 6)
