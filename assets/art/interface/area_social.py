"""Sprites that only the social screens use: the like heart in its two states and the round
settings and more buttons of a profile."""
from glyphs import glyph
from pen import tone
from uikit import CREAM, GOLD, ROSE, WHITE, Sprite, circle, panel, shape


def sprite(address, size, draw, **options):
    return Sprite(address, size, draw, folder="ui", **options)


def draw_heart(a, size, liked):
    """An outlined heart waiting for a like, or a full rose heart with a gloss once liked."""
    r = size / 2
    scale = .84 * size / 100
    if liked:
        glyph(a, "heart", r + 1, r + 4, scale, tone(ROSE, -4), .55)
        glyph(a, "heart", r, r, scale, ROSE)
        glyph(a, "heart", r - size * .1, r - size * .1, scale * .3, WHITE, .55)
    else:
        glyph(a, "heart", r, r, scale, tone(ROSE, -2))
        glyph(a, "heart", r, r + size * .02, scale * .72, WHITE)


def draw_round_cream(a, size, icon):
    r = size / 2
    panel(a, 0, 0, size, size, r, shadow=False)
    glyph(a, icon, r, r, .5 * size / 100, ROSE)


def draw_avatar_cover(a, size, card=WHITE):
    """Laid over a square portrait on a card of that colour: hides its corners and rims it in
    gold."""
    r = size / 2
    shape(a, f"M0,0H{size}V{size}H0Z" + circle(r, r, r - 6), card, rule="evenodd")
    shape(a, circle(r, r, r - 4) + circle(r, r, r - 12), GOLD, rule="evenodd")


SPRITES = [
    sprite("social_avatar_cover", (160, 160), lambda a: draw_avatar_cover(a, 160)),
    # For the cream panels: profile headers, people rows, search results, recommendations.
    sprite("social_avatar_cover_cream", (160, 160), lambda a: draw_avatar_cover(a, 160, CREAM)),
    sprite("social_heart", (110, 110), lambda a: draw_heart(a, 110, False)),
    sprite("social_heart_liked", (110, 110), lambda a: draw_heart(a, 110, True)),
    sprite("social_settings", (110, 110), lambda a: draw_round_cream(a, 110, "settings")),
    sprite("social_more", (110, 110), lambda a: draw_round_cream(a, 110, "more")),
]
