"""Tops cut from the shared bodices: the main piece can be tucked, so it runs on past the waist."""
from cuts import LONG_SLEEVES, PUFFS, SWEETHEART, bodice, long_top, sleeves
from pen import layer
from trims import cord


@layer("top/tank", main="#f6f4f0")
def tank(a):
    """A plain cotton tank, long enough to tuck."""
    bodice(a, "tank", "cotton", shape=long_top())


@layer("top/puff-blouse", main="#fdf3e6")
def puff_blouse(a):
    """Puffed short sleeves and a square neck."""
    bodice(a, "square", "cotton", shape=long_top().replace("326,356! 352,346! 360,420 400,434 442,422 450,350! 478,364!",
                                                          "318,392! 340,388! 344,446 400,452 456,446 460,392! 482,396!"))
    sleeves(a, PUFFS, "cotton")


@layer("top/crop-cami", main="#e8c0d0")
def crop_cami(a):
    """A short satin camisole that stops above the waist."""
    with a.inside("-10,-10! 810,-10! 810,572! -10,572!"):
        bodice(a, "sweetheart", "satin")
    a.line("318,566 400,574 484,562", "main-d3", 2, .7)
    cord(a, "334,446 330,400 326,364|464,450 470,404 474,369", "main", 2.2)


@layer("top/breton", main="#f6f4f0", trim="#2a3a6a")
def breton(a):
    """Long sleeves in bold stripes."""
    bodice(a, "tank", "stripes", shape=long_top().replace("326,356! 352,346! 360,420 400,434 442,422 450,350! 478,364!",
                                                          "318,340! 366,324 400,334 436,324 482,340!"))
    sleeves(a, LONG_SLEEVES, "stripes")


@layer("top/halter", main="#2ca090")
def halter_top(a):
    """A satin halter neck that ties behind."""
    bodice(a, "halter", "satin", shape=long_top(720).replace("326,356! 352,346! 360,420 400,434 442,422 450,350! 478,364! 478,420",
                                                           "386,322! 414,322! 430,380 470,440"))


@layer("top/corset", main="#5a1e3c", metal="#e2b04e")
def corset(a):
    """A boned velvet corset with a point at the waist."""
    shape = SWEETHEART.replace("468,612! 402,622 337,620!", "470,630! 402,660 335,636!")
    bodice(a, "sweetheart", "velvet", shape=shape)
    a.line("344,470 338,630|372,456 370,646|430,456 432,650|460,464 464,630", "main-d4", 2, .6)
    for y in range(480, 640, 16):
        a.dot(402, y, 2.4, "metal")
