"""Who the portraits show and how each picture is framed.

A look names garments as "<key>/<colourway>" per category, on top of the wardrobe's default look.
Views are boxes (x, y, w, h) on the model's 800 x 1700 canvas; the head sits at x 250 to 550.
"""
from dataclasses import dataclass

AVATAR_SIZE = 256
# Head and shoulders, the face a little above the middle so a round frame keeps the whole head.
AVATAR_VIEW = (195, 8, 410, 410)
# Hair built high and wide hats take a wider frame whose top is the top of the model's canvas, so the
# round window crops the tallest puff as if it went on out of the picture.
TALL_VIEW = (180, 0, 440, 440)
TALL = {("Hair", "coily-puff"), ("Hair", "chignon"), ("Hair", "double-buns"), ("Hair", "afro"), ("Hat", "sun-hat"), ("Hat", "fedora")}
GUIDE_HALF = (110, 10, 580, 880)     # head to hips, her arm on her hip in frame
GUIDE_HALF_ZOOM = 0.8
GUIDE_LEAN = 4  # degrees: she leans in towards her speech bubble, which reads friendlier than standing straight
LEAN_MARGIN = 120  # canvas units drawn beyond the frame so that leaning brings no empty corner in
GUIDE_HEAD_VIEW = (200, 24, 410, 410)  # room for her ponytail
SET_VIEW = (60, 0, 680, 1700)  # wide enough for a ball gown's hem
SET_ZOOM = 0.56

# Backdrop tints from the interface palette: (middle, edge) of a soft round glow.
BACKDROPS = {
    "rose": ("#ffe3ee", "#f7a9c6"), "blush": ("#fff3f5", "#fccfdc"), "lilac": ("#f1e9ff", "#c9b4f2"),
    "sky": ("#e8f6ff", "#a9daf6"), "mint": ("#e6fbf3", "#a3e2cc"), "gold": ("#fff6dc", "#f6d48e"),
    "cream": ("#fffaf3", "#f3dcc6"), "peach": ("#fff0e6", "#f9c3a4"),
}

# The guide who shows a new player round: the model in a friendly, cosy day look of her own.
GUIDE = {"Body": "tan", "Hair": "ponytail/copper", "Top": "cable-knit/rose", "Skirts": "pleated-midi/navy",
         "Shoes": "mary-janes/blush", "Earrings": "pearl-studs/pearl",
         "Eyes": "doe-irises/hazel", "Eyebrow": "natural-brows/auburn", "Lipstick": "gloss/coral",
         "Eyeshadow": "sheer-wash/bronze", "Eyelash": "natural-lashes/own", "Blusher": "apple-blush/peach"}

# What each outfit set is worn with besides its own items, so the picture is a whole look.
SET_COMPLETION = {
    "set_sweetheart": {"Body": "light", "Lipstick": "velvet-matte/red", "Blusher": "soft-blush/rose",
                       "Eyelash": "doll-lashes/own", "Earrings": "pearl-studs/pearl"},
    "set_weekend": {"Body": "brown", "Pants": "skinny-jeans/light", "Shoes": "wedge-trainers/white-pink",
                    "Lipstick": "gloss/nude", "Blusher": "apple-blush/peach", "Earrings": "hoops/gold"},
    "set_starlight": {"Body": "olive", "Lipstick": "glitter-gloss/red", "Eyeshadow": "halo-lid/bronze",
                      "Eyeliner": "wing/own", "Eyelash": "full-lashes/own", "Earrings": "drop-earrings/ruby",
                      "Bracelet": "bangles/gold"},
    "set_princess": {"Body": "deep", "Shoes": "peep-toes/silver", "Lipstick": "ombre-lip/pink",
                     "Eyeshadow": "sheer-wash/plum", "Eyelash": "doll-lashes/own", "Earrings": "pearl-studs/pearl",
                     "Necklace": "pearl-choker/pearl", "Blusher": "soft-blush/rose"},
}
# A dress takes the place of these.
UNDER_A_DRESS = ("Top", "Pants", "Skirts")


@dataclass
class Figure:
    name: str
    look: dict          # category -> (garment, colourway)
    view: tuple
    zoom: float
    sheet: str
    backdrop: str = None
    lean: float = 0

    def frame(self):
        colours = BACKDROPS[self.backdrop] if self.backdrop else None
        return {"view": list(self.view), "zoom": self.zoom, "backdrop": colours, "lean": self.lean}


class Wardrobe:
    """Garments by category and key, and looks put together from "<key>/<colourway>" names."""

    def __init__(self, garments):
        self.by = {(g.category, g.key): g for g in garments if not g.prebuilt}
        self.base = {}
        for g in garments:
            if g.sell == "Def" and not g.prebuilt and g.category not in self.base:
                self.base[g.category] = (g, g.colourways[0])

    def item(self, category, name, owner):
        key, _, way_name = name.partition("/")
        if category == "Body":
            key, way_name = "model", name
        g = self.by.get((category, key))
        way = next((w for w in g.colourways if w.name == way_name), None) if g else None
        if way is None:
            raise SystemExit(f"portraits: {owner} wears {category}/{name}, which is not in the wardrobe")
        return g, way

    def look(self, names, owner):
        look = dict(self.base)
        for category, name in names.items():
            look[category] = self.item(category, name, owner)
        if "Dress" in names:
            for category in UNDER_A_DRESS:
                look.pop(category, None)
        return look


def figures(garments, avatars, sets):
    """Every picture of a person: the avatars, the guide twice, and one per outfit set."""
    wardrobe = Wardrobe(garments)
    out = []
    for recipe in avatars:
        look = wardrobe.look(recipe["look"], recipe["name"])
        tall = any((category, look[category][0].key) in TALL for category in ("Hair", "Hat") if category in look)
        view = TALL_VIEW if tall else AVATAR_VIEW
        out.append(Figure(recipe["name"], look, view, AVATAR_SIZE / view[2], "avatars", recipe["backdrop"]))
    guide = wardrobe.look(GUIDE, "the guide")
    out.append(Figure("guide_girl", guide, GUIDE_HALF, GUIDE_HALF_ZOOM, "people", lean=GUIDE_LEAN))
    out.append(Figure("guide_head", guide, GUIDE_HEAD_VIEW, AVATAR_SIZE / GUIDE_HEAD_VIEW[2], "people", "mint"))
    for picture, items in sets:
        names = dict(SET_COMPLETION.get(picture, {}))
        for item in items:
            category, _, name = item.partition("/")
            names[category] = name
        out.append(Figure(picture, wardrobe.look(names, picture), SET_VIEW, SET_ZOOM, "people"))
    return out


def render(layers, frame, out):
    """Stack a look into its frame; a portrait goes on its backdrop, fading out at the bottom edge
    of the frame so that the shoulders end softly in a round or square window."""
    from PIL import Image
    from wardrobe import sheets
    if frame.get("lean"):
        figure = leaning(layers, frame, out)
    else:
        sheets.picture((layers, frame["view"], frame["zoom"], out))
        figure = Image.open(out).convert("RGBA")
    if frame["backdrop"]:
        back = glow(figure.size, *frame["backdrop"])
        back.alpha_composite(figure)
        figure = back
    figure.save(out)


def leaning(layers, frame, out):
    """The look drawn with a margin, turned about the middle of the frame's bottom edge, then cut
    back to the frame, so the bottom edge stays level."""
    from PIL import Image
    from wardrobe import sheets
    x, y, w, h = frame["view"]
    zoom, m = frame["zoom"], LEAN_MARGIN
    sheets.picture((layers, [x - m, y, w + 2 * m, h + m], zoom, out))
    wide = Image.open(out).convert("RGBA")
    pivot = ((m + w / 2) * zoom, h * zoom)
    turned = wide.rotate(frame["lean"], Image.BICUBIC, center=pivot)
    return turned.crop((round(m * zoom), 0, round((m + w) * zoom), round(h * zoom)))


def glow(size, middle, edge):
    """A square of colour, lighter behind the head and deeper towards the corners."""
    from PIL import Image, ImageDraw, ImageFilter
    w, h = size
    image = Image.new("RGBA", size, edge)
    light = Image.new("L", size, 0)
    ImageDraw.Draw(light).ellipse((w * .08, h * .02, w * .92, h * .86), fill=255)
    light = light.filter(ImageFilter.GaussianBlur(w * .12))
    image.paste(Image.new("RGBA", size, middle), (0, 0), light)
    return image


def contact_sheet(cells, sheet):
    """All pictures of a sheet side by side with their names; avatars also in the round frame the
    interface shows them in."""
    from PIL import Image, ImageDraw
    pictures = [(name, Image.open(file).convert("RGBA")) for name, file in cells]
    scale = 1 if sheet != "people" else .5
    cell_w = max(p.width for _, p in pictures) * scale
    cell_h = max(p.height for _, p in pictures) * scale + 22
    columns = 16 if sheet == "avatars" else 6 if sheet == "briefs" else 7
    if sheet == "briefs":
        columns, scale = 3, .5
        cell_w, cell_h = 600 * scale, 360 * scale + 22
    cell_w, cell_h = int(cell_w) + 8, int(cell_h) + 8
    rows = (len(pictures) + columns - 1) // columns
    page = Image.new("RGBA", (columns * cell_w, rows * cell_h), "#f6eef2")
    draw = ImageDraw.Draw(page)
    for i, (name, picture) in enumerate(pictures):
        x, y = i % columns * cell_w + 4, i // columns * cell_h + 4
        if scale != 1:
            picture = picture.resize((round(picture.width * scale), round(picture.height * scale)), Image.LANCZOS)
        if sheet == "avatars":
            round_mask = Image.new("L", picture.size, 0)
            ImageDraw.Draw(round_mask).ellipse((0, 0, picture.width - 1, picture.height - 1), fill=255)
            picture.putalpha(round_mask)
        page.alpha_composite(picture, (x + (cell_w - 8 - picture.width) // 2, y))
        draw.text((x + 4, y + cell_h - 28), name, fill="#4a2548")
    return page.convert("RGB")
