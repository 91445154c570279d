"""Drawing tools shared by the interface, icons, map, scenes and stickers.

Every sprite is a short function that paints into a pen Layer sized to the sprite's full rectangle,
in pixels with y down. Light comes from the upper left; shadows are soft ink, never black.
"""
import math
from dataclasses import dataclass, field

from pen import Layer, tone

# The interface palette.
INK, BAR_TOP, IDLE, MUTED = "#4a2548", "#7a3f78", "#ecc6e0", "#a87c9c"
CREAM, BLUSH, WHITE = "#fff8f3", "#ffe1ea", "#ffffff"
ROSE, MINT, GOLD, LILAC, SKY, ALERT = "#f0558c", "#2fbf98", "#f2bc52", "#9b78e0", "#4cbcf0", "#f43f5e"
RIM_LIGHT, RIM_DARK, RIM_EDGE = "#fff0bc", "#dfa44e", "#b9833a"


@dataclass
class Sprite:
    """One picture of the build: its address, full rectangle and how to paint it.

    `border` is the nine-slice border [left, bottom, right, top]; `pivot` a fraction of the full
    rectangle from its bottom-left corner."""
    address: str
    size: tuple
    draw: object
    border: tuple = None
    pivot: tuple = None
    folder: str = "ui"
    extra: dict = field(default_factory=dict)

    def svg(self):
        a = Layer(self.address, self.size)
        self.draw(a)
        return a.svg()


def rounded(x, y, w, h, r):
    r = max(0, min(r, w / 2, h / 2))
    return (f"M{x + r:g},{y:g}H{x + w - r:g}A{r:g},{r:g} 0 0 1 {x + w:g},{y + r:g}V{y + h - r:g}"
            f"A{r:g},{r:g} 0 0 1 {x + w - r:g},{y + h:g}H{x + r:g}A{r:g},{r:g} 0 0 1 {x:g},{y + h - r:g}"
            f"V{y + r:g}A{r:g},{r:g} 0 0 1 {x + r:g},{y:g}Z")


def circle(x, y, r):
    return f"M{x - r:g},{y:g}a{r:g},{r:g} 0 1 1 {2 * r:g},0a{r:g},{r:g} 0 1 1 {-2 * r:g},0Z"


def hole(x, y, r):
    """A circle wound the other way: inside a filled shape it cuts a hole."""
    return f"M{x - r:g},{y:g}a{r:g},{r:g} 0 1 0 {2 * r:g},0a{r:g},{r:g} 0 1 0 {-2 * r:g},0Z"


def rounded_hole(x, y, w, h, r):
    r = max(0, min(r, w / 2, h / 2))
    return (f"M{x + r:g},{y:g}A{r:g},{r:g} 0 0 0 {x:g},{y + r:g}V{y + h - r:g}A{r:g},{r:g} 0 0 0 {x + r:g},{y + h:g}"
            f"H{x + w - r:g}A{r:g},{r:g} 0 0 0 {x + w:g},{y + h - r:g}V{y + r:g}A{r:g},{r:g} 0 0 0 {x + w - r:g},{y:g}Z")


def box(a, x, y, w, h, colour, r=0, opacity=1, stroke=None, width=3):
    edge = f' stroke="{stroke}" stroke-width="{width:g}"' if stroke else ""
    edge += f' opacity="{opacity:g}"' if opacity != 1 else ""
    a.add(f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{colour}"{edge}/>')


def shape(a, d, colour, opacity=1, stroke=None, width=3, blur=None, rule=None):
    """A raw SVG path; `blur` is (x, y, w, h, deviation) for a filter region that fits it."""
    extra = f' stroke="{stroke}" stroke-width="{width:g}"' if stroke else ""
    extra += f' opacity="{opacity:g}"' if opacity != 1 else ""
    extra += f' fill-rule="{rule}"' if rule else ""
    if blur:
        extra += f' filter="{soften(a, *blur)}"'
    a.add(f'<path d="{d}" fill="{colour}"{extra}/>')


def stroke(a, d, colour, width, opacity=1, cap="round"):
    extra = f' opacity="{opacity:g}"' if opacity != 1 else ""
    a.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-linecap="{cap}"{extra}/>')


def soften(a, x, y, w, h, deviation):
    m = deviation * 3 + 4
    key = a.define("soft", f'<filter id="@" filterUnits="userSpaceOnUse" x="{x - m:g}" y="{y - m:g}" width="{w + 2 * m:g}" '
                           f'height="{h + 2 * m:g}" color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{deviation:g}"/></filter>')
    return f"url(#{key})"


def down(a, y0, y1, *colours):
    """A top-to-bottom ramp; a colour may carry its opacity: "#ffffff .5"."""
    return a.gradient((0, y0, 0, y1), *(f"{i / (len(colours) - 1):.3f} {c}" for i, c in enumerate(colours)))


def across(a, x0, x1, *colours):
    return a.gradient((x0, 0, x1, 0), *(f"{i / (len(colours) - 1):.3f} {c}" for i, c in enumerate(colours)))


def radial(a, x, y, r, *colours):
    return a.gradient((x, y, r), *(f"{i / (len(colours) - 1):.3f} {c}" for i, c in enumerate(colours)))


def lift(a, x, y, w, h, r, drop=8, deviation=7, opacity=.3, colour=INK):
    """The soft ink shadow under a raised piece."""
    shape(a, rounded(x, y + drop, w, h, r), colour, opacity, blur=(x, y + drop, w, h, deviation))


def panel(a, x, y, w, h, r=36, rim=4, inner=(WHITE, CREAM, "#ffebee"), shadow=True):
    """Cream card with a gold rim: the base of every panel, pop-up and counter."""
    if shadow:
        lift(a, x, y, w, h, r)
    box(a, x, y, w, h, down(a, y, y + h, RIM_LIGHT, RIM_DARK), r)
    box(a, x + rim, y + rim, w - 2 * rim, h - 2 * rim, down(a, y, y + h, *inner), r - rim)


def button(a, x, y, w, h, colour, r=None, shadow=True):
    """The gold rim, a body in the colour with a darker lower lip, and a gloss on top."""
    r = h / 2 if r is None else r
    panel(a, x, y, w, h, r, shadow=shadow)
    box(a, x + 7, y + 7, w - 14, h - 14, tone(colour, -2), r - 7)
    box(a, x + 7, y + 7, w - 14, h - 21, down(a, y, y + h, tone(colour, 2), colour, tone(colour, -1)), r - 9)
    gloss(a, x + 7, y + 7, w - 14, h - 21, r - 9)


def gloss(a, x, y, w, h, r):
    inset = max(r * .42, 8)
    box(a, x + inset, y + 4, w - 2 * inset, h * .42, down(a, y + 3, y + h * .5, "#ffffff .55", "#ffffff 0"), min(h * .24, r * .6))


def disc(a, x, y, r, colour, rim=True, shadow=True):
    """A round button or badge in a colour, with rim, lip and gloss."""
    if shadow:
        shape(a, circle(x, y + r * .1, r), INK, .3, blur=(x - r, y - r, 2 * r, 2 * r, r * .1))
    if rim:
        a.dot(x, y, r, down(a, y - r, y + r, RIM_LIGHT, RIM_DARK))
        r -= max(3, r * .07)
    a.dot(x, y + 2, r, tone(colour, -2))
    a.dot(x, y, r - 1, down(a, y - r, y + r, tone(colour, 2), colour, tone(colour, -1)), ry=r - 3)
    a.dot(x - r * .1, y - r * .45, r * .55, down(a, y - r, y, "#ffffff .6", "#ffffff 0"), ry=r * .32)


def sparkle(a, x, y, r, colour=WHITE, opacity=1):
    d = f"M{x:g},{y - r:g}Q{x:g},{y:g} {x + r:g},{y:g}Q{x:g},{y:g} {x:g},{y + r:g}Q{x:g},{y:g} {x - r:g},{y:g}Q{x:g},{y:g} {x:g},{y - r:g}Z"
    shape(a, d, colour, opacity)


def star_points(x, y, outer, inner, n=5, turn=0):
    out = []
    for k in range(2 * n):
        rr, t = (outer, inner)[k % 2], math.pi * k / n + math.radians(turn)
        out.append(f"{x + rr * math.sin(t):.1f},{y - rr * math.cos(t):.1f}")
    return "M" + " L".join(out) + "Z"


def polygon(pts):
    return "M" + " L".join(f"{px:.1f},{py:.1f}" for px, py in pts) + "Z"


def at(a, x, y, scale=1, turn=0):
    return a.group(f"translate({x:g} {y:g}) scale({scale:g})" + (f" rotate({turn:g})" if turn else ""))
