"""Necklaces and earrings."""
from face import TILT
from pen import layer, sample, sparkle
from trims import GOLD, cord, gem, stud


@layer("jewellery/drop-necklace", metal=GOLD, gem="#f6f0ea", stone="#10a07c")
def drop_necklace(a):
    chain = "364,338 374,366 400,382 428,368 439,341"
    cord(a, chain, "metal", 1.5)
    for i, (x, y) in enumerate(sample(chain, 17)):
        if i in (4, 6, 10, 12):
            gem(a, x + (i - 8) * 1.2, y + 9, 2.8, "stone", 1.4)
        gem(a, x, y, 3.4 - abs(i - 8) * .2)
    gem(a, 400, 398, 7, "stone", 1.4)
    sparkle(a, 405, 391, 8)


@layer("jewellery/drop-earrings", TILT, metal=GOLD, gem="#f6f0ea", stone="#10a07c")
def drop_earrings(a):
    for x in (-70, 70):
        gem(a, x, 33, 2.8)
        gem(a, x, 42, 2)
        gem(a, x, 56, 5.5, "stone", 1.6)


@layer("jewellery/hoops", TILT, metal=GOLD)
def hoops(a):
    for x in (-70, 70):
        cord(a, [(x, 32), (x + 8, 48), (x, 64), (x - 8, 48)], "metal", 2.4, True)


@layer("jewellery/coin-pendant", metal=GOLD)
def coin_pendant(a):
    cord(a, "370,332 378,366 400,392! 423,367 433,334", "metal", .9)
    stud(a, 400, 398, 6)
