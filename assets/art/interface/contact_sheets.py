"""Review pictures: every sprite of a folder on one sheet, on a light and a dark ground, with its address."""
import pathlib

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
GROUNDS = ((251, 240, 244), (118, 72, 116))


def _font(size):
    try:
        return ImageFont.truetype(FONT, size)
    except OSError:
        return ImageFont.load_default()


def _sheet(out, name, sprites, index, cell, columns):
    rows = (len(sprites) + columns - 1) // columns
    label = 26
    sheet = Image.new("RGB", (columns * cell, rows * (cell + label)), (255, 255, 255))
    draw, font = ImageDraw.Draw(sheet), _font(15)
    for n, sprite in enumerate(sprites):
        x, y = n % columns * cell, n // columns * (cell + label)
        ground = GROUNDS[1] if sprite.extra.get("dark") else GROUNDS[0]
        draw.rectangle([x + 2, y + 2, x + cell - 3, y + cell - 3], fill=ground)
        entry = index[sprite.address]
        if "file" in entry:
            with Image.open(out / entry["file"]) as picture:
                full = Image.new("RGBA", tuple(entry["size"]), (0, 0, 0, 0))
                full.paste(picture, tuple(entry["trim"][:2]))
            k = min((cell - 12) / full.width, (cell - 12) / full.height, 1)
            full = full.resize((max(1, round(full.width * k)), max(1, round(full.height * k))), Image.LANCZOS)
            sheet.paste(full, (x + (cell - full.width) // 2, y + (cell - full.height) // 2), full)
        draw.text((x + cell / 2, y + cell + 3), sprite.address, fill=(74, 37, 72), font=font, anchor="ma")
    sheet.save(out / "sheets" / f"{name}.png", optimize=False, compress_level=6)


def write(out, sprites, index):
    (pathlib.Path(out) / "sheets").mkdir(parents=True, exist_ok=True)
    groups = {}
    for sprite in sprites:
        groups.setdefault(sprite.extra.get("sheet", sprite.folder), []).append(sprite)
    for name, members in groups.items():
        big = max(max(s.size) for s in members)
        cell = 420 if big > 900 else 220
        _sheet(pathlib.Path(out), f"interface-{name}", members, index, cell, 6 if big > 900 else 8)
