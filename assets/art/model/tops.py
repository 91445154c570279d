"""Tops and jackets."""
from figure import BODY, bend, bust
from pen import layer, sample
from trims import GOLD, stud

# An open jacket's pieces, shared by every jacket: sleeves to the wrist and two fronts to the hip.
JACKET_LEFT_SLEEVE = "296,366! 272,374 260,410 254,480 241,550 226,612 212,670 200,764! 220,773 245,772! 274,690 287,630 304,560 320,460!"
JACKET_RIGHT_SLEEVE = bend("500,370! 528,378 548,410 572,454 618,518 654,564 654,592 624,628 564,679! 548,668 534,648! 566,598 586,576! 556,548 516,504 480,466!")
JACKET_LEFT_FRONT = "366,332! 330,353 284,368! 298,420 303,470 301,500 314,546 329,600 314,670 294,742 286,812! 330,826 360,818 372,770 378,620 372,520 360,420"
JACKET_RIGHT_FRONT = "436,334! 470,356 514,372! 500,420 494,466 497,500 484,546 473,596 499,656 530,716 544,786! 500,806 466,806 448,760 428,620 428,520 442,420"


@layer("top/silk-shell", main="#fdf3e6")
def silk_shell(a):
    shape = "352,347! 372,392 400,420 428,394 450,352! 488,372! 490,460 496,498 482,546 470,612! 336,622! 315,544 302,494 309,456 310,365!"
    with a.part("shell", shape, "main"):
        bust(a, "main", .7)
        a.folds("356,380 376,424 402,444 428,424 446,384|360,420 380,460 404,474 436,446|384,540 382,580 386,616|416,536 420,576 416,612", "main", 8, .5, .6, .9)


@layer("jacket/check-blazer", main="#c99a68", check="#6e1f33", metal=GOLD)
def check_blazer(a):
    def tile():
        a.fill("M0,0H34V12H0Z M0,0V34H12V0Z", "main-d3", .26)
        a.fill("M0,0H12V12H0Z", "main-d4", .26)
        a.fill("M0,22H34v1.2H0Z M22,0V34h1.2V0Z", "check", .5)
        a.fill("M0,5.5H34v1H0Z M5.5,0V34h1V0Z", "main-l4", .5)

    def cloth(name, shape, turn, folds, volume=14):
        a.fill(shape, "main")
        with a.part(name, shape, "main", volume, base=a.pattern(34, 34, tile, turn), shade=.8):
            a.folds(folds, "main", 10, .5, .7, .6)

    cloth("left-sleeve", JACKET_LEFT_SLEEVE, 11,
          "306,490 286,520 258,534|284,610 262,622 234,614|280,636 258,650 228,652|268,440 264,520 248,590|256,690 240,730 226,766")
    cloth("right-sleeve", JACKET_RIGHT_SLEEVE, -36,
          bend("586,576 612,570 640,574|588,580 606,592 622,610|584,568 590,548 592,520|506,478 534,478 556,462|600,610 576,636 556,660"))
    for x, y in ((211, 732), (209, 744), (207, 756), (584, 652), (575, 660)):
        stud(a, x, y, 2.8)
    left, right = JACKET_LEFT_FRONT, JACKET_RIGHT_FRONT
    with a.inside(BODY):
        a.shadow([left, right], 7, .35)
    cloth("left-front", left, 2, "316,520 338,560 344,610|326,606 346,612 368,606|336,640 320,720 312,810")
    cloth("right-front", right, -5, "484,520 462,560 456,604|474,598 456,606 434,604|470,640 500,720 514,794")
    for name, shape in (("left-pocket", "306,712! 356,720! 354,741! 300,733!"), ("right-pocket", "460,712! 516,698! 524,718! 465,733!")):
        a.shadow(shape, 3, .35, 2)
        a.piece(name, shape, "main", 4)
    for name, shape, seam in (
            ("left-lapel", "369,326! 346,342 324,392! 342,402! 316,414! 340,500 378,612! 374,520 364,420 362,360", "342,402 362,408"),
            ("right-lapel", "433,328! 456,345 478,396! 460,406! 486,418! 462,502 428,610! 427,520 438,420 440,362", "460,406 439,412")):
        a.shadow(shape, 5, .4, 3)
        with a.part(name, shape, "main", 6, base="main-l1"):
            a.line(seam, "main-d4", 1, .8)
            a.line(shape, "main-l3", 4, .5, closed=True)
    stud(a, 366, 634, 6)
    stud(a, 364, 676, 6)


@layer("top/cable-knit", main="#f0b9c4")
def cable_knit(a):
    def cable(spine, size, count):
        p = sample(spine, count)
        for side in (-1, 1):
            a.line([(x + side * size * 1.35, y) for x, y in p[::2]], "main-d2", 2.2, .7)
            a.line([(x + side * size * 1.35 - 2.4, y) for x, y in p[::2]], "main-l2", 2, .8)
        twists = [[(x + size * .8, y - 5), (x + size * .5 + (u - x) * .3, y + (v - y) * .35), (u - size * .5, v), (u - size * .8, v + 8)] for (x, y), (u, v) in zip(p, p[1:])]
        a.line(p, "main-d2", size * 1.6, .75)
        a.brush(twists, "main", size * 1.15)
        a.brush(twists, "main-l2", size * .5)

    def rib(name, shape, top, bottom, count):
        with a.part(name, shape, "main", 7):
            a.line([list(pair) for pair in zip(sample(top, count), sample(bottom, count))], "main-d2", 1.7, .8)

    def knit(name, shape, cables, folds, turn=0):
        with a.part(name, shape, "main", 0):
            a.fill(shape, a.pattern(6, 5, lambda: a.line("0,0 3,4! 6,0", "main-d2", .7, .45), turn))
            for spine, size, count in cables:
                cable(spine, size, count)
            with a.group("translate(-7 -3)"):
                a.line(shape, "main-d3", 24, .5, 7, closed=True)
            a.folds(folds, "main", 12, .5, .5, .5)

    rib("left-cuff", "205,744! 248,752! 233,802! 201,796!", "205,744 248,752", "201,796 233,802", 9)
    rib("right-cuff", bend("552,626! 584,660! 549,684! 529,660!"), bend("552,626 584,660"), bend("529,660 549,684"), 9)
    knit("left-sleeve", "300,366! 272,382 257,430 248,500 230,580 208,660 194,724 202,756 230,764 256,756 274,716 290,640 306,560 320,460!",
         [("284,400 272,520 248,640 226,756", 8, 19)], "288,620 262,636 226,630|262,700 254,734 240,760|210,700 208,730 214,756", 12)
    knit("right-sleeve", bend("494,370! 526,382 550,414 578,456 622,514 658,562 658,598 630,638 596,666 574,660 552,638 552,614 580,576! 550,550 512,506 480,466!"),
         [(bend("516,400 560,474 620,572"), 8, 12)], bend("580,576 610,576 646,586|584,584 604,602 616,630|596,620 580,636 566,648|630,612 610,640 588,660"), -35)
    a.shadow("336,600 466,592 470,610 336,618", 2, .3, 3)
    rib("hem", "328,570! 474,564! 470,600! 402,611 334,607!", "328,570 474,564", "334,608 402,612 470,601", 26)
    knit("front", "366,334! 330,352 288,372! 298,430 300,490 306,540 318,576 350,586 404,588 456,582 484,568 494,536 499,490 500,430 512,378! 470,358 436,336!",
         [("400,350 400,470 402,590", 12, 11), ("352,350 346,480 358,590", 8, 14), ("450,350 454,480 446,586", 8, 14)],
         "312,516 330,550 342,582|488,516 472,550 462,578|376,544 378,586|426,544 426,586")
    a.shadow("366,330 436,330 440,350 402,364 362,350", 4, .3, 3)
    rib("collar", "367,312! 400,322 435,313! 443,346! 402,361 360,345!", "367,310 400,320 435,311", "360,346 402,362 443,347", 16)
