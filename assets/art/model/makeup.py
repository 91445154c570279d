"""Make-up, in face units (four times canvas scale) around the point between the eyes.

Each kind has one drawing with a few parameters; every style is one registered layer.
"""
import math

from face import CREASE, EYE, HEAD, LOWER_LID, OUTLINE, UPPER_LID, both_sides, eye_holes
from pen import layer, lerp, mirror, sample, sparkle


# Irises

def iris(a, rays=28, ring=1.0, pupil=16.5, speckle=0, inner="#7a4a1e", inner_strength=.55):
    for side in both_sides(a):
        with a.inside(EYE), a.group(f"translate(131 2) scale({side * 1.06} 1.06)"):
            a.glow(0, 0, 46, 46, "iris-d5", ring)
            a.dot(0, 0, 37, "iris-d5", ring)
            a.dot(0, 0, 34.5, a.gradient((0, -30, 0, 34), "0 iris-d4", ".5 iris", "1 iris-l2"))
            spokes = [[(r * math.cos(k * 2 * math.pi / rays), r * math.sin(k * 2 * math.pi / rays)) for r in (14, a.random.uniform(27, 36))]
                      for k in range(rays)]
            a.brush(spokes[::2], "iris-d3", 2.4, .4)
            a.brush(spokes[1:rays // 2:2], "iris-l4", 2.2, .5)
            for _ in range(speckle):
                r, t = a.random.uniform(18, 32), a.random.uniform(0, 2 * math.pi)
                a.dot(r * math.cos(t), r * math.sin(t), a.random.uniform(1, 2.2), "iris-l5", .7)
            a.glow(4, 23, 22, 10, "iris-l5", .6)
            a.glow(0, 2, 25, 25, inner, inner_strength)
            a.dot(0, 0, pupil, "#150b10")
            a.glow(0, -24, 60, 30, "#150b10", .85)
            a.dot(-14, -5, 7.5, "#ffffff", .97, 6.5)
            a.dot(15, 15, 3.4, "#ffffff", .75)


@layer("face/irises", HEAD, iris="#4a7f74")
def irises(a):
    iris(a)


@layer("face/irises-starburst", HEAD, iris="#5a8cc4")
def irises_starburst(a):
    """A gold ring round the pupil bursting into the colour."""
    iris(a, rays=40, inner="#e0a040", inner_strength=.7, pupil=14)


@layer("face/irises-doe", HEAD, iris="#6a4a2a")
def irises_doe(a):
    """Large pupils in a dark ring, speckled with light: soft and deep."""
    iris(a, rays=20, ring=1, pupil=20, speckle=14, inner="#3a2010", inner_strength=.4)


# Blusher

@layer("face/blush", HEAD, blush="#f0707a")
def blush(a):
    with a.inside(OUTLINE):
        for _ in both_sides(a):
            a.glow(182, 126, 120, 78, "blush", .36, -22)
            a.glow(178, 80, 66, 26, "#ffe2c8", .16, -20)


@layer("face/blush-apple", HEAD, blush="#f27a8a")
def blush_apple(a):
    """Round colour high on the apples of the cheeks, with a sheen."""
    with a.inside(OUTLINE):
        for _ in both_sides(a):
            a.glow(150, 128, 78, 66, "blush", .48)
            a.glow(140, 110, 28, 18, "#fff0e8", .3, -15)


@layer("face/blush-sculpt", HEAD, blush="#c8705a")
def blush_sculpt(a):
    """A sweep under the cheekbone up to the temple, with light along the bone."""
    with a.inside(OUTLINE):
        for _ in both_sides(a):
            a.glow(200, 130, 110, 38, "blush", .5, -32)
            a.glow(206, 72, 78, 18, "#fff0dc", .3, -28)


@layer("face/blush-freckles", HEAD, blush="#e8806a")
def blush_freckles(a):
    """Sun-kissed colour across the nose and cheeks, with freckles."""
    with a.inside(OUTLINE):
        a.glow(0, 120, 70, 30, "blush", .3)
        for _ in both_sides(a):
            a.glow(150, 120, 100, 60, "blush", .34, -10)
            for _ in range(16):
                x, y = a.random.uniform(40, 200), a.random.uniform(70, 150)
                a.dot(x, y - (x - 120) ** 2 / 600, a.random.uniform(2, 3.6), "blush-d4", .35)


# Eyeshadow

def lid(a, draw):
    """Eyeshadow stays off the eyes themselves."""
    with a.inside("M-400,-200H400V200H-400Z " + eye_holes()):
        for _ in both_sides(a):
            draw()


@layer("face/eyeshadow", HEAD, shadow="#b4706a", shimmer="#ffdcb8")
def eyeshadow(a):
    def draw():
        a.fill("58,24 78,-26 128,-56 190,-56 246,-36! 216,10 130,10", "shadow", .8, 9)
        a.fill("160,-36 200,-44 238,-32! 212,8 170,0", "shadow-d3", .65, 7)
        a.brush("100,44 140,51 186,36 220,0", "shadow-d1", 16, .6, 4, .7)
        a.glow(114, -32, 40, 14, "shimmer", .8, -18)
        a.glow(54, 28, 13, 13, "shimmer", .7)
        a.brush(CREASE, "shadow-d4", 4, .55, 1)
    lid(a, draw)


@layer("face/eyeshadow-halo", HEAD, shadow="#8a4a6a", shimmer="#ffd8a0")
def eyeshadow_halo(a):
    """Dark at both corners, a bright spot of shimmer in the middle of the lid."""
    def draw():
        a.fill("56,26 76,-24 128,-58 190,-58 248,-36! 216,10 130,12", "shadow", .75, 10)
        a.glow(132, -22, 44, 24, "shimmer", .95)
        a.glow(132, -24, 18, 10, "#ffffff", .5)
        a.brush("60,30 66,6 84,-20", "shadow-d3", 16, .6, 5)
        a.brush("200,-40 230,-30 244,-30", "shadow-d3", 22, .7, 6)
    lid(a, draw)


@layer("face/eyeshadow-cut-crease", HEAD, shadow="#6a3a2a", shimmer="#fff0dc")
def eyeshadow_cut_crease(a):
    """A crisp dark crease over a bright lid: a stage look."""
    def draw():
        a.fill("52,8 80,-40 130,-68 194,-66 250,-40! 222,-20 176,-46 126,-44 84,-20", "shadow", .85, 3)
        a.fill("62,24 82,-18 126,-40 174,-40 216,-16! 210,4 130,8", "shimmer", .9, 2)
        a.brush("84,-20 126,-44 176,-46 222,-20", "shadow-d3", 4, .8, .6)
        a.brush("110,46 150,50 190,36 222,4", "shadow", 10, .55, 3, .7)
    lid(a, draw)


@layer("face/eyeshadow-wash", HEAD, shadow="#d89a7a", shimmer="#fff0e0")
def eyeshadow_wash(a):
    """One soft sheer colour over the lid: daytime."""
    def draw():
        a.fill("58,26 78,-30 128,-58 190,-58 240,-34! 214,10 130,10", "shadow", .5, 12)
        a.glow(120, -18, 50, 18, "shimmer", .55, -10)
    lid(a, draw)


# Eyeliner

@layer("face/liner-wing", HEAD, liner="#22121a")
def liner_wing(a):
    for _ in both_sides(a):
        a.fill("57,35! 76,-3 120,-31 170,-31 210,-19 252,-30! 228,-4 208,9! 198,-1 168,-16 123,-18 82,4", "liner")
        a.brush("128,43 180,32 214,2", "liner", 5, .75, 0, .8)


@layer("face/liner-soft", HEAD, liner="#3a2020")
def liner_soft(a):
    for _ in both_sides(a):
        a.fill("58,34! 77,-2 120,-29 171,-29 206,-13 226,-8! 210,8! 198,-1 168,-16 123,-18 82,4", "liner")
        a.brush("110,42 150,41 184,29 214,2", "liner", 5, .55, 1, .8)


@layer("face/liner-graphic", HEAD, liner="#1a1420")
def liner_graphic(a):
    """A long wing with a floating line over the crease."""
    for _ in both_sides(a):
        a.fill("57,35! 76,-3 120,-31 170,-31 212,-22 268,-44! 236,-6 208,9! 198,-1 168,-16 123,-18 82,4", "liner")
        a.brush("96,-46 140,-66 192,-64 236,-44 262,-48", "liner", 5, .9, 0, .6)
        a.brush("140,45 186,34 216,4", "liner", 4, .7, 0, .8)


@layer("face/liner-smudged", HEAD, liner="#2a1a2a")
def liner_smudged(a):
    """Smoky, smudged all round the eye."""
    for _ in both_sides(a):
        a.brush("60,32 80,0 122,-24 170,-22 214,0 230,-4", "liner", 16, .75, 5, .6)
        a.brush("66,38 96,44 140,46 186,34 216,4", "liner", 12, .6, 5, .6)


# Eyebrows

def brow(a, top, under, width=2.2):
    t, u = sample(top, 30), sample(under, 30)
    corner = f"{top}! {' '.join(reversed(under.split()))}"
    for _ in both_sides(a):
        a.fill(corner, a.gradient((36, 0, 240, 0), "0 brow .15", ".25 brow .8", "1 brow .95"), 1, 1.8)
        a.brush([[u[i], lerp(lerp(u[i], u[i + 1], .3), t[i + 1], .55), t[min(29, i + 1 + min(3, i // 2))]] for i in range(27)],
                "brow-d1", width, .4)


@layer("face/brows", HEAD + " translate(0 14)", brow="#54342a")
def brows(a):
    brow(a, "52,-96 110,-111 174,-119 212,-106 244,-80", "48,-74 110,-89 172,-100 210,-94 244,-80")


@layer("face/brows-straight", HEAD + " translate(0 14)", brow="#54342a")
def brows_straight(a):
    """Low, nearly level brows: young and soft."""
    brow(a, "52,-92 110,-102 174,-106 216,-100 246,-86", "48,-72 110,-82 172,-88 214,-86 246,-86")


@layer("face/brows-arched", HEAD + " translate(0 14)", brow="#54342a")
def brows_arched(a):
    """A high, sharp arch: glamorous."""
    brow(a, "54,-92 116,-114 170,-130 200,-122 240,-78", "50,-72 114,-92 168,-110 196,-106 240,-78", 1.8)


@layer("face/brows-bold", HEAD + " translate(0 14)", brow="#54342a")
def brows_bold(a):
    """Full, brushed-up brows."""
    brow(a, "50,-104 110,-122 174,-126 214,-110 248,-80", "46,-70 110,-84 172,-96 212,-92 248,-80", 2.8)


# Eyelashes

def lash_set(a, length=1.0, count=36, lower_size=1.0, thickness=4):
    for _ in both_sides(a):
        a.brush(UPPER_LID, "lash", 8, peak=.7)
        upper, lower = [], []
        spots = sample(UPPER_LID, count)
        start = count // 4
        for i, (x, y) in enumerate(spots[start:]):
            t = i / max(1, count - start - 1)
            size = (18 + 31 * math.sin(t * 1.9)) * (1, .72, .86)[i % 3] * length
            turn = math.radians(-64 + 40 * t + (0, 7, -5)[i % 3])
            upper.append([(x, y - 2), (x + size * .55 * math.cos(turn + .34), y - 2 + size * .55 * math.sin(turn + .34)),
                          (x + size * math.cos(turn), y - 4 + size * math.sin(turn))])
        for i, (x, y) in enumerate(sample(LOWER_LID, 19)[7:18]):
            k = lower_size
            lower.append([(x, y + 2), (x + (2 + i * .6) * k, y + 7 * k), (x + (3 + i * 1.3) * k, y + (11 + i % 2 * 3) * k)])
        a.brush("100,-18 150,-31 196,-22 226,-18", "lash", 14, .45, 4, .7)
        a.brush(upper, "lash", thickness, peak=0)
        if lower_size:
            a.brush(lower, "lash", 2.2, .5, peak=0)


@layer("face/lashes", HEAD, lash="#1d1016")
def lashes(a):
    lash_set(a)


@layer("face/lashes-natural", HEAD, lash="#2a1a18")
def lashes_natural(a):
    """Short, fine lashes and none below."""
    lash_set(a, .62, 28, 0, 3)


@layer("face/lashes-doll", HEAD, lash="#1d1016")
def lashes_doll(a):
    """Long, wide-set lashes above and below."""
    lash_set(a, 1.25, 44, 1.6, 4.4)


# Lipstick

LIP_PARTING = "-86,234 -56,246 -24,249 0,253 24,249 56,246 86,234"
LOWER_LIP = mirror("0,246 50,244 85,234! 65,268 36,292 0,297")
UPPER_LIP = mirror("0,224 20,216 50,226 86,234! 56,247 24,247 0,252")


def lips(a, gloss=1.0, ombre=False, glitter=0):
    a.fill([LOWER_LIP, UPPER_LIP[::-1]], "lip", .7, 2.5)
    a.fill(LOWER_LIP, a.gradient((0, 246, 0, 298), "0 lip-d2", ".35 lip", ".6 lip-l1", "1 lip-d1"))
    a.fill(UPPER_LIP, a.gradient((0, 216, 0, 252), "0 lip", "1 lip-d2"))
    if ombre:
        a.glow(0, 250, 56, 30, "lip-l4", .8)
    for _ in both_sides(a):
        a.glow(64, 252, 24, 14, "lip-d3", .5, -25)
        a.brush("10,258 12,272 10,286|26,256 29,270 26,284|44,256 46,266 42,278", "lip-d2", 2, .3)
        a.brush("76,239 86,234 92,227", "lip-d5", 5, .65, 1)
    a.brush(LIP_PARTING, "lip-d6", 6.5, .9, .8)
    if gloss:
        a.glow(-8, 270, 36, 11, "lip-l4", .7 * gloss)
        a.brush("-34,266 -20,269 -6,269|4,269 11,269 19,267", "#ffffff", 6, .75 * gloss, 1.2)
        a.brush("-40,229 -21,223 -7,228", "lip-l4", 4, .6 * gloss, 1.2)
    for _ in range(glitter):
        x, y = a.random.uniform(-70, 70), a.random.uniform(226, 290)
        if abs(x) < 80 - abs(y - 256) * 1.2:
            sparkle(a, x, y, a.random.uniform(2.5, 5), "#fff6e8")
    a.brush("-24,212 -14,214 0,221 14,214 24,212", "#fff0e4", 4, .35, 2)


@layer("face/lipstick", HEAD + " translate(0 -12)", lip="#d4606a")
def lipstick(a):
    lips(a)


@layer("face/lipstick-matte", HEAD + " translate(0 -12)", lip="#a82a40")
def lipstick_matte(a):
    """Velvet colour without a gloss."""
    lips(a, gloss=0)


@layer("face/lipstick-ombre", HEAD + " translate(0 -12)", lip="#c0304a")
def lipstick_ombre(a):
    """Deep at the edges, light in the middle."""
    lips(a, gloss=.5, ombre=True)


@layer("face/lipstick-glitter", HEAD + " translate(0 -12)", lip="#d06080")
def lipstick_glitter(a):
    """A glossy lip scattered with glints."""
    lips(a, gloss=1, glitter=26)
