"""One landmark per city, drawn standing on (0, 0) and rising to about y = -260.

Walls take a ramp from a lit left to a shaded right; details are a step darker; no outlines in black.
"""
import math

from pen import mirror
from uikit import ROSE, WHITE, across, box, down, radial, shape, stroke

STONE = ("#fff0d0", "#f0cc96", "#c8935e")
DARK = "#8a5244"


def arch(x, y, w, h):
    return f"M{x:g},{y + h:g}V{y + w / 2:g}a{w / 2:g},{w / 2:g} 0 0 1 {w:g},0V{y + h:g}Z"


def lit(a, x0, x1, colours=STONE):
    return across(a, x0, x1, *colours)


def iron_tower(a, body="#b9825a", dark="#7c4e3e", light="#f2cf9a"):
    outline = mirror("0,-300! 3,-272! 9,-266! 7,-252! 13,-180 26,-112 46,-54 78,0! 46,0! 28,-30 0,-42")
    a.fill(outline, across(a, -40, 40, light, body, dark))
    with a.inside(outline):
        a.line([[(-s * 80, y), (s * 80, y - 130)] for y in range(-200, 130, 13) for s in (1, -1)], dark, 1.2, .7)
    a.fill("-9,-104! 9,-104! 20,-66! -20,-66!", dark, .8)
    for y, w in ((-62, 50), (-116, 31), (-262, 12)):
        box(a, -w, y, 2 * w, 5 + w / 8, dark, 2)
        box(a, -w, y, 2 * w, 3.5, light, 2)


def clock_tower(a):
    with a.group("translate(-10 0)"):
        box(a, 20, -66, 106, 66, "#dcae72")
        a.fill("20,-66! 30,-86! 118,-86! 126,-66!", "#66739e")
        for x in (36, 56, 76, 96):
            a.fill(arch(x, -54, 10, 38), "#8e6248")
        box(a, -30, -160, 60, 160, lit(a, -30, 30))
        a.line("-18,-150 -18,-14|-6,-150 -6,-14|6,-150 6,-14|18,-150 18,-14|-30,-56 30,-56|-30,-100 30,-100", "#b98552", 2.4)
        box(a, -36, -218, 72, 62, lit(a, -36, 36), 4)
        a.fill("-36,-218! -18,-248! -16,-260! 0,-300! 16,-260! 18,-248! 36,-218!", across(a, -36, 36, "#9eacd6", "#4a5484"))
        box(a, -16, -258, 32, 10, "#f6cf74", 2)
        a.dot(0, -187, 24, "#b98552")
        a.dot(0, -187, 20, "#fffdf4")
        a.line("0,-201 0,-187! 10,-181", "#4a2548", 3)


def basilica(a):
    for x, h in ((-52, 150), (52, 150), (-19, 204), (19, 204)):
        with a.group(f"translate({x} 0)"):
            a.fill([(-19, 0, 1), (-15, -h * .55), (-3, -h, 1), (3, -h, 1), (15, -h * .55), (19, 0, 1)], across(a, -16, 16, "#fbdcae", "#c48a64"))
            a.line([[(u, -h * .4), (u * .4, -h * .8)] for u in (-6, 6)], "#965c48", 3, dash="7 7")
            a.dot(0, -h - 5, 7, ROSE if h > 160 else "#f2b23c")
    a.fill("-74,0! -70,-50! -42,-68! -28,-56! 0,-104! 28,-56! 42,-68! 70,-50! 74,0!", down(a, -100, 0, "#ffe6bc", "#dfa878"))
    for x, w, h in ((-15, 30, 48), (-55, 20, 34), (35, 20, 34)):
        a.fill(arch(x, -h, w, h), "#8a5244")
    a.dot(0, -68, 9, "#6fb4d8")


def galleria(a):
    """A glass-domed shopping arcade: the fashion street."""
    box(a, -110, -120, 220, 120, lit(a, -110, 110, ("#fff4e0", "#f4dcb4", "#d8b088")), 4)
    for x in range(-96, 100, 32):
        a.fill(arch(x, -100, 20, 64), "#9a6c58")
        a.fill(arch(x + 3, -96, 14, 56), "#ffe8b8", .5)
    box(a, -118, -130, 236, 12, "#e8c496", 3)
    a.fill(arch(-40, -190, 80, 190), lit(a, -40, 40, ("#fff8ea", "#f0d2a6", "#c89c70")))
    a.fill(arch(-28, -170, 56, 170), "#8a5c4c")
    shape(a, "M-44,-214A44,44 0 0 1 44,-214Z", radial(a, -12, -236, 60, "#e6f6ff", "#a8d8f0", "#6a9cc8"))
    stroke(a, "M-44,-214A44,44 0 0 1 44,-214M0,-258V-214M-30,-246L-20,-214M30,-246L20,-214", "#5a6c94", 2.5)
    box(a, -48, -216, 96, 8, "#e8c496", 3)
    a.dot(0, -262, 6, "#f2b23c")


def mosque(a):
    """A great dome with half domes and two slender towers."""
    for x in (-104, 104):
        box(a, x - 8, -250, 16, 250, lit(a, x - 8, x + 8, ("#fffaf4", "#ecdcd0", "#c8b4a8")))
        a.fill(f"{x - 9},-250! {x},-290! {x + 9},-250!", "#7a8cc0")
        box(a, x - 12, -180, 24, 8, "#e8d8cc", 2)
    box(a, -84, -90, 168, 90, lit(a, -84, 84, ("#fff8f0", "#ecdcd0", "#c8b4a8")), 3)
    for x in (-50, 50):
        shape(a, f"M{x - 34},-90A34,30 0 0 1 {x + 34},-90Z", across(a, x - 34, x + 34, "#b4c4ec", "#6a7cb4"))
    shape(a, "M-60,-110A60,62 0 0 1 60,-110Z", across(a, -60, 60, "#c4d4f4", "#7a8cc4", "#56679e"))
    box(a, -64, -114, 128, 8, "#e8d8cc", 3)
    stroke(a, "M0,-172V-192", "#f2b23c", 4)
    for x in range(-70, 80, 20):
        a.fill(arch(x, -64, 10, 30), "#8a6c7c")


def needle_tower(a):
    """A very tall stepped glass tower of the desert city."""
    steps = [(60, 0), (48, -120), (36, -200), (24, -260), (12, -300)]
    for (w, y0), (_, y1) in zip(steps, steps[1:] + [(0, -330)]):
        shape(a, f"M{-w},{y0}L{-w * .8},{y1}H{w * .8}L{w},{y0}Z", across(a, -w, w, "#e6f4ff", "#9cc4e8", "#5a86bc"))
        stroke(a, f"M{-w * .2},{y0}V{y1}", WHITE, 2, .5)
    stroke(a, "M0,-330V-380", "#9cb4d4", 4)
    for x, h in ((-100, 90), (90, 120), (-140, 60), (130, 70)):
        box(a, x - 16, -h, 32, h, across(a, x - 16, x + 16, "#e0ecf8", "#8cacd0"))


def gateway(a):
    """A grand arch gateway by the sea."""
    box(a, -120, -150, 240, 150, lit(a, -120, 120, ("#ffeccc", "#e8c48c", "#c49a64")), 4)
    a.fill(arch(-40, -120, 80, 120), "#8a5c44")
    for x in (-96, 64):
        a.fill(arch(x, -86, 32, 60), "#9a6c54")
    box(a, -126, -170, 252, 22, "#e8c48c", 4)
    for x in (-100, -50, 50, 100):
        a.fill(f"{x - 16},-170! {x},-196! {x + 16},-170!", "#d8b07c")
    a.fill("-40,-170! -40,-210 -20,-234 0,-242 20,-234 40,-210 40,-170!", lit(a, -40, 40, ("#fff4dc", "#eccc98", "#c8a070")))


def stupa(a):
    """A temple of stacked gilded tiers with a tall spire."""
    for k, (w, h) in enumerate(((110, 40), (84, 40), (60, 36), (40, 30))):
        y = -k * 40
        shape(a, f"M{-w},{y}L{-w * .8},{y - h}H{w * .8}L{w},{y}Z", across(a, -w, w, "#fff0b8", "#f2bc52", "#c8862c"))
        stroke(a, f"M{-w * .8},{y - h}H{w * .8}", "#ffffff", 2, .5)
    shape(a, "M-28,-156Q0,-200 28,-156Z", across(a, -28, 28, "#fff0b8", "#c8862c"))
    shape(a, "M-6,-184L0,-290L6,-184Z", across(a, -6, 6, "#fff0b8", "#c8862c"))
    for x in (-62, 62):
        shape(a, f"M{x - 14},-40L{x},-130L{x + 14},-40Z", "#e8a848")


def pagoda(a):
    for k in range(5):
        w, y = 96 - k * 14, -k * 52
        box(a, -w * .6, y - 40, w * 1.2, 40, across(a, -w, w, "#fff4e8", "#f0d8c8", "#c8a898"))
        shape(a, f"M{-w - 22},{y - 30}Q{-w * .7},{y - 38} {-w * .45},{y - 60}H{w * .45}Q{w * .7},{y - 38} {w + 22},{y - 30}"
                 f"Q0,{y - 44} {-w - 22},{y - 30}Z", across(a, -w, w, "#ff8a7c", "#e0464c", "#b02a36"))
        stroke(a, f"M{-w - 20},{y - 31}Q0,{y - 44} {w + 20},{y - 31}", "#ffffff", 2, .35)
    stroke(a, "M0,-270V-330", "#c8862c", 5)
    for y in (-290, -306, -320):
        a.dot(0, y, 6, "#f2b23c")


def sky_tower(a):
    """A tower with a round viewing pod on a wooded hill."""
    shape(a, "M-130,0C-90,-60 -40,-80 0,-80C40,-80 90,-60 130,0Z", "#7ab870")
    for x in (-80, -40, 40, 86):
        a.dot(x, -40 + abs(x) * .2, 20, "#5a9a5c")
    shape(a, "M-10,-80L-6,-250H6L10,-80Z", across(a, -10, 10, "#fff8f0", "#c8b8c0"))
    box(a, -34, -232, 68, 34, across(a, -34, 34, "#fffaf4", "#e0d0d8", "#a898b0"), 14)
    box(a, -30, -222, 60, 10, "#6a8cc8", 4)
    stroke(a, "M0,-250V-320", "#e0d0d8", 4)
    a.dot(0, -322, 5, ROSE)


def shells(a):
    """A harbour hall roofed with white sails."""
    box(a, -130, -30, 260, 30, "#e8c8a4", 3)
    for x, h, w in ((-90, 110, 70), (-30, 150, 80), (40, 130, 76), (96, 90, 56)):
        shape(a, f"M{x - w / 2},-30Q{x - w * .2},{-h} {x + w * .5},{-h - 6}Q{x + w * .3},-70 {x + w / 2},-30Z",
              across(a, x - w / 2, x + w / 2, "#ffffff", "#f0ece8", "#c8c0c8"))
        stroke(a, f"M{x - w * .2},-34Q{x},{-h * .7} {x + w * .4},{-h}", "#d8d0d4", 2)
    shape(a, "M-140,0H140V10H-140Z", "#6ccbe4")


def sugarloaf(a):
    """A round granite peak over a bay, with a cable car."""
    shape(a, "M-130,0C-120,-80 -80,-120 -50,-110C-30,-104 -20,-60 0,0Z", across(a, -130, 0, "#9ad08c", "#5a9a5c"))
    shape(a, "M-20,0C-10,-140 20,-230 60,-236C100,-230 120,-120 130,0Z", across(a, -20, 130, "#a8d89a", "#6aaa6c", "#4a8a5a"))
    shape(a, "M20,-150C34,-210 56,-226 70,-224C84,-220 96,-190 100,-150Z", "#c8b8a8", .5)
    stroke(a, "M-70,-108L62,-232", "#5a4a5a", 2)
    box(a, -10, -178, 22, 18, ROSE, 4)
    shape(a, "M-140,0H140V12H-140Z", "#6ccbe4")


def spire_tower(a):
    """A stepped tower with a crown of arches and a needle, among its neighbours."""
    for x, h, c in ((-110, 120, "#b4c4e0"), (-70, 170, "#c4d0e8"), (74, 150, "#b0c0dc"), (110, 100, "#c8d4ec")):
        box(a, x - 18, -h, 36, h, across(a, x - 18, x + 18, "#e8f0fa", c))
        for y in range(-h + 10, -10, 16):
            box(a, x - 10, y, 20, 6, "#fff4d8", 2, .6)
    levels = [(40, 0, -200), (30, -200, -250), (22, -250, -290), (14, -290, -320)]
    for w, y0, y1 in levels:
        box(a, -w, y1, 2 * w, y0 - y1, across(a, -w, w, "#fffaf0", "#e8dcc8", "#b8a890"))
    for k in range(3):
        a.fill(arch(-14 + k * 0, -318 - k * 12, 28 - k * 8 + k * 0, 14), "#d0c4b0")
    shape(a, "M-3,-320L0,-380L3,-320Z", "#c8c0b0")
    for y in range(-190, -10, 14):
        box(a, -30, y, 60, 5, "#fff4d8", 2, .5)


def minaret(a):
    """A square minaret of red earth with palms."""
    box(a, -34, -250, 68, 250, across(a, -34, 34, "#ffc8a0", "#e08a5c", "#b05a3c"))
    for y in (-200, -140, -80):
        a.fill(arch(-12, y, 24, 34), "#8a3c2c")
    box(a, -40, -262, 80, 14, "#f0a070", 2)
    box(a, -20, -300, 40, 40, across(a, -20, 20, "#ffc8a0", "#c0603c"))
    a.dot(0, -310, 10, "#f2b23c")
    for x, h in ((-90, 150), (96, 120)):
        stroke(a, f"M{x},0Q{x + 6},{-h / 2} {x - 4},{-h}", "#9a6048", 8)
        for t in (-2.6, -2, -1.2, -.5, .1):
            shape(a, f"M{x - 4},{-h}Q{x - 4 + 36 * math.cos(t):.0f},{-h + 30 * math.sin(t) - 14:.0f} {x - 4 + 54 * math.cos(t):.0f},{-h + 44 * math.sin(t) + 10:.0f}"
                     f"Q{x - 4 + 30 * math.cos(t):.0f},{-h + 22 * math.sin(t):.0f} {x - 4},{-h}Z", "#3f9470")


def pearl_tower(a):
    """A tower of three legs threaded with pink spheres."""
    for x in (-40, 0, 40):
        shape(a, f"M{x - 6},0L{x * .2 - 3},-120H{x * .2 + 3}L{x + 6},0Z", across(a, x - 6, x + 6, "#e8e0f0", "#a898c0"))
    a.dot(0, -120, 44, radial(a, -14, -136, 50, "#ffd0e0", "#f07aa4", "#c0406c"))
    box(a, -7, -300, 14, 150, across(a, -7, 7, "#f0e8f4", "#a898c0"))
    a.dot(0, -236, 26, radial(a, -8, -246, 30, "#ffd0e0", "#f07aa4", "#c0406c"))
    a.dot(0, -296, 12, radial(a, -4, -300, 14, "#ffd0e0", "#f07aa4", "#c0406c"))
    stroke(a, "M0,-306V-350", "#c8b8d8", 4)
    for x, h in ((-110, 120), (-80, 170), (86, 140), (118, 100)):
        box(a, x - 16, -h, 32, h, across(a, x - 16, x + 16, "#e8f0fa", "#a8bcd8"))


def table_mountain(a):
    """A flat-topped mountain over a harbour."""
    shape(a, "M-150,0L-110,-150L-70,-190H80L110,-170L150,0Z", across(a, -150, 150, "#c8d0b0", "#9aa888", "#6a7a68"))
    shape(a, "M-70,-190H80L74,-182H-64Z", "#e0e8d4")
    for x in (-90, -40, 20, 70):
        stroke(a, f"M{x},-170L{x - 14},-40", "#7a8a70", 3, .5)
    shape(a, "M-80,-196C-40,-214 40,-214 86,-196C60,-200 -50,-200 -80,-196Z", WHITE, .9)
    shape(a, "M-150,0C-90,-30 -30,-24 0,-10C40,-30 100,-34 150,0Z", "#8cc088")
    for x, c in ((-60, "#ff9c7c"), (-30, "#9ee0ff"), (0, "#ffe08c"), (30, "#c8a8f0")):
        box(a, x - 12, -30, 24, 30, c, 2)
    shape(a, "M-160,0H160V10H-160Z", "#6ccbe4")


def step_pyramid(a):
    """A stepped temple with a stair to its top."""
    for k in range(6):
        w, y = 130 - k * 18, -k * 34
        box(a, -w, y - 34, 2 * w, 34, across(a, -w, w, "#ffe4b8", "#e0b880", "#b8885c"))
        stroke(a, f"M{-w},{y - 34}H{w}", "#fff4dc", 3, .6)
    shape(a, "M-22,0L-14,-204H14L22,0Z", across(a, -22, 22, "#f4d4a0", "#c89a68"))
    for y in range(-200, 0, 14):
        stroke(a, f"M-18,{y}H18", "#a8784c", 2, .5)
    box(a, -40, -238, 80, 34, across(a, -40, 40, "#ffe4b8", "#b8885c"), 2)
    box(a, -12, -230, 24, 26, "#8a5c44", 2)


def big_wheel(a):
    """A giant wheel with red cabins over a park."""
    c = -170
    shape(a, f"M-70,0L0,{c}L70,0Z", "none", stroke="#c8b8c8", width=8)
    stroke(a, f"M-70,0L0,{c}L70,0", "#8a7a8a", 6)
    a.add(f'<circle cx="0" cy="{c}" r="130" fill="none" stroke="#8a7a8a" stroke-width="7"/>')
    a.add(f'<circle cx="0" cy="{c}" r="120" fill="none" stroke="#c8b8c8" stroke-width="3"/>')
    for k in range(15):
        t = k * 2 * math.pi / 15
        x, y = 130 * math.cos(t), c + 130 * math.sin(t)
        stroke(a, f"M0,{c}L{x:.1f},{y:.1f}", "#b8a8b8", 2)
        box(a, x - 12, y, 24, 20, "#e04a58", 4)
        box(a, x - 8, y + 4, 16, 7, "#fff4e8", 2)
    a.dot(0, c, 14, "#8a7a8a")
    shape(a, "M-150,0C-100,-30 100,-30 150,0Z", "#8cc088")


def harbour_houses(a):
    """Bright gabled houses along a canal with a sailing boat."""
    colours = ("#ff9c7c", "#ffe08c", "#9ee0c8", "#f07aa4", "#9ec8f4", "#ffc870")
    for k, c in enumerate(colours):
        x, h = -150 + k * 50, 150 + (k * 37 % 60)
        shape(a, f"M{x},-14V{-h}L{x + 25},{-h - 30}L{x + 50},{-h}V-14Z", across(a, x, x + 50, c, tone_dark(c)))
        for j in range(int(h / 34)):
            for i in (0, 1):
                box(a, x + 9 + i * 20, -h + 10 + j * 34, 12, 18, "#fff8f0", 2)
    shape(a, "M-160,-14H160V10H-160Z", "#6ccbe4")
    stroke(a, "M-150,-2H150", WHITE, 3, .6)
    shape(a, "M80,-6L140,-6L130,8L90,8Z", "#3a3050")
    shape(a, "M112,-10L112,-90L140,-14Z", WHITE)


def tone_dark(colour):
    from pen import tone
    return tone(colour, -2)


def palm_hills(a):
    """A domed observatory on a hill, palms at its foot."""
    shape(a, "M-150,0C-110,-120 -40,-170 20,-170C80,-170 130,-110 150,0Z", across(a, -150, 150, "#d8c898", "#b8a070", "#8a7454"))
    box(a, -40, -220, 80, 50, across(a, -40, 40, "#fffaf0", "#e0d4c0", "#b8a890"), 4)
    shape(a, "M-30,-220A30,30 0 0 1 30,-220Z", across(a, -30, 30, "#c8d8f0", "#6a7cb4"))
    for x in (-56, 56):
        shape(a, f"M{x - 10},-170V-210A10,10 0 0 1 {x + 10},-210V-170Z", across(a, x - 10, x + 10, "#c8d8f0", "#6a7cb4"))
    for x, h in ((-120, 170), (-80, 130), (110, 150)):
        stroke(a, f"M{x},0Q{x + 8},{-h / 2} {x - 4},{-h}", "#9a6048", 7)
        for t in (-2.6, -2, -1.2, -.5, .1):
            shape(a, f"M{x - 4},{-h}Q{x - 4 + 36 * math.cos(t):.0f},{-h + 30 * math.sin(t) - 14:.0f} {x - 4 + 54 * math.cos(t):.0f},{-h + 44 * math.sin(t) + 10:.0f}"
                     f"Q{x - 4 + 30 * math.cos(t):.0f},{-h + 22 * math.sin(t):.0f} {x - 4},{-h}Z", "#3f9470")


LANDMARKS = {
    "paris": iron_tower, "milan": galleria, "london": clock_tower, "new_york": spire_tower, "tokyo": pagoda,
    "seoul": sky_tower, "shanghai": pearl_tower, "sydney": shells, "rio": sugarloaf, "dubai": needle_tower,
    "barcelona": basilica, "istanbul": mosque, "mumbai": gateway, "cape_town": table_mountain,
    "mexico_city": step_pyramid, "vienna": big_wheel, "copenhagen": harbour_houses, "bangkok": stupa,
    "marrakesh": minaret, "los_angeles": palm_hills,
}
