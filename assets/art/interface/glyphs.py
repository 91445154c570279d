"""Flat silhouettes for tabs and buttons, drawn around (0, 0) within about 42 units.

Each is one path in one colour, so the game can tint it; holes are sub-paths wound the other way.
"""
import math

from pen import mirror, path
from uikit import circle, hole, polygon, rounded, rounded_hole, star_points


def ring(x, y, outer, inner):
    return circle(x, y, outer) + hole(x, y, inner)


def curve(text):
    return path(text)


def capsule(x0, y0, x1, y1, width):
    """A stroke from one point to another, as an outline."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    r = width / 2
    return (f"M{x0 + ox:.1f},{y0 + oy:.1f}L{x1 + ox:.1f},{y1 + oy:.1f}A{r:g},{r:g} 0 0 0 {x1 - ox:.1f},{y1 - oy:.1f}"
            f"L{x0 - ox:.1f},{y0 - oy:.1f}A{r:g},{r:g} 0 0 0 {x0 + ox:.1f},{y0 + oy:.1f}Z")


HAIR = ("M0,-40C-24,-40 -31,-20 -30,-2C-29,12 -40,20 -34,32C-29,41 -14,40 -9,32C-13,26 -12,22 -13,18C-20,10 -19,0 -18,-6"
        "C-6,-8 4,-14 8,-21C11,-14 15,-9 18,-6C19,2 19,11 13,18C12,22 13,26 9,32C14,40 29,41 34,32C40,20 29,12 30,-2C31,-20 24,-40 0,-40Z")

GLYPHS = {
    # Wardrobe categories.
    "hair": HAIR,
    "dress": curve(mirror("0,-24! 11,-31! 12,-42! 16,-42! 19,-24 12,-6! 26,12 36,34! 18,40 0,41")),
    "top": curve(mirror("0,-22 9,-25 14,-32! 28,-27 42,-6! 29,2! 23,-7! 22,12 25,33! 0,35")),
    "pants": curve(mirror("0,-39! 20,-39! 25,-10 29,40! 8,40! 0,-10!")),
    "skirt": curve(mirror("0,-30! 18,-30! 20,-22! 36,30! 18,35 0,36")) + rounded(-18, -37, 36, 6, 3),
    "shoes": curve("-30,-32! -18,-20 -2,8 14,16 24,13! 42,27 38,33! 4,33! -10,18 -24,2! -26,33! -31,33! -33,2 -37,-14"),
    "bag": "M-28,-12H28L35,28Q35,35 28,35H-28Q-35,35 -35,28ZM-19,-12C-19,-46 19,-46 19,-12H13C13,-38 -13,-38 -13,-12ZM-6,2V13H6V2Z",
    "hat": "M-22,-2C-24,-36 24,-36 22,-2Q0,5 -22,-2ZM-23,4Q0,12 23,4C56,12 46,28 0,28S-56,12 -23,4Z",
    "glasses": ring(-20, 4, 16, 10) + ring(20, 4, 16, 10) + capsule(-6, -2, 6, -2, 5) + capsule(-35, 0, -42, -12, 5) + capsule(35, 0, 42, -12, 5),
    "necklace": "M-34,-30A34,36 0 0 0 34,-30L27,-30A27,29 0 0 1 -27,-30Z" + "".join(circle(31 * math.sin(t), -30 + 33 * math.cos(t), 4.5)
                                                                                        for t in (-1.2, -.8, -.4, .4, .8, 1.2))
                + polygon([(0, 6), (12, 20), (0, 38), (-12, 20)]),
    # A pair of faceted drops, each hung from a small hoop, so the pair cannot read as punctuation.
    "earrings": "".join(ring(x, -30, 9, 5) + capsule(x, -19, x, -11, 4)
                        + polygon([(x, -10), (x + 14, 6), (x, 30), (x - 14, 6)]) for x in (-19, 19)),
    "bracelet": "M-36,0A36,22 0 1 0 36,0A36,22 0 1 0 -36,0ZM-26,0A26,13 0 1 1 26,0A26,13 0 1 1 -26,0Z"
                + "".join(circle(30 * math.cos(t), 19 * math.sin(t) + 1, 6) for t in (0.5, 1.4, 2.3, 3.2)),
    "belt": rounded(-42, -10, 84, 20, 6) + rounded(-12, -16, 24, 32, 5) + rounded_hole(-6, -9, 12, 18, 2)
            + "".join(hole(x, 0, 2.5) for x in (22, 32)),
    "gloves": curve("-8,40! -8,12 -22,-4 -28,-14 -24,-18 -12,-8! -14,-34 -8,-38 -4,-34! -2,-12! 0,-40 6,-42 10,-38! 10,-12! "
                    "14,-36 20,-38 23,-33! 21,-10! 26,-28 32,-28 33,-22! 28,6 22,12 22,40!"),
    "socks": curve("-10,-40! 16,-40! 16,8 30,18 30,30 22,38 2,38 -18,26 -12,12 -10,4!") + rounded(-12, -42, 30, 14, 4),
    "wing": ("M-38,32C-42,-8 -18,-36 42,-38C36,-26 30,-20 20,-15C32,-12 36,-6 34,0C24,0 19,3 16,7C25,11 25,17 21,23"
             "C11,21 5,23 1,29C-3,35 -20,38 -38,32Z"),
    "prop": curve("0,-40! 10,-38 26,-30 36,-16! 26,-18 18,-16 12,-10! 6,-16 -6,-16 -12,-10! -18,-16 -26,-18 -36,-16! -26,-30 -10,-38")
            + capsule(0, -12, 0, 28, 6) + "M0,26C0,38 -12,38 -12,30",
    "light": circle(0, 0, 17) + "".join(polygon([(40 * math.cos(t + d), 40 * math.sin(t + d)) for d in (-.13, 0, .13)][:1]
                                                 + [(25 * math.cos(t - .2), 25 * math.sin(t - .2)), (25 * math.cos(t + .2), 25 * math.sin(t + .2))])
                                         for t in (k * math.pi / 4 for k in range(8))),
    "underwear": "M-40,-20C-30,-24 -16,-8 -2,0H2C16,-8 30,-24 40,-20C42,4 30,22 12,22C6,22 2,16 0,12C-2,16 -6,22 -12,22C-30,22 -42,4 -40,-20Z"
                 + capsule(-34, -22, -26, -40, 4) + capsule(34, -22, 26, -40, 4),
    "oversleeve": polygon([(-30, -34), (-6, -42), (30, 28), (10, 38)]) + polygon([(-12, -22), (-4, -25), (-1, -19), (-9, -16)][::-1])
                  + polygon([(12, 10), (20, 7), (23, 13), (15, 16)][::-1]) + capsule(-32, -38, -4, -46, 10) + capsule(8, 42, 34, 32, 10),
    "background": rounded(-40, -32, 80, 64, 8) + rounded_hole(-33, -25, 66, 50, 4)
                  + polygon([(-33, 25), (-12, 0), (2, 14), (14, 2), (33, 22), (33, 25)]) + circle(18, -12, 7),
    "foreground": curve("0,40! -6,10 -30,-6 -38,-30! -20,-28 -6,-14 0,0! 6,-14 20,-28 38,-30! 30,-6 6,10")
                  + circle(0, -22, 9) + "".join(circle(14 * math.cos(t), -22 + 14 * math.sin(t), 7) for t in (k * 1.2566 for k in range(5))),
    "body": circle(0, -29, 11) + curve("0,-16! 14,-14 20,-4 18,14! 12,14! 12,40! 3,40! 0,18! -3,40! -12,40! -12,14! -18,14! -20,-4 -14,-14"),
    "sticker": star_points(-4, 4, 36, 17) + "M14,40L40,14L40,40Z",
    # Make-up.
    "blusher": ring(-8, 8, 30, 25) + circle(-8, 8, 20) + capsule(16, -20, 34, -38, 7) + circle(12, -16, 9),
    "eyes": "M-42,0C-24,-28 24,-28 42,0C24,28 -24,28 -42,0ZM-34,0C-20,18 20,18 34,0C20,-18 -20,-18 -34,0Z" + ring(0, 0, 15, 6),
    "eyeshadow": rounded(-42, -28, 84, 56, 10) + "".join(hole(x, y, 10) for x in (-22, 0, 22) for y in (-10, 12)),
    "eyeliner": capsule(-30, 32, 14, -12, 16) + polygon([(6, -20), (22, -4), (38, -38)]) + rounded_hole(-26, 14, 6, 6, 3),
    "eyebrow": "M-42,16C-30,-12 -2,-24 42,-8L40,4C8,-8 -18,-4 -34,22Z",
    "eyelash": "M-40,10C-22,-12 22,-12 40,10L34,14C18,-2 -18,-2 -34,14Z"
               + "".join(capsule(26 * math.sin(t), 4 - 18 * math.cos(t), 40 * math.sin(t * 1.1), -4 - 36 * math.cos(t * .9), 4)
                         for t in (-1.1, -.55, 0, .55, 1.1)) + "M-28,22C-14,34 14,34 28,22L24,18C12,28 -12,28 -24,18Z",
    "lipstick": rounded(-14, 6, 28, 36, 4) + polygon([(-10, 6), (-10, -24), (10, -40), (10, 6)]) + rounded(-17, 0, 34, 8, 3),
    # Navigation and actions.
    "levels": "".join(rounded(-38, y - 7, 14, 14, 4) + rounded(-16, y - 6, 54, 12, 6) for y in (-26, 0, 26)),
    "map": "M0,40C-14,20 -29,6 -29,-11a29,29 0 0 1 58,0C29,6 14,20 0,40ZM-12,-11a12,12 0 1 0 24,0a12,12 0 1 0 -24,0Z",
    "judge": "M-22,-34H22V-28H38C38,-6 28,2 17,3Q12,11 5,13V24H18V35H-18V24H-5V13Q-12,11 -17,3C-28,2 -38,-6 -38,-28H-22Z"
             "M22,-21L20,-5Q30,-8 31,-21ZM-22,-21H-31Q-30,-8 -20,-5Z",
    "tasks": rounded(-29, -35, 58, 74, 8) + rounded_hole(-22, -27, 44, 60, 4) + rounded(-14, -42, 28, 14, 5)
             + "".join(rounded(-14, y - 3, 28, 6, 3) for y in (-12, 4, 20)),
    "heart": "M0,34C-52,0 -36,-34 -17,-32Q-5,-31 0,-19Q5,-31 17,-32C36,-34 52,0 0,34Z",
    "star": star_points(0, 2, 40, 18),
    "dislike": "M-4,-19Q-9,-31 -17,-32C-36,-34 -52,0 -4,32L-8,8L4,-2L-6,-10ZM4,-19Q9,-31 17,-32C36,-34 52,0 4,32L8,12L-2,2L8,-8Z",
    "clock": ring(0, 0, 40, 32) + capsule(0, 0, 0, -22, 8) + capsule(0, 0, 16, 8, 8),
    "camera": "M-26,-19H-15L-10,-27H10L15,-19H26Q33,-19 33,-12V19Q33,26 26,26H-26Q-33,26 -33,19V-12Q-33,-19 -26,-19Z"
              "M-15,3a15,15 0 1 0 30,0a15,15 0 1 0 -30,0ZM-9,3a9,9 0 1 1 18,0a9,9 0 1 1 -18,0Z",
    "album": rounded(-34, -30, 58, 58, 6) + rounded_hole(-28, -24, 46, 46, 3) + rounded(-20, -18, 54, 54, 6) + rounded_hole(-14, -12, 42, 42, 3)
             + polygon([(-14, 30), (0, 12), (10, 22), (18, 14), (28, 28), (28, 30)]),
    "download": capsule(0, -36, 0, 8, 12) + polygon([(-20, 0), (20, 0), (0, 22)]) + rounded(-36, 28, 72, 10, 5),
    "share": circle(24, -24, 11) + circle(-22, 0, 11) + circle(24, 24, 11) + capsule(-22, 0, 24, -24, 6) + capsule(-22, 0, 24, 24, 6),
    "home": polygon([(0, -38), (40, -2), (30, -2), (30, 34), (8, 34), (8, 12), (-8, 12), (-8, 34), (-30, 34), (-30, -2), (-40, -2)]),
    "back": capsule(14, -30, -14, 0, 14) + capsule(-14, 0, 14, 30, 14),
    "next": capsule(-14, -30, 14, 0, 14) + capsule(14, 0, -14, 30, 14),
    "close": capsule(-26, -26, 26, 26, 14) + capsule(26, -26, -26, 26, 14),
    "plus": capsule(-26, 0, 26, 0, 14) + capsule(0, -26, 0, 26, 14),
    "minus": capsule(-26, 0, 26, 0, 14),
    "check": "M-34,2L-22,-10L-8,4L22,-26L34,-14L-8,28Z",
    "play": "M-16,-30Q-22,-30 -22,-24V24Q-22,30 -16,30L30,4Q35,0 30,-4Z",
    "reset": "M-4,-34A34,34 0 1 1 -34,4H-22A22,22 0 1 0 -4,-22V-10L-26,-28L-4,-46Z",
    "random": rounded(-30, -30, 60, 60, 14) + "".join(hole(x, y, 6) for x, y in ((0, 0), (-14, -14), (14, 14), (14, -14), (-14, 14))),
    "sound": polygon([(-36, -12), (-18, -12), (4, -32), (4, 32), (-18, 12), (-36, 12)])
             + "M14,-16A22,22 0 0 1 14,16L20,22A30,30 0 0 0 20,-22ZM24,-30A38,38 0 0 1 24,30L30,36A46,46 0 0 0 30,-36Z",
    "mute": polygon([(-36, -12), (-18, -12), (4, -32), (4, 32), (-18, 12), (-36, 12)]) + capsule(16, -14, 40, 14, 8) + capsule(40, -14, 16, 14, 8),
    "music": "M-16,-30L30,-40V16A12,10 0 1 1 22,6V-22L-8,-16V26A12,10 0 1 1 -16,16Z",
    "gps": polygon([(0, -40), (30, 36), (0, 20), (-30, 36)]),
    "lock": "M-24,-4H24Q30,-4 30,2V34Q30,40 24,40H-24Q-30,40 -30,34V2Q-30,-4 -24,-4ZM-18,-4V-16A18,18 0 0 1 18,-16V-4H9V-16A9,9 0 0 0 -9,-16V-4Z"
            "M-5,10A5,5 0 1 1 5,10L4,26H-4Z",
    "video": rounded(-38, -24, 56, 48, 10) + polygon([(22, -6), (40, -20), (40, 20), (22, 6)]),
    "gift": rounded(-32, -6, 64, 42, 5) + rounded(-38, -20, 76, 16, 5) + "M-8,-20C-22,-44 -40,-30 -20,-20ZM8,-20C22,-44 40,-30 20,-20Z",
    "crown": polygon([(-36, 24), (-40, -20), (-18, 0), (0, -32), (18, 0), (40, -20), (36, 24)]) + rounded(-36, 28, 72, 10, 4),
    "wheel": ring(0, 0, 40, 33) + "".join(polygon([(0, 0), (31 * math.sin(t - .39), -31 * math.cos(t - .39)), (31 * math.sin(t + .39), -31 * math.cos(t + .39))])
                                           for t in (k * math.pi / 2 for k in range(4))) + circle(0, 0, 7),
    "comment": "M-30,-30H30Q40,-30 40,-20V12Q40,22 30,22H-2L-22,38V22H-30Q-40,22 -40,12V-20Q-40,-30 -30,-30Z",
    "follow": circle(-6, -18, 16) + "M-38,36C-38,6 26,6 26,36Z" + capsule(28, -10, 28, 14, 7) + capsule(16, 2, 40, 2, 7),
    "people": circle(-14, -16, 14) + "M-42,34C-42,6 14,6 14,34Z" + circle(20, -20, 11) + "M18,4C30,2 44,10 44,30H20C20,18 20,10 18,4Z",
    "more": "".join(circle(x, 0, 8) for x in (-26, 0, 26)),
    "edit": polygon([(-34, 34), (-30, 16), (14, -28), (28, -14), (-16, 30)]) + polygon([(18, -32), (24, -38), (38, -24), (32, -18)]),
    "trash": rounded(-26, -16, 52, 54, 6) + rounded(-36, -28, 72, 10, 4) + rounded(-10, -38, 20, 12, 4)
             + "".join(rounded_hole(x - 3, -6, 6, 34, 3) for x in (-12, 0, 12)),
    "mirror": polygon([(-8, -34), (-8, 30), (-42, 30)]) + polygon([(8, -34), (42, 30), (8, 30)][::-1])
              + polygon([(31, 24), (14, 24), (14, -10)]) + "".join(rounded(-2.5, y, 5, 9, 2.5) for y in (-42, -26, -10, 6, 22, 36)),
    "resize": capsule(-20, 20, 20, -20, 11) + polygon([(-38, 38), (-36, 8), (-8, 36)]) + polygon([(38, -38), (8, -36), (36, -8)]),
    "send": polygon([(-40, -6), (40, -36), (18, 38), (4, 10)]) + polygon([(4, 10), (40, -36), (-2, 18), (0, 36)]),
    "info": circle(0, -26, 8) + rounded(-7, -12, 14, 48, 6),
    "cash": rounded(-40, -24, 80, 48, 6) + rounded_hole(-32, -16, 64, 32, 4) + circle(0, 0, 11),
    "diamond": polygon([(-20, -26), (20, -26), (38, -6), (0, 34), (-38, -6)]),
}

def gear(teeth=8, outer=42, body=33, axle=13):
    tooth = []
    for k in range(teeth):
        t = k * 2 * math.pi / teeth
        c, s = math.cos(t), math.sin(t)
        tooth.append(polygon([(body * s + 8 * c, -body * c + 8 * s), (outer * s + 6 * c, -outer * c + 6 * s),
                              (outer * s - 6 * c, -outer * c - 6 * s), (body * s - 8 * c, -body * c - 8 * s)]))
    return "".join(tooth) + circle(0, 0, body) + hole(0, 0, axle)


GLYPHS["settings"] = gear()


def glyph(a, name, x, y, scale, colour, opacity=1):
    """Paint one glyph centred at (x, y); scale 1 is about 84 pixels across."""
    with a.group(f"translate({x:g} {y:g}) scale({scale:g})"):
        extra = f' opacity="{opacity:g}"' if opacity != 1 else ""
        a.add(f'<path d="{GLYPHS[name]}" fill="{colour}" {extra}/>')


