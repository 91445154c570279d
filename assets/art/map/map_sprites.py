"""The world map: its tiles, the city landmarks (the city icons) and where each city stands.

The map is MAP_SIZE pixels, cut into TILES strips stacked from the top; `map_tile_1` is the top
one. CITIES is in level order: level n stands at CITIES[n - 1]'s point, given in map pixels from
the map's top-left corner, and its landmark's foot goes there.
"""
from landmarks import LANDMARKS
from uikit import INK, Sprite
from world import CITIES, MAP_SIZE, MARGIN, TILE, TILES, draw_tile

ICON = (320, 340)
FOOT = 24  # pixels from the icon's bottom edge to the landmark's foot


def _icon(draw):
    def paint(a):
        with a.group(f"translate({ICON[0] / 2:g} {ICON[1] - FOOT:g}) scale(.8)"):
            a.glow(0, 2, 130, 18, INK, .22)
            draw(a)
    return paint


def _check_margins():
    left, right, vertical = MARGIN
    for key, _, (x, y) in CITIES:
        if not (left <= x <= MAP_SIZE[0] - right and vertical <= y <= MAP_SIZE[1] - vertical):
            raise SystemExit(f"map: city {key} at {x}, {y} is too near the map's edge for the screen to centre it")


_check_margins()


def _tile(k):
    return lambda a: draw_tile(a, k)


SPRITES = [Sprite(f"city_{key}", ICON, _icon(LANDMARKS[key]), pivot=(.5, FOOT / ICON[1]), folder="map",
                  extra={"sheet": "cities"})
           for key, _, _ in CITIES]
SPRITES += [Sprite(f"map_tile_{k + 1}", TILE, _tile(k), folder="map", extra={"sheet": "map"}) for k in range(TILES)]
