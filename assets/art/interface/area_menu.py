"""Sprites that only the menu's screens use: the tutorial's pointing hand and the spot under it."""
from uikit import BLUSH, INK, ROSE, WHITE, Sprite, circle, down, rounded, shape, stroke


def _sprite(address, size, draw, **options):
    return Sprite(address, size, draw, folder="ui", **options)


def draw_hand(a, w, h):
    """A gloved hand pointing up; its fingertip is the sprite's pivot."""
    finger = rounded(60, 6, 40, 118, 20)
    fist = ("M40,104Q38,92 50,90H116Q136,90 138,110L142,150Q146,186 120,204"
            "Q104,216 78,214H66Q40,212 34,186L30,140Q28,118 40,104Z")
    knuckles = [rounded(98, 90, 30, 56, 15), rounded(118, 100, 26, 52, 13)]
    thumb = "M44,136Q18,128 14,146Q12,160 30,170L48,178Z"
    for d in (finger, fist, thumb, *knuckles):
        shape(a, d, INK, .28, blur=(0, 6, w, h, 5))
    fill = down(a, 0, h, WHITE, "#fff4f8", "#ffd8e6")
    for d in (thumb, fist, *knuckles, finger):
        shape(a, d, fill, stroke=ROSE, width=5)
    stroke(a, "M74,30Q80,26 86,30", "#ffffff", 6, .9)
    cuff = rounded(40, 196, 96, 34, 14)
    shape(a, cuff, down(a, 196, 230, "#ff9cc0", ROSE), stroke="#c8326e", width=4)


def draw_spot(a, size):
    """Soft rings that say 'here' under the fingertip."""
    c = size / 2
    shape(a, circle(c, c, c - 6), BLUSH, .35)
    shape(a, circle(c, c, c * .62), "none", stroke=WHITE, width=8)
    shape(a, circle(c, c, c * .62), "none", stroke=ROSE, width=4)
    shape(a, circle(c, c, c * .22), WHITE, .95)


SPRITES = [
    _sprite("menu_guide_hand", (160, 240), lambda a: draw_hand(a, 160, 240), pivot=(80 / 160, 1 - 8 / 240)),
    _sprite("menu_guide_spot", (140, 140), lambda a: draw_spot(a, 140), extra={"dark": True}),
]
