"""The theme briefs' pictures: one small scene per brief, shown in the theme pop-up beside its text.

Each scene looks through a rounded window at one of the contest backdrops and sets the brief's
story in front of it (the pancakes, the pitch, the ice rink). A pale wash keeps every scene softer
than the model, whom the player sees in front of it later. Coordinates are pixels, y down.
"""
import math
from dataclasses import dataclass

from pen import Layer, tone
from scene_draw import PAINTINGS, W as PAINT_W, blossoms
from uikit import GOLD, WHITE, box, circle, down, polygon, radial, rounded, shape, sparkle, star_points, stroke

W, H = 600, 360
CORNER = 28
PAINT_ZOOM = .6
WOOD, WOOD_DARK = "#c99a7a", "#9c6e58"
INK_SOFT = "#6b3d68"


@dataclass
class Scene:
    address: str
    draw: object

    def svg(self):
        a = Layer(self.address, (W, H))
        with a.inside(rounded(0, 0, W, H, CORNER)):
            self.draw(a)
        box(a, 3, 3, W - 6, H - 6, "none", CORNER - 3, stroke=WHITE, width=5)
        return a.svg()


# Shared pieces ----------------------------------------------------------------------------------

def backdrop(a, name, middle, wash=.28, tint="#fffaf6"):
    """A painting seen through the window, centred on its height `middle`, under a pale wash."""
    top = middle * PAINT_ZOOM - H / 2
    with a.group(f"translate({(W - PAINT_W * PAINT_ZOOM) / 2:g} {-top:g}) scale({PAINT_ZOOM})"):
        PAINTINGS[name](a)
    wash_over(a, tint, wash)


def wash_over(a, colour, strength):
    box(a, 0, 0, W, H, colour, opacity=strength)


def ground_shadow(a, x, y, rx, ry=None, opacity=.25):
    a.glow(x, y, rx, ry or rx * .18, "#7a4470", opacity)


def table(a, x, y, w, top="#fffaf6", cloth=None, legs=True):
    """A round café table seen from slightly above; `cloth` drapes it to the floor."""
    ground_shadow(a, x, y + 120, w * .55)
    if cloth:
        shape(a, f"M{x - w / 2:g},{y:g}L{x - w / 2 - 12:g},{y + 120:g}Q{x:g},{y + 140:g} {x + w / 2 + 12:g},{y + 120:g}L{x + w / 2:g},{y:g}Z",
              down(a, y, y + 130, cloth, tone(cloth, -1)))
        for k in range(1, 6):
            fx = x - w / 2 + k * w / 6
            stroke(a, f"M{fx:g},{y + 8:g}Q{fx + (k - 3) * 2:g},{y + 60:g} {fx + (k - 3) * 4:g},{y + 126:g}", tone(cloth, -2), 3, .35)
    elif legs:
        box(a, x - 6, y + 10, 12, 100, down(a, y, y + 110, WOOD, WOOD_DARK), 4)
        a.dot(x, y + 112, 34, WOOD_DARK, ry=7)
    a.dot(x, y + 6, w / 2, tone(top, -2), ry=w * .1)
    a.dot(x, y, w / 2, down(a, y - w * .1, y + w * .1, WHITE, top), ry=w * .1)


def cup(a, x, y, s=1, colour="#ffffff", drink="#b07a58", heart=False, steam=True):
    """A cup on its saucer, the bottom of the saucer at (x, y)."""
    with a.group(f"translate({x:g} {y:g}) scale({s:g})"):
        a.dot(0, -3, 30, tone(colour, -2), ry=7)
        a.dot(0, -5, 27, colour, ry=6)
        shape(a, "M-20,-34Q-19,-6 0,-6Q19,-6 20,-34Z", down(a, -34, -6, colour, tone(colour, -1)))
        stroke(a, "M19,-28Q32,-28 28,-18Q25,-12 16,-14", tone(colour, -1), 4)
        a.dot(0, -34, 20, tone(colour, -2), ry=5)
        a.dot(0, -33.5, 17, drink, ry=4)
        if heart:
            shape(a, "M0,-31C-6,-36 -10,-33 -7,-31L0,-29L7,-31C10,-33 6,-36 0,-31Z", "#fff4e8")
        if steam:
            for dx in (-6, 6):
                stroke(a, f"M{dx},-44Q{dx - 6},-54 {dx},-62Q{dx + 6},-70 {dx},-78", WHITE, 3, .7)


def glass(a, x, y, s=1, drink="#f07aa0", kind="coupe"):
    """A stemmed glass standing at (x, y)."""
    with a.group(f"translate({x:g} {y:g}) scale({s:g})"):
        a.dot(0, 0, 12, "#ffffff", .8, ry=3)
        stroke(a, "M0,0V-34", "#ffffff", 3, .9)
        if kind == "coupe":
            shape(a, "M-20,-50Q-18,-34 0,-34Q18,-34 20,-50Z", drink, .85)
            stroke(a, "M-20,-50Q-18,-34 0,-34Q18,-34 20,-50", "#ffffff", 2.5, .9)
            a.dot(0, -50, 20, tone(drink, 1), .9, ry=4)
        else:
            shape(a, "M-14,-74Q-18,-40 0,-34Q18,-40 14,-74Z", "#ffffff", .35)
            shape(a, "M-16,-56Q-14,-38 0,-36Q14,-38 16,-56Z", drink, .9)
            stroke(a, "M-14,-74Q-18,-40 0,-34Q18,-40 14,-74", "#ffffff", 2.5, .9)
        shape(a, "M-10,-66Q-12,-48 -6,-40", "none", stroke="#ffffff", width=2.5, opacity=.8)


def candle(a, x, y, h=40, colour="#fff6e6"):
    a.glow(x, y - h - 10, 46, 46, "#ffd98a", .55)
    box(a, x - 5, y - h, 10, h, down(a, y - h, y, colour, tone(colour, -1)), 3)
    shape(a, f"M{x:g},{y - h - 20:g}Q{x + 6:g},{y - h - 8:g} {x:g},{y - h - 2:g}Q{x - 6:g},{y - h - 8:g} {x:g},{y - h - 20:g}Z", "#ffc04a")
    a.dot(x, y - h - 7, 2.5, "#fff8e0")


def string_lights(a, x0, y0, x1, y1, sag, n, colours=("#fff2b8", "#ffd0e0", "#fff2b8", "#c8f0ff")):
    mx, my = (x0 + x1) / 2, max(y0, y1) + sag
    stroke(a, f"M{x0:g},{y0:g}Q{mx:g},{my:g} {x1:g},{y1:g}", "#7a5a6a", 2, .7)
    for k in range(1, n):
        t = k / n
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * mx + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * my + t * t * y1
        colour = colours[k % len(colours)]
        a.glow(x, y + 6, 14, 14, colour, .8)
        a.dot(x, y + 6, 4.5, colour)


def bunting(a, x0, y0, x1, y1, sag, n, colours=("#f0558c", "#f2bc52", "#4cbcf0", "#2fbf98", "#9b78e0")):
    mx, my = (x0 + x1) / 2, max(y0, y1) + sag
    stroke(a, f"M{x0:g},{y0:g}Q{mx:g},{my:g} {x1:g},{y1:g}", "#7a5a6a", 2, .7)

    def at(t):
        return ((1 - t) ** 2 * x0 + 2 * t * (1 - t) * mx + t * t * x1, (1 - t) ** 2 * y0 + 2 * t * (1 - t) * my + t * t * y1)

    for k in range(n):
        (ax, ay), (bx, by) = at(k / n + .01), at((k + 1) / n - .01)
        shape(a, polygon([(ax, ay), (bx, by), ((ax + bx) / 2, (ay + by) / 2 + 24)]), colours[k % len(colours)], .95)


def flower(a, x, y, r, colour, centre="#ffe08a"):
    for k in range(5):
        t = k * 2 * math.pi / 5
        a.dot(x + r * .55 * math.cos(t), y + r * .55 * math.sin(t), r * .5, colour)
    a.dot(x, y, r * .3, centre)


def rose(a, x, y, r, colour):
    a.dot(x, y, r, colour)
    a.dot(x - r * .2, y - r * .2, r * .62, tone(colour, 1))
    stroke(a, f"M{x - r * .45:g},{y:g}Q{x:g},{y - r * .6:g} {x + r * .4:g},{y - r * .05:g}", tone(colour, -2), max(1.5, r * .14), .7)


def leaves(a, x, y, r, colour="#7fb98a", n=3):
    for k in range(n):
        t = math.pi * (1.1 + .8 * k / max(1, n - 1))
        ex, ey = x + r * math.cos(t), y + r * math.sin(t) * .7
        shape(a, f"M{x:g},{y:g}Q{(x + ex) / 2 - 6:g},{(y + ey) / 2 - 8:g} {ex:g},{ey:g}Q{(x + ex) / 2 + 6:g},{(y + ey) / 2 + 8:g} {x:g},{y:g}Z", colour)


def crowd(a, y, colour="#6b3d68", opacity=.55, seed=0, hands=True, count=18):
    """Heads and raised hands along the bottom edge, seen from behind."""
    r = a.random
    for k in range(count):
        x = (k + .5) * W / count + r.uniform(-8, 8)
        h = r.uniform(-10, 12)
        size = r.uniform(15, 20)
        shape(a, f"M{x - size * 1.6:g},{H + 4:g}Q{x - size * 1.5:g},{y + h + size * 1.2:g} {x:g},{y + h + size * 1.1:g}"
                 f"Q{x + size * 1.5:g},{y + h + size * 1.2:g} {x + size * 1.6:g},{H + 4:g}Z", colour, opacity)
        a.dot(x, y + h, size * .78, colour, opacity)
        if hands and r.random() < .45:
            side = r.choice((-1, 1))
            stroke(a, f"M{x + side * size:g},{y + h + size * 1.4:g}L{x + side * size * 1.8:g},{y + h - size * 1.6:g}", colour, 7, opacity)
            a.dot(x + side * size * 1.85, y + h - size * 1.8, 5, colour, opacity)


def beam(a, x, y, spread, colour="#fff4d0", opacity=.45, turn=0):
    with a.group(f"translate({x:g} {y:g}) rotate({turn:g})"):
        shape(a, polygon([(-8, 0), (8, 0), (spread, 420), (-spread, 420)]), down(a, 0, 420, f"{colour} {opacity}", f"{colour} 0"))


def flashes(a, spots):
    for x, y, r in spots:
        a.glow(x, y, r * 2.6, r * 2.6, "#ffffff", .85)
        sparkle(a, x, y, r, WHITE)


def snowfall(a, n, seed_area=(0, 0, W, H), size=(1.5, 4.5), opacity=.9):
    r = a.random
    for _ in range(n):
        a.dot(r.uniform(seed_area[0], seed_area[2]), r.uniform(seed_area[1], seed_area[3]), r.uniform(*size), WHITE, opacity)


def glitter(a, n, area=(20, 20, W - 20, H - 120), size=(4, 9)):
    r = a.random
    for _ in range(n):
        sparkle(a, r.uniform(area[0], area[2]), r.uniform(area[1], area[3]), r.uniform(*size), WHITE, .9)


# The eighteen scenes ---------------------------------------------------------------------------

def pancakes_with_friends(a):
    backdrop(a, "bg_cafe", 760)
    table(a, 300, 262, 420, cloth="#fde2e8")
    for k, x in enumerate((140, 460)):
        cup(a, x, 268, 1.0, ("#ffffff", "#bfe6dc")[k], "#c48a62")
    # a stack of pancakes with syrup, butter and berries
    for k in range(5):
        a.dot(300, 262 - k * 11, 62, "#d9954c", ry=15)
        a.dot(300, 259 - k * 11, 60, "#f2c27a", ry=13)
    a.dot(300, 256, 66, "#ffffff", ry=18)
    a.dot(300, 210, 54, "#b8602a", .9, ry=12)
    shape(a, "M262,212Q258,236 266,248Q272,232 276,214Z", "#b8602a", .85)
    box(a, 290, 194, 22, 14, "#fff2a8", 3)
    for dx, c in ((-28, "#e0305c"), (24, "#5a3a9c"), (34, "#e0305c")):
        a.dot(300 + dx, 204, 7, c)
        a.dot(298 + dx, 202, 2.5, "#ffffff", .7)
    for x in (210, 390):
        a.dot(x, 270, 18, "#ffffff", ry=5)
        stroke(a, f"M{x - 20},{272}L{x + 20},{268}", "#d0b0a0", 3)


def market_morning(a):
    backdrop(a, "bg_street", 900)
    # a flower stall: striped awning, a counter and buckets of bunches
    stripes = 10
    for k in range(stripes):
        x0, x1 = 40 + k * 52, 92 + k * 52
        colour = "#f58fb0" if k % 2 == 0 else "#ffffff"
        shape(a, f"M{x0},92H{x1}L{x1 - 2},140Q{(x0 + x1) / 2:g},162 {x0 + 2},140Z", colour)
    stroke(a, "M40,92H560", "#e87aa0", 4)
    box(a, 70, 150, 8, 150, WOOD_DARK)
    box(a, 522, 150, 8, 150, WOOD_DARK)
    box(a, 50, 268, 500, 60, down(a, 268, 328, WOOD, WOOD_DARK), 6)
    bunches = (("#f58fb0", "#ffd0dd"), ("#ffd86c", "#fff2b8"), ("#c8a8f0", "#ece0ff"), ("#ff8c6c", "#ffd0c0"))
    for k, (main, light) in enumerate(bunches):
        x = 112 + k * 100
        leaves(a, x - 20, 214, 36, "#6aa87a", 3)
        leaves(a, x + 20, 214, 36, "#5f9f76", 3)
        for j in range(7):
            fx, fy = x + (j - 3) * 11, 204 - (3 - abs(j - 3)) * 5 - (j % 2) * 12
            flower(a, fx, fy, 13, main if j % 2 else light, "#f2bc52")
        shape(a, f"M{x - 34},{226}L{x + 34},{226}L{x + 26},{276}L{x - 26},{276}Z", down(a, 226, 276, "#c8d8e8", "#98a8c0"))
        a.dot(x, 226, 34, "#dde8f2", ry=6)
    cup(a, 500, 276, .9, "#fff8ec", "#c48a62", steam=True)
    ground_shadow(a, 300, 344, 290, 18)


def the_big_pitch(a):
    # an office meeting room: the city through tall windows and a board with the plan
    box(a, 0, 0, W, H, down(a, 0, H, "#eef2fa", "#f8f4f6"))
    for k in range(4):
        x = 20 + k * 145
        box(a, x, 24, 130, 200, down(a, 24, 224, "#cfe4f6", "#eef6fc"), 6)
        for j in range(5):
            bx, bh = x + 8 + j * 24, 60 + (j * 37 + k * 53) % 90
            box(a, bx, 224 - bh, 20, bh, "#b4c8e0" if j % 2 else "#c4d6ea")
        shape(a, f"M{x + 12},30L{x + 62},30L{x + 20},200Z", WHITE, .4)
        box(a, x, 24, 130, 200, "none", 6, stroke="#d8d0dc", width=6)
    box(a, 0, 224, W, 136, down(a, 224, H, "#f4e8ee", "#e8d6e0"))
    # the board
    box(a, 200, 50, 210, 140, "#ffffff", 8, stroke="#c8b8c8", width=5)
    for k, (h, c) in enumerate(((40, "#4cbcf0"), (62, "#9b78e0"), (84, "#f0558c"), (110, "#2fbf98"))):
        box(a, 226 + k * 36, 170 - h, 24, h, c, 3)
    stroke(a, "M226,120L262,100L298,88L334,62L370,44", "#f2bc52", 4)
    shape(a, star_points(376, 42, 10, 4), "#f2bc52")
    stroke(a, "M305,190V214M280,214H330", "#a898a8", 5)
    # the table, a laptop, papers and a mug
    shape(a, "M40,286L560,286L600,360L0,360Z", down(a, 286, 360, "#ffffff", "#f0e4ea"))
    box(a, 0, 282, W, 8, "#e4d0da")
    box(a, 214, 214, 176, 66, "#5a4a6a", 8)
    box(a, 222, 222, 160, 52, down(a, 222, 274, "#ffffff", "#eef2fa"), 4)
    for k, c in enumerate(("#4cbcf0", "#9b78e0", "#f0558c")):
        box(a, 236 + k * 22, 254 - k * 8, 14, 14 + k * 8, c, 2)
    for k in range(3):
        stroke(a, f"M{312},{236 + k * 10}H{366 - k * 12}", "#c8b8c8", 3)
    shape(a, "M196,280H408L420,292H184Z", down(a, 280, 292, "#e4dcea", "#c8c0d4"))
    for k in range(3):
        shape(a, polygon([(430 + k * 6, 296 - k * 4), (510 + k * 6, 290 - k * 4), (516 + k * 6, 316 - k * 4), (436 + k * 6, 322 - k * 4)]),
              "#ffffff" if k else "#f2eef2")
    for k in range(3):
        stroke(a, f"M{456},{298 - 8 + k * 7}L{504},{294 - 8 + k * 7}", "#c8b8c8", 2.5)
    cup(a, 110, 318, .9, "#f0558c", "#6a4030", steam=True)


def after_work_drinks(a):
    backdrop(a, "bg_terrace", 820, .1)
    box(a, 0, 0, W, H, down(a, 0, H, "#9b78e0 .28", "#f0558c .12", "#ffcf8a .05"))
    string_lights(a, -10, 30, 610, 40, 70, 14)
    string_lights(a, -10, 70, 610, 20, 90, 12)
    # the rail of the rooftop and two drinks on it
    box(a, 0, 266, W, 14, down(a, 266, 280, "#fff4ee", "#d8b4c0"), 4)
    for x in range(16, W, 34):
        box(a, x, 280, 8, 80, "#e8ccd4")
    box(a, 0, 340, W, 20, "#d8b4c0")
    glass(a, 270, 266, 1.3, "#f07aa0")
    glass(a, 340, 266, 1.3, "#ffb04a", "flute")
    a.dot(262, 196, 6, "#e0305c")
    shape(a, "M330,200L352,186", "none", stroke="#5fa070", width=4)


def sun_and_sand(a):
    backdrop(a, "bg_beach", 1200, .18)
    # a striped parasol, a towel and an ice cream
    ground_shadow(a, 222, 330, 22, 5, .35)
    stroke(a, "M196,104L222,330", "#d8c4c8", 7)
    with a.group("translate(196 104) rotate(-6)"):
        colours = ("#f0558c", "#ffffff", "#4cbcf0", "#ffffff", "#f2bc52", "#ffffff")
        for k in range(6):
            x0, x1 = -150 + k * 50, -100 + k * 50
            shape(a, f"M0,-38L{x0},36Q{(x0 + x1) / 2:g},22 {x1},36Z", colours[k])
        shape(a, "M0,-38L-150,36Q-125,22 -100,36Q-75,22 -50,36Q-25,22 0,36Q25,22 50,36Q75,22 100,36Q125,22 150,36Z",
              "none", stroke="#d8c0c8", width=2)
        a.dot(0, -40, 6, "#f2bc52")
    ground_shadow(a, 210, 316, 150, 22, .3)
    shape(a, polygon([(300, 300), (470, 288), (520, 340), (330, 352)]), "#4cbcf0", .9)
    for k in range(3):
        stroke(a, f"M{312 + k * 14},{308 + k * 14}L{480 + k * 14},{296 + k * 14}", "#ffffff", 5, .9)
    ground_shadow(a, 300, 326, 16, 4, .35)
    with a.group("translate(296 266) rotate(-8)"):
        shape(a, "M-16,0L16,0L0,60Z", "#e8b070")
        stroke(a, "M-10,12L6,34M8,8L-4,40", "#c88848", 2.5)
        a.dot(0, -6, 18, "#ffc8da")
        a.dot(-8, -22, 14, "#fff2c8")
        a.dot(8, -22, 14, "#b8e8d4")
        a.dot(-4, -34, 5, "#e0305c")
    for x, y in ((90, 318), (560, 300)):
        shape(a, star_points(x, y, 14, 6), "#ff9c7c")


def sunset_boardwalk(a):
    backdrop(a, "bg_beach", 680, .05)
    box(a, 0, 0, W, 200, down(a, 0, 200, "#9b78e0 .45", "#f0558c .35", "#ffb04a .3"))
    a.glow(300, 178, 120, 60, "#ffe8a0", .9)
    a.dot(300, 178, 40, "#ffd27a")
    box(a, 0, 178, W, 6, "#fff0c8", .7)
    for k in range(6):
        box(a, 210 + k * 6 - k * k, 192 + k * 12, 180 - k * 12 + 2 * k * k, 3, "#fff0c8", .6 - k * .08)
    # the boardwalk's planks running towards the water, and its lamp posts
    shape(a, "M200,360L270,214H330L400,360Z", down(a, 214, 360, "#e4b898", "#c08868"))
    for k in range(9):
        y = 216 + (k / 8) ** 1.5 * 142
        half = 30 + (y - 214) * .48
        stroke(a, f"M{300 - half:g},{y:g}H{300 + half:g}", "#a87058", 2, .7)
    for x, y, s in ((170, 300, 1), (430, 300, 1), (236, 232, .5), (364, 232, .5)):
        with a.group(f"translate({x} {y}) scale({s})"):
            box(a, -4, -130, 8, 130, "#6b4a5a", 3)
            a.glow(0, -140, 34, 34, "#ffe8a0", .8)
            a.dot(0, -140, 10, "#fff4c8")
            shape(a, "M-14,-146L14,-146L8,-156H-8Z", "#6b4a5a")


def coffee_date(a):
    backdrop(a, "bg_blossom", 820, .2)
    # blossom on the branches over the table, pale like the park behind
    for spine in ("20,170 120,90 232,22", "368,22 470,34 548,96", "-10,40 60,10 140,-6", "470,-6 560,20 610,60"):
        blossoms(a, spine, 34, 14, 8, ("#f8a8c4", "#ffd0de", "#fff2f6", "#f490b0"), ("#7fb98a", "#9cc89a"))
    table(a, 300, 262, 380)
    cup(a, 240, 262, 1.3, "#ffffff", "#c48a62", heart=True)
    cup(a, 362, 262, 1.3, "#ffd0de", "#c48a62", heart=True)
    # a heart cookie on a plate between them
    a.dot(300, 282, 26, "#ffffff", ry=7)
    shape(a, "M300,290C280,276 284,262 300,272C316,262 320,276 300,290Z", "#e8a860")
    shape(a, "M300,286C286,276 288,266 300,274C312,266 314,276 300,286Z", "#f58fb0")
    for x, y in ((150, 80), (470, 60), (510, 130)):
        shape(a, f"M{x},{y + 12}C{x - 16},{y} {x - 10},{y - 12} {x},{y - 4}C{x + 10},{y - 12} {x + 16},{y} {x},{y + 12}Z", "#f58fb0", .7)


def dinner_by_candlelight(a):
    backdrop(a, "bg_ballroom", 900, .1)
    box(a, 0, 0, W, H, down(a, 0, H, "#5a3070 .32", "#7a3a70 .18"))
    for x in (90, 510):
        a.glow(x, 80, 80, 80, "#ffd98a", .35)
    table(a, 300, 250, 470, cloth="#fff6f0")
    a.dot(300, 246, 40, "#ffffff", ry=9)
    for dx in (-26, 0, 26):
        rose(a, 300 + dx, 236 - (dx == 0) * 8, 11, "#e0305c")
    leaves(a, 300, 244, 34, "#5f9f76", 4)
    for x in (200, 400):
        candle(a, x, 252, 52)
    for x in (122, 478):
        a.dot(x, 262, 44, "#f2e4ea", ry=10)
        a.dot(x, 260, 34, "#ffffff", ry=7)
    for x in (170, 430):
        glass(a, x, 250, 1.0, "#a0184a", "flute")


def snow_day(a):
    backdrop(a, "bg_winter", 1050, .18)
    # a street lamp, a snowman and falling snow
    box(a, 486, 70, 10, 270, "#5a4a6a", 4)
    a.glow(491, 64, 50, 50, "#fff0c0", .7)
    shape(a, "M472,50H510L504,76H478Z", "#fff4d0")
    shape(a, "M468,50L491,32L514,50Z", "#5a4a6a")
    ground_shadow(a, 150, 340, 90, 14, .25)
    a.dot(150, 300, 48, "#ffffff")
    a.dot(150, 236, 34, "#ffffff")
    a.dot(150, 300, 48, "#dce8f4", .35, ry=48)
    shape(a, "M124,252Q150,270 176,252L178,262Q150,280 122,262Z", "#f0558c")
    box(a, 170, 256, 12, 34, "#f0558c", 4)
    a.dot(140, 228, 3.5, INK_SOFT)
    a.dot(160, 228, 3.5, INK_SOFT)
    shape(a, "M150,236L172,240L150,242Z", "#ff9c4a")
    shape(a, "M124,206H176L170,196H130Z", INK_SOFT)
    box(a, 132, 170, 36, 28, INK_SOFT, 4)
    for y in (286, 304):
        a.dot(150, y, 4, INK_SOFT)
    snowfall(a, 90)


def ice_rink_party(a):
    backdrop(a, "bg_winter", 1150, .2)
    # the rink, lights strung over it and a pair of skates
    a.dot(300, 300, 360, "#dff0fc", ry=70)
    a.dot(300, 298, 340, down(a, 240, 360, "#f4fbff", "#cfe6f6"), ry=62)
    for k in range(4):
        stroke(a, f"M{120 + k * 90},{284 + k * 6}Q{200 + k * 90},{270 + k * 6} {260 + k * 90},{296 + k * 4}", "#ffffff", 3, .8)
    string_lights(a, -10, 20, 610, 30, 80, 16)
    string_lights(a, 120, 0, 480, 0, 50, 8, ("#ffd0e0", "#c8f0ff"))
    ground_shadow(a, 500, 336, 50, 6, .3)
    with a.group("translate(462 330) scale(.7)"):
        for dx, colour in ((0, "#ffffff"), (46, "#ffd0e0")):
            with a.group(f"translate({dx} 0)"):
                shape(a, "M0,-50H22V-14L44,-8Q52,-4 50,4H0Z", colour, stroke="#c8a8c0", width=2)
                stroke(a, "M6,-40H18M6,-30H18M6,-20H18", "#c8a8c0", 2)
                stroke(a, "M-4,14H56", "#b0b8c8", 4)
                stroke(a, "M8,4V14M40,4V14", "#b0b8c8", 3)
    for x, y, sc, colour, lean, skin, hair in ((170, 318, .8, "#f0558c", -14, "#f1c7a8", "#8a3a2a"),
                                                (280, 300, .7, "#9b78e0", 12, "#8d5a3f", "#1a1010")):
        ground_shadow(a, x, y + 14, 22, 4, .3)
        dancer(a, x, y, sc, colour, lean, skin, hair)
    snowfall(a, 40, (0, 0, W, 220))
    glitter(a, 8, (40, 240, 560, 340))


def main_stage(a):
    box(a, 0, 0, W, H, down(a, 0, H, "#6a4a8a", "#9a6aa8", "#d49ac0"))
    for x, turn, colour in ((80, -22, "#fff4d0"), (220, -8, "#ffc8e8"), (380, 8, "#c8f0ff"), (520, 22, "#fff4d0")):
        beam(a, x, -10, 90, colour, .5, turn)
    # the stage, its speakers, the band's mic and the crowd
    box(a, 60, 200, 480, 40, down(a, 200, 240, "#b07ab0", "#7a4a80"), 6)
    for x in (72, 470):
        box(a, x, 120, 58, 80, "#2a1a3c", 6)
        a.dot(x + 29, 146, 14, "#4a3460")
        a.dot(x + 29, 178, 18, "#4a3460")
    stroke(a, "M300,200V132", "#d8c8e8", 4)
    a.dot(300, 128, 8, "#f0e8f8")
    for k in range(12):
        a.dot(100 + k * 36, 110 + (k % 3) * 6, 3, "#ffe8a0", .8)
    glitter(a, 14, (20, 10, 580, 180))
    crowd(a, 290, "#4a2a60", .7, count=15)


def dancing_in_the_field(a):
    box(a, 0, 0, W, H, down(a, 0, H, "#bfe4fa", "#fdf0dc"))
    a.glow(470, 70, 90, 90, "#fff4c0", .95)
    a.dot(470, 70, 34, "#ffe49a")
    for x, y, s in ((120, 70, 1), (330, 44, .7)):
        with a.group(f"translate({x} {y}) scale({s})"):
            for dx, dy, r in ((-30, 8, 22), (0, 0, 30), (30, 8, 22)):
                a.dot(dx, dy, r, "#ffffff")
    shape(a, "M0,210Q150,170 300,200Q450,230 600,190V360H0Z", down(a, 190, 360, "#a8d890", "#7cbc72"))
    shape(a, "M0,250Q200,230 380,252Q500,266 600,248V360H0Z", down(a, 248, 360, "#94cc80", "#6aac64"), .9)
    # tents and bunting across the field
    for x, c, s in ((90, "#f0558c", 1), (480, "#9b78e0", .85), (250, "#f2bc52", .6)):
        with a.group(f"translate({x} {206 - s * 10}) scale({s})"):
            shape(a, "M-60,40L0,-40L60,40Z", c)
            shape(a, "M0,-40L16,40H-16Z", tone(c, -2))
            shape(a, polygon([(0, -40), (0, -62), (20, -54), (0, -48)]), "#ffffff")
    bunting(a, -10, 120, 610, 110, 50, 16)
    r = a.random
    for _ in range(40):
        flower(a, r.uniform(10, 590), r.uniform(268, 352), r.uniform(4, 7), r.choice(("#ffffff", "#ffd86c", "#f58fb0")))
    for x, y, s, colour, lean, skin, hair in (
            (150, 262, 1, "#f58fb0", -8, "#f1c7a8", "#c8843a"), (196, 258, .95, "#9b78e0", 10, "#8d5a3f", "#2a1a1a"),
            (400, 266, 1.05, "#4cbcf0", 6, "#e0a882", "#5a3a3a"), (446, 262, .9, "#f2bc52", -10, "#5e3a2a", "#1a1010"),
            (330, 240, .6, "#2fbf98", 4, "#c98f6e", "#8a3a2a")):
        dancer(a, x, y, s, colour, lean, skin, hair)


def dancer(a, x, y, s, colour, lean, skin, hair):
    """A small festival-goer dancing, arms up, seen from afar."""
    with a.group(f"translate({x} {y}) scale({s}) rotate({lean})"):
        stroke(a, "M-6,-56L-20,-84M6,-56L22,-82", skin, 5)
        stroke(a, "M-5,-8L-8,16M5,-8L10,16", skin, 5)
        shape(a, "M-8,-60Q0,-64 8,-60L18,-6Q0,2 -18,-6Z", colour)
        a.dot(0, -70, 9, skin)
        shape(a, "M-10,-72Q0,-86 10,-72Q12,-60 8,-56Q4,-72 -6,-70Q-10,-62 -12,-58Z", "#5a3a3a")


def afternoon_tea(a):
    backdrop(a, "bg_garden", 1000)
    table(a, 300, 252, 460, cloth="#ffffff")
    # a teapot, cups and a stand of cakes
    with a.group("translate(170 246)"):
        a.dot(0, -30, 38, down(a, -68, 8, "#ffffff", "#e8eef8"), ry=32)
        shape(a, "M34,-36Q60,-50 62,-66L54,-66Q50,-48 30,-44Z", "#e8eef8")
        stroke(a, "M-34,-44Q-62,-44 -58,-24Q-54,-10 -34,-16", "#e8eef8", 6)
        a.dot(0, -60, 22, "#f2f4fa", ry=8)
        a.dot(0, -70, 6, "#f58fb0")
        for k in range(5):
            flower(a, -22 + k * 11, -30 + (k % 2) * 8, 6, "#f58fb0")
    cup(a, 268, 262, .85, "#ffffff", "#c47a48")
    cup(a, 474, 262, .85, "#ffe4ec", "#c47a48")
    with a.group("translate(372 252)"):
        stroke(a, "M0,0V-112", "#d8b070", 4)
        shape(a, star_points(0, -118, 8, 3), "#f2bc52")
        for y, r in ((-8, 52), (-48, 40), (-86, 28)):
            a.dot(0, y, r, "#ffffff", ry=6)
            stroke(a, f"M{-r},{y}Q0,{y + 10} {r},{y}", "#e8c890", 2)
        for k, (x, y) in enumerate(((-34, -14), (-12, -16), (12, -16), (34, -14), (-22, -54), (0, -56), (22, -54), (-8, -92), (10, -92))):
            c = ("#ffc8da", "#fff2c8", "#c8f0dc", "#e8d0ff")[k % 4]
            box(a, x - 8, y - 10, 16, 10, c, 3)
            a.dot(x, y - 11, 4, "#e0305c" if k % 2 else "#ffffff")
    for x, y, c in ((40, 40, "#f58fb0"), (570, 60, "#ffd0dd"), (30, 120, "#ffffff"), (580, 150, "#f58fb0")):
        rose(a, x, y, 18, c)
        leaves(a, x + 4, y + 10, 26)


def wedding_guest(a):
    backdrop(a, "bg_chapel", 960, .2)
    # rows of chairs with bows along the aisle and a flower arch
    with a.group("translate(300 70)"):
        stroke(a, "M-120,250V110A120,120 0 0 1 120,110V250", "#f4ece8", 12)
        r = a.random
        for k in range(40):
            t = math.pi * k / 39
            x, y = -120 * math.cos(t), 110 - 120 * math.sin(t)
            leaves(a, x, y, 20, r.choice(("#7fb98a", "#9cc89a")), 2)
        for k in range(46):
            t = math.pi * k / 45
            x, y = -120 * math.cos(t), 110 - 120 * math.sin(t)
            rose(a, x + r.uniform(-7, 7), y + r.uniform(-7, 7), r.uniform(9, 13), r.choice(("#ffffff", "#ffd4e0", "#f8a8c0", "#f58fb0")))
        for side in (-1, 1):
            for k in range(6):
                leaves(a, side * 120, 128 + k * 22, 18, "#8cc088", 2)
                rose(a, side * 120 + r.uniform(-6, 6), 126 + k * 22, r.uniform(8, 11), r.choice(("#ffffff", "#ffd4e0", "#f8a8c0")))
    shape(a, "M276,360L290,300H310L324,360Z", "#f8c0cc", .7)
    for row, (y, s) in enumerate(((300, .8), (340, 1.1))):
        for side in (-1, 1):
            for k in range(3):
                x = 300 + side * (80 + k * 70 * s)
                with a.group(f"translate({x:g} {y}) scale({s})"):
                    box(a, -20, -60, 40, 44, "#ffffff", 6, stroke="#e8d0d8", width=2)
                    box(a, -22, -16, 44, 8, "#f4e4ea", 3)
                    stroke(a, "M-18,-8V20M18,-8V20", "#e8d0d8", 4)
                    shape(a, "M0,-40L-14,-50V-30ZM0,-40L14,-50V-30Z", "#f8b0c4")
                    a.dot(0, -40, 4, "#f090a8")
    glitter(a, 10, (40, 20, 560, 200))


def premiere_night(a):
    backdrop(a, "bg_runway", 1050, .12)
    box(a, 0, 0, W, H, down(a, 0, H, "#5a3070 .3", "#5a3070 .05"))
    # the red carpet, its ropes and cameras flashing from both sides
    shape(a, "M250,150H350L470,360H130Z", down(a, 150, 360, "#d02850", "#a01840"))
    stroke(a, "M250,150L130,360M350,150L470,360", "#f2bc52", 3)
    for side in (-1, 1):
        for k in range(4):
            t = k / 3
            x, y = 300 + side * (70 + t * 190), 170 + t * 170
            box(a, x - 3, y - 40 * (0.6 + t * .6), 6, 40 * (0.6 + t * .6), GOLD, 2)
            a.dot(x, y - 40 * (0.6 + t * .6), 5 + t * 3, GOLD)
        stroke(a, f"M{300 + side * 70},{146}Q{300 + side * 120},{210} {300 + side * 133},{224}Q{300 + side * 190},{290} {300 + side * 260},{322}",
               "#b01840", 5)
    flashes(a, ((60, 110, 16), (120, 70, 10), (540, 90, 18), (480, 150, 11), (40, 220, 12), (570, 230, 14), (200, 40, 8), (410, 50, 9)))
    crowd(a, 330, "#5a3070", .45, hands=False, count=20)


def award_ceremony(a):
    box(a, 0, 0, W, H, down(a, 0, H, "#7a4a8a", "#a86a9a"))
    # the curtains, a spotlight and the prize on its stand
    for side in (-1, 1):
        x0 = 0 if side < 0 else W
        for k in range(5):
            x = x0 - side * (k * 24)
            shape(a, f"M{x0},0H{x}Q{x - side * 30},{180} {x - side * 70 + side * k * 8},{360}H{x0}Z", "#e0708e" if k % 2 else "#cc5a7c", .9)
    shape(a, "M0,0H600V40Q450,70 300,40Q150,70 0,40Z", "#e0708e")
    shape(a, "M0,36Q150,66 300,36Q450,66 600,36V46Q450,76 300,46Q150,76 0,46Z", GOLD)
    beam(a, 300, -10, 150, "#fff4d0", .5)
    a.dot(300, 320, 200, "#ffffff", .25, ry=30)
    box(a, 250, 230, 100, 90, down(a, 230, 320, "#f4e8f8", "#c8b0d8"), 6)
    with a.group("translate(300 226)"):
        shape(a, "M-24,0H24L18,-12H-18Z", "#c89030")
        box(a, -5, -40, 10, 30, "#e8b040")
        shape(a, "M-34,-96Q-34,-42 0,-40Q34,-42 34,-96Z", down(a, -96, -40, "#ffe08a", "#e0a030"))
        stroke(a, "M-34,-86Q-54,-86 -50,-68Q-46,-56 -28,-56M34,-86Q54,-86 50,-68Q46,-56 28,-56", "#e0a030", 5)
        shape(a, star_points(0, -70, 14, 6), "#fff4c8")
        a.dot(-16, -84, 4, "#ffffff", .8)
    glitter(a, 16, (60, 60, 540, 220))
    crowd(a, 350, "#4a2a60", .55, hands=True, count=16)


def the_palace_ball(a):
    backdrop(a, "bg_palace", 900, .1)
    # drapes at both sides, a chandelier over the hall and a glow on the floor where the dance begins
    for side in (-1, 1):
        x0 = 0 if side < 0 else W
        shape(a, f"M{x0},0H{x0 - side * 130}Q{x0 - side * 70},{90} {x0 - side * 26},{120}Q{x0 - side * 40},{240} {x0 - side * 60},{H}H{x0}Z",
              down(a, 0, H, "#dccbf6", "#bea6ea"))
        for k in range(3):
            stroke(a, f"M{x0 - side * (30 + k * 30)},10Q{x0 - side * (40 + k * 20)},{140} {x0 - side * (30 + k * 8)},{H}", "#9a7ad0", 3, .4)
        stroke(a, f"M{x0 - side * 30},{118}Q{x0 - side * 44},{128} {x0 - side * 20},{138}", GOLD, 6)
    with a.group("translate(300 0)"):
        stroke(a, "M0,0V40", GOLD, 4)
        for r, y in ((110, 96), (74, 74)):
            stroke(a, f"M{-r},{y}Q0,{y + 30} {r},{y}", GOLD, 5)
            for k in range(7):
                x = -r + k * r / 3
                yy = y + 15 * (1 - (x / r) ** 2)
                candle(a, x, yy - 2, 16)
                for j in range(3):
                    a.dot(x, yy + 8 + j * 8, 3, "#ffffff", .9)
        a.dot(0, 60, 16, GOLD)
    a.glow(300, 320, 220, 40, "#fff4d8", .8)
    for x, y, sc, colour, skin, hair, turn in ((220, 318, 1, "#f7b6cc", "#e0a882", "#5a3a2a", -4),
                                               (300, 300, .8, "#c9b4f2", "#8d5a3f", "#1a1010", 3),
                                               (384, 322, 1.05, "#a9daf6", "#f1c7a8", "#c8843a", 5)):
        ball_guest(a, x, y, sc, colour, skin, hair, turn)
    glitter(a, 22, (60, 120, 540, 330))


def ball_guest(a, x, y, s, colour, skin, hair, turn):
    """A guest in a ball gown, twirling, her hem at (x, y)."""
    with a.group(f"translate({x} {y}) scale({s}) rotate({turn})"):
        ground_shadow(a, 0, 2, 46, 8, .3)
        shape(a, "M-10,-70Q-24,-30 -46,0Q0,10 46,0Q24,-30 10,-70Z", down(a, -70, 4, tone(colour, 1), colour, tone(colour, -1)))
        for k in (-24, -8, 8, 24):
            stroke(a, f"M{k * .3:g},-66Q{k * .7:g},-30 {k:g},-2", tone(colour, -2), 2, .35)
        shape(a, "M-9,-96Q0,-100 9,-96L10,-68H-10Z", tone(colour, -1))
        stroke(a, "M-9,-92Q-20,-80 -24,-64M9,-92Q22,-84 28,-96", skin, 4)
        box(a, -3, -106, 6, 10, skin, 2)
        a.dot(0, -112, 8, skin)
        shape(a, "M-9,-114Q-8,-126 0,-124Q8,-126 9,-114Q6,-120 0,-119Q-6,-120 -9,-114Z", hair)
        a.dot(0, -124, 5, hair)
        a.dot(0, -80, 2.5, "#ffffff", .9)


def masquerade(a):
    backdrop(a, "bg_ballroom", 800, .05)
    box(a, 0, 0, W, H, down(a, 0, H, "#4a2a68 .5", "#6a3a78 .35"))
    # two masks, one on a stick, in gold and violet, with ribbons and feathers
    def mask(x, y, s, colour, turn):
        with a.group(f"translate({x} {y}) scale({s}) rotate({turn})"):
            shape(a, "M-70,-6Q-60,-38 -22,-30Q-6,-26 0,-14Q6,-26 22,-30Q60,-38 70,-6Q62,30 24,26Q8,24 0,10Q-8,24 -24,26Q-62,30 -70,-6Z",
                  down(a, -36, 28, tone(colour, 1), colour, tone(colour, -1)))
            for side in (-1, 1):
                a.dot(side * 32, -4, 16, "#2a1640", ry=10)
            stroke(a, "M-70,-6Q-60,-38 -22,-30Q-6,-26 0,-14Q6,-26 22,-30Q60,-38 70,-6", "#fff4c8", 3, .8)
            for k in range(3):
                shape(a, f"M{52 + k * 6},-26Q{70 + k * 16},{-90 - k * 6} {96 + k * 10},{-110 + k * 10}Q{78 + k * 10},{-60} {60 + k * 4},-20Z",
                      ("#9b78e0", "#f0558c", "#2fbf98")[k], .9)
            sparkle(a, -50, -20, 8)
    stroke(a, "M330,220L410,360", GOLD, 6)
    mask(330, 200, 1.25, "#f2bc52", -12)
    mask(190, 120, .9, "#b08ae8", 14)
    for k in range(8):
        x = 60 + k * 70
        stroke(a, f"M{x},-10Q{x + 20},80 {x - 10},160", "#f0558c" if k % 2 else "#9b78e0", 4, .4)
    glitter(a, 30, (20, 20, 580, 340))


SCENES = [Scene(f"brief_{task}", draw) for task, draw in (
    (11, pancakes_with_friends), (12, market_morning), (21, the_big_pitch), (22, after_work_drinks),
    (31, sun_and_sand), (32, sunset_boardwalk), (41, coffee_date), (42, dinner_by_candlelight),
    (51, snow_day), (52, ice_rink_party), (61, main_stage), (62, dancing_in_the_field),
    (71, afternoon_tea), (72, wedding_guest), (81, premiere_night), (82, award_ceremony),
    (91, the_palace_ball), (92, masquerade),
)]
