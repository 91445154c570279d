"""Sample stylists and posts for a new built-in game server: server/samples.json.

The stylists, their words and the brief of each post are written by hand in assets/samples/. The
looks are dressed here, by rules, from the wardrobe's own catalogue (read from its sources, so no
other builder needs to run first), and written as the look records a player's post carries: every
model as the snapshot of a full model tree, placed in the 1080 x 1920 picture with its stickers.
The server's seeding reads the file (its format is documented beside the seeding code).
"""
import hashlib
import json
import sys
import tomllib
from pathlib import Path

OUTPUT = "server/samples.json"
THEMES = ("City", "Evening", "Summer", "Street")

# ---- The model tree a snapshot describes ----

# Objects the model root holds after its pictures: the effect holders, hidden until an effect plays.
EFFECT_HOLDERS = ("ParLight", "MakeUpEffect", "ControlL", "ControlR", "ScoreEff")
# Body layers that stand in for hair and clothes in the face close-up; hidden on a dressed model.
CLOSE_UP_ONLY = {("Body", "band"), ("Body", "wrap")}

# ---- The picture ----

PICTURE_W = 1080
RATIOS = {"1:1": 1.0, "4:3": 0.75, "3:4": 1.3333334}  # height over width, as the crop step writes it
MODEL_H = 1700  # the model canvas' height
FILL = 0.94  # share of the crop's height one standing model takes
PAIR_FILL = 0.9
PAIR_GAP = 0.19  # each of two models stands this share of the width off the centre
STICKER_SCALE = 0.38
STICKER_MARGIN = 110  # from the crop's edges to a sticker's centre
# Where stickers go, in order: corners of the crop as (x sign, y sign), with a slight tilt each.
STICKER_SPOTS = [((1, 1), 12), ((-1, -1), 348), ((-1, 1), 350), ((1, -1), 8)]

# ---- Dressing ----

NEEDED = ("Body", "Underwear", "Hair", "Shoes", "Eyes", "Eyebrow", "Lipstick")
FACE = ("Eyeshadow", "Eyeliner", "Eyelash", "Blusher")
BOTTOMS = ("Skirts", "Pants")
# Accessories a theme reaches for first; a look wears ACCESSORIES of them, pinned ones included.
ACCESSORY_ORDER = {
    "Evening": ["Earrings", "Bag", "Necklace", "Bracelet"],
    "City": ["Bag", "Earrings", "Necklace", "Glasses"],
    "Summer": ["Bag", "Hat", "Glasses", "Bracelet"],
    "Street": ["Bag", "Glasses", "Earrings", "Hat"],
}
ACCESSORIES = 3
JEWELLERY = {"Necklace", "Earrings", "Bracelet", "Belt"}
# Lipstick, shadow and lashes that suit an evening out; other themes wear the everyday ones.
FACE_KEYS = {
    "Evening": {"Lipstick": "velvet-matte", "Eyeshadow": "smoky-lid", "Eyeliner": "wing", "Eyelash": "full-lashes",
                "Blusher": "sculpted-blush"},
    "other": {"Lipstick": "gloss", "Eyeshadow": "sheer-wash", "Eyeliner": "soft-line", "Eyelash": "natural-lashes",
              "Blusher": "soft-blush"},
}
# Brows follow the hair: the first brow colour whose word the hair colour contains, else brown.
BROWS_FOR_HAIR = [("black", "dark"), ("espresso", "dark"), ("blonde", "blonde"), ("honey", "blonde"),
                  ("platinum", "blonde"), ("bleached", "blonde"), ("auburn", "auburn"), ("copper", "auburn")]
EYE_COLOURS = ("brown", "hazel", "green", "blue", "teal", "violet")


class SampleError(Exception):
    """A fault in the hand-written samples, naming the post or stylist."""


# ---- Reading the sources ----

def wardrobe(source, tools):
    """Every garment of the catalogue and the model template, read from their sources."""
    art = tools.parent / "art"
    for path in (str(art), str(source / "art" / "model")):
        if path not in sys.path:
            sys.path.insert(0, path)
    import template
    from wardrobe import catalogue
    garments = []
    for path in sorted((source / "art").rglob("catalogue/*.toml")):
        garments += catalogue.parse(path.relative_to(source / "art"), path.read_text(encoding="utf-8"), template.SLOTS)
    return garments, template


def read_samples(source):
    folder = source / "samples"
    load = lambda name: tomllib.loads((folder / name).read_text(encoding="utf-8"))
    return load("stylists.toml")["stylist"], load("posts.toml")["post"], load("palettes.toml")


# ---- The look ----

class Wardrobe:
    """The catalogue by category and key, with the rules that pick from it."""

    def __init__(self, garments):
        self.by_key = {(g.category, g.key): g for g in garments}
        self.by_category = {}
        for g in garments:
            self.by_category.setdefault(g.category, []).append(g)
        self.worn_count = {}  # (category, key) -> looks that wore it, so the feed does not repeat itself

    def item(self, category, key, colour, where):
        g = self.by_key.get((category, key))
        way = next((w for w in g.colourways if w.name == colour), None) if g else None
        if way is None:
            raise SampleError(f"{where}: the wardrobe has no {category} {key} in {colour}")
        return g, way

    def pinned(self, text, where):
        try:
            category, rest = text.split(":", 1)
            key, colour = rest.split("/", 1)
        except ValueError:
            raise SampleError(f"{where}: {text!r} is not Category:key/colourway") from None
        return self.item(category, key, colour, where)

    def pick(self, category, theme, colours, seed, avoid=(), spread=False):
        """The garment of `category` that carries `theme` in one of `colours`.

        A hero piece (`spread` false) takes the earliest colour of the list it comes in; shoes and
        accessories take whichever fitting piece and colour the feed has worn least, so the posts do
        not all reach for the same bag. Ties go to a stable shuffle by `seed`, so every post draws
        a different but repeatable look."""
        best = None
        for g in self.by_category.get(category, []):
            if g.prebuilt or (theme not in g.themes and "all" not in g.themes) or g.key in avoid:
                continue
            for rank, colour in enumerate(colours):
                way = next((w for w in g.colourways if w.name == colour), None)
                if way is None:
                    continue
                worn = self.worn_count.get((category, g.key), 0)
                worn_here = self.worn_count.get((category, g.key, colour), 0)
                order = (worn + worn_here, rank) if spread else (rank, worn)
                order += (stable(seed, g.key, colour),)
                if best is None or order < best[0]:
                    best = (order, g, way)
        return (best[1], best[2]) if best else None

    def wear(self, look):
        for category, (g, way) in look.items():
            for key in ((category, g.key), (category, g.key, way.name)):
                self.worn_count[key] = self.worn_count.get(key, 0) + 1


def stable(*parts):
    return hashlib.sha1("/".join(map(str, parts)).encode()).hexdigest()


def dress(kit, stylist, brief, palette, pins, seed, where, avoid_hero=()):
    """One model's look: category -> (garment, colourway), following the theme and colour story."""
    theme = brief["theme"]
    look = {}
    for text in pins:
        g, way = kit.pinned(text, where)
        if g.category in look:
            raise SampleError(f"{where}: two pinned pieces are {g.category}")
        look[g.category] = (g, way)
    if "Dress" in look and any(c in look for c in ("Top", *BOTTOMS)):
        raise SampleError(f"{where}: a dress is worn alone, without a top or a bottom")
    if len([c for c in BOTTOMS if c in look]) > 1:
        raise SampleError(f"{where}: a skirt and trousers cannot be worn together")
    main, ground = palette["main"], palette["ground"]

    def add(category, colours, avoid=(), spread=False):
        if category not in look:
            found = kit.pick(category, theme, colours, seed, avoid, spread)
            if found:
                look[category] = found

    # The outfit: a dress, or a top with a bottom. A pinned piece decides which.
    if not any(c in look for c in ("Dress", "Top", *BOTTOMS)):
        if int(stable(seed, "outfit"), 16) % 2:
            add("Dress", main, avoid_hero)
        if "Dress" not in look:
            add("Top", main, avoid_hero)
    if "Dress" not in look:
        top_colour = look["Top"][1].name if "Top" in look else None
        add("Top", ground if any(c in look for c in BOTTOMS) else main, avoid_hero)
        if not any(c in look for c in BOTTOMS):
            # A bottom that sits beside the top: grounded under a bright top, brighter under a quiet one.
            colours = [c for c in (ground + main if top_colour in main else main + ground) if c != look["Top"][1].name]
            first = "Skirts" if int(stable(seed, "bottom"), 16) % 3 else "Pants"
            for category in (first, "Pants" if first == "Skirts" else "Skirts"):
                if not any(c in look for c in BOTTOMS):
                    add(category, colours)
    add("Shoes", ground + main, spread=True)
    # Accessories: pinned ones count. Jewellery takes the hero piece's own stone when it comes in
    # it, else the story's metal.
    hero = next((look[c][1].name for c in ("Dress", "Top") if c in look), None)
    worn = sum(1 for c in look if c in ACCESSORY_ORDER[theme] or c in ("Hat", "Glasses", "Belt") or c in JEWELLERY)
    for category in ACCESSORY_ORDER[theme]:
        if worn >= ACCESSORIES:
            break
        if category in look:
            continue
        if category in JEWELLERY:
            add(category, [hero])
            add(category, palette["metal"], spread=True)
        else:
            add(category, ground + main, spread=True)
        worn += category in look
    # The model herself: her skin, her hair, brows to match it, and the story's make-up.
    if "Hair" not in look:
        hair_key, hair_colour = stylist["hair"].split("/")
        look["Hair"] = kit.item("Hair", hair_key, hair_colour, f"stylist {stylist['id']}")
    look["Body"] = kit.item("Body", "model", stylist["skin"], f"stylist {stylist['id']}")
    if "Underwear" not in look:
        key, colour = brief.get("underwear", "slip/" + underwear_colour(kit, palette)).split("/")
        look["Underwear"] = kit.item("Underwear", key, colour, where)
    hair_colour = look["Hair"][1].name
    brows = next((b for word, b in BROWS_FOR_HAIR if word in hair_colour), "brown")
    look["Eyebrow"] = kit.item("Eyebrow", "natural-brows", brows, where)
    eyes = EYE_COLOURS[int(stable(stylist["id"], "eyes"), 16) % len(EYE_COLOURS)]
    look["Eyes"] = kit.item("Eyes", "clear-irises", eyes, where)
    keys = FACE_KEYS["Evening" if theme == "Evening" else "other"]
    for category, colour in palette["face"].items():
        look[category] = kit.item(category, keys[category], colour, where)
    kit.wear(look)
    missing = [c for c in NEEDED if c not in look]
    if missing or not ("Dress" in look or ("Top" in look and any(c in look for c in BOTTOMS))):
        raise SampleError(f"{where}: the rules found no {', '.join(missing) or 'outfit'} for this theme and story")
    return look


def underwear_colour(kit, palette):
    ways = [w.name for w in kit.by_key[("Underwear", "slip")].colourways]
    return next((c for c in palette["main"] + palette["ground"] if c in ways), ways[0])


def tucked(look):
    """A top that can be tucked in is, into any skirt or trousers: the sharper line."""
    top = look.get("Top", (None,))[0]
    return bool(top and top.tuck and any(c in look for c in BOTTOMS))


def snapshot(look, template, tables, sheets):
    """The three lists a captured model tree gives: sprite names of its 56 pictures (a layer under a
    mask before the mask itself), and the names and shown flags of the root's direct children."""
    masks = sheets.masks_for(look, tucked(look))
    images, names, shown = [], [], []
    clip = None  # the mask entry that holds the next layer
    for kind, category, slot in template.ORDER:
        if kind == "mask":
            clip = (category, slot)
            continue
        g, way = look.get(category, (None, None))
        images.append(tables.sprite_name(g, way, slot) if g and slot in g.layers else "")
        if clip:
            owner = masks.get(clip)
            images.append(tables.mask_name(owner) if owner else "")
            names.append(f"Mask{clip[0]}_{clip[1]}")
            shown.append(True)
            clip = None
        else:
            names.append(f"{category}_{slot}")
            shown.append((category, slot) not in CLOSE_UP_ONLY)
    names += EFFECT_HOLDERS
    shown += [False] * len(EFFECT_HOLDERS)
    return images, names, shown


# ---- The picture ----

def vector(*numbers):
    """A vector as the composer writes it: three numbers, "," between, no spaces."""
    return ",".join(f"{round(n, 3):g}" for n in numbers)


def picture(models, stickers, background, ratio):
    """The look record of a post: models side by side (the second one mirrored to face the
    first), stickers in the crop's corners above them, and the crop."""
    height = RATIOS[ratio] * PICTURE_W
    fill = FILL if len(models) == 1 else PAIR_FILL
    scale = min(fill * height / MODEL_H, 0.8 if len(models) == 1 else 0.55)
    entries = []
    for i, (images, names, shown) in enumerate(models):
        x = 0 if len(models) == 1 else (-1 if i == 0 else 1) * PAIR_GAP * PICTURE_W
        mirror = -1 if i == 1 else 1
        entries.append({"m_pos": vector(x, 0, 0), "m_rot": vector(0, 0, 0), "m_scale": vector(mirror * scale, scale, 1),
                        "index": i, "isIndex": True, "imagelist": images, "objnamelist": names, "objboollist": shown})
    ornaments = []
    for n, name in enumerate(stickers):
        (sx, sy), turn = STICKER_SPOTS[n % len(STICKER_SPOTS)]
        x = sx * (PICTURE_W / 2 - STICKER_MARGIN)
        y = sy * (height / 2 - STICKER_MARGIN)
        ornaments.append({"m_IconName": name, "m_pos": vector(x, y, 0), "m_rot": vector(0, 0, turn),
                          "m_scale": vector(STICKER_SCALE, STICKER_SCALE, 1), "index": len(models) + n, "isIndex": True})
    return {"imagelist": [], "objnamelist": [], "objboollist": [], "ornmodellist": entries, "imageBg": background,
            "imageScreenW": float(PICTURE_W), "imageScreenY": RATIOS[ratio], "imagePosY": 0.0, "ornlist": ornaments}


# ---- The seed ----

def prebuilt(garments, category):
    """Picture names of the backgrounds or stickers, by catalogue key."""
    return {g.key: next(iter(g.layers.values())) for g in garments if g.category == category and g.prebuilt}


def compose(source, tools):
    """The whole seed, as the server reads it. Raises SampleError naming the first fault."""
    garments, template = wardrobe(source, tools)
    from wardrobe import portraits, sheets, tables
    stylists, posts, palettes = read_samples(source)
    people = {}
    for s in stylists:
        if s["id"] in people:
            raise SampleError(f"stylist {s['id']} is listed twice")
        if not s["avatar"].startswith("head_") or not (
                portraits.AVATAR_FIRST <= int(s["avatar"][5:]) < portraits.AVATAR_FIRST + portraits.AVATAR_COUNT):
            raise SampleError(f"stylist {s['id']}: {s['avatar']} is not one of the avatars")
        people[s["id"]] = s
    backgrounds, sticker_names = prebuilt(garments, "BackGround"), prebuilt(garments, "Sticker")
    kit = Wardrobe(garments)
    follows, out_posts = [], []
    for n, brief in enumerate(posts, 1):
        where = f"post {n} ({brief.get('by', '?')})"
        author = who(people, brief.get("by"), where)
        if brief.get("theme") not in THEMES:
            raise SampleError(f"{where}: theme must be one of {', '.join(THEMES)}")
        palette = palettes.get(brief.get("palette"))
        if palette is None:
            raise SampleError(f"{where}: no colour story {brief.get('palette')!r}")
        look = dress(kit, author, brief, palette, brief.get("wear", []), (n, "a"), where)
        models = [look]
        if "with" in brief:
            friend = who(people, brief["with"], where)
            hero = {look[c][0].key for c in ("Dress", "Top") if c in look}
            models.append(dress(kit, friend, brief, palette, brief.get("with_wear", []), (n, "b"), where, hero))
        background = brief.get("background") or default_background(garments, brief["theme"], n)
        if background not in backgrounds:
            raise SampleError(f"{where}: no background {background!r}")
        unknown = [s for s in brief.get("stickers", []) if s not in sticker_names]
        if unknown:
            raise SampleError(f"{where}: no sticker {unknown[0]!r}")
        if brief.get("ratio", "3:4") not in RATIOS:
            raise SampleError(f"{where}: ratio must be one of {', '.join(RATIOS)}")
        img = picture([snapshot(m, template, tables, sheets) for m in models],
                      [sticker_names[s] for s in brief.get("stickers", [])], backgrounds[background],
                      brief.get("ratio", "3:4"))
        out_posts.append(post_record(people, brief, author, img, where, follows))
    return {"stylists": [{"user_id": s["user_id"], "name": s["name"], "avatar": s["avatar"], "level": s["level"]}
                         for s in stylists],
            "follows": follows, "posts": out_posts}


def who(people, name, where):
    if name not in people:
        raise SampleError(f"{where}: no stylist {name!r}")
    return people[name]


def default_background(garments, theme, n):
    options = [g.key for g in garments if g.category == "BackGround" and theme in g.themes]
    return options[n % len(options)] if options else None


def post_record(people, brief, author, img, where, follows):
    """The post as the seed holds it; whoever comments on a post follows its author."""
    text = checked_text(brief.get("text", ""), where)
    age = brief.get("minutes_ago", 0)
    likers = [who(people, p, where)["user_id"] for p in brief.get("liked_by", [])]
    if author["user_id"] in likers or len(set(likers)) != len(likers):
        raise SampleError(f"{where}: a like is the author's own or given twice")
    comments = []
    for c in brief.get("comments", []):
        writer = who(people, c.get("by"), where)
        if c.get("minutes_ago", 0) > age:
            raise SampleError(f"{where}: a comment is older than its post")
        reply = who(people, c["reply"], where)["name"] if "reply" in c else ""
        comments.append({"user_id": writer["user_id"], "text": checked_text(c.get("text", ""), where),
                         "reply_name": reply, "minutes_ago": c.get("minutes_ago", 0)})
        link = {"follower": writer["user_id"], "followee": author["user_id"]}
        if writer is not author and link not in follows:
            follows.append(link)
    return {"user_id": author["user_id"], "text": text, "minutes_ago": age, "img": img, "liked_by": likers,
            "comments": comments}


MAX_TEXT = 300  # the server takes no longer post or comment


def checked_text(text, where):
    if not text.strip() or len(text) > MAX_TEXT:
        raise SampleError(f"{where}: a text is empty or longer than {MAX_TEXT} characters")
    return text


def build(ctx):
    try:
        seed = compose(ctx.source, ctx.tools)
    except SampleError as error:
        sys.exit(f"server samples: {error}")
    text = json.dumps(seed, ensure_ascii=False, indent=1) + "\n"
    target = ctx.out / OUTPUT
    target.parent.mkdir(parents=True, exist_ok=True)
    if not target.exists() or target.read_text(encoding="utf-8") != text:
        target.write_text(text, encoding="utf-8")
    print(f"server samples: {len(seed['stylists'])} stylists, {len(seed['posts'])} posts", flush=True)
