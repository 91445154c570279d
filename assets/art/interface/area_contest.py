"""Sprites only the contest screens use: the level list's six base plates, one per city in turn.

Each plate is a raised card with a sky band at the top (where the city's landmark stands) and a
plinth under the landmark, in six pastel colourways that repeat down the list.
"""
from pen import tone
from uikit import WHITE, Sprite, box, down, panel, sparkle

PLATE = (440, 360)
# Sky band and plinth colours, one colourway per plate.
COLOURWAYS = [
    ("#ffd6e6", "#ffb3cf"),  # rose
    ("#d9ecff", "#a9d2f7"),  # sky
    ("#e6dcff", "#c6b4f2"),  # lilac
    ("#d6f5e6", "#a6e3c6"),  # mint
    ("#fff0c9", "#ffd97a"),  # gold
    ("#ffe2d2", "#ffc0a0"),  # peach
]


def draw_plate(sky, plinth):
    w, h = PLATE

    def draw(a):
        panel(a, 4, 4, w - 8, h - 8, 40, shadow=False)
        box(a, 16, 16, w - 32, h - 120, down(a, 16, h - 104, WHITE, sky), 28)
        a.dot(w / 2, h - 120, 150, tone(plinth, -1), .9, 34)
        a.dot(w / 2, h - 126, 132, plinth, 1, 26)
        for x, y, r in ((60, 60, 10), (w - 70, 90, 8), (w - 120, 44, 6)):
            sparkle(a, x, y, r, WHITE, .9)
    return draw


SPRITES = [Sprite(f"level_base_{k}", PLATE, draw_plate(*colours), folder="ui")
           for k, colours in enumerate(COLOURWAYS)]
