"""Trousers and skirts."""
from pen import layer
from trims import GOLD, cord, stud


@layer("bottom/wide-trousers", main="#f3e8d8", belt="#6e1f33", metal=GOLD)
def wide_trousers(a):
    left = "337,606! 322,676 303,740 293,820 293,940 296,1110 262,1340 222,1570! 246,1584 284,1578 318,1596 354,1594! 380,1360 404,1120 414,940 418,826! 410,606!"
    right = "404,606! 412,760 413,826 410,940 400,1120 390,1360 376,1584! 402,1590 434,1578 470,1590 504,1580! 502,1340 502,1110 524,930 535,800 523,718 493,658 468,598!"
    for name, leg, crease, folds in (
            ("left-leg", left, "366,630 346,800 348,1110 318,1360 288,1580", "408,850 386,846 356,826|408,860 384,940 372,1080|322,1130 296,1320 262,1560|380,1160 352,1380 328,1584"),
            ("right-leg", right, "440,624 470,790 450,1110 440,1360 434,1576", "416,850 446,836 484,800|500,860 490,980 474,1120|476,1180 472,1380 474,1574|424,1000 414,1300 400,1574")):
        with a.part(name, leg, "main", 17):
            with a.group("translate(9 0)"):
                a.brush(crease, "main-d1", 24, .8, 4, .7)
            with a.group("translate(-9 0)"):
                a.brush(crease, "main-l3", 20, .9, 4, .6)
            a.line(crease, "main-d2", 1.2, .7)
            a.folds(folds, "main", 17, .7, .36, .7)
    a.line("424,624 430,730 414,756", "main-d3", 1, .8, dash="4 3")
    a.piece("belt", "337,600! 402,604 467,592! 471,612! 402,624 335,620!", "belt", 5)
    cord(a, "391,601! 415,600! 416,625! 392,626!", "metal", 3.4, True)
    cord(a, "394,613 408,613", "metal", 2)


@layer("bottom/skinny-jeans", main="#4a74a4", thread="#e6b46a", metal=GOLD)
def skinny_jeans(a):
    shape = ("337,608! 323,676 305,738 296,810 299,900 312,1000 323,1080 320,1130 303,1190 291,1260 289,1380 285,1460! 322,1464! 338,1390 366,1290 378,1210 390,1152 399,1100 408,1000 414,900 415,828! "
             "413,900 413,1000 411,1070 407,1118 410,1172 403,1250 408,1350 411,1460! 448,1460! 461,1370 481,1250 477,1170 480,1110 492,1040 513,950 528,865 533,790 522,718 493,660 468,600!")
    with a.part("jeans", shape, "main", 16, shade=.95):
        a.brush("346,770 348,920 358,1150|470,750 462,910 440,1140|340,1170 326,1270 308,1420|440,1160 438,1280 430,1420", "main-l3", 42, .62, 12, .45)
        a.fill(shape, a.pattern(4, 4, lambda: a.line("0,2 4,2", "main-l6", .9, .2), -55))
        a.folds("404,806 370,790 330,786|404,826 372,820 334,826|424,804 460,780 504,770|424,824 460,810 502,810|"
                "326,1096 352,1108 390,1100|320,1150 346,1162 380,1156|324,1128 352,1138 384,1128|414,1090 442,1098 474,1086|412,1146 440,1152 472,1138", "main", 7, .4, .6, .6)
        seams = "410,632 414,740 415,826|428,632 432,730 416,758|362,634 350,676 318,700|446,628 466,664 502,680|326,690 304,810 308,900 330,1080 312,1190 298,1270 294,1440|506,700 526,790 506,950 473,1110 474,1250 446,1440"
        a.line(seams, "main-d4", 2.2, .6)
        with a.group("translate(2 2)"):
            a.line(seams, "thread", 1, .85, dash="4 2.5")
    with a.part("waistband", "337,604! 402,608 467,596! 476,620! 404,632 333,628!", "main", 6):
        a.line("338,609 402,613 468,601|335,623 404,627 473,615", "thread", 1, .85, dash="4 2.5")
    cord(a, "358,606 356,633|448,601 452,627", "main", 5)
    for x, y, r in ((410, 619, 5), (322, 696, 2), (361, 640, 2)):
        stud(a, x, y, r)


# Tight trousers come in two pieces, so that boots can take the lower legs in.
KNEE_SPLIT = 1300


@layer("bottom/skinny-jeans-upper", main="#4a74a4", thread="#e6b46a", metal=GOLD)
def skinny_jeans_upper(a):
    with a.inside(f"-10,-10! 810,-10! 810,{KNEE_SPLIT + 2}! -10,{KNEE_SPLIT + 2}!"):
        skinny_jeans(a)


@layer("bottom/skinny-jeans-lower", main="#4a74a4", thread="#e6b46a", metal=GOLD)
def skinny_jeans_lower(a):
    with a.inside(f"-10,{KNEE_SPLIT - 2}! 810,{KNEE_SPLIT - 2}! 810,1710! -10,1710!"):
        skinny_jeans(a)


def cut_off(a, draw, hem_y, legs, colour="main", fray=False):
    """The same trousers cut short, with a turned hem or a frayed edge across each leg's span."""
    with a.inside(f"-10,-10! 810,-10! 810,{hem_y}! -10,{hem_y}!"):
        draw(a)
    if fray:
        a.line([[(x, hem_y - 3), (x + 1, hem_y + 5)] for left, right in legs for x in range(left + 3, right - 2, 4)], colour + "-l4", 1.4, .8)
    else:
        a.line("|".join(f"{left + 3},{hem_y - 3} {right - 3},{hem_y - 3}" for left, right in legs), colour + "-d3", 4, .7)


@layer("bottom/tailored-shorts", main="#f3e8d8", belt="#6e1f33", metal=GOLD)
def tailored_shorts(a):
    """Pleated shorts with pressed creases and turned-up cuffs, each leg its own opening."""
    wide_legs(a, 930, 14, 872, cuffs=True)


def wide_legs(a, hem, flare, crotch, cuffs=False):
    """Two wide legs from a pleated waist to `hem`, flaring `flare` beyond the hips, split from `crotch` down."""
    left = (f"337,606! 322,676 303,740 294,820 {293 - flare * .5:.0f},{(820 + hem) / 2:.0f} {290 - flare:.0f},{hem}! "
            f"{(290 - flare + 398) / 2:.0f},{hem + 7} {398 + flare * .1:.0f},{hem + 2}! 404,{crotch}! 414,760 418,606!")
    right = (f"398,606! 400,760 406,{crotch}! {410 - flare * .1:.0f},{hem + 2}! {(410 + 524 + flare) / 2:.0f},{hem + 7} {524 + flare:.0f},{hem}! "
             f"{532 + flare * .5:.0f},{(810 + hem) / 2:.0f} 535,800 523,718 493,658 468,598!")
    long = hem > 1000
    for name, leg, crease, side in (("left-leg", left, f"366,630 352,800 {340 - flare * .5:.0f},{hem}", -1),
                                    ("right-leg", right, f"440,624 464,790 {470 + flare * .5:.0f},{hem}", 1)):
        with a.part(name, leg, "main", 17):
            with a.group("translate(8 0)"):
                a.brush(crease, "main-d1", 20, .7, 4, .7)
            with a.group("translate(-8 0)"):
                a.brush(crease, "main-l3", 18, .85, 4, .6)
            a.line(crease, "main-d2", 1.2, .7)
            a.folds(f"408,{crotch - 20} {400 + side * 16},{crotch - 28} {400 + side * 44},{crotch - 50}", "main", 10, .7, .4, .6)
            if long:
                x0 = 290 - flare if side < 0 else 524 + flare
                a.folds(f"{x0 - side * 30:.0f},{hem - 300} {x0 - side * 26:.0f},{hem - 150} {x0 - side * 18:.0f},{hem}|"
                        f"{(x0 + 404) / 2:.0f},{hem - 260} {(x0 + 404) / 2 + side * 8:.0f},{hem - 120} {(x0 + 404) / 2 + side * 14:.0f},{hem}",
                        "main", 14, .8, .45, .6)
                a.brush(f"{x0 - side * 8:.0f},{hem - 200} {x0 - side * 4:.0f},{hem}", "main-l3", 12, .6, 4, .8)
    if cuffs:
        for name, shape in (("left-cuff", f"{289 - flare:.0f},{hem - 24}! 399,{hem - 22}! {398 + flare * .1:.0f},{hem + 2}! {290 - flare:.0f},{hem}!"),
                            ("right-cuff", f"409,{hem - 22}! {525 + flare:.0f},{hem - 24}! {524 + flare:.0f},{hem}! {410 - flare * .1:.0f},{hem + 2}!")):
            a.shadow(shape, -3, .25, 2)
            with a.part(name, shape, "main", 5, base="main-l1"):
                a.brush(shape.split("! ")[0] + " " + shape.split("! ")[1], "main-l3", 4, .6)
    a.line("424,624 430,730 414,756", "main-d3", 1, .8, dash="4 3")
    a.folds("360,612 364,660|382,614 384,650|430,612 428,650|452,608 450,656", "main", 6, .5, .5, .5)
    a.piece("belt", "337,600! 402,604 467,592! 471,612! 402,624 335,620!", "belt", 5)
    cord(a, "391,601! 415,600! 416,625! 392,626!", "metal", 3.4, True)
    cord(a, "394,613 408,613", "metal", 2)



@layer("bottom/culottes", main="#f3e8d8", belt="#6e1f33", metal=GOLD)
def culottes(a):
    """Wide cropped trousers that swing out like a skirt to mid-calf."""
    wide_legs(a, 1230, 70, 880)



@layer("bottom/cut-offs", main="#4a74a4", thread="#e6b46a", metal=GOLD)
def cut_offs(a):
    cut_off(a, skinny_jeans, 870, ((298, 413), (414, 527)), fray=True)


@layer("bottom/flares", main="#4a74a4", thread="#e6b46a", metal=GOLD)
def flares(a):
    """Close to the knee, then a wide flare over the shoe."""
    shape = ("337,608! 323,676 305,738 296,810 299,900 312,1000 318,1090 300,1200 282,1360 258,1560 248,1610! 310,1620 362,1612! 372,1400 384,1200 396,1100 408,1000 414,900 415,828! "
             "413,900 410,1000 406,1090 401,1200 403,1400 408,1612! 466,1620 522,1610! 508,1560 492,1360 482,1200 486,1100 494,1040 513,950 528,865 533,790 522,718 493,660 468,600!")
    with a.part("flares", shape, "main", 16, shade=.95):
        a.brush("346,770 348,920 358,1100|470,750 462,910 440,1100|326,1200 300,1400 280,1580|448,1200 470,1400 492,1580", "main-l3", 40, .6, 12, .45)
        a.fill(shape, a.pattern(4, 4, lambda: a.line("0,2 4,2", "main-l6", .9, .2), -55))
        a.folds("326,1300 320,1450 300,1600|366,1300 370,1450 352,1600|438,1300 438,1450 450,1600|478,1300 488,1450 500,1600", "main", 9, .5, .5, .5)
        a.line("410,632 414,740 415,826|326,690 304,810 308,900 330,1080 300,1300 262,1590|506,700 526,790 506,950 480,1110 490,1300 516,1590", "thread", 1, .85, dash="4 2.5")
    with a.part("waistband", "337,604! 402,608 467,596! 476,620! 404,632 333,628!", "main", 6):
        a.line("338,609 402,613 468,601|335,623 404,627 473,615", "thread", 1, .85, dash="4 2.5")
    stud(a, 410, 619, 5)


@layer("bottom/joggers", main="#a8a8b0", trim="#f4f2ee")
def joggers(a):
    """Soft knit trousers with a tied drawstring, side stripes, slouching into ribbed cuffs at the ankle."""
    # The legs follow the body's own outline a few units out, so no calf shows past the knit.
    shape = ("337,600! 320,676 300,738 292,810 294,900 307,1000 319,1080 317,1130 300,1190 288,1260 285,1380 283,1456! 324,1462! 341,1390 367,1290 379,1210 391,1152 401,1100 410,1000 415,828! "
             "413,900 411,1000 409,1070 406,1118 409,1172 401,1250 406,1350 409,1456! 449,1460! 462,1370 482,1250 479,1170 482,1110 494,1040 514,950 530,865 536,790 524,718 495,660 468,592!")
    with a.part("joggers", shape, "main", 18, shade=.9):
        a.fill(shape, a.pattern(6, 5, lambda: a.line("0,0 3,4! 6,0", "main-d2", .7, .4), 0))
        a.rounding(shape, "main", 18, .8)
        a.brush("346,770 350,920 356,1080|468,760 462,900 446,1060|330,1180 318,1300 306,1420|444,1180 440,1300 428,1420", "main-l3", 34, .55, 10, .45)
        # Slack gathers above the cuffs, a soft pull at the knee and the seat's folds.
        a.folds("292,1380 308,1394 334,1386|290,1410 306,1424 330,1414|290,1436 306,1446 326,1440|"
                "410,1380 428,1392 452,1384|411,1408 429,1420 450,1412|412,1434 428,1444 447,1438", "main", 7, .5, .55, .6)
        a.folds("318,1090 342,1100 372,1092|424,1086 450,1096 476,1084|404,820 372,808 334,812|424,818 462,800 500,796", "main", 8, .5, .5, .5)
        for name, pocket in (("left-pocket", "330,640 350,700 352,720"), ("right-pocket", "474,636 462,700 458,716")):
            a.line(pocket, "main-d3", 2, .6)
        a.line("306,700 299,820 300,900 312,1000 324,1080 322,1130 305,1190 294,1260 291,1380 289,1452|498,700 518,790 524,865 508,950 489,1040 477,1110 474,1170 476,1250 457,1370 444,1452", "trim", 6, .85)
    for x0, x1 in ((283, 325), (408, 450)):
        with a.part("cuff", f"{x0},1450! {x1},1452! {x1 + 1},1486! {x0 - 1},1484!", "main", 5, base="main-l1"):
            a.line([[(x, 1451), (x, 1486)] for x in range(x0 + 3, x1, 4)], "main-d2", 1.2, .6)
    with a.part("waistband", "334,590! 402,596 470,584! 474,620! 404,630 332,626!", "main", 6, base="main-l1"):
        a.line([[(x, 592 - (x - 334) * .04), (x, 626 - (x - 334) * .04)] for x in range(336, 474, 5)], "main-d2", 1.1, .55)
    cord(a, "392,616 386,650 380,676|412,616 418,654 426,678", "trim", 2.6)
    for x, y, turn in ((394, 616, -30), (410, 616, 30)):
        with a.group(f"translate({x} {y}) rotate({turn})"):
            a.piece("bow", "0,0! -16,-6 -20,2 -14,8", "trim", 2)
    a.dot(402, 617, 4, "trim-d2")
    a.dot(402, 616, 3, "trim")
    for x, y in ((380, 678), (426, 680)):
        a.dot(x, y, 3.2, "trim-d3")
