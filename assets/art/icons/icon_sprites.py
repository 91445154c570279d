"""Currency, prize and collectible icons, store and wheel prizes, and the contest theme icons.

Item icons are 160 pixels square and read at 48; none shows a real brand, a logo or a letter.
Theme icons are 240 pixels square; the theme table gathers them into its icon atlas.
"""
import math

from glyphs import glyph
from pen import tone
from uikit import (GOLD, INK, LILAC, MINT, ROSE, SKY, WHITE, Sprite, box, circle, down, polygon, radial, rounded, shape,
                   sparkle, star_points, stroke)

ITEM = (160, 160)
THEME = (240, 240)


def contact(a, x, y, rx, ry=None, opacity=.22):
    """The soft shadow an object casts on the ground below it."""
    a.glow(x, y, rx, ry or rx * .22, INK, opacity)


# Currencies and collectibles ---------------------------------------------------------------------

def cash(a):
    contact(a, 80, 128, 58)
    for turn, colour in ((8, "#3aa868"), (-10, "#7ad88c")):
        with a.group(f"rotate({turn} 80 80)"):
            box(a, 22, 46, 116, 68, down(a, 46, 114, tone(colour, 1), colour), 9, stroke="#24784c", width=4)
    with a.group("rotate(-10 80 80)"):
        box(a, 32, 56, 96, 48, "none", 6, stroke="#d8fad4", width=3)
        a.dot(80, 80, 17, "#e8fde0")
        glyph(a, "heart", 80, 81, .26, "#3aa868")
        for x in (44, 116):
            a.dot(x, 80, 5, "#d8fad4")
        box(a, 40, 60, 56, 6, WHITE, 3, .35)


def diamond(a):
    contact(a, 80, 134, 46)
    s = 2.2
    with a.group(f"translate(80 78) scale({s})"):
        rim = "M-18,-23L18,-23L31,-6L0,29L-31,-6Z"
        shape(a, rim, "none", stroke="#2a7cc0", width=4)
        shape(a, rim, SKY)
        shape(a, "M-18,-23L-11,-6L-31,-6ZM0,-23L11,-6L-11,-6Z", "#dcf8ff")
        shape(a, "M-18,-23L0,-23L-11,-6ZM-11,-6L11,-6L0,29ZM18,-23L31,-6L11,-6Z", "#94e2ff")
        shape(a, "M11,-6L31,-6L0,29Z", "#349ae0")
    sparkle(a, 48, 42, 16)
    sparkle(a, 122, 104, 8, WHITE, .8)


def coin(a, x, y, r, face=GOLD):
    a.dot(x, y + r * .16, r, tone(face, -3))
    a.dot(x, y, r, down(a, y - r, y + r, "#fff2b0", face, tone(face, -1)))
    a.dot(x, y, r * .74, "none")
    a.add(f'<circle cx="{x:g}" cy="{y:g}" r="{r * .76:g}" fill="none" stroke="{tone(face, -2)}" stroke-width="{r * .08:g}" opacity=".7"/>')
    shape(a, star_points(x, y + 1, r * .44, r * .2), tone(face, -2), .8)
    shape(a, star_points(x - 1, y - 1, r * .44, r * .2), "#fff4c8")


def gold(a):
    contact(a, 80, 136, 56)
    for k, (x, y) in enumerate(((60, 106), (100, 102), (80, 70))):
        coin(a, x, y, 34)
    sparkle(a, 118, 42, 12)


def star(a):
    contact(a, 80, 138, 50)
    shape(a, star_points(80, 86, 66, 30), tone(GOLD, -3))
    shape(a, star_points(80, 82, 66, 30), down(a, 16, 140, "#fff4b8", GOLD, "#e8983c"))
    shape(a, star_points(80, 82, 40, 18), "#fff6c8", .45)
    sparkle(a, 56, 56, 12)


def ticket(a):
    contact(a, 80, 132, 58)
    with a.group("rotate(-14 80 80)"):
        d = ("M22,48H138V68A12,12 0 0 0 138,92V112H22V92A12,12 0 0 0 22,68Z")
        shape(a, d, tone(ROSE, -3), stroke=tone(ROSE, -3), width=8)
        shape(a, d, down(a, 48, 112, "#ff9cc0", ROSE))
        stroke(a, "M104,54V106", WHITE, 3, .8)
        a.add('<path d="M104,54V106" stroke="#c8326e" stroke-width="3" stroke-dasharray="5 6"/>')
        shape(a, star_points(64, 80, 20, 9), "#fff4c8")
        box(a, 30, 54, 66, 8, WHITE, 4, .35)


def key(a):
    contact(a, 80, 136, 50)
    with a.group("rotate(-38 80 80)"):
        a.dot(80, 44, 30, tone(GOLD, -3))
        a.dot(80, 42, 30, down(a, 12, 72, "#fff2b0", GOLD))
        a.dot(80, 42, 13, "none")
        shape(a, circle(80, 42, 13), tone(GOLD, -3))
        glyph(a, "heart", 80, 42, .2, "#fff4c8")
        box(a, 72, 66, 16, 76, down(a, 66, 142, GOLD, tone(GOLD, -1)), 6, stroke=tone(GOLD, -3), width=3)
        box(a, 86, 112, 20, 10, GOLD, 3, stroke=tone(GOLD, -3), width=3)
        box(a, 86, 128, 14, 10, GOLD, 3, stroke=tone(GOLD, -3), width=3)
        box(a, 75, 70, 4, 60, WHITE, 2, .5)


def gem(colour):
    def draw(a):
        contact(a, 80, 136, 44)
        outer = polygon([(80 + 56 * math.cos(t), 82 + 48 * math.sin(t)) for t in (k * math.pi / 4 + math.pi / 8 for k in range(8))])
        table = polygon([(80 + 28 * math.cos(t), 78 + 22 * math.sin(t)) for t in (k * math.pi / 4 + math.pi / 8 for k in range(8))])
        shape(a, outer, tone(colour, -3), stroke=tone(colour, -4), width=4)
        shape(a, outer, radial(a, 64, 64, 80, tone(colour, 3), colour, tone(colour, -2)))
        for k in range(8):
            t = k * math.pi / 4 + math.pi / 8
            stroke(a, f"M{80 + 28 * math.cos(t):.1f},{78 + 22 * math.sin(t):.1f}L{80 + 56 * math.cos(t):.1f},{82 + 48 * math.sin(t):.1f}",
                   tone(colour, -2), 2, .7)
        shape(a, table, down(a, 56, 100, tone(colour, 4), tone(colour, 1)))
        shape(a, polygon([(58, 66), (80, 56), (72, 76)]), WHITE, .7)
        sparkle(a, 112, 50, 12)
    return draw


def gift_card(a):
    contact(a, 80, 132, 60)
    with a.group("rotate(-8 80 80)"):
        box(a, 18, 40, 124, 84, down(a, 40, 124, "#c8b0f4", LILAC), 12, stroke=tone(LILAC, -3), width=4)
        box(a, 18, 68, 124, 16, GOLD)
        box(a, 94, 40, 16, 84, GOLD)
        stroke(a, "M102,76C86,52 70,62 102,76C118,52 134,62 102,76", "#fff0a8", 6)
        box(a, 28, 96, 40, 8, WHITE, 4, .6)
        box(a, 28, 108, 26, 6, WHITE, 3, .4)


def no_ads(a):
    contact(a, 80, 138, 50)
    a.dot(80, 80, 60, tone(SKY, -2))
    a.dot(80, 78, 58, down(a, 20, 138, "#9ee0ff", SKY))
    glyph(a, "video", 80, 80, .86, WHITE)
    stroke(a, "M40,40L120,120", WHITE, 16)
    stroke(a, "M40,40L120,120", "#f43f5e", 9)


def vip_head(a):
    contact(a, 80, 140, 50)
    a.dot(80, 88, 50, down(a, 38, 138, "#e0d0ff", LILAC))
    with a.inside(circle(80, 88, 46)):
        a.dot(80, 80, 18, "#ffe1ea")
        shape(a, "M44,140C44,104 116,104 116,140Z", "#ffe1ea")
    a.add(f'<circle cx="80" cy="88" r="48" fill="none" stroke="{GOLD}" stroke-width="6"/>')
    with a.group("translate(80 38) scale(.9)"):
        shape(a, polygon([(-30, 22), (-37, -18), (-16, -2), (0, -30), (16, -2), (37, -18), (30, 22)]), down(a, -30, 22, "#fff4b8", GOLD),
              stroke="#a8682c", width=4)
        a.dot(0, 8, 6, ROSE)


def vip_theme(a):
    contact(a, 80, 140, 56)
    box(a, 30, 30, 100, 110, down(a, 30, 140, "#e0d0ff", LILAC), 16, stroke=tone(LILAC, -3), width=4)
    glyph(a, "dress", 80, 96, .62, WHITE)
    with a.group("translate(80 30) scale(.8)"):
        shape(a, polygon([(-30, 22), (-37, -18), (-16, -2), (0, -30), (16, -2), (37, -18), (30, 22)]), down(a, -30, 22, "#fff4b8", GOLD),
              stroke="#a8682c", width=4)
    sparkle(a, 118, 70, 10)


# Prizes -----------------------------------------------------------------------------------------

def tv(a):
    contact(a, 80, 132, 54)
    box(a, 64, 112, 32, 14, "#8a7aa8", 3)
    box(a, 48, 122, 64, 8, "#6a5a88", 4)
    box(a, 14, 34, 132, 84, "#3a3050", 10)
    box(a, 20, 40, 120, 72, down(a, 40, 112, "#7ab8f0", "#b4a4ec", "#ffc0d4"), 5)
    shape(a, "M20,96C50,80 80,100 140,82V112H20Z", "#8ccf8e", .9)
    shape(a, "M30,40H80L46,112H20V46Z", WHITE, .16)


def laptop(a):
    contact(a, 80, 130, 62)
    box(a, 30, 36, 100, 70, "#cfd2de", 8, stroke="#8a8ea4", width=3)
    box(a, 36, 42, 88, 58, down(a, 42, 100, "#b4a4ec", "#ffc0d4"), 4)
    shape(a, "M36,42H76L50,100H36Z", WHITE, .2)
    shape(a, "M18,106H142L150,118Q150,122 144,122H16Q10,122 10,118Z", down(a, 106, 122, "#eef0f6", "#aeb2c6"), stroke="#8a8ea4", width=3)
    box(a, 66, 108, 28, 4, "#8a8ea4", 2)


def handbag(a):
    contact(a, 80, 136, 56)
    stroke(a, "M52,62C52,24 108,24 108,62", "#7a2840", 9)
    stroke(a, "M52,62C52,24 108,24 108,62", "#c8506e", 4, .6)
    body = "M30,60H130L140,124Q140,132 132,132H28Q20,132 20,124Z"
    shape(a, body, down(a, 60, 132, "#d04a6c", "#a02848"), stroke="#6a1c34", width=4)
    shape(a, "M30,60H130L134,84Q80,98 26,84Z", "#b83058")
    box(a, 70, 80, 20, 16, down(a, 80, 96, "#fff2b0", GOLD), 4, stroke="#a8682c", width=2)
    stroke(a, "M34,70H66", WHITE, 4, .3)


def phone(a):
    contact(a, 80, 140, 40)
    with a.group("rotate(-10 80 80)"):
        box(a, 46, 18, 68, 124, "#3a3050", 14)
        box(a, 51, 24, 58, 112, down(a, 24, 136, "#ffc0d4", "#b4a4ec", "#7ab8f0"), 9)
        box(a, 70, 27, 20, 5, "#3a3050", 2.5)
        shape(a, "M51,30H84L60,136H51Z", WHITE, .18)
        glyph(a, "heart", 80, 80, .3, WHITE)


def tablet(a):
    contact(a, 80, 136, 56)
    with a.group("rotate(8 80 80)"):
        box(a, 26, 22, 108, 122, "#dcdde6", 14, stroke="#8a8ea4", width=3)
        box(a, 33, 29, 94, 108, down(a, 29, 137, "#9ee0ff", "#b4a4ec"), 6)
        shape(a, "M33,29H80L46,137H33Z", WHITE, .2)
        glyph(a, "star", 80, 82, .36, WHITE)


def hair_dryer(a):
    contact(a, 80, 138, 48)
    with a.group("rotate(-8 80 80)"):
        box(a, 60, 76, 28, 62, down(a, 76, 138, "#f89cbc", ROSE), 10, stroke=tone(ROSE, -3), width=3)
        a.dot(72, 60, 40, down(a, 20, 100, "#ffc0d8", ROSE))
        a.add(f'<circle cx="72" cy="60" r="40" fill="none" stroke="{tone(ROSE, -3)}" stroke-width="3"/>')
        box(a, 104, 42, 40, 36, down(a, 42, 78, "#ffd6e6", "#f07aa4"), 8, stroke=tone(ROSE, -3), width=3)
        a.dot(72, 60, 18, "#ffe8f0")
        for k in range(6):
            t = k * math.pi / 3
            stroke(a, f"M{72 + 6 * math.cos(t):.1f},{60 + 6 * math.sin(t):.1f}L{72 + 15 * math.cos(t):.1f},{60 + 15 * math.sin(t):.1f}", tone(ROSE, -2), 3)
        a.dot(60, 44, 10, WHITE, .5)


def game_console(a):
    contact(a, 80, 132, 64)
    body = "M36,48H124C146,48 154,76 150,100C146,122 126,124 114,110H46C34,124 14,122 10,100C6,76 14,48 36,48Z"
    shape(a, body, down(a, 48, 124, "#c8b0f4", LILAC), stroke=tone(LILAC, -4), width=4)
    box(a, 56, 58, 48, 34, "#3a3050", 6)
    box(a, 60, 62, 40, 26, down(a, 62, 88, "#9ee0ff", "#ffc0d4"), 3)
    box(a, 28, 78, 24, 8, WHITE, 3)
    box(a, 36, 70, 8, 24, WHITE, 3)
    for x, y, c in ((118, 72, ROSE), (130, 84, MINT), (106, 84, SKY), (118, 96, GOLD)):
        a.dot(x, y, 6.5, c)
    shape(a, "M36,52H80C60,60 40,60 24,76C22,64 28,54 36,52Z", WHITE, .25)


def coffee_machine(a):
    contact(a, 80, 140, 58)
    box(a, 32, 24, 96, 116, down(a, 24, 140, "#eef0f6", "#aeb2c6"), 12, stroke="#7a7e94", width=3)
    box(a, 32, 24, 96, 30, "#3a3050", 12)
    box(a, 32, 40, 96, 14, "#3a3050")
    a.dot(56, 38, 6, MINT)
    a.dot(76, 38, 6, ROSE)
    box(a, 70, 56, 20, 12, "#5a5e74", 3)
    box(a, 42, 118, 76, 10, "#5a5e74", 4)
    shape(a, "M62,92H98L94,116Q80,120 66,116Z", WHITE, stroke="#c8b8c8", width=2)
    stroke(a, "M98,98C108,98 108,110 96,110", WHITE, 4)
    for x in (74, 84):
        stroke(a, f"M{x},88C{x - 6},80 {x + 6},76 {x},68", WHITE, 3, .7)


def perfume(a):
    contact(a, 80, 140, 46)
    box(a, 68, 18, 24, 22, down(a, 18, 40, "#fff2b0", GOLD), 5, stroke="#a8682c", width=2)
    box(a, 72, 38, 16, 10, "#cfd2de")
    bottle = "M40,58Q40,48 50,48H110Q120,48 120,58V126Q120,138 108,138H52Q40,138 40,126Z"
    shape(a, bottle, down(a, 48, 138, "#ffe1ea", "#f4a0c0", "#e06890"), stroke="#c8507a", width=3, opacity=.95)
    shape(a, "M48,58H70L58,130H48Z", WHITE, .35)
    box(a, 58, 84, 44, 28, WHITE, 4, .8)
    glyph(a, "heart", 80, 98, .22, ROSE)


def lipstick(a):
    contact(a, 80, 140, 40)
    with a.group("rotate(12 80 80)"):
        box(a, 56, 82, 48, 58, down(a, 82, 140, "#fff2b0", GOLD, "#c88a34"), 6, stroke="#a8682c", width=3)
        box(a, 60, 66, 40, 18, down(a, 66, 84, "#fff2b0", GOLD), 3, stroke="#a8682c", width=2)
        shape(a, "M64,66V34L96,18V66Z", down(a, 18, 66, "#ff5a7a", "#c8163c"), stroke="#8a0e28", width=2)
        shape(a, "M68,64V36L76,32V64Z", WHITE, .35)
        box(a, 62, 88, 8, 46, WHITE, 4, .45)


def chest(opened):
    def draw(a):
        contact(a, 80, 140, 64)
        if opened:
            a.glow(80, 66, 70, 50, "#fff4c0", .9)
            shape(a, "M22,70L30,30Q80,14 130,30L138,70Z", down(a, 14, 70, "#e89a5c", "#b0603c"), stroke="#7a3c2c", width=4)
        box(a, 20, 70, 120, 66, down(a, 70, 136, "#e0905a", "#a85a3a"), 10, stroke="#7a3c2c", width=4)
        if not opened:
            shape(a, "M20,74Q20,34 80,30Q140,34 140,74Z", down(a, 30, 74, "#f0a870", "#c06a44"), stroke="#7a3c2c", width=4)
        else:
            for x, y in ((56, 66), (80, 58), (104, 66)):
                coin(a, x, y, 16)
            sparkle(a, 118, 34, 12)
        for x in (44, 116):
            box(a, x - 7, 34 if not opened else 70, 14, 102 if not opened else 66, GOLD, 3, stroke="#a8682c", width=2)
        box(a, 68, 78, 24, 26, down(a, 78, 104, "#fff2b0", GOLD), 5, stroke="#a8682c", width=3)
        a.dot(80, 88, 4, "#7a3c2c")
    return draw


def pack(base, count):
    """A bigger heap of a currency for the store's larger offers."""
    spots = {2: ((-16, 10, .8), (16, -6, .9)), 3: ((-24, 14, .72), (24, 14, .72), (0, -10, .86)),
             4: ((-28, 18, .64), (28, 18, .64), (-14, -8, .7), (16, -14, .76))}[count]

    def draw(a):
        contact(a, 80, 138, 64)
        for dx, dy, s in spots:
            with a.group(f"translate({80 + dx - 80 * s:g} {80 + dy - 80 * s:g}) scale({s:g})"):
                base(a)
        sparkle(a, 124, 34, 12)
    return draw


ITEM_ICONS = {  # sprite address -> drawing; the item each one stands for is given beside it
    "item_cash": cash, "item_diamond": diamond, "item_gold": gold, "item_star": star, "item_ticket": ticket,
    "item_box_key": key, "item_gem_red": gem("#e8304e"), "item_gem_yellow": gem("#f2b82c"), "item_gem_blue": gem("#3a8ee8"),
    "item_gift_card": gift_card, "item_no_ads": no_ads, "item_vip_frame": vip_head, "item_vip_theme": vip_theme,
    "item_tv": tv, "item_laptop": laptop, "item_designer_bag": handbag, "item_phone": phone, "item_tablet": tablet,
    "item_hair_dryer": hair_dryer, "item_game_console": game_console, "item_coffee_machine": coffee_machine,
    "item_perfume": perfume, "item_lipstick": lipstick,
    "item_chest": chest(False), "item_chest_open": chest(True),
    # Store tiles and wheel prizes: a bigger heap for a bigger amount.
    "store_cash_1": cash, "store_cash_2": pack(cash, 2), "store_cash_3": pack(cash, 3), "store_cash_4": pack(cash, 4),
    "store_vip": vip_theme,
    "wheel_cash_xs": cash, "wheel_cash_s": pack(cash, 2), "wheel_cash_m": pack(cash, 3), "wheel_cash_l": pack(cash, 4),
    "wheel_diamond_s": diamond, "wheel_diamond_m": pack(diamond, 2), "wheel_diamond_l": pack(diamond, 3),
}

# Theme icons ------------------------------------------------------------------------------------

def medallion(a, sky, emblem, vip=False):
    """A rounded card with a gradient backdrop, an emblem, and a crown for the VIP themes."""
    w = THEME[0]
    box(a, 10, 16, 220, 220, INK, 48, .18)
    box(a, 10, 10, 220, 220, down(a, 10, 230, "#fff0bc", "#dfa44e") if not vip else down(a, 10, 230, "#e8dcff", LILAC), 48)
    with a.inside(rounded(16, 16, 208, 208, 42)):
        box(a, 16, 16, 208, 208, down(a, 16, 224, *sky))
        a.glow(88, 70, 120, 90, WHITE, .45)
        emblem(a)
    if vip:
        with a.group("translate(186 44) scale(.7) rotate(18)"):
            shape(a, polygon([(-30, 22), (-37, -18), (-16, -2), (0, -30), (16, -2), (37, -18), (30, 22)]), down(a, -30, 22, "#fff4b8", GOLD),
                  stroke="#a8682c", width=5)
            a.dot(0, 7, 7, ROSE)
    shape(a, "M16,16H120L16,120Z", WHITE, .12)


def date(a):
    glyph(a, "dress", 120, 130, 1.7, "#ffffff", .25)
    glyph(a, "dress", 120, 126, 1.6, down(a, 60, 200, "#3ed0a8", "#0f7a62"))
    for x, y, r in ((70, 70, 14), (172, 96, 10), (64, 170, 8), (180, 174, 12)):
        sparkle(a, x, y, r)
    glyph(a, "heart", 176, 62, .5, ROSE)


def brunch(a):
    a.glow(120, 180, 90, 14, INK, .25)
    shape(a, "M56,118H160Q160,178 108,182Q56,178 56,118Z", down(a, 118, 182, WHITE, "#f0e4ec"), stroke="#c8a8b8", width=3)
    stroke(a, "M158,130C186,130 186,160 154,160", WHITE, 10)
    shape(a, "M62,118H154Q150,128 108,130Q66,128 62,118Z", "#a8684c")
    for x in (92, 116):
        stroke(a, f"M{x},104C{x - 10},88 {x + 10},78 {x},60", WHITE, 5, .8)
    croissant = "M112,204C112,180 134,160 160,158C186,160 208,180 208,204C198,192 190,190 184,194C180,180 170,176 160,176C150,176 140,180 136,194C130,190 122,192 112,204Z"
    shape(a, croissant, down(a, 158, 204, "#ffe0a0", "#e0a04c", "#b87030"), stroke="#9a5a28", width=3)
    for x0, x1 in ((136, 142), (160, 160), (184, 178)):
        stroke(a, f"M{x0},{162 if x0 == 160 else 168}Q{(x0 + x1) / 2 + (x1 - x0)},{180} {x1},{194 if x0 != 160 else 176}", "#9a5a28", 2.5, .6)
    box(a, 142, 164, 26, 6, WHITE, 3, .45)


def office(a):
    for x, h, c in ((30, 90, "#c8b4e8"), (62, 130, "#b4a0dc"), (98, 80, "#d0c0ec"), (134, 150, "#a890d4"), (172, 100, "#c0acE4")):
        box(a, x, 224 - h, 36, h, c)
        for y in range(230 - h, 214, 18):
            box(a, x + 8, y, 8, 8, "#fff4d8", 1, .8)
            box(a, x + 20, y, 8, 8, "#fff4d8", 1, .6)
    box(a, 100, 150, 100, 70, down(a, 150, 220, "#ff8cb4", ROSE), 12, stroke=tone(ROSE, -3), width=3)
    stroke(a, "M132,150V138Q132,130 140,130H160Q168,130 168,138V150", tone(ROSE, -3), 8)
    box(a, 100, 176, 100, 8, tone(ROSE, -2))
    box(a, 142, 170, 16, 18, GOLD, 3)


def garden(a):
    a.dot(160, 80, 40, "#fff0a0")
    a.glow(160, 80, 80, 80, "#fff4c0", .8)
    shape(a, "M16,224V170C60,150 120,176 224,150V224Z", "#8ccf8e")
    for x, y, s in ((80, 150, 1), (130, 178, .8), (50, 190, .7)):
        with a.group(f"translate({x} {y}) scale({s})"):
            for k in range(5):
                t = k * 1.2566
                a.dot(20 * math.cos(t), 20 * math.sin(t), 16, "#ffffff")
            a.dot(0, 0, 12, GOLD)


def festival(a):
    shape(a, star_points(70, 84, 46, 22, 5, 12), "#ffd95c", .85)
    shape(a, star_points(186, 64, 20, 9, 5, -10), WHITE, .8)
    a.glow(124, 190, 90, 14, INK, .3)
    upper = "M44,172L50,100Q52,90 62,90L96,92Q104,72 118,76L124,96Q150,118 184,132Q204,140 204,160L204,172Z"
    shape(a, upper, down(a, 76, 172, WHITE, "#f0e4f0"), stroke="#8a6c8a", width=3)
    shape(a, "M150,120Q184,130 200,146L204,172H168Q170,146 150,120Z", "#f4e8f4")
    shape(a, "M44,150H112Q120,128 136,118L150,126Q132,140 128,172H44Z", ROSE, .9)
    for k in range(4):
        x = 104 + k * 12
        stroke(a, f"M{x},{96 + k * 7}L{x + 14},{92 + k * 7}", "#4a2548", 4)
    box(a, 36, 168, 176, 20, "#4a2548", 8)
    box(a, 36, 168, 176, 6, "#ffffff", 3, .5)
    a.dot(64, 124, 8, LILAC)
    glyph(a, "music", 178, 96, .44, WHITE)


def beach(a):
    shape(a, "M16,176C60,160 100,184 140,172C180,160 204,170 224,166V224H16Z", "#6ccbe4")
    shape(a, "M16,196C60,184 120,204 224,188V224H16Z", "#f0dc96")
    stroke(a, "M70,196C76,150 86,110 108,80", "#9a6048", 10)
    for t in (-2.6, -2.0, -1.2, -.5, .2):
        shape(a, f"M108,80Q{108 + 50 * math.cos(t):.0f},{80 + 40 * math.sin(t) - 20:.0f} {108 + 70 * math.cos(t):.0f},{80 + 56 * math.sin(t) + 16:.0f}"
                 f"Q{108 + 40 * math.cos(t):.0f},{80 + 30 * math.sin(t):.0f} 108,80Z", "#3f9470")
    a.dot(172, 62, 22, "#fff0a0")


def winter(a):
    c = (120, 116)
    for k in range(6):
        t = k * math.pi / 3
        x, y = c[0] + 70 * math.cos(t), c[1] + 70 * math.sin(t)
        stroke(a, f"M{c[0]},{c[1]}L{x:.0f},{y:.0f}", WHITE, 12)
        for u in (.55, .8):
            bx, by = c[0] + 70 * u * math.cos(t), c[1] + 70 * u * math.sin(t)
            for s in (1, -1):
                stroke(a, f"M{bx:.0f},{by:.0f}L{bx + 20 * math.cos(t + s * .8):.0f},{by + 20 * math.sin(t + s * .8):.0f}", WHITE, 8)
    a.dot(*c, 14, "#dcf8ff")


def royal_ball(a):
    with a.group("translate(120 128) scale(2.4)"):
        shape(a, polygon([(-30, 22), (-37, -18), (-16, -2), (0, -30), (16, -2), (37, -18), (30, 22)]), down(a, -30, 22, "#fff4b8", GOLD),
              stroke="#a8682c", width=3)
        for x, y in ((-37, -19), (0, -31), (37, -19)):
            a.dot(x, y, 5, "#fff4c8")
        a.dot(0, 7, 6, ROSE, ry=7)
        a.dot(-18, 12, 4, SKY)
        a.dot(18, 12, 4, MINT)


def red_carpet(a):
    for t in (-.9, -.3, .3, .9):
        shape(a, f"M120,230L{120 + 200 * math.sin(t):.0f},{230 - 200 * math.cos(t):.0f}L{120 + 200 * math.sin(t + .18):.0f},{230 - 200 * math.cos(t + .18):.0f}Z",
              WHITE, .2)
    shape(a, star_points(120, 120, 72, 32), tone(GOLD, -3))
    shape(a, star_points(120, 116, 72, 32), down(a, 44, 188, "#fff4b8", GOLD, "#e8983c"))
    sparkle(a, 60, 64, 14)
    sparkle(a, 186, 180, 10)


def free_style(a):
    glyph(a, "heart", 120, 126, 1.8, down(a, 60, 190, "#ff9cc0", ROSE))
    for x, y, r in ((60, 60, 14), (184, 70, 12), (70, 190, 10), (180, 184, 14)):
        sparkle(a, x, y, r)


THEMES = [  # (address, backdrop ramp, emblem, shown with the VIP crown), in the theme table's order
    ("theme_brunch", ("#ffe0c8", "#fff4e8"), brunch, False),
    ("theme_office", ("#9ec8f4", "#d8c8f0", "#ffe0e8"), office, False),
    ("theme_beach", ("#7ad4f4", "#ffe8c4"), beach, False),
    ("theme_date", ("#7a5cc8", "#c8a4e8", "#ffd0e0"), date, False),
    ("theme_winter", ("#6aa8e8", "#b4d8f8", "#e8f4ff"), winter, False),
    ("theme_festival", ("#f58fb0", "#b47cd8"), festival, False),
    ("theme_garden", ("#9ee0ff", "#fff0c8"), garden, False),
    ("theme_red_carpet", ("#c8163c", "#f0558c", "#ffc0d4"), red_carpet, True),
    ("theme_royal_ball", ("#5a3c9c", "#9b78e0", "#e0c8ff"), royal_ball, True),
    ("theme_free_style", ("#ffd6e6", "#e0d0ff"), free_style, False),
]


def _theme(sky, emblem, vip):
    return lambda a: medallion(a, sky, emblem, vip)


SPRITES = [Sprite(address, ITEM, draw, folder="icons") for address, draw in ITEM_ICONS.items()]
SPRITES += [Sprite(address, THEME, _theme(sky, emblem, vip), folder="icons", extra={"sheet": "themes"})
            for address, sky, emblem, vip in THEMES]
