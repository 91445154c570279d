"""Review pictures: every sprite of a folder on one sheet, on a light and a dark ground, with its address."""
import pathlib

from PIL import Image, ImageChops, ImageDraw, ImageFont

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
    if "map_tile_1" in index:
        map_screen(out, index)
    if "bg_terrace" in index:
        dress_up_screen(out, index)


class Board:
    """A screen put together from built sprites, to judge the kit as a whole."""

    def __init__(self, out, index, size=(1080, 1920)):
        self.out, self.index = pathlib.Path(out), index
        self.picture = Image.new("RGBA", size, (255, 255, 255, 255))

    def full(self, address):
        entry = self.index[address]
        full = Image.new("RGBA", tuple(entry["size"]), (0, 0, 0, 0))
        if "file" in entry:
            with Image.open(self.out / entry["file"]) as part:
                full.paste(part, tuple(entry["trim"][:2]))
        return full, entry.get("border")

    def put(self, address, x, y, w=None, h=None, tint=None):
        """Place a sprite's full rectangle with its top-left at (x, y), nine-sliced to w x h."""
        full, border = self.full(address)
        w, h = w or full.width, h or full.height
        if border and (w, h) != full.size:
            full = _nine(full, border, w, h)
        elif (w, h) != full.size:
            full = full.resize((w, h), Image.LANCZOS)
        if tint:  # multiplied, as the game tints a sprite
            colour = Image.new("RGBA", full.size, (*tint, 255))
            full = Image.merge("RGBA", (*ImageChops.multiply(full.convert("RGB"), colour.convert("RGB")).split(), full.getchannel("A")))
        self.picture.alpha_composite(full, (round(x), round(y)))

    def centre(self, address, x, y, scale=1, tint=None):
        full, _ = self.full(address)
        self.put(address, x - full.width * scale / 2, y - full.height * scale / 2, round(full.width * scale), round(full.height * scale), tint)

    def save(self, name):
        self.picture.convert("RGB").save(self.out / "sheets" / f"{name}.png", compress_level=6)


def _nine(full, border, w, h):
    left, bottom, right, top = border
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    xs = [(0, left, 0, left), (left, full.width - right, left, w - right), (full.width - right, full.width, w - right, w)]
    ys = [(0, top, 0, top), (top, full.height - bottom, top, h - bottom), (full.height - bottom, full.height, h - bottom, h)]
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if sx1 > sx0 and sy1 > sy0 and dx1 > dx0 and dy1 > dy0:
                out.paste(full.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.LANCZOS), (dx0, dy0))
    return out


def map_screen(out, index):
    """The home screen as the kit would build it: map, cities, card, top bar and bottom bar."""
    from world import CITIES, TILE, TILES
    b = Board(out, index)
    current = 3
    cx, cy = CITIES[current - 1][2]
    ox, oy = 540 - cx, 960 - cy  # the map as the screen shows it, centred on the current city
    for k in range(TILES):
        b.put(f"map_tile_{k + 1}", ox, oy + k * TILE[1])
    for n, (key, _, (x, y)) in enumerate(CITIES, 1):
        x, y = x + ox, y + oy
        if not -300 < y < 2200:
            continue
        if n == current:
            b.centre("map_select_ring", x, y)
        b.put(f"city_{key}", x - 160 * .8, y - 316 * .8, 256, 272)
        b.put("ui_pill_rose" if n == current else "ui_pill_cream", x - 90, y + 20, 180, 56)
        if n < current:
            b.centre("ui_check", x - 90, y + 48)
        elif n > current:
            b.centre("map_lock", x - 90, y + 48, .8)
        else:
            b.put("map_flag_current", x + 40, y - 260)
    b.put("ui_counter", 500, 50, 282, 72)
    b.centre("item_cash", 530, 86, .5)
    b.centre("ui_btn_plus", 744, 86)
    b.put("ui_counter", 822, 50, 232, 72)
    b.centre("item_diamond", 852, 86, .5)
    b.centre("ui_btn_plus", 1016, 86)
    b.put("ui_panel", 110, 50, 320, 72)
    b.put("ui_bar_track", 184, 92, 220, 16)
    b.put("ui_bar_fill_rose", 184, 92, 140, 16)
    b.centre("ui_avatar_frame_vip_super", 96, 90)
    for k, name in enumerate(("vip", "wheel")):
        b.put(f"ui_map_btn_{name}", 26, 210 + k * 176)
        b.put("ui_pill_outline", 30, 318 + k * 176, 120, 40)
    b.put("ui_map_btn_tasks", 926, 210)
    b.centre("ui_red_dot", 1040, 226)
    b.put("ui_shadow", 16, 1420, 1048, 300)
    b.put("ui_panel", 40, 1436, 1000, 252)
    b.put("map_card_sky", 68, 1462)
    b.centre("city_paris", 168, 1580, .55)
    b.centre("map_stamp_passed", 250, 1480, .5)
    b.put("ui_pill_lilac", 298, 1468, 150, 46)
    b.put("ui_bar_track", 298, 1626, 270, 24)
    b.put("ui_bar_fill_gold", 298, 1626, 108, 24)
    b.put("ui_btn_mint", 680, 1492, 330, 140)
    b.centre("glyph_play", 760, 1556, .7)
    b.put("ui_bottom_bar", 0, 1750, 1080, 170)
    tabs = ("tab_shop", "tab_levels", "tab_map", "tab_judge", "tab_social")
    for k, tab in enumerate(tabs):
        x = 108 + k * 216
        if tab == "tab_map":
            b.put("ui_bottom_tab_selected", x - 104, 1714, 208, 206)
            b.centre(tab, x, 1800, 1.2)
        else:
            b.centre(tab, x, 1816, .9, tint=(236, 198, 224))
    b.centre("map_gps_far", 960, 1340)
    b.save("interface-screen-map")


def dress_up_screen(out, index):
    """The dress-up screen's controls over a background, without the model."""
    b = Board(out, index)
    b.put("bg_terrace", 0, 0)
    b.centre("ui_btn_back", 82, 86)
    b.put("ui_counter", 500, 46, 282, 80)
    b.centre("item_cash", 530, 86, .5)
    b.centre("ui_btn_plus", 744, 86)
    b.put("ui_counter", 822, 46, 232, 80)
    b.centre("item_diamond", 852, 86, .5)
    b.centre("ui_btn_plus", 1016, 86)
    for k, action in enumerate(("reset", "random", "camera")):
        b.centre(f"ui_btn_side_{action}", 80, 690 + k * 122)
    b.put("ui_side_bar", 940, 210, 140, 1180)
    categories = ("hair", "dress", "top", "pants", "shoes", "bag", "hat", "necklace")
    for k, cat in enumerate(categories):
        y = 220 + k * 146
        if cat == "dress":
            b.put("ui_cat_select", 930, y, 150, 140)
            b.centre(f"cat_{cat}", 1010, y + 70)
        else:
            b.put("ui_cat_box", 950, y, 130, 145)
            b.centre(f"cat_{cat}", 1015, y + 72, .9, tint=(236, 198, 224))
            if k > 1:
                b.put("ui_line_h", 980, y - 2, 70, 3)
    b.centre("ui_worn", 1052, 300)
    b.put("ui_shadow", 740, 168, 240, 1522)
    b.put("ui_panel", 756, 176, 208, 1490)
    looks = (("ui_tile_selected", "ui_check", None), ("ui_tile", None, None), ("ui_tile", None, "item_cash"),
             ("ui_tile_locked", "ui_lock", "item_diamond"), ("ui_tile_locked", "ui_badge_video", None), ("ui_tile", None, None))
    for k, (tile, mark, price) in enumerate(looks):
        y = 254 + k * 236
        b.put(tile, 774, y, 172, 222)
        if price:
            b.put("ui_price_badge", 784, y + 172, 152, 44)
            b.centre(price, 812, y + 194, .3)
        if mark:
            b.centre(mark, 918, y + 30)
    b.put("ui_panel", 36, 1764, 560, 112)
    for k, colour in enumerate(((15, 122, 98), (176, 30, 66), (44, 63, 148), (236, 208, 164), (232, 150, 176))):
        if not k:
            b.centre("ui_swatch_ring", 100, 1820, 1.04)
        b.centre("ui_swatch", 100 + k * 108, 1820, .86, tint=colour)
        b.centre("ui_swatch_gloss", 100 + k * 108, 1820, .86)
    b.centre("ui_lock_small", 556, 1846)
    b.put("ui_btn_mint", 624, 1742, 428, 150)
    b.centre("glyph_check", 720, 1816, 1)
    b.save("interface-screen-dress-up")
