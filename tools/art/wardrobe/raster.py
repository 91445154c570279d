"""Worker side of the wardrobe build: draw, rasterise and trim one layer, cached by content."""
import hashlib
import importlib
import json
import sys
from pathlib import Path

VERSION = "1"  # bump to redraw everything after a change to rasterising or trimming
_drawings = None


def start(tools_art, drawings):
    """Process initialiser: make the pen and the drawing modules importable and register every layer."""
    global _drawings
    for folder in (str(tools_art), str(drawings)):
        if folder not in sys.path:
            sys.path.insert(0, folder)
    _drawings = Path(drawings)
    for path in sorted(_drawings.glob("*.py")):
        importlib.import_module(path.stem)


def slot_jobs(g, way, template, tables, cache):
    """The job of each slot that a colourway of garment `g` fills, by sprite name. A slot of the face
    close-up is drawn at the close-up's scale; every other slot on the whole canvas."""
    for slot, drawing in g.layers.items():
        close = (g.category, slot) in template.CLOSE_UP
        view = template.close_up_view(g.category, slot) if close else (0, 0, 800, 1700)
        zoom = template.CLOSE_UP_ZOOM if close else 1
        yield tables.sprite_name(g, way, slot), (drawing, way.colours, view, zoom, str(cache))


def layer(job):
    """job: (drawing, colours, view, zoom, cache folder). Gives the cached picture's file and placement."""
    from render import drawing, frame, png, trimmed
    name, colours, view, zoom, cache = job
    svg = frame(drawing(name, colours), view, zoom)
    key = hashlib.sha1(f"{VERSION} {zoom} {view}\n{svg}".encode()).hexdigest()
    meta_file = Path(cache) / f"{key}.json"
    if meta_file.exists():
        return json.loads(meta_file.read_text())
    image, (x, y) = trimmed(png(svg))
    meta = {"key": key, "size": [round(800 * zoom), round(1700 * zoom)], "trim": [0, 0, 0, 0], "file": None}
    if image is not None:
        file = Path(cache) / f"{key}.png"
        image.save(file, optimize=False, compress_level=6)
        meta["trim"] = [round(view[0] * zoom) + x, round(view[1] * zoom) + y, image.width, image.height]
        meta["file"] = str(file)
    meta_file.write_text(json.dumps(meta))
    return meta


def composite(job):
    """job: (list of layer metas back to front, zoom of each, crop box in canvas units or None, fit (w, h),
    out file). Stacks trimmed layers into one picture scaled to fit; used for tiles and sheets."""
    from PIL import Image
    metas, crop, fit, out = job
    scale = min(m["size"][0] / 800 for m in metas) if metas else 1
    base = Image.new("RGBA", (round(800 * scale), round(1700 * scale)))
    for m in metas:
        if not m["file"]:
            continue
        image = Image.open(m["file"])
        k = scale / (m["size"][0] / 800)
        x, y, w, h = m["trim"]
        if k != 1:
            image = image.resize((max(1, round(w * k)), max(1, round(h * k))), Image.LANCZOS)
        base.alpha_composite(image, (round(x * k), round(y * k)))
    box = [round(v * scale) for v in crop] if crop else base.getchannel("A").getbbox()
    if box:
        base = base.crop(box)
    if fit:
        base.thumbnail(fit, Image.LANCZOS)
        tile = Image.new("RGBA", fit)
        tile.alpha_composite(base, ((fit[0] - base.width) // 2, (fit[1] - base.height) // 2))
        base = tile
    base.save(out)
    return out


def fitted(job):
    """job: (picture file, (w, h), out file). The picture scaled down to fit a tile, centred."""
    from PIL import Image
    source, fit, out = job
    image = Image.open(source).convert("RGBA")
    image.thumbnail(fit, Image.LANCZOS)
    tile = Image.new("RGBA", fit)
    tile.alpha_composite(image, ((fit[0] - image.width) // 2, (fit[1] - image.height) // 2))
    tile.save(out)
    return out
