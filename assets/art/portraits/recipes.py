#!/usr/bin/python3
"""Writes avatars.json: the 128 built-in avatars, each a different person.

Run it again only to change the set on purpose; the list it writes is committed so that the
avatars stay the same from build to build. Everything here comes from one seeded generator.
"""
import json
import random
from pathlib import Path

SEED = 2024
COUNT = 128
FIRST = 1000
SKINS = ["fair", "light", "tan", "olive", "brown", "deep"]

# (style, colourways) of every hairstyle the portraits draw on.
HAIR = {
    "waves": ["chestnut", "black", "honey", "copper", "rose"],
    "chignon": ["espresso", "chestnut", "platinum", "auburn"],
    "bob": ["blonde", "black", "chestnut", "lilac"],
    "side-braid": ["copper", "honey", "espresso", "black"],
    "afro": ["black", "espresso", "honey", "burgundy"],
    "coily-puff": ["espresso", "black", "copper", "blonde"],
    "ringlets": ["chestnut", "black", "honey", "auburn"],
    "box-braids": ["black", "brown", "blonde", "plum"],
    "double-buns": ["berry", "black", "pastel-pink", "chestnut"],
    "pixie": ["brown", "platinum", "black", "copper"],
    "long-bob": ["auburn", "black", "blonde", "chestnut"],
    "ponytail": ["honey", "black", "chestnut", "copper"],
    "close-crop": ["black", "brown", "bleached", "pink"],
}
# Brows follow the hair, so a face reads as one person; dyed colours take the natural brow.
BROWS = {"black": "dark", "espresso": "dark", "brown": "brown", "chestnut": "brown", "berry": "dark",
         "honey": "blonde", "blonde": "blonde", "platinum": "blonde", "bleached": "blonde",
         "copper": "auburn", "auburn": "auburn", "burgundy": "dark", "plum": "dark"}
EYES = ("clear-irises", "starburst-irises", "doe-irises"), ("teal", "blue", "green", "hazel", "brown", "violet")
BROW_SHAPES = ("natural-brows", "straight-brows", "arched-brows", "bold-brows")
LIPS = ("gloss", "velvet-matte", "ombre-lip", "glitter-gloss"), ("own", "red", "coral", "plum", "nude", "pink")
SHADOWS = ("smoky-lid", "halo-lid", "cut-crease", "sheer-wash"), ("own", "bronze", "plum", "taupe", "teal")
LINERS = ("wing", "soft-line", "graphic-line", "smudged-line"), ("own", "brown", "navy", "plum")
LASHES = ("full-lashes", "natural-lashes", "doll-lashes"), ("own", "brown", "navy", "plum")
BLUSH = ("soft-blush", "apple-blush", "sculpted-blush", "freckle-blush"), ("rose", "coral", "berry", "peach")
TOPS = {
    "silk-shell": ["ivory", "blush", "sky", "black"], "cable-knit": ["rose", "cream", "sage", "navy"],
    "check-blazer": ["camel", "grey", "navy", "rose"], "tank": ["white", "black", "grey", "rose"],
    "puff-blouse": ["ivory", "sky", "butter", "lilac"], "crop-cami": ["rose", "ivory", "black", "sky"],
    "breton": ["navy-stripe", "red-stripe", "black-stripe", "green-stripe"], "halter": ["teal", "gold", "ruby", "black"],
    "denim-jacket": ["mid-blue", "light", "black", "white"], "cardigan": ["oat", "grey", "rose", "navy"],
    "leather-jacket": ["black", "cognac", "wine", "cream"],
}
# Hats that sit on a head of hair; braids and buns built high keep theirs bare.
HATS = {"beret": ["wine", "black", "camel", "red"], "sun-hat": ["coral-band", "navy-band", "black-band", "natural"],
        "beanie": ["cream", "grey", "mustard", "pink"], "fedora": ["taupe", "black", "camel", "cream"],
        "bucket-hat": ["stone", "denim", "lilac", "black"], "flower-crown": ["rose", "daisy", "lavender", "sunset"],
        "pearl-headband": ["black", "wine", "navy", "blush"], "tiara": ["gold-emerald", "silver", "rose-gold", "gold-ruby"]}
BARE_HEADED = {"double-buns", "chignon", "afro", "coily-puff"}
EARRINGS = {"drop-earrings": ["emerald", "ruby", "sapphire"], "hoops": ["gold", "silver", "rose-gold"],
            "pearl-studs": ["pearl", "blush", "black"]}
NECKLACES = {"drop-necklace": ["emerald", "ruby", "sapphire"], "coin-pendant": ["gold", "silver", "rose-gold"],
             "pearl-choker": ["pearl", "blush", "black"]}
GLASSES = {"round-glasses": ["gold", "silver", "black", "tortoise"], "cat-eye-sunglasses": ["black", "red", "white", "pink"]}
# Background colours, from the interface palette's light tints.
BACKDROPS = ["rose", "blush", "lilac", "sky", "mint", "gold", "cream", "peach"]


def either(pick, table):
    key = pick.choice(sorted(table))
    return f"{key}/{pick.choice(table[key])}"


def one(pick, skin, hair):
    style, colour = hair
    look = {"Body": skin, "Hair": f"{style}/{colour}",
            "Eyes": f"{pick.choice(EYES[0])}/{pick.choice(EYES[1])}",
            "Eyebrow": f"{pick.choice(BROW_SHAPES)}/{BROWS[colour] if colour in BROWS else 'brown'}",
            "Lipstick": f"{pick.choice(LIPS[0])}/{pick.choice(LIPS[1])}",
            "Top": either(pick, TOPS)}
    for category, (styles, colours), chance in (("Eyeshadow", SHADOWS, .75), ("Eyeliner", LINERS, .6),
                                                 ("Eyelash", LASHES, .9), ("Blusher", BLUSH, .8)):
        if pick.random() < chance:
            look[category] = f"{pick.choice(styles)}/{pick.choice(colours)}"
    if style not in BARE_HEADED and pick.random() < .22:
        look["Hat"] = either(pick, HATS)
    if pick.random() < .45:
        look["Earrings"] = either(pick, EARRINGS)
    if pick.random() < .3:
        look["Necklace"] = either(pick, NECKLACES)
    if "Hat" not in look and pick.random() < .12:
        look["Glasses"] = either(pick, GLASSES)
    return look


def hairdos(pick):
    """Every style and colour once, then again in a new order, so no two neighbours share a head of hair."""
    every = [(s, c) for s, colours in HAIR.items() for c in colours]
    order = []
    while len(order) < COUNT:
        round_ = every[:]
        pick.shuffle(round_)
        order += round_
    return order[:COUNT]


def recipes():
    pick = random.Random(SEED)
    out, worn = [], set()
    for n, hair in enumerate(hairdos(pick)):
        # Skins take turns; one that already wears this head of hair gives way to the next.
        skin = next(s for k in range(len(SKINS)) for s in [SKINS[(n + k) % len(SKINS)]] if (hair, s) not in worn)
        worn.add((hair, skin))
        look = one(pick, skin, hair)
        out.append({"name": f"head_{FIRST + n}", "backdrop": BACKDROPS[(n * 3 + n // 8) % len(BACKDROPS)], "look": look})
    return out


if __name__ == "__main__":
    target = Path(__file__).with_name("avatars.json")
    target.write_text(json.dumps(recipes(), indent=1) + "\n")
    print(f"wrote {target.name}")
