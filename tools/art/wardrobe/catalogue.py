"""Garment descriptions and the id ledger.

A garment is one `[[garment]]` entry in a catalogue file (format: docs/adding-an-item.md). Each of
its colourways becomes one wearable item with its own sprites. Ids come from the ledger, which
remembers every garment and colourway it has seen, so adding items never renumbers old ones.
"""
import json
import tomllib
from dataclasses import dataclass, field

GOODS_TYPE = {
    "BackGround": 1, "Light": 2, "Body": 3, "Top": 4, "Pants": 5, "Skirts": 6, "Dress": 7, "Socks": 8, "Gloves": 9,
    "Shoes": 10, "Hair": 11, "Glasses": 12, "Necklace": 13, "Earrings": 14, "Bracelet": 15, "Bag": 16, "Prop": 17,
    "Hat": 18, "Belt": 19, "Wing": 20, "ForeGround": 21, "Underwear": 22, "Oversleeve": 23, "Blusher": 24, "Eyes": 25,
    "Eyeshadow": 26, "Eyeliner": 27, "Eyebrow": 28, "Eyelash": 29, "Lipstick": 30, "Sticker": 31,
}
UNLOCK_TYPE = {"Def": 0, "Free": 1, "Gold": 2, "AD": 3, "Activity": 4, "Diamond": 5}
# What a tile says about its shape, for the tags of the shop lists: long narrow or wide trousers,
# hair that spreads wide, boots, shoes of a special cut, small hats that sit on the hair.
ITEM_TAG = {"Normal": 0, "Pants_L_N": 1, "Pants_L_W": 2, "WideHair": 3, "Shoes_L": 4, "Shoes_Special": 5, "SmallHat": 6}
MAKE_UP = {"Blusher", "Eyes", "Eyeshadow", "Eyeliner", "Eyebrow", "Eyelash", "Lipstick"}
MAX_COLOURWAYS = 10


class CatalogueError(Exception):
    pass


@dataclass
class Colourway:
    name: str
    colours: dict
    dress_id: int = 0


@dataclass
class Garment:
    key: str
    category: str
    sell: str
    price: int
    themes: list
    layers: dict            # slot -> drawing name (or prebuilt sprite name when `prebuilt`)
    colourways: list
    source: str
    mask: str = ""
    tuck: bool = False
    alpha: list = field(default_factory=list)
    prebuilt: bool = False
    tile: str = ""          # a drawing of its own for the shop tile (a shoe's side view)
    number: int = 0
    tag: str = "Normal"     # an ITEM_TAG member: the tile's shape
    clashes: list = field(default_factory=list)  # ITEM_TAG members it does not sit well with

    @property
    def tile_id(self):
        """The garment's shop tile id: the same in every list, and the first colourway's dress id."""
        return self.colourways[0].dress_id

    @property
    def primp(self):
        return "MakeUp" if self.category in MAKE_UP else "DressUp"


def dress_id(category, number, colourway):
    return GOODS_TYPE[category] * 10000 + number * MAX_COLOURWAYS + colourway


def piece_id(dress, slot_index):
    return dress * 10 + slot_index


def parse(path, text, slots):
    """Garments of one catalogue file; `slots` gives each category's slot names."""
    try:
        data = tomllib.loads(text)
    except tomllib.TOMLDecodeError as error:
        raise CatalogueError(f"{path}: {error}") from None
    garments = []
    for n, entry in enumerate(data.get("garment", []), 1):
        where = f"{path}: garment {n} ({entry.get('key', '?')})"
        try:
            garments.append(garment(entry, str(path), slots))
        except (KeyError, TypeError, ValueError) as error:
            raise CatalogueError(f"{where}: {error}") from None
    return garments


def garment(entry, source, slots):
    category = entry["category"]
    if category not in GOODS_TYPE:
        raise ValueError(f"unknown category {category}")
    sell = entry.get("sell", "Free")
    if sell not in UNLOCK_TYPE:
        raise ValueError(f"unknown sell type {sell}")
    layers = dict(entry.get("layers") or entry.get("sprites") or {})
    allowed = slots.get(category, ["picture"])
    for slot in layers:
        if slot not in allowed:
            raise ValueError(f"{category} has no slot {slot!r} (slots: {', '.join(allowed)})")
    if not layers:
        raise ValueError("no layers")
    tag = entry.get("tag", "Normal")
    clashes = list(entry.get("clashes", []))
    for name in [tag] + clashes:
        if name not in ITEM_TAG:
            raise ValueError(f"unknown item tag {name}")
    ways = entry.get("colourways") or [{"name": "original"}]
    colourways = [Colourway(w["name"], {k: v for k, v in w.items() if k != "name"}) for w in ways]
    names = [c.name for c in colourways]
    if len(set(names)) != len(names):
        raise ValueError("colourway names repeat")
    if len(colourways) > MAX_COLOURWAYS:
        raise ValueError(f"more than {MAX_COLOURWAYS} colourways")
    return Garment(entry["key"], category, sell, int(entry.get("price", 0)), list(entry.get("themes", [])), layers,
                   colourways, source, entry.get("mask", ""), bool(entry.get("tuck", False)),
                   [float(v) for v in entry.get("alpha", [])], "sprites" in entry, entry.get("tile", ""),
                   tag=tag, clashes=clashes)


def unmatched_colours(garments, palettes):
    """Colourways whose layers show one colour name in different colours: a shoe's heel drawn for
    another shoe keeps its own colour unless the colourway names it. `palettes` gives each drawing's
    own colours."""
    faults = []
    for g in garments:
        if g.prebuilt:
            continue
        own = {}
        for drawing in g.layers.values():
            for name, value in palettes.get(drawing, {}).items():
                own.setdefault(name, set()).add(value.lower())
        for way in g.colourways:
            for name, values in sorted(own.items()):
                if len(values) > 1 and name not in way.colours:
                    faults.append(f"{g.source}: {g.category}/{g.key} {way.name}: its layers draw {name!r} in "
                                  f"{', '.join(sorted(values))}; the colourway must name it")
    return faults


class Ledger:
    """Numbers of garments per category and the order of their colourways, kept in a committed file."""

    def __init__(self, path):
        self.path = path
        self.entries = json.loads(path.read_text()) if path.exists() else {}
        self.changed = False

    def assign(self, garments):
        seen = set()
        for g in garments:
            name = f"{g.category}/{g.key}"
            if name in seen:
                raise CatalogueError(f"{g.source}: garment {name} is described twice")
            seen.add(name)
            entry = self.entries.get(name)
            if entry is None:
                used = [e["number"] for k, e in self.entries.items() if k.split("/")[0] == g.category]
                entry = self.entries[name] = {"number": max(used, default=0) + 1, "colourways": []}
                self.changed = True
            for way in g.colourways:
                if way.name not in entry["colourways"]:
                    entry["colourways"].append(way.name)
                    self.changed = True
            if len(entry["colourways"]) > MAX_COLOURWAYS:
                raise CatalogueError(f"{name}: more than {MAX_COLOURWAYS} colourways over its history")
            g.number = entry["number"]
            for way in g.colourways:
                way.dress_id = dress_id(g.category, g.number, entry["colourways"].index(way.name))

    def save(self):
        if self.changed:
            self.path.write_text(json.dumps(dict(sorted(self.entries.items())), indent=1, ensure_ascii=False) + "\n")
