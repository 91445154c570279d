"""The illustrated world under the cities: sea, coasts, fields, woods, hills and the route.

The route climbs from the first city at the bottom to the last at the top. Landmarks are not
painted here; each city gets a plinth that its landmark sprite stands on.
"""
import math
import random

from pen import sample
from uikit import ROSE, WHITE, box, down, shape, sparkle

# The map is stored as strips a quarter of a screen high: the part a screen shows is then four or
# five small pictures, which the game reads side by side, rather than one or two large ones.
TILE = (1920, 480)
TILES = 16
MAP_SIZE = (TILE[0], TILE[1] * TILES)
LAND_BANDS = 4  # times the land's colours run from the bottom of the map to the top
# The map screen centres a city at x = 540, or at 240 while its card is up, and half a screen from
# the top. So every city keeps 540 pixels of map to its left, 840 to its right and 960 above and
# below, and the map never runs out on screen.
MARGIN = (540, 840, 960)

# Level order: (key, English name, foot of the landmark in map pixels from the top-left corner).
CITIES = [
    ("paris", "Paris", (700, 6720)), ("milan", "Milan", (1000, 6417)), ("london", "London", (780, 6114)),
    ("new_york", "New York", (560, 5811)), ("tokyo", "Tokyo", (860, 5508)), ("seoul", "Seoul", (1080, 5205)),
    ("shanghai", "Shanghai", (820, 4902)), ("sydney", "Sydney", (580, 4599)), ("rio", "Rio", (760, 4296)),
    ("dubai", "Dubai", (1040, 3993)), ("barcelona", "Barcelona", (880, 3690)), ("istanbul", "Istanbul", (600, 3387)),
    ("mumbai", "Mumbai", (740, 3084)), ("cape_town", "Cape Town", (1060, 2781)), ("mexico_city", "Mexico City", (820, 2478)),
    ("vienna", "Vienna", (560, 2175)), ("copenhagen", "Copenhagen", (760, 1872)), ("bangkok", "Bangkok", (1020, 1569)),
    ("marrakesh", "Marrakesh", (800, 1266)), ("los_angeles", "Los Angeles", (600, 963)),
]

LAND = ("#9dd68c", "#b6e08e", "#cfe48e", "#f0dc96")


def coast(rnd, centre, rx, ry, wobble=.18, n=26):
    """A rough round landmass."""
    x0, y0 = centre
    out = []
    for k in range(n):
        t = 2 * math.pi * k / n
        r = 1 + rnd.uniform(-wobble, wobble)
        out.append((x0 + rx * r * math.cos(t), y0 + ry * r * math.sin(t)))
    return out


def lands(rnd):
    """Blobs around the cities (they merge where they overlap) plus a few islands of their own."""
    blobs = [coast(rnd, (x + rnd.uniform(-40, 40), y + 20), rnd.uniform(230, 300), rnd.uniform(170, 220)) for _, _, (x, y) in CITIES]
    w, h = MAP_SIZE
    placed = 0
    while placed < 34:
        x, y, r = rnd.uniform(80, w - 80), rnd.uniform(80, h - 80), rnd.uniform(90, 200)
        if all(math.dist((x, y), c) > 330 + r for _, _, c in CITIES):
            blobs.append(coast(rnd, (x, y), r, r * .8, .25, 18))
            placed += 1
    return blobs


def route():
    pts = " ".join(f"{x},{y - 10}" for _, _, (x, y) in CITIES)
    return pts


def trees(a, rnd, avoid, area, count, pine, seen):
    placed = []
    for _ in range(count * 6):
        if len(placed) >= count:
            break
        x, y = rnd.uniform(area[0], area[2]), rnd.uniform(area[1], area[3])
        if any(math.dist((x, y), p) < r for p, r in avoid):
            continue
        placed.append((x, y))
    for x, y in sorted(placed, key=lambda p: p[1]):
        s = rnd.uniform(.8, 1.2)
        # Drawn whether or not the tree is seen, so that every strip makes the same draws.
        colours = rnd.choice([("#54a562", "#86c974")] * 3 + [("#ee8cb0", "#ffbdd2")])
        if not seen(y):
            continue
        with a.group(f"translate({x:.0f} {y:.0f}) scale({s:.2f})"):
            a.dot(5, 1, 17, "#4e8a54", .3, 6)
            box(a, -2.5, -14, 5, 15, "#8e6248", 2)
            if pine:
                shape(a, "M0,-56L12,-32H7L18,-9H-18L-7,-32H-12Z", "#3f9470")
                shape(a, "M0,-56V-9H-18L-7,-32H-12Z", "#62b480")
            else:
                dark, light = colours
                a.dot(0, -26, 18, dark)
                a.dot(-4, -30, 12.5, light)


def mountain(a, x, y, s):
    with a.group(f"translate({x:.0f} {y:.0f}) scale({s:.2f})"):
        a.fill("-62,0! -8,-76 0,-82 8,-76 62,0! 0,10", down(a, -80, 10, "#b8b0de", "#b4c0cc", "#a8d08c"))
        a.fill("0,-82! 8,-76 62,0! 14,9! 0,-24! 8,-46!", down(a, -80, 10, "#8882c0", "#8c98b4", "#8cb884"))
        a.fill("-27,-48! -8,-76 0,-82 8,-76 27,-48! 13,-54! 4,-42! -8,-55!", WHITE)
        a.fill("0,-82! 8,-76 27,-48! 13,-54! 6,-45!", "#d8daf4")


def field(a, x, y, colours):
    a.fill([(x - 62, y - 6, 1), (x + 24, y - 32, 1), (x + 76, y + 14, 1), (x - 12, y + 42, 1)], "#84bd6c")
    for k in range(6):
        a.line([(x - 52 + k * 8, y - 4 + k * 7.6), (x + 22 + k * 8.4, y - 25 + k * 7.4)], colours[k % 2], 8)


def boat(a, x, y):
    with a.group(f"translate({x:.0f} {y:.0f})"):
        a.dot(0, 14, 46, WHITE, .5, 7)
        a.fill("-36,0! 38,0! 24,16! -26,16!", "#c8565e")
        a.fill("2,-70! 24,-40 34,-6! 2,-6!", WHITE)
        a.fill("-3,-56! -3,-6! -30,-6!", "#ffd0de")


def cloud(a, x, y, s):
    a.glow(x + 10, y + 60 * s, 110 * s, 26 * s, "#2a6c94", .22)
    with a.group(f"translate({x:.0f} {y:.0f}) scale({s:.2f})"):
        shape(a, "M-100,30a26,26 0 0 1 6,-52a38,38 0 0 1 56,-24a48,48 0 0 1 90,8a32,32 0 0 1 44,24a23,23 0 0 1 4,44Z",
              down(a, -40, 34, WHITE, "#d9ecf8"), .95)


def plinth(a, x, y):
    a.dot(x, y + 12, 122, "#4e8a54", .3, 40)
    a.dot(x, y + 5, 114, "#d8b48c", ry=38)
    a.dot(x, y - 4, 114, "#fff6e4", ry=36)
    a.glow(x - 30, y - 10, 60, 14, WHITE, .7)


def draw_world(a, top=0, bottom=None):
    """The whole map; pieces that lie wholly outside rows top..bottom are skipped (the random
    draws are made all the same, so every tile sees the same world)."""
    rnd = random.Random(20)
    w, h = MAP_SIZE
    bottom = h if bottom is None else bottom

    def seen(y, reach=260):
        return top - reach <= y <= bottom + reach

    box(a, 0, 0, w, h, down(a, 0, h, "#58b0e0", "#62cbe0", "#48b4d8", "#62b8e4", "#58c4dc"))
    a.line([[(k, 0), (k, h)] for k in range(90, w, 180)] + [[(0, k), (w, k)] for k in range(60, h, 180)], WHITE, 1.5, .14)
    waves = [(rnd.randint(0, w), rnd.randint(0, h)) for _ in range(1400)]
    for x, y in waves:
        if seen(y):
            a.line(f"M{x},{y}q9,9 18,0q9,9 18,0", WHITE, 3, .4)
    masses = lands(rnd)
    a.line(masses, "#b4f2ec", 84, .45, 12, closed=True)
    with a.group("translate(0 12)"):
        a.line(masses, WHITE, 52, .22, closed=True)
        a.line(masses, WHITE, 20, .8, closed=True)
        a.fill(masses, "#d6a672")
        a.line(masses, "#d6a672", 10, closed=True)
    a.fill(masses, down(a, 0, h, *(LAND * LAND_BANDS)))
    avoid = [((x, y), 190) for _, _, (x, y) in CITIES] + [(p, 70) for p in sample(route(), 140)]
    with a.inside(masses):
        for _ in range(420):
            x, y, rx, ry, c = rnd.randint(0, w), rnd.randint(0, h), rnd.randint(70, 140), rnd.randint(40, 70), rnd.choice(("#74c078", "#eef6ae"))
            if seen(y):
                a.glow(x, y, rx, ry, c, .5)
        for _ in range(40):
            x, y = rnd.uniform(60, w - 60), rnd.uniform(200, h - 100)
            river = [(x, y), (x + rnd.uniform(-80, 80), y + 90), (x + rnd.uniform(-120, 120), y + 200)]
            if seen(y) and all(math.dist((x, y), p) > r + 60 for p, r in avoid):
                a.brush([river], "#eafbe4", 22, peak=1)
                a.brush([river], "#6ccbe4", 14, peak=1)
        for _ in range(34):
            x, y = rnd.uniform(80, w - 80), rnd.uniform(150, h - 100)
            colours = rnd.choice((("#a888dc", "#cdb4f0"), ("#f26d8c", "#ffd66a"), ("#e6b64e", "#f8e08c")))
            if seen(y) and all(math.dist((x, y), p) > r + 40 for p, r in avoid):
                field(a, x, y, colours)
        for _ in range(110):
            x, y, s = rnd.uniform(60, w - 60), rnd.uniform(150, h - 60), rnd.uniform(.6, 1.3)
            if seen(y) and all(math.dist((x, y), p) > r + 20 for p, r in avoid):
                mountain(a, x, y, s)
        trees(a, rnd, avoid, (20, 100, w - 20, h - 20), 700, False, seen)
        trees(a, rnd, avoid, (20, 100, w - 20, h / 2), 320, True, seen)
    line = route()
    a.line(line, WHITE, 15, .9, dash="1 24")
    a.line(line, ROSE, 9, dash="1 24")
    for _, _, (x, y) in CITIES:
        plinth(a, x, y)
    for _ in range(34):
        x, y = rnd.uniform(60, w - 60), rnd.uniform(200, h - 100)
        if seen(y) and all(math.dist((x, y), p) > r + 60 for p, r in avoid):
            boat(a, x, y)
    for y in range(400, h, 520):
        x, dy, s = rnd.uniform(80, w - 80), rnd.uniform(-80, 80), rnd.uniform(.7, 1)
        if seen(y):
            cloud(a, x, y + dy, s)
    for _ in range(80):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(4, 9)
        if seen(y):
            sparkle(a, x, y, r, WHITE, .7)


def draw_tile(a, k):
    """Strip k of the map from the top, drawn from the whole map so its edges join the next."""
    with a.group(f"translate(0 {-k * TILE[1]})"):
        draw_world(a, k * TILE[1], (k + 1) * TILE[1])
