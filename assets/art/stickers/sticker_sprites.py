"""Sticker paintings: each is cut out of white card with a soft drop shadow, like a real sticker.

A sticker gives its silhouette (the die-cut line follows it) and paints itself inside a 400 box.
"""
import math

from glyphs import GLYPHS
from stickers import STICKERS
from uikit import (GOLD, INK, LILAC, MINT, ROSE, SKY, WHITE, Sprite, box, circle, down, polygon, radial, shape, sparkle,
                   star_points, stroke)

SIZE = (400, 400)
CUT = 30  # width of the white card around the picture


def scaled(name, x, y, s):
    """A glyph path placed and scaled, for use as a silhouette."""
    return f'<path d="{GLYPHS[name]}" transform="translate({x} {y}) scale({s})" stroke-width="{CUT / s:.2f}"/>'


def die_cut(a, outline):
    """White card with a soft shadow under `outline`, raw SVG shapes without paint."""
    a.add(f'<g opacity=".28" transform="translate(4 12)" filter="url(#{_blur(a)})" fill="{INK}" stroke="{INK}" '
          f'stroke-width="{CUT}" stroke-linejoin="round">{outline}</g>')
    a.add(f'<g fill="{WHITE}" stroke="{WHITE}" stroke-width="{CUT}" stroke-linejoin="round">{outline}</g>')


def _blur(a):
    return a.define("cut", '<filter id="@" filterUnits="userSpaceOnUse" x="-40" y="-40" width="480" height="480">'
                           '<feGaussianBlur stdDeviation="7"/></filter>')


def shine(a, x, y, rx, ry, turn=-30):
    a.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity=".5" transform="rotate({turn} {x} {y})"/>')


def heart(a):
    d = GLYPHS["heart"]
    die_cut(a, scaled("heart", 200, 196, 4.4))
    with a.group("translate(200 196) scale(4.4)"):
        shape(a, d, down(a, -34, 34, "#ff8cb4", ROSE, "#d0306c"))
    shine(a, 128, 112, 34, 18)
    sparkle(a, 282, 110, 18)


def star(a):
    d = star_points(200, 206, 170, 78)
    die_cut(a, f'<path d="{d}"/>')
    shape(a, d, down(a, 40, 360, "#fff4b8", GOLD, "#e8983c"))
    shape(a, star_points(200, 206, 100, 46), "#fff8d0", .5)
    shine(a, 150, 150, 30, 14)
    for x in (168, 232):
        a.dot(x, 214, 12, INK)
        a.dot(x + 4, 210, 4, WHITE)
    stroke(a, "M182,246Q200,262 218,246", INK, 7)
    a.dot(150, 246, 14, "#ff9cbc", .7)
    a.dot(250, 246, 14, "#ff9cbc", .7)


def crown(a):
    pts = [(60, 300), (44, 120), (130, 200), (200, 80), (270, 200), (356, 120), (340, 300)]
    d = polygon(pts) + "M60,300H340V340Q340,352 328,352H72Q60,352 60,340Z"
    die_cut(a, f'<path d="{d}"/>' + "".join(f'<circle cx="{x}" cy="{y}" r="18"/>' for x, y in ((44, 116), (200, 74), (356, 116))))
    shape(a, d, down(a, 80, 352, "#fff4b8", GOLD, "#d08a30"))
    stroke(a, "M60,300H340", "#c8862c", 6)
    for x, y in ((44, 116), (200, 74), (356, 116)):
        a.dot(x, y, 18, "#fff4c8")
    for x, c in ((130, SKY), (200, ROSE), (270, MINT)):
        a.dot(x, 326, 14, c)
    a.dot(200, 230, 26, ROSE)
    shine(a, 186, 220, 10, 6)
    shine(a, 130, 250, 30, 10, -60)


def lips(a):
    d = "M40,200C80,130 150,110 200,150C250,110 320,130 360,200C320,290 260,320 200,320C140,320 80,290 40,200Z"
    die_cut(a, f'<path d="{d}"/>')
    shape(a, d, down(a, 120, 320, "#ff5a7a", "#d0163c", "#a00e2c"))
    shape(a, "M52,200C120,220 280,220 348,200C280,236 120,236 52,200Z", "#7a0a22")
    shine(a, 140, 260, 40, 12, -8)
    shine(a, 150, 160, 24, 8, -20)


def sunglasses(a):
    d = "M30,150H370V180H350C348,260 300,290 250,290C214,290 206,250 200,220C194,250 186,290 150,290C100,290 52,260 50,180H30Z"
    die_cut(a, f'<path d="{d}"/>')
    shape(a, d, "#3a3050")
    for x in (128, 272):
        shape(a, f"M{x - 70},186C{x - 66},254 {x - 30},272 {x},272C{x + 40},272 {x + 62},240 {x + 66},186Z",
              down(a, 186, 272, "#ff8cb4", "#9b78e0", "#4cbcf0"))
        shine(a, x - 26, 214, 20, 9)
    box(a, 30, 150, 340, 30, "#ff9cbc", 10)


def bow(a):
    d = ("M200,200C150,130 60,90 40,150C30,190 40,250 70,270C110,280 160,250 200,200Z"
         "M200,200C250,130 340,90 360,150C370,190 360,250 330,270C290,280 240,250 200,200Z"
         "M180,210L120,350L160,340L190,370L206,220ZM220,210L280,350L240,340L210,370L194,220Z")
    die_cut(a, f'<path d="{d}"/>')
    shape(a, d, down(a, 100, 370, "#ffb4cc", ROSE, "#c8326e"))
    for side in (1, -1):
        stroke(a, f"M200,200C{200 - side * 60},170 {200 - side * 110},150 {200 - side * 130},170", "#c8326e", 6, .6)
    box(a, 176, 176, 48, 56, down(a, 176, 232, "#ff9cbc", "#e0407a"), 16)
    shine(a, 100, 150, 26, 12)
    shine(a, 300, 150, 26, 12)


def butterfly(a):
    wings = ("M200,200C160,80 40,60 50,150C56,200 110,210 190,210Z M200,200C240,80 360,60 350,150C344,200 290,210 210,210Z"
             "M196,210C150,230 80,270 110,320C140,350 180,290 198,230Z M204,210C250,230 320,270 290,320C260,350 220,290 202,230Z")
    die_cut(a, f'<path d="{wings}"/>')
    shape(a, wings, down(a, 70, 340, "#c8b0f4", LILAC, "#ff8cb4"))
    for x, y, r in ((110, 140, 26), (290, 140, 26), (140, 290, 16), (260, 290, 16)):
        a.dot(x, y, r, "#fff0f6", .8)
        a.dot(x, y, r * .5, ROSE, .8)
    box(a, 188, 150, 24, 170, "#4a2548", 12)
    stroke(a, "M196,154Q170,110 150,100M204,154Q230,110 250,100", "#4a2548", 5)


def flower(a):
    outline = "".join(f'<circle cx="{200 + 100 * math.cos(k * 2 * math.pi / 8):.0f}" cy="{200 + 100 * math.sin(k * 2 * math.pi / 8):.0f}" r="66"/>'
                      for k in range(8))
    die_cut(a, outline)
    a.dot(200, 200, 150, "#ffd0de", .5)
    for k in range(8):
        t = k * 2 * math.pi / 8
        with a.group(f"rotate({math.degrees(t) + 90:.0f} 200 200)"):
            a.add(f'<ellipse cx="200" cy="100" rx="52" ry="90" fill="{down(a, 10, 200, "#ffb4cc", "#fff0f4", "#ffffff")}"/>')
    a.dot(200, 200, 62, down(a, 140, 260, "#ffe88c", GOLD))
    for k in range(14):
        t = k * 2.4
        a.dot(200 + 36 * math.cos(t) * (k / 14), 200 + 36 * math.sin(t) * (k / 14), 5, "#d8902c", .6)


def rainbow(a):
    d = "M30,300A170,170 0 0 1 370,300H300A100,100 0 0 0 100,300Z"
    clouds = '<circle cx="70" cy="300" r="50"/><circle cx="120" cy="316" r="40"/><circle cx="330" cy="300" r="50"/><circle cx="280" cy="316" r="40"/>'
    die_cut(a, f'<path d="{d}"/>' + clouds)
    for k, c in enumerate(("#ff7a90", "#ffb060", "#ffe070", "#7ad4a0", "#7ac0f0", "#b49cf0")):
        r = 170 - k * 12
        a.add(f'<path d="M{200 - r},300A{r},{r} 0 0 1 {200 + r},300" fill="none" stroke="{c}" stroke-width="13"/>')
    for x, y, r in ((70, 300, 50), (120, 316, 40), (330, 300, 50), (280, 316, 40)):
        a.dot(x, y, r, down(a, y - r, y + r, WHITE, "#e8f0fa"))


def cloud(a):
    d = "M70,280a60,60 0 0 1 20,-116a80,80 0 0 1 120,-50a96,96 0 0 1 140,80a60,60 0 0 1 -10,86Z"
    die_cut(a, f'<path d="{d}"/>')
    shape(a, d, down(a, 110, 280, WHITE, "#dcecfa"))
    for x in (168, 252):
        a.dot(x, 214, 12, INK)
    stroke(a, "M190,240Q210,256 230,240", INK, 7)
    a.dot(140, 240, 16, "#ffb4cc", .7)
    a.dot(280, 240, 16, "#ffb4cc", .7)
    for x in (110, 200, 290):
        shape(a, f"M{x},300C{x - 14},330 {x + 14},330 {x},300Z", SKY)


def diamond(a):
    d = "M110,90H290L370,180L200,350L30,180Z"
    die_cut(a, f'<path d="{d}"/>')
    shape(a, d, SKY)
    shape(a, "M110,90L150,180H30ZM200,90L250,180H150Z", "#dcf8ff")
    shape(a, "M110,90H200L150,180ZM150,180H250L200,350ZM290,90L370,180H250Z", "#94e2ff")
    shape(a, "M250,180H370L200,350Z", "#349ae0")
    sparkle(a, 120, 110, 30)
    sparkle(a, 310, 270, 16)


def camera(a):
    d = "M70,130H140L160,96H240L260,130H330Q360,130 360,160V300Q360,330 330,330H70Q40,330 40,300V160Q40,130 70,130Z"
    die_cut(a, f'<path d="{d}"/>')
    shape(a, d, down(a, 96, 330, "#ffb4cc", ROSE))
    box(a, 40, 180, 320, 40, "#c8326e", 0, .5)
    a.dot(200, 226, 74, WHITE)
    a.dot(200, 226, 60, radial(a, 180, 200, 80, "#b4c8f0", "#4a5484", "#2a2a48"))
    shine(a, 176, 200, 18, 10)
    box(a, 280, 150, 40, 20, "#fff4c8", 6)


def cupcake(a):
    d = "M90,220C70,140 140,90 200,100C260,90 330,140 310,220L280,350H120Z"
    die_cut(a, f'<path d="{d}"/>' + '<circle cx="200" cy="76" r="26"/>')
    shape(a, "M100,220H300L276,350H124Z", down(a, 220, 350, "#ffd6e6", "#f0a0c0"))
    for x in range(120, 300, 26):
        stroke(a, f"M{x},224L{x + 8},346", "#e890b0", 5, .7)
    shape(a, "M86,226C60,160 130,110 200,120C270,110 340,160 314,226C270,246 130,246 86,226Z", down(a, 110, 246, WHITE, "#ffe8f0"))
    for x, y, c in ((150, 170, SKY), (230, 160, MINT), (260, 200, GOLD), (180, 206, LILAC)):
        box(a, x - 10, y - 4, 20, 8, c, 4)
    a.dot(200, 80, 26, "#e8304e")
    shine(a, 190, 72, 8, 6)


def kitty(a):
    d = "M80,150L90,50L170,110Q200,104 230,110L310,50L320,150C350,200 340,330 200,330C60,330 50,200 80,150Z"
    die_cut(a, f'<path d="{d}"/>')
    shape(a, d, down(a, 50, 330, WHITE, "#f4ecf4"))
    shape(a, "M100,120L104,76L150,112Z M300,120L296,76L250,112Z", "#ffb4cc")
    for x in (150, 250):
        a.dot(x, 214, 16, INK, ry=20)
        a.dot(x + 5, 206, 6, WHITE)
    shape(a, "M188,248H212L200,262Z", ROSE)
    stroke(a, "M200,262Q186,282 172,272M200,262Q214,282 228,272", INK, 5)
    for side in (1, -1):
        for dy in (-6, 10):
            stroke(a, f"M{200 + side * 70},{256 + dy}L{200 + side * 130},{246 + dy * 2}", "#a87c9c", 4)
    shape(a, "M250,96C270,60 330,70 320,110C310,130 280,120 266,110Z", ROSE)
    a.dot(280, 100, 10, "#ff9cbc")


def snowflake(a):
    arms = "".join(f'<path d="M200,200L{200 + 160 * math.cos(t):.0f},{200 + 160 * math.sin(t):.0f}" stroke-width="54" stroke-linecap="round"/>'
                   for t in (k * math.pi / 3 for k in range(6)))
    die_cut(a, f'<g stroke="{WHITE}">{arms}</g><circle cx="200" cy="200" r="60"/>')
    for k in range(6):
        t = k * math.pi / 3
        x, y = 200 + 150 * math.cos(t), 200 + 150 * math.sin(t)
        stroke(a, f"M200,200L{x:.0f},{y:.0f}", "#7ac0f0", 22)
        for u in (.55, .8):
            bx, by = 200 + 150 * u * math.cos(t), 200 + 150 * u * math.sin(t)
            for s in (1, -1):
                stroke(a, f"M{bx:.0f},{by:.0f}L{bx + 40 * math.cos(t + s * .8):.0f},{by + 40 * math.sin(t + s * .8):.0f}", "#9ed4f8", 14)
    a.dot(200, 200, 34, "#dcf2ff")
    sparkle(a, 200, 200, 24)


def sparkles(a):
    stars = [(170, 190, 130), (300, 110, 60), (290, 300, 50), (90, 320, 36)]
    die_cut(a, "".join(f'<path d="M{x},{y - r}Q{x},{y} {x + r},{y}Q{x},{y} {x},{y + r}Q{x},{y} {x - r},{y}Q{x},{y} {x},{y - r}Z"/>' for x, y, r in stars))
    for x, y, r in stars:
        sparkle(a, x, y, r, GOLD)
        sparkle(a, x, y, r * .6, "#fff4c8")


PAINTINGS = {
    "sticker_heart": heart, "sticker_star": star, "sticker_crown": crown, "sticker_lips": lips,
    "sticker_sunglasses": sunglasses, "sticker_bow": bow, "sticker_butterfly": butterfly, "sticker_flower": flower,
    "sticker_rainbow": rainbow, "sticker_cloud": cloud, "sticker_diamond": diamond, "sticker_camera": camera,
    "sticker_cupcake": cupcake, "sticker_kitty": kitty, "sticker_snowflake": snowflake, "sticker_sparkles": sparkles,
}

SPRITES = [Sprite(address, SIZE, PAINTINGS[address], folder="stickers") for address, _, _ in STICKERS]
