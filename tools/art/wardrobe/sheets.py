"""Contact sheets for review: every item worn on the fairest and deepest skin, faces, and random mixes.

Looks are stacked here as the game stacks them, masks included, so a sheet shows what a player sees.
"""
import random

from .catalogue import MAKE_UP

FULL = (80, 0, 640, 1700)
FACE = (290, 70, 220, 260)
HEAD = (230, 0, 340, 480)
LEGS = (220, 1100, 320, 580)
HAND = (100, 700, 260, 500)
CELL = 0.3
SEED = 7


def wear(garments):
    """The default look: the first Def garment of every category, in its first colourway."""
    look = {}
    for g in garments:
        if g.sell == "Def" and g.category not in look and not g.prebuilt:
            look[g.category] = (g, g.colourways[0])
    return look


def masks_for(look, tucked=True):
    """Mask shape (a sprite name) per (category, mask index), following the renderer's rules."""
    def worn(c):
        return look.get(c, (None, None))[0]

    out = {}
    top, skirt, pants, shoes, hat = (worn(c) for c in ("Top", "Skirts", "Pants", "Shoes", "Hat"))
    if top and top.tuck and tucked:
        bottom = skirt or pants
        if bottom and bottom.mask:
            out[("Top", 2)] = bottom
    if pants and shoes and "lower" in pants.layers and "shaft" in shoes.layers and shoes.mask:
        out[("Pants", 1)] = shoes
    if hat and hat.mask:
        out[("Hair", 0)] = out[("Hair", 1)] = hat
    cover = next((g for g in (worn("Dress"), top) if g and g.mask), None)
    if cover and "Underwear" in look:
        out[("Underwear", 0)] = cover
    return out


def stack(look, template, tables, metas, close_up=False, tucked=True):
    """Layer metas back to front, each with the meta of the mask that clips it (or None)."""
    clips = masks_for(look, tucked)
    hidden = {"Hair", "Hat", "Top", "Underwear", "Dress", "Necklace", "Earrings"} if close_up else set()
    mask_of = {}
    for (category, index), owner in clips.items():
        for slot in template.MASKS[category][index]:
            mask_of[(category, slot)] = metas[tables.mask_name(owner)]
    out = []
    for kind, category, slot in template.ORDER:
        if kind != "layer" or category not in look or category in hidden:
            continue
        if category == "Body" and slot in ("band", "wrap") and not close_up:
            continue
        g, way = look[category]
        if slot in g.layers:
            out.append((metas[tables.sprite_name(g, way, slot)], mask_of.get((category, slot))))
    return out


def picture(job):
    """job: (layers with masks, view, zoom, out file). Renders one look into a cell."""
    from PIL import Image, ImageChops
    layers, view, zoom, out = job
    cell = Image.new("RGBA", (round(view[2] * zoom), round(view[3] * zoom)))
    cache = {}

    def placed(meta):
        """The meta's picture moved into the cell's frame."""
        if meta["file"] is None:
            return None
        k = zoom / (meta["size"][0] / 800)
        x, y, w, h = meta["trim"]
        image = Image.open(meta["file"])
        image = image.resize((max(1, round(w * k)), max(1, round(h * k))), Image.LANCZOS)
        layer = Image.new("RGBA", cell.size)
        layer.paste(image, (round(x * k - view[0] * zoom), round(y * k - view[1] * zoom)))
        return layer

    for meta, mask in layers:
        layer = placed(meta)
        if layer is None:
            continue
        if mask is not None:
            if mask["key"] not in cache:
                cache[mask["key"]] = placed(mask)
            shape = cache[mask["key"]]
            alpha = ImageChops.multiply(layer.getchannel("A"), shape.getchannel("A")) if shape else layer.getchannel("A")
            layer.putalpha(alpha)
        cell.alpha_composite(layer)
    cell.save(out)
    return out


def grid(cells, columns, size, background=(248, 236, 238, 255)):
    from PIL import Image
    rows = (len(cells) + columns - 1) // columns
    sheet = Image.new("RGBA", (columns * size[0], max(1, rows) * size[1]), background)
    for i, file in enumerate(cells):
        image = Image.open(file)
        if i // columns % 2 == i % columns % 2:
            sheet.paste((242, 228, 236, 255), (i % columns * size[0], i // columns * size[1], (i % columns + 1) * size[0], (i // columns + 1) * size[1]))
        sheet.alpha_composite(image, (i % columns * size[0], i // columns * size[1]))
    return sheet.convert("RGB")


def write(pool, garments, template, tables, metas, cache, out, theme_lists=()):
    """Write the review sheets into `out`; cells are cached by their layers."""
    out.mkdir(parents=True, exist_ok=True)
    base = wear(garments)
    skins = [g for g in garments if g.category == "Body" and not g.prebuilt][:1]
    tones = [(skins[0], skins[0].colourways[0]), (skins[0], skins[0].colourways[-1])] if skins else []
    sheets = {}

    def cell(look, view, zoom, close_up=False):
        layers = stack(look, template, tables, metas, close_up)
        key = "-".join(m["key"][:10] + (k["key"][:6] if k else "") for m, k in layers) + f"-{view}-{zoom}"
        import hashlib
        return layers, cache / f"cell-{hashlib.sha1(key.encode()).hexdigest()}.png", view, zoom

    wardrobe = [g for g in garments if not g.prebuilt and g.category != "Body"]
    for category in sorted({g.category for g in wardrobe}):
        cells = []
        for g in (g for g in wardrobe if g.category == category):
            for tone in tones:
                look = dict(base, Body=tone)
                if category in ("Dress",):
                    look.pop("Top", None), look.pop("Pants", None), look.pop("Skirts", None)
                look[category] = (g, g.colourways[0])
                if category in MAKE_UP or category in ("Earrings", "Glasses"):
                    cells.append(cell(look, FACE, 1.2, category in MAKE_UP))
                elif category in ("Bag", "Gloves", "Bracelet", "Prop"):
                    cells.append(cell(look, HAND, .6))
                elif category in ("Shoes", "Socks"):
                    cells.append(cell(look, LEGS, .6))
                elif category in ("Hair", "Hat"):
                    cells.append(cell(look, HEAD, .75))
                else:
                    cells.append(cell(look, FULL, CELL))
        sheets[f"wardrobe-{category}"] = cells
    colourways = []
    for g in (g for g in wardrobe if len(g.colourways) > 1 and g.category not in MAKE_UP):
        for way in g.colourways:
            colourways.append(cell(dict(base, **{g.category: (g, way)}, Body=tones[-1] if tones else base["Body"]), FULL, CELL))
    sheets["colourways"] = colourways
    faces = []
    for way in (skins[0].colourways if skins else []):
        faces.append(cell(dict(base, Body=(skins[0], way)), FACE, 1.2, True))
    sheets["skin-tones"] = faces
    sheets["mixed-outfits"], sheets["mixed-hats"] = mixes(garments, base, tones, cell)
    all_tones = [(skins[0], way) for way in skins[0].colourways] if skins else []
    for name, chosen in theme_lists:
        sheets[f"theme-{name}"] = theme_outfits(garments, chosen, base, all_tones, cell)
    todo = [(layers, view, zoom, str(file)) for cells in sheets.values() for layers, file, view, zoom in cells if not file.exists()]
    list(pool.map(picture, todo))
    for name, cells in sheets.items():
        if not cells:
            continue
        size = (round(cells[0][2][2] * cells[0][3]), round(cells[0][2][3] * cells[0][3]))
        columns = 8 if size[0] < 300 else 6
        grid([str(c[1]) for c in cells], columns, size).save(out / f"{name}.jpg", quality=88)


# What a theme's outfit is made of, beyond hair and shoes: a dress, or a top over a bottom, then a
# few of the theme's accessories.
THEME_OUTFITS = 12
ACCESSORIES = ("Hat", "Bag", "Necklace", "Earrings", "Glasses", "Gloves", "Bracelet", "Belt", "Socks", "Wing", "Prop",
               "Oversleeve")


def theme_outfits(garments, chosen, base, tones, cell):
    """Outfits drawn only from one theme's list, on every skin tone in turn."""
    pick = random.Random(SEED)
    by = {}
    for g in garments:
        if not g.prebuilt and g.key in chosen.get(g.category, ()):
            by.setdefault(g.category, []).append(g)
    cells = []
    for i in range(THEME_OUTFITS):
        look = dict(base)

        def wear_one(category):
            g = pick.choice(by[category])
            look[category] = (g, pick.choice(g.colourways))
        bottoms = [c for c in ("Pants", "Skirts") if by.get(c)]
        if by.get("Dress") and (not by.get("Top") or not bottoms or i % 2 == 0):
            look.pop("Top", None), look.pop("Pants", None), look.pop("Skirts", None)
            wear_one("Dress")
        elif by.get("Top") and bottoms:
            look.pop("Dress", None)
            wear_one("Top")
            wear_one(pick.choice(bottoms))
        for category in ("Hair", "Shoes"):
            if by.get(category):
                wear_one(category)
        for category in pick.sample([c for c in ACCESSORIES if by.get(c)], k=min(3, sum(1 for c in ACCESSORIES if by.get(c)))):
            wear_one(category)
        if tones:
            look["Body"] = tones[i % len(tones)]
        cells.append(cell(look, FULL, CELL))
    return cells


def mixes(garments, base, tones, cell):
    """Every top with every bottom and every hat on every hairstyle, skins alternating."""
    pick = random.Random(SEED)
    by = {}
    for g in garments:
        if not g.prebuilt:
            by.setdefault(g.category, []).append(g)
    cells, heads = [], []
    tops, bottoms = by.get("Top", []), by.get("Pants", []) + by.get("Skirts", [])
    for i, (top, bottom) in enumerate((t, b) for t in tops for b in bottoms):
        look = dict(base, Top=(top, pick.choice(top.colourways)), **{bottom.category: (bottom, pick.choice(bottom.colourways))})
        for extra in ("Shoes", "Bag", "Necklace"):
            if by.get(extra):
                g = pick.choice(by[extra])
                look[extra] = (g, pick.choice(g.colourways))
        if tones:
            look["Body"] = tones[i % len(tones)]
        cells.append(cell(look, FULL, CELL))
    for i, (hat, hair) in enumerate((h, s) for h in by.get("Hat", []) for s in by.get("Hair", [])):
        look = dict(base, Hat=(hat, hat.colourways[0]), Hair=(hair, pick.choice(hair.colourways)))
        if tones:
            look["Body"] = tones[i % len(tones)]
        heads.append(cell(look, HEAD, .75))
    return cells, heads
