"""Dresses cut from the shared bodices and skirts: each a different silhouette or cloth."""
from cuts import LONG_SLEEVES, bodice, halter_neck, puffs, skirt, sleeves, tiers, waistband
from pen import layer, sample, sparkle
from trims import GOLD, cord, flutes, gem


@layer("dress/slip-midi", main="#d8b8e8")
def slip_midi(a):
    """Bias-cut satin that falls close to mid-calf, on two fine straps."""
    skirt(a, "pencil", 1280, 0, "satin")
    bodice(a, "sweetheart", "satin")
    cord(a, "334,446 330,400 326,364|464,450 470,404 474,369", "main", 2.2)


@layer("dress/ball-gown", main="#f2b4c4", metal=GOLD, gem="#f6f0ea")
def ball_gown(a):
    """Layers of tulle to the floor under a strapless bodice."""
    skirt(a, "tulle", 1640, 330, "tulle", count=12)
    bodice(a, "sweetheart", "satin")
    for x, y in sample("338,612 400,616 467,604", 13):
        gem(a, x, y, 3)


@layer("dress/tennis-pleats", main="#f6f4f0", trim="#2c6a9c")
def tennis_pleats(a):
    """A sleeveless knit top over a short pleated skirt, striped at the hem."""
    skirt(a, "pleats", 960, 150, "cotton", count=20)
    a.line("254,930 330,950 403,956 476,950 552,930", "trim", 6, .9)
    bodice(a, "tank", "cotton")
    a.line("360,420 400,434 442,422", "trim", 5, .9)


@layer("dress/gingham-picnic", main="#f4f0e8", trim="#d04a5a")
def gingham_picnic(a):
    """Puff sleeves, a square neck and a full skirt in gingham."""
    skirt(a, "a-line", 1150, 230, "gingham", count=12)
    bodice(a, "square", "gingham")
    puffs(a, "gingham")


@layer("dress/velvet-mini", main="#5a1e3c")
def velvet_mini(a):
    """Long sleeves and a short close skirt in deep velvet."""
    skirt(a, "pencil", 930, 0, "velvet")
    bodice(a, "square", "velvet")
    sleeves(a, LONG_SLEEVES, "velvet")


@layer("dress/boho-maxi", main="#e8a060", trim="#fff4e0")
def boho_maxi(a):
    """Three gathered tiers to the ankle in a small flower print."""
    tiers(a, [(880, 170), (1180, 240), (1560, 320)], "flowers")
    bodice(a, "tank", "flowers")


@layer("dress/denim-pinafore", main="#5a7eac", thread="#e6b46a")
def denim_pinafore(a):
    """Wide straps and a short flared skirt in denim, with stitched seams."""
    skirt(a, "a-line", 980, 170, "denim", count=8, dip=8)
    bodice(a, "tank", "denim")
    a.line("326,356 360,420 400,434 442,422 478,364", "thread", 1, .85, dash="4 2.5")
    for x in (344, 458):
        a.dot(x, 440, 5, "thread-d2")


@layer("dress/knit-jumper-dress", main="#c8b8a0")
def knit_jumper_dress(a):
    """A long-sleeved rib knit that hugs the figure to the knee."""
    skirt(a, "pencil", 1100, 0, "knit")
    bodice(a, "square", "knit", shape="318,330! 366,318 400,326 436,318 482,334! 486,440 490,462! 496,496 482,542 468,580 468,612! 402,622 337,620! 332,585 315,540 302,492 307,458! 314,440")
    sleeves(a, LONG_SLEEVES, "knit")
    with a.part("collar", "366,302! 400,310 436,302! 442,336! 400,348 360,336!", "main", 6):
        a.line([[(x, 304 + abs(x - 400) * .05), (x, 340 + abs(x - 400) * .05)] for x in range(364, 440, 6)], "main-d2", 1.6, .7)


@layer("dress/halter-cocktail", main="#2ca090")
def halter_cocktail(a):
    """A satin halter neck over a flared knee-length skirt."""
    skirt(a, "a-line", 1080, 210, "satin", count=10)
    bodice(a, "halter", "satin")
    halter_neck(a)
    waistband(a)
    a.brush("342,612 402,616 462,604", "main-l4", 3, .6)


@layer("dress/mermaid-gown", main="#b02a4a")
def mermaid_gown(a):
    """Close to the knee, then a flared train to the floor."""
    count, top = 10, 1080
    guides = []
    for k in range(count + 1):
        u = -1 + 2 * k / count
        x0 = 403 + u * 98
        hx, hy = 403 + u * 300, 1640 - 40 * u * u
        guides.append(f"{x0:.0f},{top} {403 + u * 150:.0f},{(top + 1640) / 2 - 60:.0f} {hx:.0f},{hy:.0f}")
    flutes(a, "|".join(guides), "main", 16, 1)
    skirt(a, "pencil", 1130, 0, "satin")
    a.brush("306,1128 403,1138 500,1128", "main-d4", 14, .5, 5)
    bodice(a, "sweetheart", "satin")


@layer("dress/sequin-mini", main="#c8ccd8")
def sequin_mini(a):
    """A sparkling strapped mini for the party."""
    skirt(a, "a-line", 940, 130, "sequins", count=8, dip=6)
    bodice(a, "tank", "sequins")
    for x, y, r in ((350, 500, 12), (440, 820, 10), (380, 720, 8)):
        sparkle(a, x, y, r)
