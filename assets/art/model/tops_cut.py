"""Tops cut from the shared bodices: the main piece can be tucked, so it runs on past the waist."""
import math

from cuts import LONG_SLEEVES, SWEETHEART, bodice, halter_neck, long_top, puffs, sleeves
from figure import bust
from pen import layer, sample
from trims import cord


@layer("top/tank", main="#f6f4f0")
def tank(a):
    """A plain cotton tank, long enough to tuck."""
    bodice(a, "tank", "cotton", shape=long_top())


@layer("top/puff-blouse", main="#fdf3e6")
def puff_blouse(a):
    """Puffed short sleeves, a square neck edged with a frill, pin tucks and a row of little buttons."""
    bodice(a, "square", "cotton", shape=long_top().replace("326,356! 352,346! 360,420 400,434 442,422 450,350! 478,364!",
                                                          "318,392! 340,388! 344,446 400,452 456,446 460,392! 482,396!"))
    a.folds("384,462 386,540|416,462 414,540|370,460 368,520|430,460 432,520", "main", 4, .5, .4, .5)
    frill(a, "340,390 344,446 400,452 456,446 460,392")
    for y in range(470, 700, 30):
        a.dot(400, y + 1.2, 3.6, "main-d3")
        a.dot(400, y, 3, "main-l2")
    puffs(a, "cotton")


def frill(a, edge, colour="main"):
    """A narrow gathered frill along an edge: little scallops, each with its own shade."""
    points = sample(edge, 40)
    for x, y in points:
        a.dot(x, y + 1.2, 4.4, colour + "-d2", .55, 3.2)
        a.dot(x, y, 3.8, colour, 1, 2.6)
    a.line(" ".join(f"{x:.1f},{y - 1:.1f}" for x, y in points), colour + "-l3", 1.4, .7)
    a.line(" ".join(f"{x:.1f},{y + 2.4:.1f}" for x, y in points), colour + "-d3", .9, .5)


@layer("top/crop-cami", main="#e8c0d0")
def crop_cami(a):
    """A short satin camisole that stops above the waist."""
    with a.inside("-10,-10! 810,-10! 810,572! -10,572!"):
        bodice(a, "sweetheart", "satin")
    a.line("318,566 400,574 484,562", "main-d3", 2, .7)
    cord(a, "334,446 330,400 326,364|464,450 470,404 474,369", "main", 2.2)


@layer("top/breton", main="#f6f4f0", trim="#2a3a6a")
def breton(a):
    """Long sleeves in bold stripes that round over the bust and sag round the body, and a boat neck."""
    sleeves(a, LONG_SLEEVES, "stripes")
    shape = long_top().replace("326,356! 352,346! 360,420 400,434 442,422 450,350! 478,364!", "318,340! 366,324 400,334 436,324 482,340!")
    with a.part("bodice", shape, "main", 16, shade=.85):
        for k in range(20):
            y = 346 + k * 22
            # Stripes lift over the bust and dip at the middle below it, as a band round a rounded body does.
            lift = 5 if 440 < y < 560 else 0
            points = " ".join(f"{x},{y + 7 * ((x - 400) / 130) ** 2 * min(1, (y - 330) / 300) - lift * math.exp(-((abs(x - 400) - 52) / 56) ** 2):.1f}"
                              for x in range(270, 540, 15))
            a.line(points, "trim", 9)
        a.rounding(shape, "main", 16, .8)
        bust(a, "main", .9)
        a.folds("330,560 338,600|470,560 462,598|352,700 348,760|452,690 460,750", "main", 6, .5, .4, .4)
    neck = "318,340! 366,324 400,334 436,324 482,340! 480,352! 436,338 400,348 366,338 320,352!"
    with a.part("neckline", neck, "main", 3):
        a.line("322,347 366,332 400,342 436,332 478,346", "main-d2", 1.2, .6)


@layer("top/halter", main="#2ca090")
def halter_top(a):
    """A satin halter neck that ties behind."""
    bodice(a, "halter", "satin", shape=long_top(720).replace("326,356! 352,346! 360,420 400,434 442,422 450,350! 478,364! 478,420",
                                                           "386,322! 414,322! 430,380 470,440"))
    halter_neck(a)


@layer("top/corset", main="#5a1e3c", metal="#e2b04e")
def corset(a):
    """A boned velvet corset with a point at the waist."""
    shape = SWEETHEART.replace("468,612! 402,622 337,620!", "470,630! 402,660 335,636!")
    bodice(a, "sweetheart", "velvet", shape=shape)
    a.line("344,470 338,630|372,456 370,646|430,456 432,650|460,464 464,630", "main-d4", 2, .6)
    for y in range(480, 640, 16):
        a.dot(402, y, 2.4, "metal")
