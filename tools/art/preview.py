#!/usr/bin/python3
"""Draw garments on the model for review while working on them, without a whole asset build.

    tools/art/preview.py Dress/satin-gown [Top/tank ...] [--zoom] [--with Shoes/ankle-boots] -o look.jpg

Each garment is shown in every colourway, on the fairest and the deepest skin in turn, over the
default look, stacked and masked as the game stacks it. With --zoom a second row shows the item's
middle at the face close-up's scale, where poor folds and seams show first. Layers are cached by
content between runs, so only what changed is drawn again.
"""
import argparse
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "tools" / "art"
DRAWINGS = ROOT / "assets" / "art" / "model"
sys.path[:0] = [str(ART), str(DRAWINGS)]

import template  # noqa: E402
from wardrobe import catalogue, raster, sheets, tables  # noqa: E402

FULL = (80, 0, 640, 1700)
# Where the close-up looks for each category: its most detailed stretch, in canvas units.
DETAIL = {"Top": (280, 330, 240, 300), "Dress": (280, 400, 240, 300), "Skirts": (260, 600, 280, 330),
          "Pants": (270, 580, 270, 330), "Shoes": (250, 1420, 220, 250), "Hair": (250, 60, 300, 320),
          "Hat": (250, 20, 300, 260), "Bag": (140, 780, 200, 240)}
CLOSE_UP_ZOOM = 3.75


def load():
    root = ROOT / "assets" / "art"
    garments = [g for path in sorted(root.rglob("catalogue/*.toml"))
                for g in catalogue.parse(path.relative_to(root), path.read_text(), template.SLOTS)]
    catalogue.Ledger(DRAWINGS / "ids.json").assign(garments)
    return garments


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("items", nargs="+", help="Category/key of each garment to show")
    parser.add_argument("--with", dest="extra", action="append", default=[], help="Category/key worn as well")
    parser.add_argument("--zoom", action="store_true", help="add the close-up row")
    parser.add_argument("--skins", default="fair,deep", help="skin tones to alternate")
    parser.add_argument("--ways", type=int, default=10, help="show at most this many colourways of each")
    parser.add_argument("--view", help="x,y,w,h of the close-up instead of the category's own")
    parser.add_argument("-o", "--out", required=True)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()

    garments = load()
    by_name = {f"{g.category}/{g.key}": g for g in garments}
    for name in args.items + args.extra:
        if name not in by_name:
            raise SystemExit(f"no garment {name}")
    cache = Path(tempfile.gettempdir()) / "hemline-preview"
    cache.mkdir(exist_ok=True)
    base = sheets.wear(garments)
    model = by_name["Body/model"]
    skins = [w for name in args.skins.split(",") for w in model.colourways if w.name == name]
    with ProcessPoolExecutor(args.jobs, initializer=raster.start, initargs=(ART, DRAWINGS)) as pool:
        looks = []
        for name in args.items:
            g = by_name[name]
            for i, way in enumerate(g.colourways[:args.ways]):
                look = dict(base, Body=(model, skins[i % len(skins)]))
                if g.category == "Dress":
                    for c in ("Top", "Pants", "Skirts"):
                        look.pop(c, None)
                for extra in args.extra:
                    e = by_name[extra]
                    look[e.category] = (e, e.colourways[0])
                look[g.category] = (g, way)
                looks.append((g, look))
        worn = {(g.category, g.key): g for _, look in looks for g, _ in look.values()}.values()
        work = dict(jobs(worn, {id(w) for _, look in looks for _, w in look.values()}, cache))
        metas = dict(zip(work, pool.map(raster.layer, work.values())))
        rows = [[(look, FULL, .4) for _, look in looks]]
        if args.zoom:
            rows.append([(look, tuple(map(float, args.view.split(","))) if args.view else DETAIL.get(g.category, (280, 400, 240, 300)),
                          CLOSE_UP_ZOOM * .5) for g, look in looks])
        pictures = []
        for row in rows:
            cells = []
            for look, view, zoom in row:
                layers = sheets.stack(look, template, tables, metas)
                file = cache / f"cell-{abs(hash((str([m['key'] for m, _ in layers]), view, zoom)))}.png"
                cells.append((layers, view, zoom, str(file)))
            list(pool.map(sheets.picture, cells))
            pictures.append([c[3] for c in cells])
    write(pictures, args.out)


def jobs(garments, ways, cache):
    for g in garments:
        if g.prebuilt:
            continue
        for way in g.colourways:
            if id(way) not in ways:
                continue
            yield from raster.slot_jobs(g, way, template, tables, cache)
        if g.mask:
            yield tables.mask_name(g), (g.mask, {}, (0, 0, 800, 1700), 1, str(cache))


def write(rows, out):
    """Rows of cells of any height, each row scaled to the same width."""
    from PIL import Image
    images = [[Image.open(f) for f in row] for row in rows]
    width = max(sum(i.width for i in row) for row in images)
    sheet = Image.new("RGB", (width, sum(max(i.height for i in row) for row in images)), (244, 232, 238))
    y = 0
    for row in images:
        x = 0
        for image in row:
            sheet.paste(image, (x, y), image)
            x += image.width
        y += max(i.height for i in row)
    sheet.save(out, quality=90)


if __name__ == "__main__":
    main()
