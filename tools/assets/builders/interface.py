"""Interface kit, icons, the city map, backgrounds and stickers.

Each folder under assets/art/ that this builder owns lists its sprites in one data module. Every
sprite is drawn as SVG, rasterised once per distinct drawing (cached by the SVG's hash), trimmed
to its opaque pixels and described in index/interface.json. Contact sheets for review go to
sheets/.
"""
import hashlib
import json
import multiprocessing
import os
import pathlib
import re
import shutil
import subprocess
import sys

FOLDERS = {  # source folder under assets/art -> the module that lists its sprites
    "interface": "interface_sprites",
    "icons": "icon_sprites",
    "map": "map_sprites",
    "scenes": "scene_sprites",
    "stickers": "sticker_sprites",
}
VERSION = "1"  # bump to rebuild every cached picture after a change to rasterising or trimming
ALPHA_FLOOR = 2  # alpha at or below this counts as empty when trimming

_sprites = []
_ctx = None


def _paths(ctx):
    art = ctx.source / "art"
    return [str(ctx.tools.parent / "art")] + [str(art / folder) for folder in FOLDERS]


def collect(ctx):
    """Every sprite of every folder, in folder order; addresses must be unique."""
    for entry in _paths(ctx):
        if entry not in sys.path:
            sys.path.insert(0, entry)
    import importlib
    sprites, seen = [], {}
    for folder, module in FOLDERS.items():
        if not (ctx.source / "art" / folder / f"{module}.py").exists():
            continue
        for sprite in importlib.import_module(module).SPRITES:
            if sprite.address in seen:
                raise SystemExit(f"interface: sprite {sprite.address} is listed in both {seen[sprite.address]} and {folder}")
            seen[sprite.address] = folder
            check(sprite)
            sprites.append(sprite)
    return sprites


def check(sprite):
    """Rules the game leans on: plain snake_case addresses; a background's name is "bg_" and one
    word, since the composer rebuilds it from two "_" parts of another name; stickers are 400 x 400;
    a nine-slice border leaves a middle to stretch."""
    if not re.fullmatch(r"[a-z][a-z0-9]*(_[a-z0-9]+)*", sprite.address):
        raise SystemExit(f"interface: {sprite.address} is not a plain snake_case address")
    if sprite.address.startswith("bg_") and sprite.address.count("_") != 1:
        raise SystemExit(f"interface: background {sprite.address} must be bg_ and one word")
    if sprite.address.startswith("sticker_") and tuple(sprite.size) != (400, 400):
        raise SystemExit(f"interface: sticker {sprite.address} is {sprite.size}, not 400 x 400")
    if sprite.border:
        left, bottom, right, top = sprite.border
        w, h = sprite.size
        if w - left - right < 1 or h - bottom - top < 1:
            raise SystemExit(f"interface: {sprite.address} is {w} x {h}, and its border {list(sprite.border)} leaves no middle")
    if sprite.pivot and not all(0 <= p <= 1 for p in sprite.pivot):
        raise SystemExit(f"interface: {sprite.address} has its pivot {list(sprite.pivot)} outside its rectangle")


def _rasterise(svg, target):
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    target.write_bytes(png)


def _private(path):
    """A name only this process writes to; the finished file is moved into place in one step."""
    return path.with_name(f"{path.name}.{os.getpid()}")


def _trim(raw, trimmed):
    """Crop to the opaque pixels; returns the trim box [x, y, w, h] from the top-left corner."""
    from PIL import Image
    with Image.open(raw) as picture:
        picture = picture.convert("RGBA")
        alpha = picture.getchannel("A").point(lambda v: 255 if v > ALPHA_FLOOR else 0)
        box = alpha.getbbox()
        if not box:
            return [0, 0, 0, 0]
        picture.crop(box).save(trimmed, format="PNG", compress_level=6)
        return [box[0], box[1], box[2] - box[0], box[3] - box[1]]


def _build_one(i):
    sprite = _sprites[i]
    try:
        return _build(sprite)
    except Exception as error:
        raise RuntimeError(f"interface: sprite {sprite.address}: {error}") from error


def _build(sprite):
    svg = sprite.svg()
    key = hashlib.sha1((VERSION + svg).encode()).hexdigest()
    cache = _ctx.cache / "interface"
    raw, trimmed, meta = cache / f"{key}.png", cache / f"{key}.trim.png", cache / f"{key}.json"
    fresh = not meta.exists()
    if fresh:
        raw, picture, note = _private(raw), _private(trimmed), _private(meta)
        _rasterise(svg, raw)
        trim = _trim(raw, picture)
        raw.unlink()
        if trim[2]:
            os.replace(picture, trimmed)
        note.write_text(json.dumps(trim))
        os.replace(note, meta)
    trim = json.loads(meta.read_text())
    rel = f"sprites/{sprite.folder}/{sprite.address}.png"
    target = _ctx.out / rel
    if trim[2] and (fresh or not target.exists() or target.stat().st_size != trimmed.stat().st_size):
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(trimmed, _private(target))
        os.replace(_private(target), target)
    entry = {"size": list(sprite.size), "trim": trim}
    if trim[2]:
        entry = {"file": rel, **entry}
    if sprite.pivot:
        entry["pivot"] = list(sprite.pivot)
    if sprite.border:
        entry["border"] = list(sprite.border)
    return sprite.address, entry, fresh


def build(ctx):
    global _sprites, _ctx
    _ctx = ctx
    _sprites = collect(ctx)
    (ctx.cache / "interface").mkdir(parents=True, exist_ok=True)
    order = sorted(range(len(_sprites)), key=lambda i: -_sprites[i].size[0] * _sprites[i].size[1])
    with multiprocessing.get_context("fork").Pool(ctx.jobs) as pool:
        results = dict((i, r) for i, r in zip(order, pool.map(_build_one, order, chunksize=1)))
    index = {"sprites": {}}
    for i in range(len(_sprites)):
        address, entry, _ = results[i]
        index["sprites"][address] = entry
    (ctx.out / "index").mkdir(parents=True, exist_ok=True)
    text = json.dumps(index, indent=1, ensure_ascii=False) + "\n"
    target = ctx.out / "index" / "interface.json"
    if not target.exists() or target.read_text() != text:
        target.write_text(text)
    fresh = sum(1 for r in results.values() if r[2])
    import contact_sheets
    stamp = hashlib.sha1((text + pathlib.Path(contact_sheets.__file__).read_text()).encode()).hexdigest()
    mark = ctx.out / "sheets" / ".interface-stamp"
    if fresh or not mark.exists() or mark.read_text() != stamp:
        contact_sheets.write(ctx.out, _sprites, index["sprites"])
        mark.write_text(stamp)
    print(f"assets: interface drew {fresh} of {len(_sprites)} sprites", flush=True)
