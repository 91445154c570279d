"""Checks of the sample posts a new built-in server starts with.

Run with `python3 -m unittest discover -s tools/samples -t tools`. The seed is composed from the
real sources and every look is read back against the wardrobe catalogue and the model's layer
order, the way the post card will draw it.
"""
import importlib.util
import json
import math
import os
import pathlib
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parent.parent
ASSETS = TOOLS.parent / "assets"
BUILDER = TOOLS / "assets" / "builders" / "server_samples.py"
sys.path.insert(0, str(TOOLS))
from local_server import LocalServer  # noqa: E402

LOOK_FIELDS = ["imagelist", "objnamelist", "objboollist", "ornmodellist", "imageBg", "imageScreenW", "imageScreenY",
               "imagePosY", "ornlist"]
MODEL_FIELDS = ["m_pos", "m_rot", "m_scale", "index", "isIndex", "imagelist", "objnamelist", "objboollist"]
STICKER_FIELDS = ["m_IconName", "m_pos", "m_rot", "m_scale", "index", "isIndex"]
RATIOS = {1.0: 1080, 0.75: 810, 1.3333334: 1440}  # crop ratio -> crop height
MODEL_HALF_HEIGHT = 850
ACCESSORIES = {"Bag", "Necklace", "Earrings", "Bracelet", "Hat", "Glasses", "Belt", "Gloves"}


def load_builder():
    spec = importlib.util.spec_from_file_location("server_samples_under_test", BUILDER)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


builder = load_builder()
GARMENTS, TEMPLATE = builder.wardrobe(ASSETS, TOOLS / "assets")
from wardrobe import tables  # noqa: E402  (on the path once the wardrobe is read)


class Catalogue:
    """What the catalogue says may appear in a look, built independently of the builder's rules."""

    def __init__(self):
        self.sprites = {}  # sprite name -> (category, key, colourway, slot)
        self.masks = {tables.mask_name(g) for g in GARMENTS if g.mask}
        for g in GARMENTS:
            for way in g.colourways:
                for slot in g.layers:
                    self.sprites[tables.sprite_name(g, way, slot)] = (g.category, g.key, way.name, slot)
        self.backgrounds = {next(iter(g.layers.values())) for g in GARMENTS if g.category == "BackGround"}
        self.stickers = {next(iter(g.layers.values())) for g in GARMENTS if g.category == "Sticker"}
        self.places = self.layer_places()

    @staticmethod
    def layer_places():
        """Capture order: a layer held by a mask comes before the mask."""
        places, pending = [], False
        for kind, category, slot in TEMPLATE.ORDER:
            if kind == "mask":
                pending = True
                continue
            places.append(("layer", category, slot))
            if pending:
                places.append(("mask",))
                pending = False
        return places


CATALOGUE = Catalogue()


def numbers(text):
    parts = text.split(",")
    values = [float(p) for p in parts]
    if len(values) != 3 or not all(math.isfinite(v) for v in values) or " " in text:
        raise ValueError(text)
    return values


def decode(model):
    """Category -> (key, colourway) a model wears, from its sprite names; fails on anything that
    sits in the wrong place or names no item."""
    worn = {}
    assert len(model["imagelist"]) == len(CATALOGUE.places) == 56, len(model["imagelist"])
    for name, place in zip(model["imagelist"], CATALOGUE.places):
        if not name:
            continue
        if place == ("mask",):
            assert name in CATALOGUE.masks, f"{name} is no mask shape"
            continue
        assert name in CATALOGUE.sprites, f"{name} is no wardrobe sprite"
        category, key, way, slot = CATALOGUE.sprites[name]
        assert (category, slot) == place[1:], f"{name} sits in the place of {place[1:]}"
        assert worn.setdefault(category, (key, way)) == (key, way), f"two {category} items"
    return worn


class ComposedSeed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.seed = builder.compose(ASSETS, TOOLS / "assets")

    def test_every_look_is_a_whole_outfit_from_the_wardrobe(self):
        for n, post in enumerate(self.seed["posts"], 1):
            for model in post["img"]["ornmodellist"]:
                with self.subTest(post=n):
                    worn = decode(model)
                    for category in ("Body", "Hair", "Shoes", "Underwear", "Eyes", "Eyebrow", "Lipstick"):
                        self.assertIn(category, worn)
                    bottoms = {"Skirts", "Pants"} & worn.keys()
                    self.assertTrue(("Dress" in worn) != ("Top" in worn and len(bottoms) == 1),
                                    f"neither a dress nor a top with one bottom: {sorted(worn)}")
                    if "Dress" in worn:
                        self.assertFalse(bottoms or "Top" in worn)
                    self.assertTrue(1 <= len(ACCESSORIES & worn.keys()) <= 5, sorted(worn))

    def test_every_model_carries_the_whole_tree(self):
        for n, post in enumerate(self.seed["posts"], 1):
            for model in post["img"]["ornmodellist"]:
                with self.subTest(post=n):
                    names, shown = model["objnamelist"], model["objboollist"]
                    self.assertEqual(len(names), len(shown))
                    self.assertEqual(len(names), len(set(names)))
                    self.assertIn("Body_figure", names)
                    self.assertIn("MaskHair_1", names)
                    self.assertNotIn("Hair_front", names, "a masked layer is not a child of the root")
                    self.assertFalse(shown[names.index("Body_band")], "the close-up band shows on a dressed model")
                    self.assertTrue(shown[names.index("Body_head")])

    def test_masks_follow_what_is_worn(self):
        for n, post in enumerate(self.seed["posts"], 1):
            for model in post["img"]["ornmodellist"]:
                worn = decode(model)
                masks = [name for name in model["imagelist"] if name.startswith("mask_")]
                with self.subTest(post=n):
                    hat = worn.get("Hat")
                    hat_mask = hat and f"mask_Hat_{hat[0]}" in CATALOGUE.masks
                    self.assertEqual(masks.count(f"mask_Hat_{hat[0]}") if hat else 0, 2 if hat_mask else 0)
                    if "Dress" in worn:
                        self.assertIn(f"mask_Dress_{worn['Dress'][0]}", masks)

    def test_records_have_the_game_shape(self):
        for n, post in enumerate(self.seed["posts"], 1):
            img = post["img"]
            with self.subTest(post=n):
                self.assertEqual(list(img), LOOK_FIELDS)
                self.assertEqual((img["imagelist"], img["objnamelist"], img["objboollist"]), ([], [], []))
                self.assertIn(img["imageBg"], CATALOGUE.backgrounds)
                self.assertIn(img["imageScreenY"], RATIOS)
                self.assertEqual(img["imageScreenW"], 1080.0)
                self.assertTrue(1 <= len(img["ornmodellist"]) <= 2)
                elements = img["ornmodellist"] + img["ornlist"]
                self.assertEqual(sorted(e["index"] for e in elements), list(range(len(elements))))
                for model in img["ornmodellist"]:
                    self.assertEqual(list(model), MODEL_FIELDS)
                for sticker in img["ornlist"]:
                    self.assertEqual(list(sticker), STICKER_FIELDS)
                    self.assertIn(sticker["m_IconName"], CATALOGUE.stickers)
                for element in elements:
                    self.assertTrue(element["isIndex"])
                    for field in ("m_pos", "m_rot", "m_scale"):
                        numbers(element[field])

    def test_models_stand_inside_the_crop(self):
        for n, post in enumerate(self.seed["posts"], 1):
            img = post["img"]
            half = RATIOS[img["imageScreenY"]] / 2
            for model in img["ornmodellist"]:
                x, y, _ = numbers(model["m_pos"])
                sx, sy, _ = numbers(model["m_scale"])
                with self.subTest(post=n):
                    self.assertLessEqual(abs(y + img["imagePosY"]) + MODEL_HALF_HEIGHT * sy, half)
                    self.assertLess(abs(x), 540)
                    self.assertEqual(abs(sx), sy)
            if len(img["ornmodellist"]) == 2:
                self.assertLess(numbers(img["ornmodellist"][1]["m_scale"])[0], 0, "the second model faces the first")

    def test_people_and_words_are_what_the_server_takes(self):
        stylists = self.seed["stylists"]
        ids = {s["user_id"] for s in stylists}
        names = {s["name"] for s in stylists}
        self.assertEqual(len(ids), len(stylists))
        self.assertTrue(10 <= len(stylists) <= 14 and 36 <= len(self.seed["posts"]) <= 46)
        for s in stylists:
            self.assertRegex(s["user_id"], r"^[1-9][0-9]{3,15}$")
            self.assertLessEqual(len(s["name"]), 32)
            self.assertRegex(s["avatar"], r"^head_1(0[0-9][0-9]|1[0-2][0-7])$")
        self.assertEqual({p["user_id"] for p in self.seed["posts"]}, ids, "every stylist posts")
        for f in self.seed["follows"]:
            self.assertIn(f["follower"], ids)
            self.assertIn(f["followee"], ids)
            self.assertNotEqual(f["follower"], f["followee"])
        for n, post in enumerate(self.seed["posts"], 1):
            with self.subTest(post=n):
                self.assertTrue(0 < len(post["text"]) <= 300)
                self.assertTrue(set(post["liked_by"]) <= ids - {post["user_id"]})
                for c in post["comments"]:
                    self.assertIn(c["user_id"], ids)
                    self.assertTrue(0 < len(c["text"]) <= 300)
                    self.assertIn(c["reply_name"], names | {""})
                    self.assertLessEqual(c["minutes_ago"], post["minutes_ago"])

    def test_the_same_sources_give_the_same_file(self):
        again = builder.compose(ASSETS, TOOLS / "assets")
        self.assertEqual(json.dumps(again, ensure_ascii=False), json.dumps(self.seed, ensure_ascii=False))


class FaultsInTheSamples(unittest.TestCase):
    """A slip in the hand-written files stops the build with the post named."""

    POST = """
[[post]]
by = "a"
theme = "City"
palette = "p"
wear = [{wear}]
background = "cafe"
stickers = [{stickers}]
minutes_ago = 60
text = "A look"
comments = [{{ by = "b", text = "Lovely", minutes_ago = {comment_age} }}]
"""
    STYLISTS = """
[[stylist]]
id = "a"
user_id = "91000001"
name = "A"
avatar = "head_1000"
level = 1
skin = "fair"
hair = "waves/honey"

[[stylist]]
id = "b"
user_id = "91000002"
name = "B"
avatar = "{avatar}"
level = 1
skin = "deep"
hair = "afro/black"
"""
    PALETTE = """
[p]
main = [{colours}]
ground = [{colours}]
metal = ["gold"]
face = {{ Lipstick = "red" }}
"""

    def compose(self, wear='"Dress:polka-skater/navy"', stickers='"heart"', comment_age=30, avatar="head_1001",
                colours='"navy", "camel", "white", "black", "cream"'):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "art").symlink_to(ASSETS / "art")
            (root / "samples").mkdir()
            (root / "samples" / "stylists.toml").write_text(self.STYLISTS.format(avatar=avatar))
            (root / "samples" / "palettes.toml").write_text(self.PALETTE.format(colours=colours))
            (root / "samples" / "posts.toml").write_text(
                self.POST.format(wear=wear, stickers=stickers, comment_age=comment_age))
            return builder.compose(root, TOOLS / "assets")

    def test_a_sound_post_composes(self):
        seed = self.compose()
        self.assertEqual(decode(seed["posts"][0]["img"]["ornmodellist"][0])["Dress"], ("polka-skater", "navy"))
        self.assertEqual(seed["follows"], [{"follower": "91000002", "followee": "91000001"}])

    def test_faults_name_themselves(self):
        cases = [
            ({"wear": '"Dress:no-such-dress/navy"'}, "no Dress no-such-dress"),
            ({"wear": '"Dress:polka-skater/purple"'}, "in purple"),
            ({"wear": '"polka-skater"'}, "not Category:key/colourway"),
            ({"wear": '"Hat:beret/red", "Hat:beanie/grey"'}, "two pinned pieces are Hat"),
            ({"wear": '"Dress:polka-skater/navy", "Top:tank/white"'}, "a dress is worn alone"),
            ({"wear": '"Skirts:pencil/cream", "Pants:joggers/grey"'}, "a skirt and trousers"),
            ({"stickers": '"unicorn"'}, "no sticker"),
            ({"comment_age": 90}, "older than its post"),
            ({"avatar": "head_9999"}, "not one of the avatars"),
            ({"wear": "", "colours": '"no-such-colour"'}, "the rules found no"),
        ]
        for change, message in cases:
            with self.subTest(change=change):
                with self.assertRaisesRegex(builder.SampleError, message):
                    self.compose(**change)


@unittest.skipUnless(os.environ.get("HEMLINE_SERVER"), "HEMLINE_SERVER names no game server program")
class SeededServer(unittest.TestCase):
    """The real game server takes the whole seed, as a new built-in server does, and hands every
    look back as it was written: each one passed the checks a player's post goes through."""

    START_SECONDS = 10

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.folder.name)
        self.seed = builder.compose(ASSETS, TOOLS / "assets")
        (root / "samples.json").write_text(json.dumps(self.seed, ensure_ascii=False), encoding="utf-8")
        self.server = LocalServer(os.environ["HEMLINE_SERVER"], root / "data", ["--samples", root / "samples.json"],
                                  start_seconds=self.START_SECONDS)
        self.addCleanup(self.stop)
        self.token = self.call("user/login", {"user_id": "0"})["session_token"]

    def stop(self):
        self.server.stop()
        self.folder.cleanup()

    def call(self, path, body):
        return self.server.call(path, body)

    def test_every_stylist_and_look_comes_back_unchanged(self):
        written = {(p["user_id"], p["text"]): p for p in self.seed["posts"]}
        served = 0
        for stylist in self.seed["stylists"]:
            profile = self.call("user/info", {"user_id": stylist["user_id"], "session_token": self.token})
            self.assertEqual((profile["name"], profile["avatar"]), (stylist["name"], stylist["avatar"]))
            for post in profile["tweets"]:
                mine = written[(stylist["user_id"], post["text"])]
                self.assertEqual(post["img"], mine["img"])
                self.assertEqual(post["like_num"], len(mine["liked_by"]))
                served += 1
        self.assertEqual(served, len(self.seed["posts"]))
        latest = self.call("tweets/latest", {"session_token": self.token})["tweets"]
        self.assertEqual(latest[0]["text"], min(self.seed["posts"], key=lambda p: p["minutes_ago"])["text"])


class BuiltFile(unittest.TestCase):
    def test_the_builder_writes_the_server_file_and_no_index(self):
        with tempfile.TemporaryDirectory() as folder:
            ctx = type("Ctx", (), {"source": ASSETS, "tools": TOOLS / "assets", "out": pathlib.Path(folder)})()
            builder.build(ctx)
            written = json.loads((ctx.out / "server" / "samples.json").read_text(encoding="utf-8"))
            self.assertEqual(set(written), {"stylists", "follows", "posts"})
            self.assertFalse((ctx.out / "index").exists())


if __name__ == "__main__":
    sys.exit(unittest.main())
