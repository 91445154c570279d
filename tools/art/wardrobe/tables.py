"""The five wardrobe tables, derived from the garments.

Enumerations are written as member names and fields carry the names the game's table classes use.
"""
from .catalogue import GOODS_TYPE, MAKE_UP, piece_id

# What each category's row says beyond its id: whether its bar offers it, whether its shop lists show
# colour tiles, and whether its bar must keep one tile on.
ALWAYS_WORN = {"Body", "Eyes", "Eyebrow", "Lipstick", "Underwear"}
HIDDEN = {"Light", "Body", "Underwear"}
NO_ROW = {"ForeGround"}
# Categories that clear others when put on. The renderer takes the listed categories off.
EXCLUSION = {
    "Dress": ["Top", "Pants", "Skirts"],
    "Top": ["Dress"],
    "Pants": ["Dress", "Skirts"],
    "Skirts": ["Dress", "Pants"],
}
# Default-look entry order: every category, and an item listed later can clear an earlier one, so
# clothes that exclude each other come before the ones that never do.
DEFAULT_ORDER = ["BackGround", "Body", "Underwear", "Dress", "Top", "Pants", "Skirts", "Shoes", "Socks", "Hair", "Hat", "Glasses",
                 "Necklace", "Earrings", "Bracelet", "Bag", "Belt", "Gloves", "Prop", "Wing", "Oversleeve", "Light",
                 "Blusher", "Eyes", "Eyeshadow", "Eyeliner", "Eyebrow", "Eyelash", "Lipstick", "ForeGround", "Sticker"]
NEUTRAL_HUE = [0.0, 1.0, 1.0]
ICON_SIZE = (240, 300)


def primp(category):
    if category in MAKE_UP:
        return "MakeUp"
    if category in ("BackGround", "Sticker"):
        return "Album"
    return "DressUp"


def sprite_name(garment, way, slot):
    return f"{garment.category}_{garment.key}_{way.name}_{slot}"


def icon_name(garment, way):
    """A tile icon. A picture made by another builder gets "icon_" before its own name, so a
    background's icon names its picture in its second and third "_" parts."""
    if garment.prebuilt:
        return "icon_" + next(iter(garment.layers.values()))
    return f"icon_{garment.category}_{garment.key}_{way.name}"


def mask_name(garment):
    return f"mask_{garment.category}_{garment.key}" if garment.mask else ""


def defaults(garments):
    """The default dress per category: its first `Def` garment's first colourway, else none."""
    out = {}
    for g in garments:
        if g.sell == "Def" and g.category not in out:
            out[g.category] = g.tile_id
    return out


def type_config(garments, slots):
    present = {g.category for g in garments}
    default = defaults(garments)
    rows = []
    for name, value in GOODS_TYPE.items():
        if name in NO_ROW:
            continue
        rows.append({
            "ID": name, "Name": name, "PrimpTy": primp(name), "ImgIcon": f"cat_{name.lower()}",
            "IsOpen": name in present and name not in HIDDEN and name != "Sticker",
            "ListExclusion": EXCLUSION.get(name, []),
            "DefID": default.get(name, 0) if name not in EXCLUSION else 0,
            "ImgBookIcon": "", "TextID": 0,
            "IsColorful": name in slots and name not in ("Body", "Sticker"),
            "IsOnlySwitch": name in ALWAYS_WORN,
        })
    return {"data_cache": rows}


def piece_config(garments, slots, depth):
    rows = []
    for g in garments:
        names = slots.get(g.category, ["picture"])
        for way in g.colourways:
            for i, slot in enumerate(names):
                if slot in g.layers:
                    # pictures of other builders are named bare: posts carry them as they stand
                    name = g.layers[slot] if g.prebuilt else f"wardrobe/{g.category}/{sprite_name(g, way, slot)}"
                    rows.append({"ID": piece_id(way.dress_id, i), "Zorder": depth(g.category, slot) if g.category in slots else 0,
                                 "PrimpTy": primp(g.category), "GoodsTy": g.category, "ImgName": name})
    return {"data_cache": rows}


def dress_config(garments, slots, placements):
    """placements: icon name -> (PartIconPos, PartIconScale)."""
    rows = []
    for g in garments:
        names = slots.get(g.category, ["picture"])
        for way in g.colourways:
            icon = icon_name(g, way)
            pos, scale = placements.get(icon, ([0.0, 0.0], 1.0))
            rows.append({
                "ID": way.dress_id, "PrimpTy": primp(g.category), "GoodsTy": g.category,
                "ContainPieceID": [piece_id(way.dress_id, i) if s in g.layers else 0 for i, s in enumerate(names)],
                "SellType": g.sell, "SellPrice": g.price if g.sell not in ("Def", "Free") else 0,
                "ImgIcon": icon, "ImgMask": mask_name(g), "IsLocalRes": True, "ListAlpha": g.alpha,
                "SettingStute": "Show", "ListHueVal": NEUTRAL_HUE, "IsTrck": g.tuck, "ImgExtraIcon": icon,
                "PartIconPos": pos, "PartIconScale": scale, "IconColor": [255, 255, 255, 255], "EffIndex": effect_slot(g, names),
            })
    return {"data_cache": rows}


def effect_slot(garment, names):
    """The star burst sits on the garment's main picture: the first filled slot that is not a back piece."""
    filled = [i for i, s in enumerate(names) if s in garment.layers]
    front = [i for i in filled if "back" not in names[i]]
    return (front or filled or [0])[0]


def shop_list_config(garments, theme_lists=()):
    """ShopList_All, one list per style family of the catalogue, and one per contest theme.

    theme_lists: (name, {category: [garment key, ...]}) pairs; each also offers what every theme
    offers ("all"). The tiles stand in table order whatever order a list names them in."""
    families = sorted({t for g in garments for t in g.themes if t != "all"})
    lists = {"ShopList_All": [g for g in garments if g.category != "Body"]}
    for family in families:
        lists[f"ShopList_{family}"] = [g for g in garments if family in g.themes or "all" in g.themes]
    for name, chosen in theme_lists:
        wanted = {(category, key) for category, keys in chosen.items() for key in keys}
        lists[f"ShopList_{name}"] = [g for g in garments if (g.category, g.key) in wanted or "all" in g.themes]
    return {"shoplist_cache": [{"name": name, "datacache": [tile(g) for g in items]} for name, items in lists.items()]}


def theme_list_faults(garments, theme_lists):
    """Keys in the theme lists that name no garment of their category."""
    known = {(g.category, g.key) for g in garments}
    return [f"ShopListConfig ShopList_{name}: no {category} garment {key!r}"
            for name, chosen in theme_lists for category, keys in chosen.items() for key in keys
            if (category, key) not in known]


def tile(g):
    return {"ID": g.tile_id, "PrimpTy": primp(g.category), "GoodsTy": g.category,
            "ImgIcon": icon_name(g, g.colourways[0]),
            "IsColorful": len(g.colourways) > 1, "ListDressID": [w.dress_id for w in g.colourways],
            "IsOpen": True, "ItTag": g.tag, "ListExclusionTag": list(g.clashes)}


def role_body_config(garments):
    default = defaults(garments)
    dresses = [{"type": c, "dressid": default.get(c, 0)} for c in DEFAULT_ORDER]
    return {"default_data": {"RoleID": 0, "RoleName": "", "defaultdressList": dresses,
                             "defaultmaskList": [{"type": "Top", "ismask": False}], "scale": 1.0, "primpType": "DressUp"}}


def check(garments, tables):
    """Faults that would break the game, each naming the row and the reason."""
    faults = []
    default = defaults(garments)
    for name in ("Body", "Eyes", "Eyebrow", "Lipstick", "Underwear", "Hair"):
        if name not in default:
            faults.append(f"TypeConfig {name}: no Def garment, but the model always wears one")
    types = {row["ID"]: row for row in tables["TypeConfig"]["data_cache"]}
    for row in types.values():
        if row["ID"] in ("ForeGround", "Sticker") and row["PrimpTy"] in ("DressUp", "MakeUp"):
            faults.append(f"TypeConfig {row['ID']}: must not be a DressUp or MakeUp category")
    ids = [r["ID"] for r in tables["DressConfig"]["data_cache"]]
    if len(ids) != len(set(ids)):
        faults.append("DressConfig: dress ids repeat")
    free = {g.category for g in garments if g.sell in ("Def", "Free")}
    stickers = any(g.category == "Sticker" for g in garments)
    for g in garments:
        if g.category in ("BackGround", "Sticker") and g.sell not in ("Free", "Gold", "Diamond"):
            faults.append(f"DressConfig {g.tile_id} ({g.key}): backgrounds and stickers are Free, Gold or Diamond")
    for category in {g.category for g in garments} - free - {"BackGround", "Sticker"}:
        faults.append(f"DressConfig {category}: no free item, but random outfits draw from every category")
    # A new player must be able to finish every theme with what is free.
    free_ids = {w.dress_id for g in garments if g.sell in ("Def", "Free") for w in g.colourways}
    for shop in tables["ShopListConfig"]["shoplist_cache"]:
        offered = {}
        for tile_row in shop["datacache"]:
            offered.setdefault(tile_row["GoodsTy"], []).append(tile_row["ListDressID"][0] in free_ids)
        for category, free_tiles in offered.items():
            if not any(free_tiles):
                faults.append(f"ShopListConfig {shop['name']}: no free {category} item, so a new player cannot dress for it")
        if stickers and "Sticker" not in offered:
            faults.append(f"ShopListConfig {shop['name']}: no sticker tiles, which the photo studio offers")
    names = [s["name"] for s in tables["ShopListConfig"]["shoplist_cache"]]
    if "ShopList_All" not in names:
        faults.append('ShopListConfig: no list named "ShopList_All"')
    return faults
