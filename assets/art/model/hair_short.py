"""Short cuts and tied-back styles. Points are in canvas units around the point between the eyes."""
from face import TILT
from hair import brow_shadow, parting, swept_back, wisps
from pen import layer


@layer("hair/pixie-back", TILT, hair="#5a3424")
def pixie_back(a):
    a.fill("-78,-40 -86,10 -80,50 -64,70 64,70 80,50 86,10 78,-40 0,-110", "hair-d4")


@layer("hair/pixie-front", TILT, hair="#5a3424")
def pixie_front(a):
    brow_shadow(a, "-70,10 -60,-30 -20,-60 30,-52 68,-10")
    a.fill("-80,20 -88,-50 -60,-104 -10,-122 44,-116 82,-84 90,-30 84,20 72,-20 40,-50 -10,-52 -60,-30", "hair-d2")
    a.hair("30,-118 70,-100 88,-60 90,-10 84,30", "30,-80 52,-66 70,-40 76,-4 84,30", (.4,), 18)
    a.hair("30,-118 -20,-124 -66,-100 -88,-50 -86,10 -80,40", "30,-80 0,-70 -36,-54 -62,-24 -72,10 -80,40", (.3,), 24)
    # the swept fringe that ends in a few points over the brow
    a.lock("34,-96 0,-80 -34,-62 -58,-36 -66,-12", 30, (.4,), melt=.3)
    a.lock("40,-86 14,-66 -14,-50 -40,-40", 22, (.5,))
    a.lock("-70,-40 -80,0 -78,34 -72,56", 16, (.4,), depth=1)
    a.lock("74,-40 84,0 80,34 72,52", 14, (.4,), depth=1)
    parting(a, 30, -118, -82)
    wisps(a, "-60,-30 -68,0 -70,24|60,-40 70,-10 74,20")


@layer("hair/lob-back", TILT, hair="#9a5a3a")
def lob_back(a):
    a.fill("-64,-70 -92,0 -96,100 -80,168 0,176 80,168 96,100 92,0 64,-70", "hair-d4")
    for s in (1, -1):
        with a.group(f"scale({s} 1)"):
            a.lock("50,0 58,80 56,130 40,172", 34, (), .6, depth=3)
            a.lock("72,-10 84,70 86,130 70,172", 36, (), .6, depth=2)


@layer("hair/lob-front", TILT, hair="#9a5a3a")
def lob_front(a):
    """A long bob with a centre parting and ends that flick outward."""
    brow_shadow(a, "-68,30 -58,-30 -10,-66 10,-66 58,-30 68,30")
    a.fill("-78,-30 -72,-86 -30,-112 30,-112 72,-86 78,-30 46,-60 0,-76 -46,-60", "hair-d2")
    for s in (1, -1):
        with a.group(f"scale({s} 1)"):
            a.hair("0,-113 44,-104 82,-60 96,10 98,90 104,160 118,176", "0,-76 30,-66 56,-36 68,10 70,90 84,150 118,176", (.26, .66), 26)
            a.lock("8,-80 40,-56 62,-10 70,60 74,120 96,168", 20, (.24, .7))
            a.lock("60,-50 80,20 84,100 96,150 110,170", 18, (.5,), .6, depth=1)
    parting(a, 0, -113, -76)
    wisps(a, "0,-76 30,-60 54,-30|0,-76 -30,-60 -54,-30")


@layer("hair/ponytail-back", TILT, hair="#c8954c")
def ponytail_back(a):
    a.lock("40,-120 74,-110 96,-60 104,20 96,110 104,190", 56, (.3, .65), .35, melt=0)
    a.lock("30,-124 60,-100 76,-40 70,60 82,160", 40, (.4,), melt=0, depth=1)


@layer("hair/ponytail-front", TILT, hair="#c8954c")
def ponytail_front(a):
    swept_back(a)
    a.dot(44, -118, 10, "#2c2430", ry=8)
    a.dot(42, -121, 4, "#6a5a70")
    a.lock("-50,-60 -68,-26 -72,10 -68,44", 4, (.4,), width=.6)


@layer("hair/crop-back", TILT, hair="#1e1416")
def crop_back(a):
    a.fill("-74,-40 -80,10 -74,40 74,40 80,10 74,-40 0,-106", "hair-d4")


@layer("hair/crop-front", TILT, hair="#1e1416")
def crop_front(a):
    """A close crop: the skull's shape, a feathered hairline instead of a hard edge, close springy
    texture and a soft light over the crown."""
    shape = "-78,-4! -82,-50 -62,-92 -24,-114 0,-116 24,-114 62,-92 82,-50 78,-4! 70,-30 56,-60 20,-74 0,-75 -20,-74 -56,-60 -70,-30"
    brow_shadow(a, "-70,-10 -58,-44 -20,-66 20,-66 58,-44 70,-10")
    # The hairline melts into the skin: a blurred rim under the shape, then the shape itself.
    a.fill(shape, "hair-d1", .55, 2.6)
    with a.part("crop", shape, "hair", 8, .5):
        rnd = a.random
        grain = [(rnd.uniform(-80, 80), rnd.uniform(-116, -6)) for _ in range(900)]
        a.line([[(x, y), (x + rnd.uniform(-1.6, 1.6), y - 1.8)] for x, y in grain[:600]], "hair-d2", 1.2, .3)
        a.line([[(x, y), (x + 1, y - 1.4)] for x, y in grain[600:]], "hair-l2", .9, .25)
        a.glow(-24, -98, 44, 16, "hair-l3", .55, -15)
        a.glow(30, -92, 26, 10, "hair-l2", .35, 15)
    # The hairline is feathered, so the crop reads as hair grown from the skin, not a cap.
    hairline = "70,-30 56,-60 20,-74 0,-75 -20,-74 -56,-60 -70,-30"
    a.line(hairline, "hair", 4, .5, 1.6)
    a.line(hairline, "hair-d1", 1.4, .5, .8)
    wisps(a, "-70,-30 -76,-4|70,-30 76,-4")
