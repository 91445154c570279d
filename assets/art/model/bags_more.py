"""More bags, all hanging from the left hand: the handle peaks at 208,876 behind the fingers."""
from pen import layer
from trims import GOLD, cord, stud


@layer("bag/tote", main="#e8dcc8", trim="#c0603a", metal=GOLD)
def tote(a):
    """A big soft canvas tote: the back handle shows behind the front one, a turned hem with
    stitching, a woven stripe, and the canvas slumps into soft folds where it hangs."""
    cord(a, "150,984 160,920 196,880 214,878", "main-d2", 6)
    body = "128,978! 288,978! 302,1146 294,1166 208,1172 122,1166 114,1146"
    a.shadow(body, 5, .25, 4)
    with a.part("tote", body, "main", 16):
        a.fill(body, a.pattern(4, 4, lambda: a.line("0,2 4,2|2,0 2,4", "main-d2", .6, .25)))
        with a.part("stripe", "121,1058! 297,1058! 299,1092! 119,1092!", "trim", 4):
            a.line("121,1062 297,1062|120,1088 298,1088", "trim-l3", 1, .7, dash="3 2")
        a.folds("170,996 160,1080 150,1160|250,996 262,1080 272,1160|208,1010 206,1160", "main", 9, .5, .4, .5)
        a.glow(160, 1030, 30, 40, "main-l3", .5)
        a.brush("124,1150 208,1160 292,1150", "main-d2", 12, .45, 4)
    with a.part("hem", "128,978! 288,978! 290,1000! 126,1000!", "main", 4, base="main-l1"):
        a.line("130,994 286,994", "main-d3", 1, .7, dash="3 2")
    cord(a, "166,998 176,912 208,876 240,912 250,998", "main", 7)
    for x in (166, 250):
        a.piece("tab", f"{x - 8},984! {x + 8},984! {x + 8},1006! {x - 8},1006!", "main", 3, base="main-l1")
        a.line(f"{x - 5},988 {x + 5},1002|{x + 5},988 {x - 5},1002", "main-d3", 1, .7)


@layer("bag/bucket", main="#9a5a32", metal=GOLD)
def bucket(a):
    """A round leather bucket drawn shut with a cord."""
    cord(a, "176,960 186,904 208,876 232,904 242,960", "main", 5)
    body = "160,950! 256,950! 270,1010 266,1070 208,1084 150,1070 146,1010"
    with a.part("bucket", body, "main", 14):
        a.folds("176,956 172,1020 170,1072|208,958 208,1080|240,956 244,1020 248,1072", "main", 8, .5, .5, .5)
        a.glow(186, 1000, 26, 40, "main-l4", .6)
    cord(a, "160,962 208,972 256,962", "main-d2", 3)
    for x in (160, 256):
        stud(a, x, 962, 3.4)


@layer("bag/heart-clutch", main="#e0384c", metal=GOLD)
def heart_clutch(a):
    """A heart-shaped patent clutch on a fine chain."""
    a.line("174,990 190,918 208,876 228,918 244,990", "metal-d3", 2.6)
    a.line("174,990 190,918 208,876 228,918 244,990", "metal-l1", 1.6, dash="2 2.5")
    heart = "208,1000! 226,976 254,972 272,992 268,1026 208,1082! 148,1026 144,992 162,972 190,976"
    a.shadow(heart, 5, .35, 3)
    with a.part("heart", heart, "main", 12):
        a.glow(178, 996, 16, 12, "#ffffff", .8, -30)
        a.glow(236, 1000, 22, 14, "main-l4", .6, 30)


@layer("bag/box-bag", main="#f4f2ee", metal=GOLD)
def box_bag(a):
    """A small structured box bag: a rigid leather handle on gold mounts, a lid that closes over the
    front with a turn-lock, piped edges, and a side gusset in shade."""
    cord(a, "184,948 184,908 208,886 232,908 232,948", "main", 8)
    a.line("187,944 187,910 206,892", "main-l4", 2, .6)
    a.piece("gusset", "262,946! 276,954! 280,1030! 268,1036!", "main", 6, base="main-d3")
    body = "146,946! 262,946! 268,1036! 140,1036!"
    with a.part("box", body, "main", 10):
        a.glow(176, 1000, 30, 34, "main-l3", .6)
        a.brush("146,1030 204,1033 266,1030", "main-d2", 10, .45, 3)
    lid = "143,944! 265,944! 266,986 208,994 142,986"
    a.shadow(lid, 4, .3, 2.5)
    with a.part("lid", lid, "main", 6, base="main-l1"):
        a.line("150,952 258,952", "main-d2", 1, .6, dash="3 2")
        a.line("148,980 208,987 260,980", "main-d2", 1, .6, dash="3 2")
        a.glow(172, 960, 22, 8, "#ffffff", .7)
    for x in (184, 232):
        a.piece("mount", f"{x - 7},940! {x + 7},940! {x + 6},954! {x - 6},954!", "metal", 3)
        stud(a, x, 947, 2)
    a.piece("lock-plate", "196,982! 220,982! 222,1004 208,1010 194,1004", "metal", 4)
    a.piece("turn-lock", "203,986! 213,986! 213,998! 203,998!", "metal", 2, base="metal-l2")
    stud(a, 208, 992, 2.2)
