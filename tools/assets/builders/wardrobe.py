"""The model and everything worn on her: sprites per colourway, the wardrobe tables and review sheets.

Sources: the drawings and catalogue files under assets/art/model, the id ledger beside them, and the
catalogue files of any other folder under assets/art (for pictures that another builder made).
"""
import hashlib
import json
import os
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path


# Pictures drawn only to make a tile icon carry this prefix and are not sprites themselves.
TILE = "tile:"


def build(ctx):
    art = ctx.tools.parent / "art"
    drawings = ctx.source / "art" / "model"
    sys.path[:0] = [str(art), str(drawings)]
    import template
    from wardrobe import catalogue, portraits, raster, sheets, tables

    faults = template.check()
    if faults:
        raise SystemExit("wardrobe template: " + "; ".join(faults))
    garments = load(ctx.source / "art", template.SLOTS, catalogue)
    theme_lists = load_theme_lists(drawings / "theme_wardrobes.toml")
    ledger = catalogue.Ledger(drawings / "ids.json")
    ledger.assign(garments)
    ledger.save()

    raster.start(art, drawings)
    from pen import PALETTES
    unmatched = catalogue.unmatched_colours(garments, PALETTES)
    if unmatched:
        raise SystemExit("wardrobe: colourways whose layers disagree:\n  " + "\n  ".join(unmatched))

    cache = ctx.cache / "wardrobe"
    cache.mkdir(parents=True, exist_ok=True)
    out = ctx.out
    with ProcessPoolExecutor(ctx.jobs, initializer=raster.start, initargs=(art, drawings)) as pool:
        metas = draw_layers(pool, garments, template, tables, cache)
        same = repeated_colourways(garments, tables, metas)
        if same:
            raise SystemExit("wardrobe: colourways that look like another:\n  " + "\n  ".join(same))
        sprites, placements = write_sprites(pool, garments, template, tables, metas, cache, out)
        sheets.write(pool, garments, template, tables, metas, cache, out / "sheets", theme_lists)

    derived = {
        "TypeConfig": tables.type_config(garments, template.SLOTS),
        "ShopListConfig": tables.shop_list_config(garments, theme_lists),
        "PieceConfig": tables.piece_config(garments, template.SLOTS, template.depth),
        "DressConfig": tables.dress_config(garments, template.SLOTS, placements),
        "RoleBodyConfig": tables.role_body_config(garments),
    }
    faults = tables.theme_list_faults(garments, theme_lists) + tables.check(garments, derived)
    if faults:
        raise SystemExit("wardrobe tables:\n  " + "\n  ".join(faults))
    (out / "tables").mkdir(parents=True, exist_ok=True)
    for name, table in derived.items():
        write_if_changed(out / "tables" / f"{name}.json", json.dumps(table, ensure_ascii=False, indent=1))
    index = {"sprites": sprites, "tables": {n: {"file": f"tables/{n}.json"} for n in derived}}
    (out / "index").mkdir(parents=True, exist_ok=True)
    write_if_changed(out / "index" / "wardrobe.json", json.dumps(index, ensure_ascii=False, indent=1))
    counts = {}
    for g in garments:
        counts[g.category] = counts.get(g.category, 0) + 1
    print("wardrobe: designs per category: " + ", ".join(f"{k} {v}" for k, v in sorted(counts.items())), flush=True)
    if ledger.changed:
        print(f"wardrobe: new ids were added to {ledger.path.name}; commit it with the garments", flush=True)


def load(root, slots, catalogue):
    garments = []
    for path in sorted(root.rglob("catalogue/*.toml")):
        garments += catalogue.parse(path.relative_to(root), path.read_text(), slots)
    # Table order: by category, then as the catalogue files list them.
    return sorted(garments, key=lambda g: catalogue.GOODS_TYPE[g.category])


def load_theme_lists(path):
    """(name, {category: [garment key, ...]}) per contest theme's list, in file order."""
    import tomllib
    if not path.exists():
        return []
    try:
        data = tomllib.loads(path.read_text())
    except tomllib.TOMLDecodeError as error:
        raise SystemExit(f"wardrobe: {path.name}: {error}") from None
    lists = []
    for n, entry in enumerate(data.get("list", []), 1):
        if "name" not in entry:
            raise SystemExit(f"wardrobe: {path.name}: list {n} has no name")
        lists.append((entry["name"], {k: list(v) for k, v in entry.items() if k != "name"}))
    return lists


def jobs(garments, template, tables, cache):
    """One rasterising job per (garment, colourway, slot), plus one per mask shape."""
    from wardrobe import raster
    for g in garments:
        if g.prebuilt:
            continue
        for way in g.colourways:
            yield from raster.slot_jobs(g, way, template, tables, cache)
            if g.tile:
                yield TILE + tables.icon_name(g, way), (g.tile, way.colours, (0, 0, 400, 400), 1, str(cache))
        if g.mask:
            yield tables.mask_name(g), (g.mask, {}, (0, 0, 800, 1700), 1, str(cache))


def draw_layers(pool, garments, template, tables, cache):
    work = dict(jobs(garments, template, tables, cache))
    return dict(zip(work, pool.map(_layer, work.values(), chunksize=2)))


def repeated_colourways(garments, tables, metas):
    """Colourways whose pictures are the same as an earlier colourway's: a misspelt colour name."""
    found = []
    for g in garments:
        if g.prebuilt:
            continue
        seen = {}
        for way in g.colourways:
            key = tuple(metas[tables.sprite_name(g, way, slot)]["key"] for slot in g.layers)
            if key in seen:
                found.append(f"{g.source}: {g.category}/{g.key} {way.name} is the same picture as {seen[key]}")
            seen.setdefault(key, way.name)
    return found


def _layer(job):
    from wardrobe import raster
    return raster.layer(job)


def write_sprites(pool, garments, template, tables, metas, cache, out):
    """Copy changed pictures into the output and describe them; make one tile icon per item."""
    folder = out / "sprites" / "wardrobe"
    folder.mkdir(parents=True, exist_ok=True)
    sprites = {}
    for name, meta in metas.items():
        if name.startswith(TILE):
            continue
        entry = {"size": meta["size"], "trim": meta["trim"], "pivot": [0.5, 0.5]}
        if meta["file"]:
            entry["file"] = f"sprites/wardrobe/{name}.png"
            copy_if_changed(Path(meta["file"]), folder / f"{name}.png")
        sprites[name] = entry
    icon_jobs, names = [], []
    others = other_sprites(out)
    model = next(g for g in garments if g.category == "Body")
    defaults = {}
    for g in garments:
        if g.sell == "Def" and not g.prebuilt:
            defaults.setdefault(g.category, g)
    for g in garments:
        if g.prebuilt:
            icon_for_picture(g, others, out, cache, icon_jobs, names, tables)
            continue
        for way in g.colourways:
            layers = [metas[tables.sprite_name(g, way, slot)] for slot in ordered_slots(g, template)]
            drawn, crop = ([metas[TILE + tables.icon_name(g, way)]], None) if g.tile else worn(g, layers, model, defaults, metas, tables)
            key = "-".join(m["key"][:12] for m in drawn) + f"{crop}"
            file = cache / f"icon-{hashlib.sha1(key.encode()).hexdigest()}.png"
            names.append((tables.icon_name(g, way), file, layers))
            if not file.exists():
                icon_jobs.append(("stack", (drawn, crop, tables.ICON_SIZE, str(file))))
    list(pool.map(_icon, icon_jobs))
    placements = {}
    for name, file, layers in names:
        copy_if_changed(file, folder / f"{name}.png")
        sprites[name] = {"size": list(tables.ICON_SIZE), "trim": [0, 0, *tables.ICON_SIZE], "pivot": [0.5, 0.5],
                         "file": f"sprites/wardrobe/{name}.png"}
        placements[name] = placement(layers, tables.ICON_SIZE)
    return sprites, placements


# Small things read better on the model: make-up on her face, jewellery and glasses on her.
# The face wears the close-up's towel band and the make-up that is always on, as on the make-up screen.
FACE = ["head", "band"]
WORN_ON = {"Blusher": FACE, "Eyes": FACE, "Eyeshadow": FACE, "Eyeliner": FACE, "Eyebrow": FACE, "Eyelash": FACE,
           "Lipstick": FACE, "Earrings": FACE, "Glasses": FACE, "Necklace": ["figure", "head"]}
ALWAYS_ON = ["Eyes", "Eyebrow", "Lipstick"]


def worn(g, layers, model, defaults, metas, tables):
    """The pictures of a tile icon and the canvas box it shows (None: the item's own bounds)."""
    if g.category not in WORN_ON:
        return layers, None
    under = [metas[tables.sprite_name(model, model.colourways[0], slot)] for slot in WORN_ON[g.category]]
    for category in ALWAYS_ON:
        if category != g.category and category in defaults:
            d = defaults[category]
            under += [metas[tables.sprite_name(d, d.colourways[0], slot)] for slot in d.layers]
    box = bounds(layers)
    if box is None:
        return layers, None
    left, top, right, bottom = box
    cx, cy = (left + right) / 2, (top + bottom) / 2
    half_h = max((bottom - top) * .7, (right - left) * .7 * 1.25) + 12
    half_w = half_h * .8
    return under + layers, [round(cx - half_w), round(cy - half_h), round(cx + half_w), round(cy + half_h)]


def bounds(layers):
    """The canvas box that a set of layers covers, or None when all are blank."""
    boxes = [(x / (m["size"][0] / 800), y / (m["size"][0] / 800), (x + w) / (m["size"][0] / 800), (y + h) / (m["size"][0] / 800))
             for m in layers if m["file"] for x, y, w, h in [m["trim"]]]
    if not boxes:
        return None
    return min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes)


def write_portraits(pool, garments, template, tables, metas, cache, out, portraits, sheets):
    """Avatars and the outfit sets' model pictures, as sprites."""
    looks = [(name, look, portraits.AVATAR_VIEW, portraits.AVATAR_SIZE / portraits.AVATAR_VIEW[2])
             for name, look in portraits.avatars(garments)]
    rewards = out / "tables" / "OnlineRewardConfig.json"
    if rewards.exists():
        rows = json.loads(rewards.read_text()).get("data_cache", [])
        looks += [(name, look, portraits.SET_VIEW, portraits.SET_ZOOM) for name, look in portraits.outfit_sets(garments, rows)]
    guide = portraits.guide(garments)
    if guide is None:
        raise SystemExit("wardrobe: the guide's outfit names an item that is not in the wardrobe")
    looks += [(name, guide, view, zoom) for name, (view, zoom) in portraits.GUIDE_VIEWS.items()]
    jobs, files = [], {}
    for name, look, view, zoom in looks:
        layers = sheets.stack(look, template, tables, metas)
        key = hashlib.sha1(("-".join(m["key"] + (k["key"] if k else "") for m, k in layers) + f"{view}{zoom}").encode()).hexdigest()
        file = cache / f"portrait-{key}.png"
        files[name] = (file, view, zoom)
        if not file.exists():
            jobs.append((layers, view, zoom, str(file)))
    list(pool.map(sheets.picture, jobs))
    folder = out / "sprites" / "wardrobe"
    described = {}
    for name, (file, view, zoom) in files.items():
        copy_if_changed(file, folder / f"{name}.png")
        size = [round(view[2] * zoom), round(view[3] * zoom)]
        described[name] = {"size": size, "trim": [0, 0, *size], "pivot": [0.5, 0.5], "file": f"sprites/wardrobe/{name}.png"}
    return described


def other_sprites(out):
    """Sprites that earlier builders described, by name."""
    found = {}
    for index in sorted((out / "index").glob("*.json")):
        if index.name != "wardrobe.json":
            found.update(json.loads(index.read_text()).get("sprites", {}))
    return found


def icon_for_picture(g, others, out, cache, icon_jobs, names, tables):
    """A tile icon for a background or sticker that another builder drew."""
    picture = next(iter(g.layers.values()))
    entry = others.get(picture)
    if entry is None or "file" not in entry:
        raise SystemExit(f"wardrobe: {g.source}: {g.key} names the picture {picture!r}, which no builder made")
    source = out / entry["file"]
    file = cache / f"icon-{picture}-{source.stat().st_mtime_ns}.png"
    names.append((tables.icon_name(g, g.colourways[0]), file, []))
    if not file.exists():
        icon_jobs.append(("fit", (str(source), tables.ICON_SIZE, str(file))))


def _icon(job):
    from wardrobe import raster
    kind, work = job
    return raster.composite(work) if kind == "stack" else raster.fitted(work)


def ordered_slots(g, template):
    return [s for kind, c, s in template.ORDER if kind == "layer" and c == g.category and s in g.layers]


def placement(layers, icon):
    """Where a part icon puts the item's own layers: centred on the item, scaled to fill the icon."""
    box = bounds(layers)
    if box is None:
        return [0.0, 0.0], 1.0
    left, top, right, bottom = box
    scale = min(icon[0] / max(right - left, 1), icon[1] / max(bottom - top, 1))
    # Positions are from the canvas centre with y up, in the icon's units.
    cx, cy = (left + right) / 2 - 400, 850 - (top + bottom) / 2
    return [round(-cx * scale, 1), round(-cy * scale, 1)], round(scale, 4)


def copy_if_changed(source, target):
    if target.exists() and target.stat().st_size == source.stat().st_size and target.stat().st_mtime >= source.stat().st_mtime:
        return
    tmp = target.with_suffix(".tmp")
    shutil.copyfile(source, tmp)
    os.replace(tmp, target)


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)
