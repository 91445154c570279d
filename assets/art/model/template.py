"""The model's 56 layers, back to front, and the slots each category fills.

Every entry is one picture of the model: an image layer ("layer", category, slot) or a mask object
("mask", category, index) whose picture clips the layers listed with it. A dress lists one piece
per slot of its category, in slot order; slot numbers are the positions in the renderer's layer
list of that category, so they need not follow depth.
"""

# Slot names per category, in slot order. Body slots 2 and 3 stand in for hair and clothes in the
# face close-up and are hidden otherwise.
SLOTS = {
    "Light": ["behind", "front"],
    "Body": ["figure", "hand-on-hip", "band", "wrap", "hand-holding", "head"],
    "Prop": ["held"],
    "Top": ["back", "outer", "main"],
    "Wing": ["wings"],
    "Dress": ["back", "main", "over"],
    "Skirts": ["back", "front"],
    "Pants": ["upper", "lower"],
    "Hat": ["back", "front"],
    "Hair": ["back", "front"],
    "Underwear": ["set"],
    "Blusher": ["blush"],
    "Eyes": ["irises"],
    "Eyeshadow": ["shadow"],
    "Eyeliner": ["liner"],
    "Eyebrow": ["brows"],
    "Eyelash": ["lashes"],
    "Lipstick": ["lips"],
    "Socks": ["socks"],
    "Gloves": ["left", "right"],
    "Earrings": ["pair"],
    "Shoes": ["shoe", "shaft", "heel-back"],
    "Oversleeve": ["sleeves"],
    "Necklace": ["necklace"],
    "Bracelet": ["left", "right"],
    "Belt": ["belt"],
    "Bag": ["bag", "strap"],
    "Glasses": ["glasses"],
    "Sticker": ["sticker"],
}

# Mask objects per category: which slots of that category each one clips. The renderer's rules use
# Top mask 2 (the tuck), Pants mask 1 (trousers into boots), every Hair mask (hat over hair) and
# the Underwear mask (garments cover the underwear). The others stay blank and clip nothing.
MASKS = {
    "Top": [["back"], ["outer"], ["main"]],
    "Pants": [["upper"], ["lower"]],
    "Hair": [["back"], ["front"]],
    "Underwear": [["set"]],
}

# Back to front. A mask entry stands just before the layers it clips.
ORDER = [
    ("layer", "Light", "behind"),
    ("layer", "Wing", "wings"),
    ("layer", "Hat", "back"),
    ("mask", "Hair", 0), ("layer", "Hair", "back"),
    ("layer", "Dress", "back"),
    ("layer", "Skirts", "back"),
    ("layer", "Shoes", "heel-back"),
    ("mask", "Top", 0), ("layer", "Top", "back"),
    ("layer", "Body", "figure"),
    ("mask", "Underwear", 0), ("layer", "Underwear", "set"),
    ("layer", "Body", "wrap"),
    ("layer", "Socks", "socks"),
    ("layer", "Shoes", "shoe"),
    ("mask", "Pants", 1), ("layer", "Pants", "lower"),
    ("layer", "Shoes", "shaft"),
    ("mask", "Pants", 0), ("layer", "Pants", "upper"),
    ("layer", "Skirts", "front"),
    ("layer", "Dress", "main"),
    ("mask", "Top", 2), ("layer", "Top", "main"),
    ("layer", "Belt", "belt"),
    ("layer", "Necklace", "necklace"),
    ("mask", "Top", 1), ("layer", "Top", "outer"),
    ("layer", "Bag", "strap"),
    ("layer", "Oversleeve", "sleeves"),
    ("layer", "Dress", "over"),
    ("layer", "Bag", "bag"),
    ("layer", "Body", "hand-on-hip"),
    ("layer", "Body", "hand-holding"),
    ("layer", "Gloves", "left"), ("layer", "Gloves", "right"),
    ("layer", "Bracelet", "left"), ("layer", "Bracelet", "right"),
    ("layer", "Prop", "held"),
    ("layer", "Body", "head"),
    ("layer", "Blusher", "blush"),
    ("layer", "Eyeshadow", "shadow"),
    ("layer", "Eyes", "irises"),
    ("layer", "Eyeliner", "liner"),
    ("layer", "Eyelash", "lashes"),
    ("layer", "Eyebrow", "brows"),
    ("layer", "Lipstick", "lips"),
    ("layer", "Body", "band"),
    ("layer", "Glasses", "glasses"),
    ("layer", "Earrings", "pair"),
    ("mask", "Hair", 1), ("layer", "Hair", "front"),
    ("layer", "Hat", "front"),
    ("layer", "Light", "front"),
    ("layer", "Sticker", "sticker"),
]

LAYER_COUNT = 56

# Drawn at the close-up's zoom so the face stays sharp at 3.75 times.
CLOSE_UP_ZOOM = 3.75
CLOSE_UP_VIEW = (250, 40, 300, 420)
# The wrap reaches far below the face, so it is drawn over a taller view of its own.
CLOSE_UP_VIEWS = {("Body", "wrap"): (170, 300, 480, 540)}
CLOSE_UP = {("Body", "head"), ("Body", "band"), ("Body", "wrap"), ("Blusher", "blush"), ("Eyeshadow", "shadow"),
            ("Eyes", "irises"), ("Eyeliner", "liner"), ("Eyelash", "lashes"), ("Eyebrow", "brows"), ("Lipstick", "lips")}


def close_up_view(category, slot):
    """The part of the canvas a close-up layer is drawn over, in canvas units (x, y, width, height)."""
    return CLOSE_UP_VIEWS.get((category, slot), CLOSE_UP_VIEW)


def depth(category, slot):
    """Position of an image layer, back to front, counting every entry."""
    return ORDER.index(("layer", category, slot))


def check():
    """The template is what the renderer expects; gives a list of faults."""
    faults = []
    if len(ORDER) != LAYER_COUNT:
        faults.append(f"the template has {len(ORDER)} entries, not {LAYER_COUNT}")
    layers = [(c, s) for kind, c, s in ORDER if kind == "layer"]
    wanted = [(c, s) for c, slots in SLOTS.items() for s in slots]
    if sorted(layers) != sorted(wanted):
        faults.append("image layers and slots differ: " + str(set(layers) ^ set(wanted)))
    masks = [(c, i) for kind, c, i in ORDER if kind == "mask"]
    if sorted(masks) != sorted((c, i) for c, m in MASKS.items() for i in range(len(m))):
        faults.append("mask entries and mask lists differ")
    return faults
