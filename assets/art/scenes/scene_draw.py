"""Paintings for the backgrounds. Each has a far layer, a middle and a near frame, and a floor
that recedes to a horizon near y = 1250, so the model seems to stand in the room. A pale veil
over the far layers keeps them behind her.
"""
import math
import random

from pen import mirror, sample
from uikit import WHITE, across, box, down, polygon, shape, sparkle, star_points, stroke

W, H = 1080, 1920
HORIZON = 1250


def arch(x, y, w, h):
    return f"M{x:g},{y + h:g}V{y + w / 2:g}a{w / 2:g},{w / 2:g} 0 0 1 {w:g},0V{y + h:g}Z"


def veil(a, colour, top=0, bottom=HORIZON + 100, strength=.35):
    box(a, 0, top, W, bottom - top, down(a, top, bottom, f"{colour} {strength * .6:.2f}", f"{colour} {strength:.2f}"))


def cloud(a, x, y, s, shade="#d9ecf8", opacity=1):
    with a.group(f"translate({x:g} {y:g}) scale({s:g})"):
        shape(a, "M-100,30a26,26 0 0 1 6,-52a38,38 0 0 1 56,-24a48,48 0 0 1 90,8a32,32 0 0 1 44,24a23,23 0 0 1 4,44Z",
              down(a, -40, 34, WHITE, shade), opacity)


def floor_tiles(a, colours, top=HORIZON, rows=9):
    """A checkered floor in perspective, vanishing at the middle of the horizon."""
    box(a, 0, top, W, H - top, down(a, top, H, *colours[:2]))
    cx = W / 2
    for row in range(rows):
        y0 = top + (H - top) * (row / rows) ** 1.7
        y1 = top + (H - top) * ((row + 1) / rows) ** 1.7
        k0, k1 = (y0 - top + 40) / (H - top), (y1 - top + 40) / (H - top)
        for col in range(-8, 9):
            if (row + col) % 2:
                continue
            x = [cx + (col + d) * 150 * k for k in (k0, k1) for d in (0, 1)]
            shape(a, polygon([(x[0], y0), (x[1], y0), (x[3], y1), (x[2], y1)]), colours[2], .55)
    box(a, 0, top, W, 90, down(a, top, top + 90, "#5a3a60 .22", "#5a3a60 0"))


def blossoms(a, spine, count, spread, size, colours=("#f58fb0", "#ffc2d4", "#fff0f3", "#ec6c9a"), leaves=("#3f7d66", "#5f9f76", "#8cc088")):
    r = a.random
    spots = [(x + r.gauss(0, spread), y + r.gauss(0, spread)) for x, y in sample(spine, count)]
    for green in leaves:
        strokes = []
        for x, y in spots:
            t = r.uniform(0, 6.3)
            strokes.append([(x, y), (x + size * 1.5 * math.cos(t), y + size * 1.5 * math.sin(t)),
                            (x + size * 2.8 * math.cos(t + .2), y + size * 2.8 * math.sin(t + .2))])
        a.brush(strokes, green, size * 1.05, peak=.6)
    for x, y in spots:
        colour = r.choice(colours)
        with a.group(f"translate({x:.0f} {y:.0f}) scale({size / 14 * r.uniform(.6, 1.15):.2f}) rotate({r.uniform(0, 360):.0f})"):
            a.dot(0, 1.5, 16, "#b8467c", .35)
            for k in range(5):
                a.dot(8 * math.cos(k * 1.257), 8 * math.sin(k * 1.257), 8.4, colour)
            a.dot(0, 0, 4, "#ffe08c")


def sparkles(a, n, area, size=(5, 12), opacity=1):
    r = a.random
    for _ in range(n):
        sparkle(a, r.uniform(area[0], area[2]), r.uniform(area[1], area[3]), r.uniform(*size), WHITE, opacity)


def balustrade(a, y, colours=("#f3dad6", "#fffaf4", "#d4aebc")):
    stone = lambda x0, x1: across(a, x0, x1, *colours)
    for x in range(10, 1100, 66):
        with a.group(f"translate({x} {y})"):
            a.fill(mirror("0,0! 19,0! 19,12! 10,18! 9,50 21,112 18,146 9,164! 19,172! 19,186! 0,186!"), stone(-20, 22))
    box(a, 0, y - 28, W, 34, down(a, y - 28, y + 6, "#fffaf4", "#fbe8e0", "#d9b4bc"))
    box(a, 0, y + 182, W, 36, down(a, y + 182, y + 218, "#fffaf4", "#e0bcc2"))


def pillar(a, x, top, bottom, colours=("#f3dad6", "#fffaf4", "#d4aebc"), w=104):
    box(a, x, top, w, bottom - top, across(a, x, x + w, *colours))
    a.line([[(x + k, top + 50), (x + k, bottom - 40)] for k in range(16, w - 4, 18)], colours[2], 5, .5)
    for y, out in ((top - 20, 16), (top + 6, 8), (bottom - 20, 8), (bottom + 6, 18)):
        box(a, x - out, y, w + 2 * out, 28, across(a, x - out, x + w + out, *colours), 8, stroke=colours[2], width=2)


def shadow_spot(a, x=540, y=1700, rx=420, ry=80, colour="#7a4470", opacity=.4):
    a.glow(x, y, rx, ry, colour, opacity)


def houses(a, base, colours, scale, seed):
    r = random.Random(seed)
    wall, roof, glass = colours
    x = -30
    while x < W:
        bays = r.randint(3, 5)
        w = bays * 28 + 12
        with a.group(f"translate({x:.0f} {base - r.uniform(0, 50):.0f}) scale({scale:g})"):
            box(a, 0, 0, w, 300, wall)
            box(a, w - 9, 0, 9, 300, roof, opacity=.35)
            box(a, r.randint(16, w - 30), -50, 14, 20, wall)
            shape(a, polygon([(-3, 0), (11, -36), (w - 11, -36), (w + 3, 0)]), roof)
            shape(a, "".join(arch(13 + k * 28, 14 + j * 40, 13, 25) for k in range(bays) for j in range(5)), glass)
        x += w * scale


# The twelve paintings -----------------------------------------------------------------------------

def terrace(a):
    box(a, 0, 0, W, 1400, down(a, 100, 1150, "#aeb0ee", "#dcbcea", "#ffcfd8", "#ffeccc"))
    a.glow(640, 940, 460, 400, "#fff6d8", .95)
    for x, y, s in ((190, 520, 1.3), (720, 420, 1.6), (560, 700, .9), (100, 780, 1), (950, 720, 1.2)):
        cloud(a, x, y, s, "#ffd2dc", .6)
    with a.group("translate(664 1090) scale(1.5)"):
        from landmarks import iron_tower
        iron_tower(a, "#dcb0cc", "#c09ac4", "#f8d6d8")
    houses(a, 1070, ("#f0cad8", "#dab4d4", "#fae2de"), .6, 1)
    houses(a, 1150, ("#fadcd4", "#c0a6d0", "#e2b8c8"), .9, 2)
    veil(a, "#fff0f0", 300, 1250, .25)
    floor_tiles(a, ("#f6dcd8", "#fdece6", "#e6b8c6"), 1400)
    balustrade(a, 1240)
    shape(a, f"M0,0H{W}V620H1010C1010,300 800,130 520,130S50,300 50,620H0Z", down(a, 0, 620, "#eec8d4", "#fdecE6"))
    stroke(a, "M1010,620C1010,300 800,130 520,130S50,300 50,620", "#fff8f2", 26)
    for x in (-34, 990):
        pillar(a, x, 620, 1460)
    blossoms(a, "10,600 40,400 130,240 280,160", 70, 26, 17)
    blossoms(a, "620,140 800,190 960,320 1060,520", 60, 26, 17)
    shadow_spot(a)
    sparkles(a, 14, (120, 260, 960, 1150))


def garden(a):
    box(a, 0, 0, W, HORIZON, down(a, 0, HORIZON, "#a8dcf4", "#d4ecf4", "#fff4e0"))
    a.glow(300, 300, 300, 260, "#fffbe0", .9)
    for x, y, s in ((760, 300, 1.4), (200, 520, 1), (900, 700, .9)):
        cloud(a, x, y, s, "#e0eef8", .9)
    shape(a, f"M0,{HORIZON - 180}C200,{HORIZON - 280} 400,{HORIZON - 200} 600,{HORIZON - 240}C800,{HORIZON - 280} 960,{HORIZON - 200} {W},{HORIZON - 230}V{HORIZON}H0Z", "#b4dca8")
    for x in range(-40, W + 80, 120):
        a.dot(x, HORIZON - 120, 90, "#8cc88c", ry=110)
        a.dot(x - 20, HORIZON - 150, 60, "#a8d8a0", ry=70)
    blossoms(a, f"0,{HORIZON - 150} 540,{HORIZON - 190} {W},{HORIZON - 150}", 60, 40, 14, ("#ff8aa8", "#ffc2d4", "#fff0f3", "#ff6c90"))
    veil(a, "#fff8f4", 0, HORIZON, .3)
    box(a, 0, HORIZON, W, H - HORIZON, down(a, HORIZON, H, "#c4e4b0", "#a8d498"))
    shape(a, f"M440,{HORIZON}L640,{HORIZON}L980,{H}L100,{H}Z", down(a, HORIZON, H, "#f8ecd8", "#f0dcc0"))
    with a.group("translate(540 820)"):
        for k in range(6):
            t = math.pi * (k / 5)
            stroke(a, f"M{-330 * math.cos(t) * 0:.0f},0", WHITE, 1)
        stroke(a, "M-300,430V0A300,300 0 0 1 300,0V430", "#fffaf4", 28)
        stroke(a, "M-300,430V0A300,300 0 0 1 300,0V430", "#e8d4c8", 6, .6)
    blossoms(a, "240,1250 240,800 400,540 680,540 840,800 840,1250", 110, 30, 18)
    blossoms(a, "0,1500 120,1380 60,1260", 40, 30, 20)
    blossoms(a, f"{W},1500 960,1380 1020,1260", 40, 30, 20)
    shadow_spot(a, colour="#4e7a54", opacity=.3)
    sparkles(a, 10, (100, 200, 980, 1200))


def beach(a):
    box(a, 0, 0, W, 1100, down(a, 0, 1100, "#8cd0f4", "#c4e8f8", "#fff0dc"))
    a.dot(780, 640, 120, "#fff8e0")
    a.glow(780, 640, 320, 300, "#fff4d0", .9)
    for x, y, s in ((200, 300, 1.3), (860, 240, 1), (460, 520, .8)):
        cloud(a, x, y, s, "#e0f0fa")
    box(a, 0, 1100, W, 260, down(a, 1100, 1360, "#7ad4ec", "#a8e4f0"))
    for y in range(1120, 1360, 36):
        a.line([[(x, y), (x + 60, y)] for x in range(a.random.randint(0, 80), W, 160)], WHITE, 3, .5)
    shape(a, f"M0,1340C300,1310 700,1370 {W},1330V{H}H0Z", down(a, 1330, H, "#fff0d8", "#f8dcb4"))
    shape(a, f"M0,1336C300,1306 700,1366 {W},1326", "none", stroke=WHITE, width=10)
    for x, lean in ((90, 1), (1000, -1)):
        stroke(a, f"M{x},1560Q{x + lean * 40},1200 {x + lean * 120},900", "#b0805c", 26)
        for t in (-2.7, -2.1, -1.4, -.7, 0, .5):
            t2 = t if lean > 0 else math.pi - t
            cx, cy = x + lean * 120, 900
            shape(a, f"M{cx},{cy}Q{cx + 120 * math.cos(t2):.0f},{cy + 90 * math.sin(t2) - 50:.0f} {cx + 200 * math.cos(t2):.0f},{cy + 140 * math.sin(t2) + 30:.0f}"
                     f"Q{cx + 100 * math.cos(t2):.0f},{cy + 60 * math.sin(t2):.0f} {cx},{cy}Z", "#5aa880")
    veil(a, "#fff8f0", 0, 1360, .25)
    shadow_spot(a, colour="#b08050", opacity=.3)
    for x, y, c in ((220, 1780, "#ff9cbc"), (880, 1740, "#ffd86c")):
        a.dot(x, y, 40, c, ry=16)
    sparkles(a, 12, (100, 1120, 980, 1360), (4, 9))


def street(a):
    box(a, 0, 0, W, HORIZON, down(a, 0, HORIZON, "#c8d8f4", "#f0e4f4", "#ffeef0"))
    houses(a, 560, ("#f4d8e4", "#c8b4dc", "#fff0f4"), 1.2, 4)
    houses(a, 760, ("#fbe4dc", "#d4b0c8", "#fff4f0"), 1.5, 5)
    for k in range(9):
        y = 430 + (k % 2) * 16
        stroke(a, f"M{k * 130 - 20},{y}Q{k * 130 + 45},{y + 40} {k * 130 + 110},{y}", "#ffffff", 3, .8)
        for j in range(4):
            x = k * 130 - 10 + j * 30
            shape(a, polygon([(x, y + 8 + j % 2 * 6), (x + 18, y + 8 + j % 2 * 6), (x + 9, y + 30)]), ("#ff9cbc", "#ffd86c", "#9ee0ff", "#c8a8f0")[(j + k) % 4])
    for x, c in ((40, "#ffb4c8"), (580, "#a8e0c8")):
        box(a, x, 860, 460, 400, across(a, x, x + 460, WHITE, "#f6eaf0"))
        for k in range(7):
            shape(a, f"M{x - 20 + k * 71},880H{x + 51 + k * 71}V950Q{x + 15 + k * 71},980 {x - 20 + k * 71},950Z", c if k % 2 else WHITE)
        box(a, x + 30, 990, 400, 250, down(a, 990, 1240, "#e8f2fa", "#c8dcf0"), 6, stroke="#e0c8d4", width=8)
        shape(a, f"M{x + 50},995H{x + 150}L{x + 70},1236H{x + 36}Z", WHITE, .5)
        for k, colour in enumerate(("#f0558c", "#9b78e0", "#f2bc52")):
            gx = x + 110 + k * 110
            stroke(a, f"M{gx},1010V1060", "#b8a0b8", 3)
            shape(a, f"M{gx - 30},1060H{gx + 30}L{gx + 40},1200H{gx - 40}Z", colour, .55)
            a.dot(gx, 1040, 16, "#fff4f0", .8)
    veil(a, "#fff6f8", 0, HORIZON, .22)
    box(a, 0, HORIZON, W, H - HORIZON, down(a, HORIZON, H, "#ead8e0", "#f8ecf0"))
    for row in range(10):
        y = HORIZON + (H - HORIZON) * (row / 10) ** 1.6
        stroke(a, f"M0,{y:.0f}H{W}", "#d8c0cc", 2, .6)
    for k in range(-6, 7):
        stroke(a, f"M{540 + k * 40},{HORIZON}L{540 + k * 200},{H}", "#d8c0cc", 2, .45)
    for x in (130, 950):
        stroke(a, f"M{x},1560V760", "#6a5a7a", 12)
        stroke(a, f"M{x},780Q{x + (40 if x < 540 else -40)},740 {x + (70 if x < 540 else -70)},770", "#6a5a7a", 8)
        lx = x + (70 if x < 540 else -70)
        a.glow(lx, 790, 90, 90, "#fff4d0", .7)
        a.dot(lx, 790, 20, "#fff8e0")
    for x, s in ((60, 1.1), (1020, 1.1)):
        box(a, x - 50, 1640, 100, 110, down(a, 1640, 1750, "#f8d0dc", "#e0a8bc"), 12)
        blossoms(a, f"{x - 60},1640 {x},1560 {x + 60},1640", 26, 20, 15 * s)
    shadow_spot(a)
    sparkles(a, 8, (100, 100, 980, 1200))


def ballroom(a):
    box(a, 0, 0, W, HORIZON, down(a, 0, HORIZON, "#e8d8f4", "#f8e8f0", "#fff4ec"))
    for x in range(60, W, 320):
        shape(a, arch(x, 240, 240, 1010), down(a, 240, 1250, "#c8d8f8", "#e8e0fa", "#fff0f0"))
        stroke(a, arch(x, 240, 240, 1010), "#e8c88c", 10)
        for k in range(1, 4):
            stroke(a, f"M{x + k * 60},360V1250", WHITE, 4, .6)
    for x in range(0, W + 80, 320):
        pillar(a, x - 50, 200, 1250, ("#fff4f0", "#fffaf6", "#e8cfc8"), 80)
    with a.group("translate(540 180)"):
        stroke(a, "M0,-200V0", "#c8a060", 6)
        for k in range(-3, 4):
            stroke(a, f"M{k * 60},40Q{k * 30},-20 0,-10", "#e8c88c", 4)
            for d in range(4):
                a.dot(k * 60, 40 + d * 22, 7, "#fff8e0")
        a.glow(0, 40, 260, 120, "#fff4d0", .8)
    veil(a, "#fff8f4", 0, HORIZON, .25)
    floor_tiles(a, ("#f4e4dc", "#fcf4ee", "#e4c8c4"))
    shadow_spot(a)
    sparkles(a, 22, (60, 80, 1020, 1200))


def audience(a, side, rows=4):
    r = a.random
    for row in range(rows):
        y = 1010 + row * 64
        for k in range(8):
            x = 540 + side * (250 + k * 40 + row * 46)
            tone_ = ("#b49cc8", "#c8b0d8", "#a890c0", "#d0bce0")[r.randint(0, 3)]
            shape(a, f"M{x - 20},{y + 30}Q{x - 20},{y} {x},{y}Q{x + 20},{y} {x + 20},{y + 30}Z", tone_)
            a.dot(x, y - 12, 12, tone_)
            if r.random() < .12:
                a.glow(x, y - 12, 40, 40, "#ffffff", .9)
                sparkle(a, x, y - 12, 18)


def runway(a):
    box(a, 0, 0, W, H, down(a, 0, H, "#d8c4ec", "#f4d4e4", "#fde8ec"))
    for x in range(-200, W + 200, 180):
        shape(a, f"M{540 + (x - 540) * .2:.0f},0L{x - 60},{HORIZON}H{x + 60}Z", WHITE, .12)
    box(a, 0, 0, W, 90, "#6a5a7a", opacity=.85)
    for k in range(8):
        x = 60 + k * 140
        a.glow(x, 80, 60, 40, "#fff8e0", .9)
        a.dot(x, 70, 16, "#fff8e0")
    shape(a, "M330,160H750V520H330Z", down(a, 160, 520, "#fff4f8", "#f8d8e8"), .7)
    shape(a, star_points(540, 340, 90, 40), "#f2d488", .55)
    audience(a, -1)
    audience(a, 1)
    veil(a, "#fff4f8", 0, HORIZON, .3)
    shape(a, f"M430,{HORIZON - 200}H650L980,{H}H100Z", down(a, HORIZON - 200, H, "#fff8fa", "#fde4ec"))
    stroke(a, f"M430,{HORIZON - 200}L100,{H}M650,{HORIZON - 200}L980,{H}", "#e8b8cc", 6)
    for k in range(12):
        t = k / 11
        y = HORIZON - 200 + (H - HORIZON + 200) * t ** 1.5
        for x0, x1 in ((430, 100), (650, 980)):
            a.dot(x0 + (x1 - x0) * (y - HORIZON + 200) / (H - HORIZON + 200), y, 6 + 6 * t, "#fff4c0")
    shadow_spot(a, y=1740)
    sparkles(a, 16, (60, 80, 1020, 1100))


def softbox(a, x, y, flip):
    stroke(a, f"M{x},{y + 40}V1760", "#6a5a7a", 10)
    stroke(a, f"M{x},1700L{x - 70},1830M{x},1700L{x + 70},1830M{x},1700V1830", "#6a5a7a", 8)
    with a.group(f"translate({x} {y}) rotate({flip * 18})"):
        shape(a, "M-90,-130H90L60,40H-60Z", across(a, -90, 90, "#5a4a6a", "#3a3050"))
        box(a, -80, -122, 160, 150, down(a, -122, 28, "#ffffff", "#fff4e8"), 8)
        a.glow(0, -50, 120, 110, "#fff8e8", .7)


def studio(a):
    box(a, 0, 0, W, H, down(a, 0, H, "#f0e0f0", "#f8eaf2", "#fde4ea"))
    shape(a, f"M100,0H980V1280C980,1420 900,1500 760,1520H320C180,1500 100,1420 100,1280Z", down(a, 0, 1520, "#ffeef4", "#fff8f8", "#fbe4ec"))
    a.glow(540, 860, 460, 540, WHITE, .95)
    box(a, 80, 0, 940, 40, "#6a5a7a", 8)
    a.dot(100, 20, 30, "#5a4a6a")
    a.dot(980, 20, 30, "#5a4a6a")
    box(a, 0, 1460, W, H - 1460, down(a, 1460, H, "#ecd4da", "#f6e4e8"))
    shape(a, f"M100,1460H980V1520Q540,1600 100,1520Z", "#fbe8ee")
    for k in range(-6, 7):
        stroke(a, f"M{540 + k * 90},1520L{540 + k * 260},{H}", "#e0c4cc", 3, .5)
    softbox(a, 90, 640, 1)
    softbox(a, 990, 640, -1)
    for x, c in ((230, "#f4c6d8"), (850, "#c8d8f4")):
        box(a, x - 36, 1600, 72, 180, down(a, 1600, 1780, c, "#ffffff"), 10, opacity=.8)
    shadow_spot(a, y=1640)
    sparkles(a, 10, (160, 200, 920, 1300), (4, 10), .9)


def pine(a, x, y, s, snow=True):
    with a.group(f"translate({x:g} {y:g}) scale({s:g})"):
        box(a, -8, -20, 16, 24, "#8a6458", 3)
        for k, (w, top) in enumerate(((70, -90), (56, -150), (40, -200))):
            shape(a, f"M0,{top}L{w},{top + 90}H{-w}Z", across(a, -w, w, "#8cc0b0", "#5a988c", "#3f7a70"))
            if snow:
                shape(a, f"M0,{top}L{w * .5},{top + 45}Q{w * .2},{top + 56} 0,{top + 48}Q{-w * .3},{top + 58} {-w * .5},{top + 45}Z", WHITE)


def winter(a):
    box(a, 0, 0, W, HORIZON, down(a, 0, HORIZON, "#b8d4f4", "#dceaf8", "#f4f4fc"))
    a.glow(760, 380, 260, 220, "#fff8e8", .8)
    for x, h in ((-80, 520), (220, 640), (560, 560), (860, 700)):
        shape(a, f"M{x - 260},{HORIZON - 80}L{x + 60},{HORIZON - h}L{x + 380},{HORIZON - 80}Z", down(a, HORIZON - h, HORIZON, "#e8f0fc", "#c4d4ec"))
        shape(a, f"M{x - 40},{HORIZON - h + 220}L{x + 60},{HORIZON - h}L{x + 160},{HORIZON - h + 220}Q{x + 60},{HORIZON - h + 180} {x - 40},{HORIZON - h + 220}Z", WHITE)
    for x in range(-20, W + 60, 70):
        pine(a, x, HORIZON + 10, .7 + (x * 37 % 30) / 100)
    veil(a, "#f8fbff", 0, HORIZON, .35)
    box(a, 0, HORIZON, W, H - HORIZON, down(a, HORIZON, H, "#f4f8ff", "#e4ecf8"))
    shape(a, f"M0,{HORIZON + 120}C300,{HORIZON + 60} 700,{HORIZON + 160} {W},{HORIZON + 90}V{H}H0Z", down(a, HORIZON, H, "#ffffff", "#eef4fc"))
    shape(a, f"M470,{HORIZON}H610C700,1500 860,1700 900,{H}H180C220,1700 380,1500 470,{HORIZON}Z", "#dde8f6", .7)
    with a.group("translate(40 1330)"):
        shape(a, "M0,0V-180L130,-290L260,-180V0Z", across(a, 0, 260, "#d8a07c", "#b47858", "#8a5444"))
        for y in range(-170, 0, 22):
            stroke(a, f"M4,{y}H256", "#8a5444", 3, .5)
        shape(a, "M-20,-170L130,-310L280,-170L260,-160L130,-280L0,-160Z", WHITE)
        for x in (40, 170):
            box(a, x, -130, 50, 56, "#ffd88c", 6, stroke="#7a4434", width=6)
            a.glow(x + 25, -102, 60, 50, "#ffe8a8", .6)
        box(a, 100, -90, 60, 90, "#7a4434", 6)
        shape(a, "M-30,0C40,-30 220,-30 290,0Z", WHITE)
    pine(a, 980, 1560, 1.6)
    pine(a, 1060, 1700, 1.3)
    pine(a, -10, 1760, 1.4)
    r = a.random
    for _ in range(90):
        a.dot(r.uniform(0, W), r.uniform(0, H), r.uniform(3, 8), WHITE, r.uniform(.5, .9))
    shadow_spot(a, colour="#6a7aa8", opacity=.3)


def blossom(a):
    box(a, 0, 0, W, HORIZON, down(a, 0, HORIZON, "#f8d4e4", "#fde8f0", "#fff4f0"))
    a.glow(540, 700, 500, 400, WHITE, .8)
    shape(a, f"M0,{HORIZON - 100}C300,{HORIZON - 180} 700,{HORIZON - 120} {W},{HORIZON - 160}V{HORIZON}H0Z", "#c8e4b8")
    for x in (160, 920):
        stroke(a, f"M{x},{HORIZON + 80}Q{x + 20},900 {x - 40},500", "#8a6470", 40)
        stroke(a, f"M{x - 10},800Q{x + 140},640 {x + 260 * (1 if x < 500 else -1)},560", "#8a6470", 18)
    blossoms(a, "0,700 160,420 400,300 600,360", 110, 50, 16, ("#ffb4cc", "#ffd4e2", "#fff0f4", "#ff98b8"), ("#ffc8d8", "#ffe0ea", "#fff2f6"))
    blossoms(a, "480,360 700,300 920,420 1080,700", 110, 50, 16, ("#ffb4cc", "#ffd4e2", "#fff0f4", "#ff98b8"), ("#ffc8d8", "#ffe0ea", "#fff2f6"))
    veil(a, "#fff8fa", 0, HORIZON, .2)
    box(a, 0, HORIZON, W, H - HORIZON, down(a, HORIZON, H, "#d8ecc8", "#c4e0b4"))
    shape(a, f"M460,{HORIZON}H620L900,{H}H180Z", down(a, HORIZON, H, "#fcecf0", "#f8dce4"))
    r = a.random
    for _ in range(70):
        x, y = r.uniform(0, W), r.uniform(0, H)
        with a.group(f"translate({x:.0f} {y:.0f}) rotate({r.uniform(0, 360):.0f})"):
            a.dot(0, 0, r.uniform(5, 9), "#ffc4d8", .85, ry=4)
    shadow_spot(a, colour="#8a5a70", opacity=.3)


def cafe(a):
    box(a, 0, 0, W, HORIZON, down(a, 0, HORIZON, "#fde8d8", "#fff4ec"))
    for x in range(0, W, 60):
        box(a, x, 0, 30, 340, "#f8c8c8" if x // 60 % 2 else "#ffffff")
    shape(a, f"M0,340H{W}V400Q1040,430 1000,400Q960,430 920,400", "#f8c8c8")
    for k in range(0, W, 80):
        shape(a, f"M{k},340Q{k + 40},420 {k + 80},340Z", "#f8b8bc" if k // 80 % 2 else WHITE)
    for x in (80, 600):
        box(a, x, 500, 400, 560, down(a, 500, 1060, "#e8f0f8", "#d4e4f0"), 12, stroke="#c8a890", width=14)
        stroke(a, f"M{x + 200},500V1060M{x},780H{x + 400}", "#c8a890", 10)
        shape(a, f"M{x + 30},520L{x + 140},520L{x + 40},760Z", WHITE, .5)
    for x in (200, 860):
        for k in range(5):
            a.dot(x + (k - 2) * 30, 1080 - abs(k - 2) * 10, 26, ("#ff9cbc", "#ffd86c", "#c8a8f0")[k % 3])
        box(a, x - 90, 1080, 180, 40, "#a87c6c", 6)
    veil(a, "#fff8f4", 0, HORIZON, .25)
    floor_tiles(a, ("#f4dccc", "#fcece0", "#e4c0b0"))
    for x in (140, 940):
        a.dot(x, 1560, 120, "#ffffff", ry=30)
        stroke(a, f"M{x},1560V1800", "#a87c6c", 10)
        a.dot(x - 30, 1530, 16, "#fff8f0")
    shadow_spot(a)


def chapel(a):
    box(a, 0, 0, W, H, down(a, 0, H, "#fff4f4", "#fdeeee", "#f8e4e8"))
    shape(a, arch(190, 80, 700, 1170), down(a, 80, 1250, "#dce8fc", "#f0ecfa", "#fff4f0"))
    for k in range(5):
        shape(a, f"M{250 + k * 145},200V1250", "none", stroke=WHITE, width=8)
    a.glow(540, 400, 300, 260, "#fff8e0", .9)
    stroke(a, arch(190, 80, 700, 1170), "#f0d8d8", 30)
    for x in (0, W - 150):
        pillar(a, x + 20, 200, 1300, ("#fff8f6", "#ffffff", "#ecd4d4"), 110)
    veil(a, "#fffafa", 0, HORIZON, .25)
    floor_tiles(a, ("#f8ecec", "#fffafa", "#ecd8dc"), 1300)
    shape(a, f"M470,1300H610L820,{H}H260Z", down(a, 1300, H, "#f8b8c8", "#f090a8"), .8)
    for x in (160, 920):
        blossoms(a, f"{x - 80},1300 {x},1180 {x + 80},1300", 30, 24, 16, ("#ffffff", "#fff0f4", "#ffd4e0"), ("#8cc088", "#a8d4a0", "#c8e4c0"))
    blossoms(a, "200,260 540,120 880,260", 60, 20, 15, ("#ffffff", "#fff0f4", "#ffd4e0"), ("#8cc088", "#a8d4a0", "#c8e4c0"))
    shadow_spot(a, opacity=.3)
    sparkles(a, 12, (200, 150, 880, 1200))


def palace(a):
    box(a, 0, 0, W, HORIZON, down(a, 0, HORIZON, "#e4d4f4", "#f4e8f8", "#fff4f0"))
    for x in range(-40, W + 40, 240):
        box(a, x, 120, 180, 1130, down(a, 120, 1250, "#ece0f8", "#f8f0fc"), 8)
        stroke(a, f"M{x + 20},140H{x + 160}V1230H{x + 20}Z", "#e0c488", 6)
        shape(a, arch(x + 40, 200, 100, 300), "#d8c8f0", .7)
        a.glow(x + 90, 260, 60, 60, "#fff8e0", .6)
    with a.group("translate(540 640)"):
        shape(a, "M-200,610V-60A200,220 0 0 1 200,-60V610Z", down(a, -280, 610, "#c8b0e8", "#e8d8f4"))
        shape(a, "M-200,610V-60A200,220 0 0 1 200,-60V610", "none", stroke="#e0c488", width=16)
        from uikit import star_points
        shape(a, star_points(0, -120, 60, 26), "#f2d488")
    veil(a, "#fff8fc", 0, HORIZON, .25)
    floor_tiles(a, ("#ece0f4", "#f8f0fc", "#d8c8e8"))
    shape(a, f"M450,{HORIZON}H630L860,{H}H220Z", down(a, HORIZON, H, "#c8305c", "#e04a78"), .55)
    stroke(a, f"M450,{HORIZON}L220,{H}M630,{HORIZON}L860,{H}", "#f2d488", 8)
    shadow_spot(a)
    sparkles(a, 20, (60, 80, 1020, 1200))


PAINTINGS = {
    "bg_terrace": terrace, "bg_garden": garden, "bg_beach": beach, "bg_street": street, "bg_ballroom": ballroom,
    "bg_runway": runway, "bg_studio": studio, "bg_winter": winter, "bg_blossom": blossom, "bg_cafe": cafe,
    "bg_chapel": chapel, "bg_palace": palace,
}
