"""Checks of the wardrobe pipeline that need no drawing: ids, catalogue errors, mask rules, tables."""
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path[:0] = [str(ROOT / "tools" / "art"), str(ROOT / "assets" / "art" / "model")]

import template  # noqa: E402
from wardrobe import catalogue, portraits, sheets, tables  # noqa: E402

SLOTS = template.SLOTS


def entry(key, category="Dress", ways=("a",), sell="Free", **more):
    lines = [f'[[garment]]\nkey = "{key}"\ncategory = "{category}"\nsell = "{sell}"',
             "layers = { %s = \"x/%s\" }" % (SLOTS[category][0] if category in SLOTS else "picture", key),
             "colourways = [" + ", ".join('{ name = "%s" }' % w for w in ways) + "]"]
    lines += [f"{k} = {v}" for k, v in more.items()]
    return "\n".join(lines) + "\n"


def garments(text):
    return catalogue.parse("test.toml", text, SLOTS)


class LedgerTest(unittest.TestCase):
    def ids(self, ledger, text):
        items = garments(text)
        ledger.assign(items)
        return {(g.key, w.name): w.dress_id for g in items for w in g.colourways}

    def test_ids_survive_new_garments_and_colourways(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "ids.json"
            ledger = catalogue.Ledger(path)
            first = self.ids(ledger, entry("gown", ways=("red", "blue")) + entry("shift"))
            ledger.save()
            later = self.ids(catalogue.Ledger(path), entry("new") + entry("gown", ways=("green", "red", "blue")))
            self.assertEqual(first[("gown", "red")], later[("gown", "red")])
            self.assertEqual(first[("gown", "blue")], later[("gown", "blue")])
            self.assertNotIn(later[("new", "a")], first.values(), "a removed garment's number is never reused")
            self.assertEqual(first[("gown", "red")], 7 * 10000 + 10)

    def test_a_garment_described_twice_is_an_error(self):
        with self.assertRaises(catalogue.CatalogueError):
            catalogue.Ledger(Path("/nonexistent/ids.json")).assign(garments(entry("gown") + entry("gown")))


class CatalogueTest(unittest.TestCase):
    def test_bad_entries_name_the_file_and_the_reason(self):
        cases = [
            ('[[garment]]\nkey = "x"\ncategory = "Dress"\nlayers = { sleeve = "a" }\n', "no slot 'sleeve'"),
            ('[[garment]]\nkey = "x"\ncategory = "Cape"\nlayers = { main = "a" }\n', "unknown category"),
            ('[[garment]]\nkey = "x"\ncategory = "Dress"\nsell = "Cheap"\nlayers = { main = "a" }\n', "unknown sell type"),
            ('[[garment]]\ncategory = "Dress"\nlayers = { main = "a" }\n', "'key'"),
            ('[[garment]\n', "test.toml"),
            ('[[garment]]\nkey = "x"\ncategory = "Pants"\ntag = "Baggy"\nlayers = { upper = "a" }\n', "unknown item tag"),
        ]
        for text, reason in cases:
            with self.subTest(reason=reason), self.assertRaises(catalogue.CatalogueError) as caught:
                garments(text)
            self.assertIn("test.toml", str(caught.exception))
            self.assertIn(reason, str(caught.exception))


class ColourTest(unittest.TestCase):
    def test_layers_that_disagree_on_a_colour_need_the_colourway_to_name_it(self):
        shoe = entry("pumps", "Shoes", ways=("wine", "red")).replace('shoe = "x/pumps"', 'shoe = "x/pumps", heel-back = "x/heel"')
        palettes = {"x/pumps": {"main": "#7a2038"}, "x/heel": {"main": "#e2b04e", "metal": "#e2b04e"}}
        [g] = garments(shoe)
        self.assertEqual(len(catalogue.unmatched_colours([g], palettes)), 2, "the heel keeps its gold in every colourway")
        [g] = garments(shoe.replace('{ name = "wine" }', '{ name = "wine", main = "#7a2038" }'))
        faults = catalogue.unmatched_colours([g], palettes)
        self.assertEqual(len(faults), 1)
        self.assertIn("red", faults[0])
        self.assertIn("'main'", faults[0])


class MaskRuleTest(unittest.TestCase):
    def look(self, **worn):
        return {c: (g, g.colourways[0]) for c, g in worn.items()}

    def one(self, text):
        return garments(text)[0]

    def test_mask_rules(self):
        tucked = self.one(entry("shell", "Top", tuck="true", mask='"m/top"'))
        loose = self.one(entry("knit", "Top", mask='"m/top"'))
        skirt = self.one(entry("mini", "Skirts", mask='"m/skirt"'))
        wide = self.one(entry("wide", "Pants", mask='"m/pants"'))
        jeans = self.one(entry("jeans", "Pants") .replace('upper = "x/jeans"', 'upper = "a", lower = "b"'))
        boots = self.one(entry("boots", "Shoes", mask='"m/boots"').replace('shoe = "x/boots"', 'shaft = "a"'))
        hat = self.one(entry("cap", "Hat"))
        dress = self.one(entry("gown", "Dress", mask='"m/gown"'))
        under = self.one(entry("slip", "Underwear"))
        cases = [
            ("tuck takes the skirt's shape over the trousers'", dict(Top=tucked, Skirts=skirt, Pants=wide), ("Top", 2), skirt),
            ("an untuckable top is never tucked", dict(Top=loose, Skirts=skirt), ("Top", 2), None),
            ("trousers without a lower piece stay out of boots", dict(Pants=wide, Shoes=boots), ("Pants", 1), None),
            ("tight trousers go into boots", dict(Pants=jeans, Shoes=boots), ("Pants", 1), boots),
            ("a hat without a shape leaves the hair", dict(Hat=hat), ("Hair", 0), None),
            ("the dress's shape wins over the top's", dict(Underwear=under, Dress=dress, Top=loose), ("Underwear", 0), dress),
        ]
        for name, worn, mask, owner in cases:
            with self.subTest(name):
                self.assertIs(sheets.masks_for(self.look(**worn)).get(mask), owner)


class TableTest(unittest.TestCase):
    def test_template_is_whole(self):
        self.assertEqual(template.check(), [])

    def test_default_look_and_faults(self):
        items = garments(entry("model", "Body", sell="Def") + entry("slip", "Underwear", sell="Def")
                         + entry("gown", "Dress", sell="Gold", price=5))
        catalogue.Ledger(Path("/nonexistent/ids.json")).assign(items)
        derived = {"TypeConfig": tables.type_config(items, SLOTS), "DressConfig": tables.dress_config(items, SLOTS, {}),
                   "ShopListConfig": tables.shop_list_config(items)}
        types = {row["ID"]: row for row in derived["TypeConfig"]["data_cache"]}
        self.assertEqual(types["Dress"]["DefID"], 0, "categories that exclude each other have no default")
        self.assertEqual(types["Underwear"]["DefID"], items[1].tile_id)
        self.assertNotIn("ForeGround", types)
        self.assertEqual(types["Sticker"]["PrimpTy"], "Album")
        faults = "\n".join(tables.check(items, derived))
        for missing in ("Hair", "Eyes", "Lipstick"):
            self.assertIn(f"TypeConfig {missing}: no Def garment", faults)
        self.assertIn("DressConfig Dress: no free item", faults)
        self.assertIn("ShopListConfig ShopList_All: no free Dress item", faults)
        look = tables.role_body_config(items)["default_data"]["defaultdressList"]
        self.assertEqual([d["type"] for d in look[:4]], ["BackGround", "Body", "Underwear", "Dress"])
        self.assertEqual(len(look), len(catalogue.GOODS_TYPE))


    def test_theme_lists_offer_their_garments_with_the_same_tiles(self):
        items = garments(entry("jeans", "Pants", tag='"Pants_L_N"') + entry("wide", "Pants", tag='"Pants_L_W"', clashes='["Shoes_L"]')
                         + entry("boots", "Shoes", tag='"Shoes_L"') + entry("heart", "Sticker", themes='["all"]'))
        catalogue.Ledger(Path("/nonexistent/ids.json")).assign(items)
        chosen = [("Winter", {"Shoes": ["boots"], "Pants": ["wide", "jeans"]}), ("Beach", {"Pants": ["jeans"]})]
        lists = {s["name"]: s["datacache"] for s in tables.shop_list_config(items, chosen)["shoplist_cache"]}
        winter = [(t["GoodsTy"], t["ItTag"], t["ListExclusionTag"]) for t in lists["ShopList_Winter"]]
        self.assertEqual(winter, [("Pants", "Pants_L_N", []), ("Pants", "Pants_L_W", ["Shoes_L"]),
                                  ("Shoes", "Shoes_L", []), ("Sticker", "Normal", [])], "table order, stickers in every list")
        all_ids = {t["ID"]: t["ListDressID"] for t in lists["ShopList_All"]}
        for tile_row in lists["ShopList_Winter"] + lists["ShopList_Beach"]:
            self.assertEqual(all_ids[tile_row["ID"]], tile_row["ListDressID"], "a tile has one id everywhere")
        self.assertEqual(tables.theme_list_faults(items, chosen + [("Gala", {"Dress": ["gown"]})]),
                         ["ShopListConfig ShopList_Gala: no Dress garment 'gown'"])


class PortraitTest(unittest.TestCase):
    def test_sets_wear_their_items_and_are_named_by_their_picture(self):
        items = garments(entry("model", "Body", sell="Def") + entry("shell", "Top", sell="Def") + entry("gown", ways=("red", "blue")))
        catalogue.Ledger(Path("/nonexistent/ids.json")).assign(items)
        blue = items[2].colourways[1].dress_id
        [(name, look)] = portraits.outfit_sets(items, [{"ListContainID": [blue, 999], "RoleModelImgName": "OnlineReward/RoleModel/set_a"}])
        self.assertEqual(name, "set_a")
        self.assertEqual(look["Dress"][1].name, "blue")
        self.assertNotIn("Top", look, "a set's dress takes the default top off")


if __name__ == "__main__":
    unittest.main()
