"""Open jackets worn over a top: the blazer's pieces in other cloths and lengths."""
from cuts import print_of
from figure import BODY, bend
from pen import layer
from tops import JACKET_LEFT_FRONT, JACKET_LEFT_SLEEVE, JACKET_RIGHT_FRONT, JACKET_RIGHT_SLEEVE
from trims import GOLD, stud

SLEEVE_FOLDS = ("306,490 286,520 258,534|284,610 262,622 234,614|268,440 264,520 248,590|256,690 240,730 226,766|"
                + bend("586,576 612,570 640,574|588,580 606,592 622,610|506,478 534,478 556,462|600,610 576,636 556,660"))


def jacket(a, cloth, hem=None, stitched=False):
    """Sleeves, then both fronts (cut at `hem` for a cropped jacket), in one cloth."""
    pattern = print_of(a, cloth)

    def piece(name, shape):
        with a.part(name, shape, "main", 14, shade=.8):
            if pattern:
                a.fill(shape, pattern)
            a.folds(SLEEVE_FOLDS if "sleeve" in name else "316,520 338,560 344,610|484,520 462,560 456,604", "main", 9, .5, .6, .5)
            if stitched:
                with a.group("translate(3 0)"):
                    a.line(shape, "thread", 1, .8, dash="4 2.5", closed=True)

    piece("left-sleeve", JACKET_LEFT_SLEEVE)
    piece("right-sleeve", JACKET_RIGHT_SLEEVE)
    clip = f"-10,-10! 810,-10! 810,{hem}! -10,{hem}!" if hem else "-10,-10! 810,-10! 810,1710! -10,1710!"
    with a.inside(clip):
        with a.inside(BODY):
            a.shadow([JACKET_LEFT_FRONT, JACKET_RIGHT_FRONT], 7, .35)
        piece("left-front", JACKET_LEFT_FRONT)
        piece("right-front", JACKET_RIGHT_FRONT)


@layer("jacket/denim", main="#5a7eac", thread="#e6b46a", metal=GOLD)
def denim_jacket(a):
    """A cropped denim jacket with stitched seams and a waistband."""
    jacket(a, "denim", hem=650, stitched=True)
    with a.inside([JACKET_LEFT_FRONT, JACKET_RIGHT_FRONT]):
        a.piece("band", "280,622! 520,622! 520,650! 280,650!", "main", 4)
    for x, y in ((330, 470), (470, 470), (352, 636), (448, 636)):
        stud(a, x, y, 3.4)
    a.line("306,470 360,476|440,476 494,470", "thread", 1, .85, dash="4 2.5")


@layer("jacket/cardigan", main="#e8d8c0")
def cardigan(a):
    """A soft long cardigan in a fine knit, worn open."""
    jacket(a, "knit")
    for x, y in ((370, 520), (372, 580), (372, 640)):
        a.dot(x, y, 4.5, "main-d3")
        a.dot(x - 1, y - 1, 2, "main-l3")


@layer("jacket/leather", main="#2e2832", metal="#cfd2de")
def leather_jacket(a):
    """A cropped leather jacket with a high shine and silver zips."""
    jacket(a, "satin", hem=690)
    a.line("372,360 380,690|428,360 420,690", "metal", 2.2, .9, dash="2 1.6")
    a.line("230,700 214,760|594,600 570,650", "metal", 2, .9, dash="2 1.6")
