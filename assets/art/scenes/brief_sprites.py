"""Pictures for the contest briefs: a window onto the backdrop the brief is played against, with
its theme's icon in the corner. Brief n belongs to theme n // 10 of the theme table."""
from icon_sprites import THEMES, medallion
from scene_draw import PAINTINGS, W
from uikit import GOLD, INK, Sprite, box, rounded

SIZE = (480, 360)
ZOOM = .5

# brief -> (the backdrop it shows, the height of the backdrop that the window looks at)
BRIEFS = {
    11: ("bg_cafe", 900), 12: ("bg_garden", 700), 21: ("bg_street", 900), 22: ("bg_terrace", 800),
    31: ("bg_beach", 700), 32: ("bg_beach", 1200), 41: ("bg_cafe", 500), 42: ("bg_ballroom", 700),
    51: ("bg_winter", 1100), 52: ("bg_winter", 1350), 61: ("bg_runway", 800), 62: ("bg_blossom", 700),
    71: ("bg_garden", 1100), 72: ("bg_chapel", 800), 81: ("bg_runway", 1300), 82: ("bg_studio", 700),
    91: ("bg_palace", 800), 92: ("bg_ballroom", 1100),
}


def window(painting, middle, theme):
    def draw(a):
        w, h = SIZE
        box(a, 0, 6, w, h - 6, INK, 30, .2)
        with a.inside(rounded(0, 0, w, h - 8, 30)):
            top = middle * ZOOM - (h - 8) / 2
            with a.group(f"translate({(w - W * ZOOM) / 2:g} {-top:g}) scale({ZOOM})"):
                painting(a)
        box(a, 2, 2, w - 4, h - 12, "none", 28, stroke=GOLD, width=4)
        _, sky, emblem, vip = THEMES[theme - 1]
        with a.group(f"translate({w - 122} {h - 132}) scale(.48)"):
            medallion(a, sky, emblem, vip)
    return draw


SPRITES = [Sprite(f"brief_{n}", SIZE, window(PAINTINGS[bg], middle, n // 10), folder="scenes", extra={"sheet": "briefs"})
           for n, (bg, middle) in BRIEFS.items()]
