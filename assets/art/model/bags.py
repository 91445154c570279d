"""Bags."""
from pen import layer, sparkle
from trims import GOLD, cord, gem, stud, weave


@layer("bag/evening-clutch", metal=GOLD, gem="#f6f0ea")
def evening_clutch(a):
    cord(a, "172,968 192,912 208,872 226,914 246,968", "metal", 1.8)
    with a.part("clutch", "166,966 210,962 254,966 266,996 254,1030 210,1036 166,1030 154,996", "metal", 12):
        for k in range(-5, 6):
            a.folds([[(210 + k * 2, 964), (210 + k * 9, 996), (210 + k * 11, 1036)]], "metal", 5, .6, .7, .9)
        a.glow(192, 990, 26, 18, "metal-l6", .7)
    cord(a, "164,967 210,962 256,967", "metal", 4)
    gem(a, 210, 957, 5)
    sparkle(a, 182, 988, 10)


@layer("bag/top-handle", main="#7a2038", metal=GOLD)
def top_handle(a):
    cord(a, "178,956 183,906 208,876 236,904 246,956", "main", 6)
    body = "150,950! 274,950! 288,1050 278,1064 212,1066 146,1064 136,1050"
    with a.part("body", body, "main", 14):
        a.line("152,960 144,1050 156,1058 268,1058 280,1050 272,960", "main-l3", .9, .7, dash="3 3")
        flap = "149,948! 275,948! 279,994 262,1012 212,1020 162,1012 145,994"
        a.shadow(flap, 5, .5, 3)
        with a.part("flap", flap, "main", 7):
            a.glow(186, 968, 52, 20, "main-l4", .7, -6)
            a.line("155,954 152,992 166,1006 212,1013 258,1006 272,992 269,954", "main-l3", .9, .7, dash="3 3")
    a.piece("clasp", "202,1004! 222,1004! 222,1028! 202,1028!", "metal", 4)
    for x, y in ((212, 1016), (178, 956), (246, 956)):
        stud(a, x, y, 4.5)


@layer("bag/basket", straw="#dcb272", leather="#9a5a32", metal=GOLD)
def basket(a):
    cord(a, "172,970 180,910 208,876 235,908 244,970", "leather", 5)
    shape = "136,956! 208,962 280,956! 274,1020 256,1068 208,1076 160,1068 142,1020"
    with a.part("basket", shape, "straw", 0):
        a.fill(shape, weave(a))
        with a.group("translate(-8 -4)"):
            a.line(shape, "straw-d4", 26, .5, 8, closed=True)
    cord(a, "136,957 208,963 280,957", "leather", 7)
    for x in (172, 244):
        cord(a, [(x, 956), (x, 988)], "leather", 8)
        stud(a, x, 984, 2.6)




@layer("bag/quilted-crossbody", main="#352c38", metal=GOLD)
def quilted_crossbody(a):
    chain = "478,367 440,470 372,610 340,722|282,730 310,650 334,606"
    a.line(chain, "metal-d4", 4.6)
    a.line(chain, "metal-l1", 3, dash="3 4.5")
    with a.group("translate(310 762) rotate(-5)"):
        body = "-48,-38 0,-40 48,-38 54,0 48,38 0,41 -48,38 -54,0"
        a.shadow(body, 5, .3, 3)
        with a.part("bag", body, "main", 8):
            def quilt():
                a.glow(6, 8, 9, 9, "main-l5", .7)
                a.line("0,0 17,0|0,0 0,17", "main-d5", 2)
            a.fill(body, a.pattern(17, 17, quilt, 45))
            cord(a, "-54,2 -36,14 0,18 36,14 54,2", "main", 2)
        stud(a, 0, 16, 6.5)
