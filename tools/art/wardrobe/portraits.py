"""Pictures put together from the wardrobe: avatar portraits and the outfit sets' model pictures.

Each is a look stacked like the game stacks it, so they always match the items.
"""
import random

from . import sheets

AVATAR_COUNT = 128
AVATAR_FIRST = 1000
AVATAR_VIEW = (240, 6, 320, 320)
AVATAR_SIZE = 256
SET_VIEW = (80, 0, 640, 1700)
SET_ZOOM = 0.5
SEED = 11


def avatar_name(n):
    return f"head_{AVATAR_FIRST + n}"


def avatars(garments):
    """128 different portraits: skin, hairstyle and colour, make-up and now and then a hat or earrings."""
    pick = random.Random(SEED)
    by = {}
    for g in garments:
        if not g.prebuilt:
            by.setdefault(g.category, []).append(g)
    base = sheets.wear(garments)
    skins = by["Body"][0].colourways
    seen, looks = set(), []
    while len(looks) < AVATAR_COUNT:
        look = dict(base)
        look["Body"] = (by["Body"][0], skins[len(looks) % len(skins)])
        for category, chance in (("Hair", 1), ("Lipstick", 1), ("Eyes", 1), ("Eyebrow", 1), ("Eyeshadow", .8), ("Eyeliner", .7),
                                 ("Eyelash", .9), ("Blusher", .8), ("Earrings", .4), ("Hat", .25), ("Necklace", .3), ("Top", .6)):
            if by.get(category) and pick.random() < chance:
                g = pick.choice(by[category])
                look[category] = (g, pick.choice(g.colourways))
        key = tuple(sorted((c, g.key, w.name) for c, (g, w) in look.items()))
        if key not in seen:
            seen.add(key)
            looks.append((avatar_name(len(looks)), look))
    return looks


def outfit_sets(garments, rows):
    """The model wearing each online-reward set, named by the last part of its picture path."""
    by_id = {w.dress_id: (g, w) for g in garments for w in g.colourways}
    base = sheets.wear(garments)
    looks = []
    for row in rows:
        look = dict(base)
        for dress in row.get("ListContainID", []):
            if dress in by_id and not by_id[dress][0].prebuilt:
                g, w = by_id[dress]
                look[g.category] = (g, w)
        if "Dress" in look:
            look.pop("Top", None), look.pop("Pants", None), look.pop("Skirts", None)
        elif "Top" in look and "Pants" not in look and "Skirts" not in look:
            trousers = next((g for g in garments if g.category == "Pants" and g.sell in ("Def", "Free")), None)
            if trousers:
                look["Pants"] = (trousers, trousers.colourways[0])
        looks.append((row["RoleModelImgName"].rsplit("/", 1)[-1], look))
    return looks


# The guide who shows a new player round: the model in an outfit of her own, whole and in a portrait.
GUIDE = {"Body": ("model", "olive"), "Hair": ("long-bob", "auburn"), "Top": ("check-blazer", "rose"),
         "Skirts": ("pencil", "cream"), "Shoes": ("pointed-pumps", "nude"), "Earrings": ("pearl-studs", "pearl"),
         "Necklace": ("coin-pendant", "gold"), "Bag": ("box-bag", "white"), "Lipstick": ("gloss", "coral"),
         "Eyeshadow": ("sheer-wash", "bronze"), "Eyelash": ("full-lashes", "brown"), "Blusher": ("soft-blush", "peach"),
         "Underwear": ("slip", "blush"), "Eyes": ("clear-irises", "hazel")}
GUIDE_VIEWS = {"guide_model": (SET_VIEW, SET_ZOOM), "guide_portrait": ((220, 20, 360, 420), 0.8)}


def guide(garments):
    """The guide's look, or None when one of her items has gone from the wardrobe."""
    by = {(g.category, g.key): g for g in garments if not g.prebuilt}
    look = dict(sheets.wear(garments))
    for category, (key, way_name) in GUIDE.items():
        g = by.get((category, key))
        way = next((w for w in g.colourways if w.name == way_name), None) if g else None
        if way is None:
            return None
        look[category] = (g, way)
    return look
