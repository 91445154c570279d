"""Sprites that only the menu's screens use: the tutorial's pointing hand, the spot under it and the
soft rounded edge of the tutorial's hole."""
from uikit import (BLUSH, CREAM, INK, RIM_DARK, RIM_LIGHT, ROSE, WHITE, Sprite, button, circle, down, rounded,
                   rounded_hole, shape, sparkle, stroke)


def _sprite(address, size, draw, **options):
    return Sprite(address, size, draw, folder="ui", **options)


# The pointing glove, drawn on its 160 x 240 rectangle: the index finger's tip is the pivot.
FINGER = rounded(60, 8, 40, 118, 20)
FIST = ("M58,112Q58,98 72,98H128Q146,98 146,118L146,160Q146,198 112,204H84Q56,202 52,172L50,132Q50,116 58,112Z")
# The backs of the three curled fingers, from the little finger forward.
CURLED = [rounded(126, 118, 24, 44, 12), rounded(112, 106, 28, 50, 14), rounded(94, 98, 30, 52, 15)]
THUMB = "M40,150Q34,132 52,128Q66,126 78,138L106,160Q114,170 104,178Q96,184 84,178L50,166Q42,160 40,150Z"
CUFF = (44, 194, 108, 38)


def draw_hand(a, w, h):
    """A glossy pointing glove in the kit's manner: a gold rim round a cream glove, lit from the upper
    left, with a rose cuff like a small button."""
    parts = [FINGER, FIST, *CURLED, THUMB]
    for d in parts:
        shape(a, d, INK, .26, blur=(0, 10, w, h, 6))
    rim = down(a, 0, h, RIM_LIGHT, RIM_DARK)
    for d in parts:
        shape(a, d, rim, stroke=rim, width=12)
    body = down(a, 0, h, WHITE, CREAM, "#ffe9ef", "#ffd6e4")
    for d in parts:
        # Each part is outlined in a warm gold line of its own, so the fingers read against the fist.
        shape(a, d, body, stroke=RIM_DARK, width=2.2)
    stroke(a, "M70,40Q68,24 76,18", WHITE, 6, .95)
    stroke(a, "M69,56V92", WHITE, 5, .6)
    for x, y in ((104, 108), (122, 116), (136, 128)):
        stroke(a, f"M{x},{y + 10}Q{x + 2},{y + 2} {x + 8},{y}", WHITE, 4, .8)
    stroke(a, "M50,142Q56,134 66,136", WHITE, 4, .8)
    button(a, *CUFF, ROSE, r=16, shadow=False)
    sparkle(a, 116, 26, 11)
    sparkle(a, 132, 46, 6, opacity=.8)


def draw_spot(a, size):
    """Soft rings that say 'here' under the fingertip."""
    c = size / 2
    shape(a, circle(c, c, c - 6), BLUSH, .35)
    shape(a, circle(c, c, c * .62), "none", stroke=WHITE, width=8)
    shape(a, circle(c, c, c * .62), "none", stroke=ROSE, width=4)
    shape(a, circle(c, c, c * .22), WHITE, .95)


# The hole's edge: a nine-slice frame, opaque at its outside, that rounds the corners of the
# tutorial's square hole and fades into it. The soft cut sits a little inside the frame, under a
# solid band along the outside, so the frame meets the darkened screen without a seam.
HOLE_SIZE = 120
HOLE_BAND = 6
HOLE_INSET = 16
HOLE_RADIUS = 28
HOLE_SOFTNESS = 4
HOLE_BORDER = 44


def draw_hole_edge(a, size):
    """White where the screen stays dark; the game tints it with the darkening's own colour."""
    whole = rounded(0, 0, size, size, 0)
    band = size - 2 * HOLE_BAND
    shape(a, whole + rounded_hole(HOLE_BAND, HOLE_BAND, band, band, 0), WHITE)
    inner = size - 2 * HOLE_INSET
    cut = rounded_hole(HOLE_INSET, HOLE_INSET, inner, inner, HOLE_RADIUS)
    shape(a, whole + cut, WHITE, blur=(0, 0, size, size, HOLE_SOFTNESS))


SPRITES = [
    _sprite("menu_guide_hand", (160, 240), lambda a: draw_hand(a, 160, 240), pivot=(80 / 160, 1 - 8 / 240)),
    _sprite("menu_guide_spot", (140, 140), lambda a: draw_spot(a, 140), extra={"dark": True}),
    _sprite("menu_guide_hole", (HOLE_SIZE, HOLE_SIZE), lambda a: draw_hole_edge(a, HOLE_SIZE),
            border=(HOLE_BORDER,) * 4, extra={"dark": True}),
]
