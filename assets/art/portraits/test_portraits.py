"""Checks of the portraits' sources that need no drawing: the avatar list, the looks and the scenes."""
import importlib.util
import json
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[2]
ART = ROOT / "assets" / "art"
sys.path[:0] = [str(ROOT / "tools" / "art"), str(ART / "model"), str(HERE), str(ART / "interface"), str(ART / "scenes"),
                str(ART / "icons"), str(ART / "map")]

import brief_scenes  # noqa: E402
import people  # noqa: E402
import recipes  # noqa: E402
import template  # noqa: E402
from wardrobe import catalogue  # noqa: E402


def table(name):
    spec = importlib.util.spec_from_file_location(name, ROOT / "assets" / "tables" / f"{name}.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


GARMENTS = [g for path in sorted(ART.rglob("catalogue/*.toml"))
            for g in catalogue.parse(path.relative_to(ART), path.read_text(), template.SLOTS)]
AVATARS = json.loads((HERE / "avatars.json").read_text())
SETS = [(picture, items) for _, _, picture, items in table("online_reward_config").SETS]


class AvatarTest(unittest.TestCase):
    def test_the_committed_list_is_what_the_seed_makes(self):
        self.assertEqual(recipes.recipes(), AVATARS, "avatars.json was edited by hand or recipes.py changed without it")

    def test_every_head_is_there_once_and_each_is_a_different_person(self):
        self.assertEqual([r["name"] for r in AVATARS], table("head_config").HEADS)
        looks = [json.dumps(r["look"], sort_keys=True) for r in AVATARS]
        self.assertEqual(len(set(looks)), len(looks))
        heads = [(r["look"]["Hair"], r["look"]["Body"]) for r in AVATARS]
        self.assertEqual(len(set(heads)), len(heads), "two avatars share hair and skin")
        self.assertEqual({r["look"]["Body"] for r in AVATARS}, set(recipes.SKINS))
        self.assertTrue(set(r["backdrop"] for r in AVATARS) <= set(people.BACKDROPS))

    def test_every_look_wears_real_items_and_a_missing_one_names_its_wearer(self):
        figures = people.figures(GARMENTS, AVATARS, SETS)
        self.assertEqual(len(figures), len(AVATARS) + 2 + len(SETS))
        wardrobe = people.Wardrobe(GARMENTS)
        with self.assertRaisesRegex(SystemExit, "head_9999 wears Hair/no-such-hair/black"):
            wardrobe.look({"Hair": "no-such-hair/black"}, "head_9999")
        with self.assertRaisesRegex(SystemExit, "Body/green"):
            wardrobe.look({"Body": "green"}, "head_9999")


class SetAndSceneTest(unittest.TestCase):
    def test_a_set_wears_its_items_and_a_dress_takes_the_place_of_separates(self):
        figures = {f.name: f for f in people.figures(GARMENTS, AVATARS, SETS)}
        for picture, items in SETS:
            look = figures[picture].look
            for item in items:
                category, key, way = item.split("/")
                self.assertEqual((look[category][0].key, look[category][1].name), (key, way), picture)
            if any(item.startswith("Dress/") for item in items):
                self.assertFalse(set(people.UNDER_A_DRESS) & set(look), picture)

    def test_every_brief_has_its_own_scene(self):
        wanted = sorted(row["ImgPath"] for row in table("theme_task_config").TABLE["data_cache"])
        self.assertEqual(sorted(s.address for s in brief_scenes.SCENES), wanted)
        for scene in brief_scenes.SCENES:
            self.assertIn(f'width="{brief_scenes.W}" height="{brief_scenes.H}"', scene.svg())


if __name__ == "__main__":
    unittest.main()
