"""The illustrated world under the cities: sea, coasts, fields, woods, hills and the route.

The route climbs from the first city at the bottom to the last at the top. Landmarks are not
painted here; each city gets a plinth that its landmark sprite stands on.
"""
import math
import random

from pen import sample
from uikit import ROSE, WHITE, box, down, shape, sparkle

TILE = (1080, 1920)
TILES = 3
MAP_SIZE = (TILE[0], TILE[1] * TILES)

# Level order: (key, English name, foot of the landmark in map pixels from the top-left corner).
CITIES = [
    ("paris", "Paris", (300, 5560)), ("milan", "Milan", (720, 5330)), ("london", "London", (470, 5060)),
    ("new_york", "New York", (230, 4790)), ("tokyo", "Tokyo", (640, 4560)), ("seoul", "Seoul", (860, 4290)),
    ("shanghai", "Shanghai", (560, 4040)), ("sydney", "Sydney", (250, 3790)), ("rio", "Rio", (470, 3520)),
    ("dubai", "Dubai", (820, 3290)), ("barcelona", "Barcelona", (600, 3030)), ("istanbul", "Istanbul", (260, 2790)),
    ("mumbai", "Mumbai", (500, 2520)), ("cape_town", "Cape Town", (830, 2270)), ("mexico_city", "Mexico City", (560, 2010)),
    ("vienna", "Vienna", (260, 1760)), ("copenhagen", "Copenhagen", (500, 1490)), ("bangkok", "Bangkok", (820, 1230)),
    ("marrakesh", "Marrakesh", (540, 960)), ("los_angeles", "Los Angeles", (300, 690)),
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
    for x, y, r in ((920, 5000, 120), (90, 4300, 140), (960, 3700, 110), (100, 3200, 130), (980, 2700, 100), (130, 2250, 120),
                    (930, 1700, 130), (120, 1150, 110), (880, 560, 150), (160, 300, 140), (700, 260, 120)):
        blobs.append(coast(rnd, (x, y), r, r * .8, .25, 18))
    return blobs


def route():
    pts = " ".join(f"{x},{y - 10}" for _, _, (x, y) in CITIES)
    return pts


def trees(a, rnd, avoid, area, count, pine):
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
        with a.group(f"translate({x:.0f} {y:.0f}) scale({s:.2f})"):
            a.dot(5, 1, 17, "#4e8a54", .3, 6)
            box(a, -2.5, -14, 5, 15, "#8e6248", 2)
            if pine:
                shape(a, "M0,-56L12,-32H7L18,-9H-18L-7,-32H-12Z", "#3f9470")
                shape(a, "M0,-56V-9H-18L-7,-32H-12Z", "#62b480")
            else:
                dark, light = rnd.choice([("#54a562", "#86c974")] * 3 + [("#ee8cb0", "#ffbdd2")])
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


def draw_world(a):
    rnd = random.Random(20)
    w, h = MAP_SIZE
    box(a, 0, 0, w, h, down(a, 0, h, "#58b0e0", "#62cbe0", "#48b4d8", "#62b8e4", "#58c4dc"))
    a.line([[(k, 0), (k, h)] for k in range(90, w, 180)] + [[(0, k), (w, k)] for k in range(60, h, 180)], WHITE, 1.5, .14)
    for _ in range(380):
        a.line(f"M{rnd.randint(0, w)},{rnd.randint(0, h)}q9,9 18,0q9,9 18,0", WHITE, 3, .4)
    masses = lands(rnd)
    a.line(masses, "#b4f2ec", 84, .45, 12, closed=True)
    with a.group("translate(0 12)"):
        a.line(masses, WHITE, 52, .22, closed=True)
        a.line(masses, WHITE, 20, .8, closed=True)
        a.fill(masses, "#d6a672")
        a.line(masses, "#d6a672", 10, closed=True)
    a.fill(masses, down(a, 0, h, *(LAND * TILES)))
    avoid = [((x, y), 190) for _, _, (x, y) in CITIES] + [(p, 70) for p in sample(route(), 140)]
    with a.inside(masses):
        for _ in range(150):
            a.glow(rnd.randint(0, w), rnd.randint(0, h), rnd.randint(70, 140), rnd.randint(40, 70), rnd.choice(("#74c078", "#eef6ae")), .5)
        for _ in range(14):
            x, y = rnd.uniform(60, w - 60), rnd.uniform(200, h - 100)
            if all(math.dist((x, y), p) > r + 60 for p, r in avoid):
                river = [(x, y), (x + rnd.uniform(-80, 80), y + 90), (x + rnd.uniform(-120, 120), y + 200)]
                a.brush([river], "#eafbe4", 22, peak=1)
                a.brush([river], "#6ccbe4", 14, peak=1)
        for _ in range(12):
            x, y = rnd.uniform(80, w - 80), rnd.uniform(150, h - 100)
            if all(math.dist((x, y), p) > r + 40 for p, r in avoid):
                field(a, x, y, rnd.choice((("#a888dc", "#cdb4f0"), ("#f26d8c", "#ffd66a"), ("#e6b64e", "#f8e08c"))))
        for _ in range(40):
            x, y = rnd.uniform(60, w - 60), rnd.uniform(150, h - 60)
            if all(math.dist((x, y), p) > r + 20 for p, r in avoid):
                mountain(a, x, y, rnd.uniform(.6, 1.3))
        trees(a, rnd, avoid, (20, 100, w - 20, h - 20), 260, False)
        trees(a, rnd, avoid, (20, 100, w - 20, h / 2), 120, True)
    line = route()
    a.line(line, WHITE, 15, .9, dash="1 24")
    a.line(line, ROSE, 9, dash="1 24")
    for _, _, (x, y) in CITIES:
        plinth(a, x, y)
    for _ in range(12):
        x, y = rnd.uniform(60, w - 60), rnd.uniform(200, h - 100)
        if all(math.dist((x, y), p) > r + 60 for p, r in avoid):
            boat(a, x, y)
    for y in range(400, h, 700):
        cloud(a, rnd.choice((60, 980)), y + rnd.uniform(-80, 80), rnd.uniform(.7, 1))
    for _ in range(30):
        sparkle(a, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(4, 9), WHITE, .7)


def draw_tile(a, k):
    """Screen k of the map from the top, drawn from the whole map so its edges join the next."""
    with a.group(f"translate(0 {-k * TILE[1]})"):
        draw_world(a)
