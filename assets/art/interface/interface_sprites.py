"""The interface kit: every panel, button, bar, badge, glyph and effect the screens are built from.

Sizes are logical pixels of the 1080 x 1920 screen. A nine-slice sprite's body fills its whole
rectangle; put `ui_shadow` behind a raised piece, 8 pixels lower, for its soft shadow.
"""
import math

from glyphs import GLYPHS, glyph
from pen import tone
from uikit import (ALERT, BAR_TOP, BLUSH, CREAM, GOLD, INK, LILAC, MINT, MUTED, RIM_DARK, RIM_EDGE, RIM_LIGHT,
                   ROSE, SKY, WHITE, Sprite, box, button, circle, disc, down, hole, panel, polygon, radial,
                   rounded, shape, sparkle, star_points, stroke)

BUTTON_RADIUS = 46
COLOURS = {"mint": MINT, "rose": ROSE, "gold": GOLD, "lilac": LILAC, "sky": SKY, "red": ALERT, "cream": "#fbe9dc", "grey": "#b9a8b8"}
GREY = COLOURS["grey"]
SKY_PALE = "#b8e4fb"


def sprite(address, size, draw, **options):
    return Sprite(address, size, draw, folder="ui", **options)


# Panels and frames -------------------------------------------------------------------------------

def draw_panel(a, w, h, r=36, inner=(WHITE, CREAM, "#ffebee")):
    panel(a, 0, 0, w, h, r, inner=inner, shadow=False)


def draw_shadow(a, w, h):
    m = 24
    shape(a, rounded(m, m, w - 2 * m, h - 2 * m, 30), INK, .32, blur=(m, m, w - 2 * m, h - 2 * m, 10))


def draw_popup(a, w, h):
    """A pop-up frame: the panel with a blush band at the top where the title sits."""
    panel(a, 0, 0, w, h, 48, shadow=False)
    with a.inside(f"M8,8H{w - 8}V{h - 8}H8Z"):
        box(a, 8, 8, w - 16, 104, down(a, 8, 112, "#ffd3e0", BLUSH), 40)
        box(a, 8, 60, w - 16, 52, BLUSH)
    stroke(a, f"M24,112H{w - 24}", "#f4b8cc", 3)
    for x in (40, w - 40):
        sparkle(a, x, 60, 10, WHITE, .9)


def draw_ribbon(a, w, h):
    """A rose ribbon banner for titles; its folded tails stay out of the stretched middle."""
    tail = 70
    for side in (1, -1):
        x0 = 0 if side == 1 else w
        shape(a, polygon([(x0, 34), (x0 + side * tail, 24), (x0 + side * tail, h - 6), (x0, h - 16), (x0 + side * 26, h / 2 + 10)]), tone(ROSE, -3))
        shape(a, polygon([(x0 + side * (tail - 16), h - 22), (x0 + side * tail, h - 6), (x0 + side * tail, h - 26)]), tone(ROSE, -5))
    box(a, tail - 16, 6, w - 2 * tail + 32, h - 28, down(a, 6, h - 22, tone(ROSE, 2), ROSE, tone(ROSE, -1)), 14)
    box(a, tail - 16, 6, w - 2 * tail + 32, h - 28, "none", 14, stroke=tone(ROSE, -3), width=3)
    box(a, tail, 14, w - 2 * tail, 14, "#ffffff", 7, .35)


def draw_tile(a, w, h, colours, edge, width, r=24):
    box(a, width / 2, width / 2, w - width, h - width, down(a, 0, h, *colours), r, stroke=edge, width=width)
    a.glow(w / 2, h * .45, w * .42, h * .4, WHITE, .8)


def draw_tile_plain(a, w, h):
    box(a, 1, 1, w - 2, h - 2, down(a, 0, h, "#fff2f2", BLUSH), 24, stroke="#efccd8", width=2)


# Buttons -----------------------------------------------------------------------------------------

def draw_button(a, w, h, colour):
    button(a, 0, 0, w, h, colour, r=BUTTON_RADIUS, shadow=False)


def draw_square_button(a, w, h, colour):
    button(a, 0, 0, w, h, colour, r=30, shadow=False)


def draw_round(a, size, colour, icon=None, icon_colour=WHITE, scale=.62):
    r = size / 2
    disc(a, r, r, r, colour, shadow=False)
    if icon:
        glyph(a, icon, r + 1, r + 3, scale * size / 100, tone(colour, -4), .5)
        glyph(a, icon, r, r, scale * size / 100, icon_colour)


def draw_round_cream(a, size, icon):
    """The light side buttons of the dress-up screen: cream disc, rose glyph."""
    r = size / 2
    panel(a, 0, 0, size, size, r, shadow=False)
    glyph(a, icon, r, r, .5 * size / 100, ROSE)


def draw_plus(a, size):
    r = size / 2
    a.dot(r, r + 2, r - 1, tone(MINT, -2))
    a.dot(r, r, r - 1, down(a, 0, size, tone(MINT, 2), MINT))
    glyph(a, "plus", r, r, size / 150, WHITE)


# Bars and tabs -----------------------------------------------------------------------------------

def draw_bar(a, w, h, colours, r=12):
    box(a, 0, 0, w, h, down(a, 0, h, *colours), r)
    if len(colours) > 1 and colours[0] != "#ecd4e0":
        box(a, r * .6, h * .14, w - r * 1.2, h * .3, "#ffffff", h * .15, .45)


def draw_track(a, w, h):
    box(a, 0, 0, w, h, down(a, 0, h, "#dcc0d2", "#f1e0ea"), 12)


def draw_bottom_bar(a, w, h):
    box(a, 0, 0, w, h + 40, down(a, 0, h, BAR_TOP, INK), 40)
    box(a, 0, 0, w, h + 40, "none", 40, stroke=GOLD, width=5)
    box(a, 40, 8, w - 80, 3, "#ffffff", 1.5, .18)


def draw_side_bar(a, w, h):
    """The plum strip that holds the category tabs; rounded on the left."""
    box(a, 0, 0, w + 40, h, down(a, 0, h, BAR_TOP, INK), 36)


def draw_bottom_tab(a, w, h):
    button(a, 0, 0, w, h + 60, ROSE, r=46, shadow=False)


def draw_tab(a, w, h, colour, text_room=True):
    box(a, 0, 0, w, h + 30, down(a, 0, h, RIM_LIGHT, RIM_DARK), 30)
    box(a, 4, 4, w - 8, h + 30, down(a, 0, h, tone(colour, 2), colour), 26)
    box(a, 30, 10, w - 60, h * .3, "#ffffff", h * .15, .4)


def draw_cat_box(a, w, h, makeup=False):
    """The idle tab box: a faint well on the plum strip."""
    box(a, 8, 8, w - 16, h - 16, "#ffffff", 24, .05)


def draw_cat_select(a, w, h, makeup=False):
    """The selected tab: a rose pill that sticks out of the strip towards the tiles. The clothes
    tab's flat side lies on the screen's edge; the make-up tab rises from the middle of its row,
    so it is rounded all round."""
    if makeup:
        button(a, 0, 0, w, h, ROSE, r=32, shadow=False)
    else:
        button(a, 0, 0, w + 40, h, ROSE, r=32, shadow=False)


def draw_swatch(a, size):
    """A round colour chip in light greys, so a tint shows the colour with its shading kept."""
    c = size / 2
    a.dot(c, c + 2, c - 6, "#9a9a9a")
    a.dot(c, c, c - 7, radial(a, c - c * .35, c - c * .4, c * 1.2, "#ffffff", "#e6e6e6", "#c4c4c4"))


def draw_swatch_gloss(a, size):
    c = size / 2
    shape(a, f"M{c - c * .62:g},{c - c * .05:g}C{c - c * .6:g},{c - c * .6:g} {c + c * .1:g},{c - c * .72:g} {c + c * .3:g},{c - c * .62:g}"
             f"C{c - c * .1:g},{c - c * .52:g} {c - c * .44:g},{c - c * .4:g} {c - c * .62:g},{c - c * .05:g}Z", WHITE, .75)


def draw_swatch_ring(a, size):
    c = size / 2
    shape(a, circle(c, c, c - 1) + hole(c, c, c - 7), ROSE)
    shape(a, circle(c, c, c - 7) + hole(c, c, c - 12), WHITE)


def draw_line(a, w, h):
    box(a, 0, 0, w, h, WHITE, min(w, h) / 2, .16)


# Marks, badges and locks -------------------------------------------------------------------------

def draw_badge(a, size, colour, icon=None, scale=.5):
    r = size / 2
    a.dot(r, r, r, WHITE)
    a.dot(r, r, r - max(2.5, size * .065), down(a, 0, size, tone(colour, 1), colour, tone(colour, -1)))
    a.dot(r - r * .05, r - r * .42, r * .5, "#ffffff", .25, ry=r * .26)
    if icon:
        glyph(a, icon, r, r + size * .02, scale * size / 100, WHITE)


def draw_padlock(a, size, body=GOLD, shackle=WHITE):
    s = size / 100
    with a.group(f"scale({s:g})"):
        stroke(a, "M32,46V30a18,18 0 0 1 36,0V46", tone(body, -3), 13)
        stroke(a, "M32,46V30a18,18 0 0 1 36,0V46", shackle, 8)
        box(a, 18, 42, 64, 50, tone(body, -3), 12)
        box(a, 20, 44, 60, 44, down(a, 44, 88, "#ffe69c", body), 11)
        shape(a, "M50,56a6,6 0 1 1 0.1,0ZM46,62H54L56,78H44Z", INK)
        box(a, 26, 48, 24, 8, "#ffffff", 4, .5)


def draw_lock_badge(a, size):
    r = size / 2
    a.dot(r, r, r, WHITE)
    a.dot(r, r, r - 3, "#7a5c9c")
    with a.group(f"translate({r - size * .3:g} {r - size * .32:g})"):
        draw_padlock(a, size * .6)


def draw_red_dot(a, size):
    r = size / 2
    a.dot(r, r, r, WHITE)
    a.dot(r, r, r - size * .14, down(a, 0, size, "#ff7a90", ALERT))
    a.dot(r - r * .2, r - r * .3, r * .28, WHITE, .45)


def draw_pill(a, w, h, colour, r, edge=None):
    inset = 1.5 if edge else 0
    box(a, inset, inset, w - 2 * inset, h - 2 * inset, colour, r, stroke=edge, width=3 if edge else 0)


def draw_price_badge(a, w, h):
    box(a, 0, 0, w, h, INK, 21, .92)


def draw_check(a, size):
    draw_badge(a, size, MINT, "check", .5)


def draw_worn(a, size):
    r = size / 2
    a.dot(r, r, r, WHITE)
    a.dot(r, r, r - 4, ROSE)


# Controls ----------------------------------------------------------------------------------------

def draw_toggle(a, w, h, on):
    r = h / 2
    box(a, 0, 0, w, h, down(a, 0, h, tone(MINT, -1), MINT) if on else down(a, 0, h, "#cdb8c8", "#e4d6e0"), r)
    box(a, 0, 0, w, h, "none", r, stroke=tone(MINT, -3) if on else "#b8a2b4", width=2)
    x = w - r if on else r
    a.dot(x, r + 3, r - 6, INK, .2)
    a.dot(x, r, r - 6, down(a, 6, h - 6, WHITE, "#f4e8ee"))


def draw_knob(a, size):
    r = size / 2
    a.dot(r, r + 3, r - 4, INK, .2)
    a.dot(r, r, r - 4, down(a, 0, size, WHITE, "#f4e8ee"))


def draw_checkbox(a, size, on):
    box(a, 2, 2, size - 4, size - 4, WHITE, 16, stroke=MINT if on else "#e0c4d2", width=4)
    if on:
        box(a, 8, 8, size - 16, size - 16, down(a, 0, size, tone(MINT, 1), MINT), 11)
        glyph(a, "check", size / 2, size / 2, size / 130, WHITE)


def draw_field(a, w, h, focus):
    box(a, 2, 2, w - 4, h - 4, down(a, 0, h, "#fbeef2", WHITE), 28, stroke=ROSE if focus else "#efccd8", width=4 if focus else 3)
    box(a, 8, 6, w - 16, 8, INK, 4, .05)


def draw_scroll(a, w, h, thumb):
    box(a, 0, 0, w, h, down(a, 0, h, tone(ROSE, 1), ROSE) if thumb else "#e9d4e0", 7, 1 if thumb else .8)


# Counters and avatar frames ----------------------------------------------------------------------

def draw_counter(a, w, h):
    panel(a, 0, 0, w, h, 36, shadow=False)


def draw_avatar_frame(a, size, kind):
    """A ring for a round avatar; VIP frames add a crown and gems. The middle stays clear."""
    c, r = size / 2, size / 2 - 14
    ring = {"plain": (RIM_LIGHT, RIM_DARK), "vip": ("#d8c4ff", LILAC), "super": ("#ffe8a8", "#e59a3c"), "both": ("#ffd6e6", ROSE)}[kind]
    shape(a, circle(c, c + 4, r + 12) + hole(c, c + 4, r - 4), INK, .25, blur=(c - r - 12, c - r - 8, 2 * r + 24, 2 * r + 24, 4))
    shape(a, circle(c, c, r + 12) + hole(c, c, r - 2), down(a, c - r, c + r, *ring))
    shape(a, circle(c, c, r + 4) + hole(c, c, r - 2), down(a, c - r, c + r, WHITE, CREAM))
    stroke(a, f"M{c - r * .72:g},{c - r * .72:g}A{r + 8:g},{r + 8:g} 0 0 1 {c + r * .2:g},{c - r - 7:g}", "#ffffff", 4, .6)
    if kind == "plain":
        return
    crown = polygon([(c - 36, 34), (c - 42, 4), (c - 18, 20), (c, -6), (c + 18, 20), (c + 42, 4), (c + 36, 34)])
    shape(a, crown, down(a, 0, 34, "#fff4b8", GOLD), stroke=RIM_EDGE, width=3)
    for x, y in ((c - 42, 4), (c, -6), (c + 42, 4)):
        a.dot(x, y + 3, 5, "#fff4c8")
    a.dot(c, 24, 6, ROSE if kind != "vip" else LILAC)
    if kind in ("super", "both"):
        for t in (-.75, .75):
            x, y = c + (r + 8) * math.sin(math.pi + t), c - (r + 8) * math.cos(math.pi + t)
            a.dot(x, y, 8, WHITE)
            a.dot(x, y, 6, SKY if kind == "super" else LILAC)
    if kind == "both":
        shape(a, circle(c, c, r + 12) + hole(c, c, r + 8), down(a, c - r, c + r, "#d8c4ff", LILAC))


def draw_avatar_mask(a, size):
    a.dot(size / 2, size / 2, size / 2 - 16, WHITE)


# Map-screen buttons ------------------------------------------------------------------------------

def draw_map_button(a, size, colour, picture):
    r = size / 2
    disc(a, r, r, r, colour, shadow=False)
    with a.group(f"translate({r:g} {r - 4:g}) scale({size / 128:g})"):
        picture(a)


def crown_picture(a):
    outline = polygon([(-30, 22), (-37, -18), (-16, -2), (0, -30), (16, -2), (37, -18), (30, 22)])
    shape(a, outline, down(a, -30, 22, "#fff4b8", GOLD), stroke="#a8682c", width=5)
    for x, y in ((-37, -19), (0, -31), (37, -19)):
        a.dot(x, y, 6, "#fff4c8")
    a.dot(0, 7, 7, ROSE, ry=8)


def wheel_picture(a):
    a.dot(0, 0, 41, "#a8682c")
    a.dot(0, 0, 39, "#ffe08c")
    for k in range(8):
        with a.group(f"rotate({k * 45})"):
            shape(a, "M0,0V-33A33,33 0 0 1 23.3,-23.3Z", (ROSE, WHITE, LILAC, WHITE)[k % 4])
    a.dot(0, 0, 8, GOLD)
    shape(a, polygon([(-9, -46), (9, -46), (0, -26)]), INK)


def tasks_picture(a):
    box(a, -29, -35, 58, 72, CREAM, 8, stroke="#a8682c", width=4)
    box(a, -14, -42, 28, 14, GOLD, 5, stroke="#a8682c", width=2)
    for y in (-14, 3, 20):
        stroke(a, f"M-19,{y}L-14,{y + 5}L-7,{y - 4}", ROSE, 4)
        stroke(a, f"M1,{y}H19", MUTED, 4)


def gift_picture(a):
    box(a, -28, -6, 56, 40, "#ffe9ee", 5, stroke="#a8305c")
    box(a, -34, -18, 68, 17, WHITE, 5, stroke="#a8305c")
    box(a, -7, -18, 14, 52, GOLD)
    stroke(a, "M0,-20C-14,-38 -24,-28 0,-20C14,-38 24,-28 0,-20", "#ffdc7c", 7)


# Sticker handles and the photo -------------------------------------------------------------------

def draw_sticker_frame(a, w, h):
    box(a, 3, 3, w - 6, h - 6, "none", 18, stroke=WHITE, width=6)
    a.add(f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="18" fill="none" stroke="{ROSE}" stroke-width="4" stroke-dasharray="14 10"/>')


def draw_photo_frame(a, w, h):
    """An instant-photo card: white with a wide lower margin; the picture sits 24 pixels in."""
    box(a, 0, 0, w, h, down(a, 0, h, WHITE, "#fbf4f0"), 10)
    box(a, 24, 24, w - 48, h - 94, "#3a2238", 3, .12)


# Map pieces --------------------------------------------------------------------------------------

def draw_flag(a, w, h, colour, mark):
    """A pennant on a pole, the pole's foot at the pivot."""
    px = 22
    a.dot(px, h - 8, 18, INK, .25, ry=6)
    stroke(a, f"M{px},{h - 8}V18", "#8a5244", 7)
    a.dot(px, 16, 8, GOLD)
    f = [(px + 3, 26), (px + 36, 20), (px + 70, 32), (px + 104, 26), (px + 86, 56), (px + 104, 86), (px + 70, 92), (px + 36, 80), (px + 3, 86)]
    shape(a, polygon(f), WHITE, stroke=WHITE, width=8)
    shape(a, polygon(f), a.gradient((px, 0, px + 104, 0), f"0 {colour}", f".3 {tone(colour, 3)}", f".62 {tone(colour, -1)}", f"1 {colour}"))
    glyph(a, mark, px + 46, 55, .42, WHITE)


def draw_pin(a, w, h):
    with a.group(f"translate({w / 2:g} {h * .42:g}) scale({w / 76:g})"):
        shape(a, GLYPHS["map"], tone(ROSE, -3))
        with a.group("translate(0 -2)"):
            shape(a, GLYPHS["map"], a.gradient((-30, 0, 30, 0), f"0 {tone(ROSE, 2)}", f"1 {ROSE}"))
        a.dot(0, -13, 11, WHITE)
    a.dot(w / 2, h - 7, w * .22, INK, .25, ry=5)


def draw_plane(a, size):
    """A small airliner seen from above. Its nose points 32 degrees left of straight up, which is
    what the flight's heading rule expects of the unrotated picture."""
    c = size / 2
    with a.group(f"translate({c:g} {c:g}) rotate(-32) scale({size / 140:g})"):
        shape(a, "M0,-60C8,-60 10,-46 10,-30V34L28,52V60L6,50L0,62L-6,50L-28,60V52L-10,34V-30C-10,-46 -8,-60 0,-60Z", INK, .18,
              blur=(-30, -56, 60, 124, 3))
        wing = "M8,-8L62,18V28L8,14ZM-8,-8L-62,18V28L-8,14Z"
        shape(a, wing, down(a, -8, 28, "#f4f0fa", "#c8c0de"), stroke="#8a7aa8", width=2)
        shape(a, "M0,-64C9,-64 11,-48 11,-32V38C11,48 6,56 0,60C-6,56 -11,48 -11,38V-32C-11,-48 -9,-64 0,-64Z",
              a.gradient((-11, 0, 11, 0), "0 #ffffff", ".6 #f3eef8", "1 #c8c0de"), stroke="#8a7aa8", width=2)
        shape(a, "M8,40L26,54V60L4,52ZM-8,40L-26,54V60L-4,52Z", ROSE)
        shape(a, "M-6,-46C-4,-54 4,-54 6,-46L5,-40H-5Z", "#5a7ab8")
        for y in range(-30, 30, 9):
            a.dot(0, y, 2.2, "#9ab4e0")
        box(a, -62, 16, 12, 5, ROSE, 2)
        box(a, 50, 16, 12, 5, ROSE, 2)


def draw_gps(a, size, colour):
    r = size / 2
    disc(a, r, r, r, colour, shadow=False)
    with a.group(f"translate({r:g} {r:g}) rotate(55) scale({size / 160:g})"):
        shape(a, GLYPHS["gps"], tone(colour, -4), .4)
        shape(a, GLYPHS["gps"], WHITE)


def draw_select_ring(a, w, h):
    c = w / 2
    a.glow(c, h / 2, w / 2 - 4, h / 2 - 4, "#fff4c0", .9)
    a.dot(c, h / 2, w / 2 - 30, "none", ry=h / 2 - 12)
    a.add(f'<ellipse cx="{c:g}" cy="{h / 2:g}" rx="{w / 2 - 30:g}" ry="{h / 2 - 14:g}" fill="none" stroke="#ffffff" stroke-width="6" opacity=".9"/>')
    a.add(f'<ellipse cx="{c:g}" cy="{h / 2:g}" rx="{w / 2 - 44:g}" ry="{h / 2 - 22:g}" fill="none" stroke="{ROSE}" stroke-width="4" '
          f'stroke-dasharray="18 14" opacity=".8"/>')


def draw_card_sky(a, size):
    """The backdrop of the city card's icon: evening sky, sun and a green hill."""
    with a.inside(rounded(0, 0, size, size, 30)):
        box(a, 0, 0, size, size, down(a, 0, size, "#b4a4ec", "#ffc0d4", "#ffe8c4"))
        a.dot(size * .74, size * .62, size * .19, "#fff8dc")
        a.glow(size * .74, size * .62, size * .4, size * .4, "#fff8dc", .5)
        shape(a, f"M0,{size}V{size * .84}C{size * .3},{size * .76} {size * .5},{size * .82} {size * .7},{size * .8}"
                 f"C{size * .85},{size * .78} {size},{size * .76} {size},{size * .78}V{size}Z", "#8ccf8e")
        shape(a, f"M0,{size}V{size * .92}C{size * .4},{size * .86} {size * .7},{size * .9} {size},{size * .88}V{size}Z", "#6fb878")
    box(a, 2, 2, size - 4, size - 4, "none", 28, stroke=GOLD, width=4)


def draw_stamp(a, size):
    """The passed stamp: a mint seal with a laurel and a tick, slightly turned."""
    c = size / 2
    with a.group(f"rotate(-12 {c:g} {c:g})"):
        shape(a, star_points(c, c, c - 2, c - 10, 16), down(a, 0, size, tone(MINT, 1), tone(MINT, -1)))
        a.dot(c, c, c - 18, WHITE)
        a.dot(c, c, c - 24, down(a, 0, size, tone(MINT, 2), MINT))
        for side in (-1, 1):
            for k in range(5):
                t = math.radians(250 - k * 22) if side < 0 else math.radians(-70 + k * 22)
                x, y = c + (c - 34) * math.cos(t), c - (c - 34) * math.sin(t)
                turn = -math.degrees(t) + 90 + side * 25
                a.add(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="4.5" ry="9" fill="#ffffff" opacity=".85" transform="rotate({turn:.0f} {x:.1f} {y:.1f})"/>')
        glyph(a, "check", c, c - 2, size / 250, WHITE)


# Effects -----------------------------------------------------------------------------------------

def draw_sparkle(a, size, colour):
    c = size / 2
    a.glow(c, c, c * .7, c * .7, colour, .6)
    sparkle(a, c, c, c * .95, WHITE)
    sparkle(a, c, c, c * .5, colour, .6)
    a.dot(c, c, c * .12, WHITE)


def draw_glow(a, size, colour):
    a.glow(size / 2, size / 2, size / 2 - 1, size / 2 - 1, colour, 1)


def draw_ripple(a, size):
    c = size / 2
    a.add(f'<circle cx="{c:g}" cy="{c:g}" r="{c - 8:g}" fill="none" stroke="#ffffff" stroke-width="8" opacity=".95"/>')
    a.add(f'<circle cx="{c:g}" cy="{c:g}" r="{c - 20:g}" fill="none" stroke="#ffd0e0" stroke-width="4" opacity=".8"/>')
    a.glow(c, c, c - 10, c - 10, WHITE, .25)


def draw_trail(a, w, h):
    """A soft streak, bright at its head on the right, for the unlock trail and flying rewards."""
    a.add(f'<ellipse cx="{w / 2:g}" cy="{h / 2:g}" rx="{w / 2 - 2:g}" ry="{h / 2 - 2:g}" '
          f'fill="{a.gradient((0, 0, w, 0), "0 #ffd0e6 0", ".6 #ffe6a8 .6", "1 #ffffff 1")}"/>')
    a.glow(w - h, h / 2, h * .9, h * .45, WHITE, .9)


def draw_burst(a, size):
    c = size / 2
    rays = "".join(polygon([(c + 8 * math.cos(t + 1.57), c + 8 * math.sin(t + 1.57)), (c + (c - 4) * math.cos(t), c + (c - 4) * math.sin(t)),
                            (c - 8 * math.cos(t + 1.57), c - 8 * math.sin(t + 1.57))]) for t in (k * math.pi / 8 for k in range(16)))
    shape(a, rays, radial(a, c, c, c, "#ffffff .95", "#ffe6a8 .6", "#ffd0e6 0"))
    a.glow(c, c, c * .5, c * .5, "#fff8d8", 1)
    for k in range(6):
        t = k * math.pi / 3 + .3
        sparkle(a, c + c * .62 * math.cos(t), c + c * .62 * math.sin(t), 10 + 6 * (k % 2), WHITE)


def draw_confetti(a, w, h, colour):
    box(a, 2, 2, w - 4, h - 4, down(a, 0, h, tone(colour, 2), colour), 4)


# Wheels -----------------------------------------------------------------------------------------

WHEEL_SECTORS = 8  # the lucky wheel's board; sector k is centred on k * 45 degrees clockwise from the top


def draw_wheel_board(a, size):
    c = size / 2
    r = c - 24
    a.dot(c, c + 8, c - 4, INK, .25)
    a.dot(c, c, c - 2, down(a, 0, size, RIM_LIGHT, RIM_DARK))
    a.dot(c, c, c - 14, tone(ROSE, -3))
    step = 360 / WHEEL_SECTORS
    for k in range(WHEEL_SECTORS):
        t0, t1 = math.radians(k * step - step / 2 - 90), math.radians(k * step + step / 2 - 90)
        colour = (ROSE, CREAM, LILAC, CREAM)[k % 4] if WHEEL_SECTORS % 4 == 0 else (ROSE, CREAM)[k % 2]
        d = f"M{c:g},{c:g}L{c + r * math.cos(t0):.1f},{c + r * math.sin(t0):.1f}A{r:g},{r:g} 0 0 1 {c + r * math.cos(t1):.1f},{c + r * math.sin(t1):.1f}Z"
        shape(a, d, radial(a, c, c, r, tone(colour, 1), colour, tone(colour, -1)) if colour != CREAM else radial(a, c, c, r, WHITE, CREAM, "#ffe8ee"))
        stroke(a, f"M{c:g},{c:g}L{c + r * math.cos(t0):.1f},{c + r * math.sin(t0):.1f}", "#ffffff", 4, .8)
    for k in range(WHEEL_SECTORS * 2):
        t = math.radians(k * step / 2 - 90)
        x, y = c + (c - 8) * math.cos(t), c + (c - 8) * math.sin(t)
        a.glow(x, y, 14, 14, "#fff4c0", .9)
        a.dot(x, y, 6, "#fffbe8" if k % 2 else "#ffe08c")
    a.glow(c - r * .3, c - r * .4, r * .5, r * .3, WHITE, .25)


def draw_wheel_hub(a, size):
    c = size / 2
    disc(a, c, c, c - 4, GOLD, shadow=False)
    shape(a, star_points(c, c, c * .5, c * .24), WHITE, .9)


def draw_wheel_pointer(a, w, h):
    d = f"M{w / 2:g},{h - 4:g}L8,30Q{w / 2:g},-10 {w - 8:g},30Z"
    shape(a, d, INK, .25, blur=(0, 0, w, h, 3))
    shape(a, d, down(a, 0, h, "#ff8cb4", ROSE, tone(ROSE, -2)), stroke=RIM_LIGHT, width=5)
    a.dot(w / 2, 30, 10, WHITE)


def draw_wheel_select(a, size):
    """The glow laid over the won sector, pointing up like sector 0."""
    c = size / 2
    r = c - 24
    half = math.radians(180 / WHEEL_SECTORS)
    d = f"M{c:g},{c:g}L{c - r * math.sin(half):.1f},{c - r * math.cos(half):.1f}A{r:g},{r:g} 0 0 1 {c + r * math.sin(half):.1f},{c - r * math.cos(half):.1f}Z"
    shape(a, d, radial(a, c, c - r * .6, r * .7, "#fffbe0 .9", "#fff4c0 .5", "#ffffff 0"))
    shape(a, d, "none", stroke="#fff4c0", width=6)


def draw_slot(a, w, h, chosen):
    if chosen:
        button(a, 0, 0, w, h, GOLD, r=24, shadow=False)
    else:
        panel(a, 0, 0, w, h, 24, shadow=False)


def draw_rays(a, size):
    c = size / 2
    rays = "".join(polygon([(c, c), (c + c * math.cos(t - .12), c + c * math.sin(t - .12)), (c + c * math.cos(t + .12), c + c * math.sin(t + .12))])
                   for t in (k * math.pi / 6 for k in range(12)))
    shape(a, rays, radial(a, c, c, c, "#fffbe0 .9", "#fff0c0 .45", "#ffe0ec 0"))
    a.glow(c, c, c * .45, c * .45, "#fff8d8", .9)


# The application icon ---------------------------------------------------------------------------

def draw_app_icon(a, size):
    s = size / 512
    with a.group(f"scale({s:g})"):
        box(a, 0, 0, 512, 512, down(a, 0, 512, "#ff8cb4", ROSE, "#c8326e"), 112)
        a.glow(180, 150, 260, 220, "#ffd0e2", .8)
        # A dress on a hanger: the game in one picture.
        stroke(a, "M256,70C236,70 232,96 256,104", "#fff4c8", 12)
        shape(a, "M256,104L120,168Q108,176 124,178H388Q404,176 392,168Z", "none", stroke="#fff4c8", width=12)
        dress = "M220,150L212,196Q226,230 218,262L140,440Q256,476 372,440L294,262Q286,230 300,196L292,150Q256,172 220,150Z"
        shape(a, dress, INK, .25, blur=(140, 160, 232, 320, 10))
        shape(a, dress, down(a, 150, 460, WHITE, "#ffe1ea", "#ffc6d8"))
        shape(a, "M218,262Q256,280 294,262L300,282Q256,300 212,282Z", GOLD)
        for x in (190, 236, 282, 326):
            stroke(a, f"M{x + 20},300L{x - 10 + (x - 256) * .3:g},440", "#f0a8c0", 5, .6)
        sparkle(a, 392, 104, 30, "#fff4c8")
        sparkle(a, 118, 300, 18, WHITE, .9)
        sparkle(a, 410, 330, 14, WHITE, .8)
        box(a, 6, 6, 500, 500, "none", 108, stroke="#ffd8e6", width=6)


# The list ---------------------------------------------------------------------------------------

def _size_draw(draw, *args):
    return lambda a: draw(a, *args)


SPRITES = [
    sprite("ui_panel", (120, 120), _size_draw(draw_panel, 120, 120), border=(44, 44, 44, 44)),
    sprite("ui_panel_blush", (120, 120), _size_draw(draw_panel, 120, 120, 36, ("#fff4f6", BLUSH, "#ffd6e2")), border=(44, 44, 44, 44)),
    sprite("ui_panel_small", (64, 64), _size_draw(draw_panel, 64, 64, 20), border=(24, 24, 24, 24)),
    sprite("ui_shadow", (160, 160), _size_draw(draw_shadow, 160, 160), border=(64, 64, 64, 64)),
    sprite("ui_popup", (300, 360), _size_draw(draw_popup, 300, 360), border=(64, 64, 64, 140)),
    sprite("ui_ribbon", (420, 120), _size_draw(draw_ribbon, 420, 120), border=(96, 0, 96, 0)),
    sprite("ui_tile", (120, 140), _size_draw(draw_tile_plain, 120, 140), border=(30, 30, 30, 30)),
    sprite("ui_tile_selected", (120, 140), _size_draw(draw_tile, 120, 140, ("#fff6d8", "#ffd9e4"), ROSE, 6), border=(34, 34, 34, 34)),
    sprite("ui_tile_locked", (120, 140), _size_draw(draw_tile, 120, 140, ("#f3eafa", "#dfd0ee"), "#d8c6ea", 2), border=(30, 30, 30, 30)),
    *(sprite(f"ui_btn_{name}", (240, 120), _size_draw(draw_button, 240, 120, colour), border=(54, 50, 54, 50))
      for name, colour in COLOURS.items()),
    # A paler sky for message-box buttons, whose label is dark brown and needs a light face.
    sprite("ui_btn_sky_pale", (240, 120), _size_draw(draw_button, 240, 120, SKY_PALE), border=(54, 50, 54, 50)),
    *(sprite(f"ui_btn_square_{name}", (120, 120), _size_draw(draw_square_button, 120, 120, colour), border=(44, 44, 44, 44))
      for name, colour in COLOURS.items() if name in ("mint", "rose", "lilac", "sky", "cream")),
    *(sprite(f"ui_btn_round_{name}", (120, 120), _size_draw(draw_round, 120, colour)) for name, colour in COLOURS.items()),
    sprite("ui_btn_close", (110, 110), _size_draw(draw_round, 110, ROSE, "close", WHITE, .46)),
    sprite("ui_btn_back", (110, 110), _size_draw(draw_round, 110, ROSE, "back", WHITE, .5)),
    sprite("ui_btn_plus", (64, 64), _size_draw(draw_plus, 64)),
    sprite("ui_btn_like", (150, 150), _size_draw(draw_round, 150, ROSE, "heart", WHITE, .55)),
    sprite("ui_btn_dislike", (150, 150), _size_draw(draw_round, 150, LILAC, "dislike", WHITE, .55)),
    *(sprite(f"ui_btn_side_{icon}", (104, 104), _size_draw(draw_round_cream, 104, icon)) for icon in ("reset", "random", "camera", "album", "share", "download", "home")),
    sprite("ui_bottom_bar", (240, 200), _size_draw(draw_bottom_bar, 240, 200), border=(60, 0, 60, 60)),
    sprite("ui_bottom_tab_selected", (208, 236), _size_draw(draw_bottom_tab, 208, 236), border=(60, 0, 60, 60)),
    sprite("ui_tab", (200, 100), _size_draw(draw_tab, 200, 100, "#fbe9dc"), border=(40, 0, 40, 50)),
    sprite("ui_tab_selected", (200, 100), _size_draw(draw_tab, 200, 100, ROSE), border=(40, 0, 40, 50)),
    sprite("ui_side_bar", (180, 300), _size_draw(draw_side_bar, 180, 300), border=(40, 40, 0, 40)),
    sprite("ui_cat_box", (130, 145), _size_draw(draw_cat_box, 130, 145), extra={"dark": True}),
    sprite("ui_cat_box_makeup", (155, 130), _size_draw(draw_cat_box, 155, 130, True), extra={"dark": True}),
    sprite("ui_cat_select", (170, 140), _size_draw(draw_cat_select, 170, 140)),
    sprite("ui_cat_select_makeup", (150, 160), _size_draw(draw_cat_select, 150, 160, True)),
    sprite("ui_swatch", (100, 100), _size_draw(draw_swatch, 100)),
    sprite("ui_swatch_gloss", (100, 100), _size_draw(draw_swatch_gloss, 100), extra={"dark": True}),
    sprite("ui_swatch_ring", (100, 100), _size_draw(draw_swatch_ring, 100)),
    sprite("ui_line_h", (120, 4), _size_draw(draw_line, 120, 4), border=(2, 0, 2, 0), extra={"dark": True}),
    sprite("ui_line_v", (4, 120), _size_draw(draw_line, 4, 120), border=(0, 2, 0, 2), extra={"dark": True}),
    sprite("ui_bar_track", (120, 28), _size_draw(draw_track, 120, 28), border=(12, 12, 12, 12)),
    *(sprite(f"ui_bar_fill_{name}", (120, 28), _size_draw(draw_bar, 120, 28, colours), border=(12, 12, 12, 12))
      for name, colours in (("rose", ("#ff9cc0", ROSE)), ("gold", ("#ffe08c", "#eca63c")), ("mint", ("#8ee8c8", MINT)), ("lilac", ("#cdb8f4", LILAC)))),
    sprite("ui_check", (56, 56), _size_draw(draw_check, 56)),
    sprite("ui_check_big", (96, 96), _size_draw(draw_check, 96)),
    sprite("ui_worn", (30, 30), _size_draw(draw_worn, 30)),
    sprite("ui_red_dot", (30, 30), _size_draw(draw_red_dot, 30)),
    sprite("ui_badge", (56, 56), _size_draw(draw_badge, 56, ALERT)),
    sprite("ui_lock", (56, 56), _size_draw(draw_lock_badge, 56)),
    sprite("ui_lock_small", (40, 40), _size_draw(draw_lock_badge, 40)),
    sprite("ui_padlock", (80, 80), _size_draw(draw_padlock, 80)),
    sprite("ui_badge_video", (56, 56), _size_draw(draw_badge, 56, SKY, "video", .5)),
    sprite("ui_badge_activity", (56, 56), _size_draw(draw_badge, 56, GOLD, "gift", .52)),
    sprite("ui_badge_time", (56, 56), _size_draw(draw_badge, 56, MINT, "clock", .52)),
    sprite("ui_badge_new", (56, 56), _size_draw(draw_badge, 56, ROSE, "star", .5)),
    sprite("ui_price_badge", (150, 48), _size_draw(draw_price_badge, 150, 48), border=(21, 21, 21, 21)),
    *(sprite(f"ui_pill_{name}", (120, 56), _size_draw(draw_pill, 120, 56, colour, 24), border=(24, 24, 24, 24))
      for name, colour in (("ink", INK), ("lilac", LILAC), ("rose", ROSE), ("mint", MINT), ("gold", GOLD), ("cream", CREAM), ("white", WHITE))),
    sprite("ui_pill_outline", (120, 56), _size_draw(draw_pill, 120, 56, INK, 24, WHITE), border=(24, 24, 24, 24)),
    sprite("ui_toggle_on", (130, 72), _size_draw(draw_toggle, 130, 72, True)),
    sprite("ui_toggle_off", (130, 72), _size_draw(draw_toggle, 130, 72, False)),
    sprite("ui_toggle_knob", (72, 72), _size_draw(draw_knob, 72)),
    sprite("ui_checkbox", (72, 72), _size_draw(draw_checkbox, 72, False)),
    sprite("ui_checkbox_on", (72, 72), _size_draw(draw_checkbox, 72, True)),
    sprite("ui_field", (120, 100), _size_draw(draw_field, 120, 100, False), border=(36, 36, 36, 36)),
    sprite("ui_field_focus", (120, 100), _size_draw(draw_field, 120, 100, True), border=(36, 36, 36, 36)),
    sprite("ui_scroll_track", (16, 120), _size_draw(draw_scroll, 16, 120, False), border=(7, 7, 7, 7)),
    sprite("ui_scroll_thumb", (16, 80), _size_draw(draw_scroll, 16, 80, True), border=(7, 7, 7, 7)),
    sprite("ui_counter", (240, 80), _size_draw(draw_counter, 240, 80), border=(38, 38, 38, 38)),
    *(sprite(f"ui_avatar_frame{suffix}", (180, 180), _size_draw(draw_avatar_frame, 180, kind))
      for suffix, kind in (("", "plain"), ("_vip", "vip"), ("_super", "super"), ("_vip_super", "both"))),
    sprite("ui_avatar_mask", (180, 180), _size_draw(draw_avatar_mask, 180)),
    sprite("ui_map_btn_vip", (128, 128), _size_draw(draw_map_button, 128, LILAC, crown_picture)),
    sprite("ui_map_btn_wheel", (128, 128), _size_draw(draw_map_button, 128, SKY, wheel_picture)),
    sprite("ui_map_btn_tasks", (128, 128), _size_draw(draw_map_button, 128, MINT, tasks_picture)),
    sprite("ui_map_btn_gifts", (128, 128), _size_draw(draw_map_button, 128, ROSE, gift_picture)),
    sprite("ui_sticker_frame", (120, 120), _size_draw(draw_sticker_frame, 120, 120), border=(30, 30, 30, 30), extra={"dark": True}),
    sprite("ui_sticker_rotate", (64, 64), _size_draw(draw_round, 64, MINT, "resize", WHITE, .46)),
    sprite("ui_sticker_mirror", (64, 64), _size_draw(draw_round, 64, SKY, "mirror", WHITE, .5)),
    sprite("ui_sticker_delete", (64, 64), _size_draw(draw_round, 64, ALERT, "close", WHITE, .42)),
    sprite("ui_photo_frame", (200, 240), _size_draw(draw_photo_frame, 200, 240), border=(30, 76, 30, 30), extra={"dark": True}),
    sprite("ui_pixel", (8, 8), lambda a: box(a, 0, 0, 8, 8, WHITE), border=(2, 2, 2, 2), extra={"dark": True}),
    sprite("map_pin", (90, 120), _size_draw(draw_pin, 90, 120), pivot=(.5, 0)),
    sprite("map_flag_current", (140, 190), _size_draw(draw_flag, 140, 190, ROSE, "heart"), pivot=(22 / 140, 8 / 190)),
    sprite("map_flag_passed", (140, 190), _size_draw(draw_flag, 140, 190, MINT, "check"), pivot=(22 / 140, 8 / 190)),
    sprite("map_lock", (72, 72), _size_draw(draw_lock_badge, 72)),
    sprite("map_plane", (160, 160), _size_draw(draw_plane, 160)),
    sprite("map_gps_near", (120, 120), _size_draw(draw_gps, 120, MINT)),
    sprite("map_gps_far", (120, 120), _size_draw(draw_gps, 120, ROSE)),
    sprite("map_select_ring", (300, 120), _size_draw(draw_select_ring, 300, 120)),
    sprite("map_card_sky", (200, 200), _size_draw(draw_card_sky, 200)),
    sprite("map_stamp_passed", (150, 150), _size_draw(draw_stamp, 150)),
    sprite("fx_sparkle", (64, 64), _size_draw(draw_sparkle, 64, "#ffe6a8"), extra={"dark": True}),
    sprite("fx_sparkle_rose", (64, 64), _size_draw(draw_sparkle, 64, "#ff9cc0"), extra={"dark": True}),
    sprite("fx_glow", (128, 128), _size_draw(draw_glow, 128, "#fff4c0"), extra={"dark": True}),
    sprite("fx_glow_rose", (128, 128), _size_draw(draw_glow, 128, "#ffb0cc"), extra={"dark": True}),
    sprite("fx_ripple", (128, 128), _size_draw(draw_ripple, 128), extra={"dark": True}),
    sprite("fx_trail", (96, 24), _size_draw(draw_trail, 96, 24), extra={"dark": True}),
    sprite("fx_burst", (256, 256), _size_draw(draw_burst, 256), extra={"dark": True}),
    *(sprite(f"fx_confetti_{name}", (14, 24), _size_draw(draw_confetti, 14, 24, colour))
      for name, colour in (("rose", ROSE), ("gold", GOLD), ("mint", MINT), ("sky", SKY), ("lilac", LILAC))),
    sprite("ui_wheel_board", (680, 680), _size_draw(draw_wheel_board, 680)),
    sprite("ui_wheel_hub", (150, 150), _size_draw(draw_wheel_hub, 150)),
    sprite("ui_wheel_pointer", (90, 120), _size_draw(draw_wheel_pointer, 90, 120), pivot=(.5, 0)),
    sprite("ui_wheel_select", (680, 680), _size_draw(draw_wheel_select, 680), extra={"dark": True}),
    sprite("ui_slot", (120, 140), _size_draw(draw_slot, 120, 140, False), border=(30, 30, 30, 30)),
    sprite("ui_slot_selected", (120, 140), _size_draw(draw_slot, 120, 140, True), border=(30, 34, 30, 30)),
    sprite("fx_rays", (600, 600), _size_draw(draw_rays, 600), extra={"dark": True}),
    sprite("app_icon", (512, 512), _size_draw(draw_app_icon, 512)),
]

# Tab icons are white silhouettes that the screens tint (idle and selected colours).
CATEGORY_GLYPHS = {  # sprite address -> glyph, one per wardrobe category
    "cat_background": "background", "cat_light": "light", "cat_body": "body", "cat_top": "top", "cat_pants": "pants",
    "cat_skirts": "skirt", "cat_dress": "dress", "cat_socks": "socks", "cat_gloves": "gloves", "cat_shoes": "shoes",
    "cat_hair": "hair", "cat_glasses": "glasses", "cat_necklace": "necklace", "cat_earrings": "earrings",
    "cat_bracelet": "bracelet", "cat_bag": "bag", "cat_prop": "prop", "cat_hat": "hat", "cat_belt": "belt", "cat_wing": "wing",
    "cat_foreground": "foreground", "cat_underwear": "underwear", "cat_oversleeve": "oversleeve", "cat_blusher": "blusher",
    "cat_eyes": "eyes", "cat_eyeshadow": "eyeshadow", "cat_eyeliner": "eyeliner", "cat_eyebrow": "eyebrow",
    "cat_eyelash": "eyelash", "cat_lipstick": "lipstick", "cat_sticker": "sticker",
}
TAB_GLYPHS = {"tab_shop": "bag", "tab_levels": "levels", "tab_map": "map", "tab_judge": "judge", "tab_tasks": "tasks", "tab_social": "heart"}


def _white_glyph(name, size):
    return lambda a: glyph(a, name, size / 2, size / 2, size / 100, WHITE)


SPRITES += [sprite(address, (96, 96), _white_glyph(name, 96), extra={"dark": True, "sheet": "glyphs"})
            for address, name in {**CATEGORY_GLYPHS, **TAB_GLYPHS}.items()]
SPRITES += [sprite(f"glyph_{name}", (80, 80), _white_glyph(name, 80), extra={"dark": True, "sheet": "glyphs"})
            for name in GLYPHS]


# Each area of the game may keep the sprites that only its screens use in area_<name>.py beside
# this file, listing them in its own SPRITES.
def _area_sprites():
    import importlib
    import pathlib
    found = []
    for path in sorted(pathlib.Path(__file__).parent.glob("area_*.py")):
        found += importlib.import_module(path.stem).SPRITES
    return found


SPRITES += _area_sprites()
