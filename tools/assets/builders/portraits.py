"""Pictures of people and places outside the dress-up screen: the avatars, the guide, the outfit
sets' model pictures and the theme briefs' scenes.

Sources: assets/art/portraits (the avatars' recipe list, the guide's and the sets' looks, the brief
scenes), the wardrobe's drawings under assets/art/model and the scene paintings. People are the
wardrobe's own layers stacked as the game stacks them, so a portrait always matches the items.
Every picture is cached by the content that makes it; contact sheets go to sheets/.
"""
import hashlib
import importlib.util
import json
import shutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

VERSION = "1"  # bump to redraw every picture after a change to compositing
FOLDER = "sprites/portraits"
BRIEF_ATLAS = "ThemeBriefs"  # the theme pop-up's atlas of brief pictures, by the brief's ImgPath


def build(ctx):
    art = ctx.tools.parent / "art"
    source = ctx.source / "art"
    drawings = source / "model"
    for folder in (art, drawings, source / "portraits", source / "interface", source / "scenes", source / "icons", source / "map"):
        if str(folder) not in sys.path:
            sys.path.insert(0, str(folder))
    import template
    import people
    import brief_scenes
    from wardrobe import catalogue, raster, sheets, tables

    wardrobe = sibling(ctx, "wardrobe")
    garments = wardrobe.load(source, template.SLOTS, catalogue)
    avatars = json.loads((source / "portraits" / "avatars.json").read_text())
    figures = people.figures(garments, avatars, online_sets(ctx.source))
    used = {id(g): g for f in figures for g, _ in f.look.values()}
    cache = ctx.cache / "portraits"
    # The wardrobe's layer cache is shared, so each layer is rasterised once for both builders;
    # this builder runs first, so on a clean build it makes that folder.
    layers = ctx.cache / "wardrobe"
    for folder in (cache, layers):
        folder.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(ctx.jobs, initializer=raster.start, initargs=(art, drawings)) as pool:
        metas = wardrobe.draw_layers(pool, list(used.values()), template, tables, layers)
        jobs = [figure_job(f, sheets.stack(f.look, template, tables, metas), cache) for f in figures]
        jobs += [scene_job(s, cache) for s in brief_scenes.SCENES]
        todo = [job for job in jobs if not Path(job["file"]).exists()]
        list(pool.map(_draw, todo, chunksize=2))
    sprites = publish(jobs, ctx.out)
    write_sheets(jobs, ctx.out / "sheets", people)
    (ctx.out / "index").mkdir(parents=True, exist_ok=True)
    atlases = {BRIEF_ATLAS: [s.address for s in brief_scenes.SCENES]}
    write_if_changed(ctx.out / "index" / "portraits.json", json.dumps({"sprites": sprites, "atlases": atlases}, indent=1))
    print(f"portraits: drew {len(todo)} of {len(jobs)} pictures", flush=True)


def sibling(ctx, name):
    """Another builder's module, for its garment loading and layer drawing."""
    key = f"builders.{name}"
    if key not in sys.modules:
        spec = importlib.util.spec_from_file_location(key, ctx.tools / "builders" / f"{name}.py")
        module = importlib.util.module_from_spec(spec)
        sys.modules[key] = module
        spec.loader.exec_module(module)
    return sys.modules[key]


def online_sets(source):
    """(picture name, items) of every online-reward set, read from its table source."""
    spec = importlib.util.spec_from_file_location("online_reward_source", source / "tables" / "online_reward_config.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return [(picture, items) for _, _, picture, items in module.SETS]


def figure_job(figure, layers, cache):
    key = hashlib.sha1(json.dumps([VERSION, [(m["key"], k and k["key"]) for m, k in layers], figure.frame()]).encode()).hexdigest()
    return {"kind": "figure", "name": figure.name, "layers": layers, "frame": figure.frame(), "sheet": figure.sheet,
            "file": str(cache / f"{figure.name}-{key[:16]}.png")}


def scene_job(scene, cache):
    svg = scene.svg()
    key = hashlib.sha1(f"{VERSION}\n{svg}".encode()).hexdigest()
    return {"kind": "scene", "name": scene.address, "svg": svg, "sheet": "briefs", "file": str(cache / f"{scene.address}-{key[:16]}.png")}


def _draw(job):
    import people
    if job["kind"] == "scene":
        png = subprocess.run(["rsvg-convert"], input=job["svg"].encode(), stdout=subprocess.PIPE, check=True).stdout
        Path(job["file"]).write_bytes(png)
    else:
        people.render(job["layers"], job["frame"], job["file"])
    return job["file"]


def publish(jobs, out):
    """Copy each picture, trimmed to its opaque pixels, and describe it."""
    from PIL import Image
    folder = out / FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    sprites = {}
    for job in jobs:
        image = Image.open(job["file"])
        box = image.getchannel("A").point(lambda v: 255 if v > 2 else 0).getbbox()
        entry = {"size": list(image.size), "trim": [0, 0, 0, 0], "pivot": [0.5, 0.5]}
        if box:
            x0, y0, x1, y1 = box
            entry["trim"] = [x0, y0, x1 - x0, y1 - y0]
            entry["file"] = f"{FOLDER}/{job['name']}.png"
            target = folder / f"{job['name']}.png"
            stamp = Path(job["file"]).with_suffix(".trimmed.png")
            if not stamp.exists():
                image.crop(box).save(stamp)
            copy_if_changed(stamp, target)
        sprites[job["name"]] = entry
    return sprites


def write_sheets(jobs, out, people):
    out.mkdir(parents=True, exist_ok=True)
    groups = {}
    for job in jobs:
        groups.setdefault(job["sheet"], []).append(job)
    for sheet, members in groups.items():
        people.contact_sheet([(j["name"], j["file"]) for j in members], sheet).save(out / f"portraits-{sheet}.png")


def copy_if_changed(source, target):
    source, target = Path(source), Path(target)
    if target.exists() and target.stat().st_size == source.stat().st_size and target.read_bytes() == source.read_bytes():
        return
    shutil.copyfile(source, target)


def write_if_changed(path, text):
    path = Path(path)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)
