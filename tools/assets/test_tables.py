"""Tests of the table build: run with `python3 -m unittest tools/assets/test_tables.py`."""
import importlib.util
import json
import pathlib
import shutil
import tempfile
import types
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILDER = ROOT / "tools" / "assets" / "builders" / "tables.py"


def load_builder():
    spec = importlib.util.spec_from_file_location("tables_builder", BUILDER)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class TableBuildTest(unittest.TestCase):
    def setUp(self):
        self.tables = load_builder()
        self.work = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.work)
        for folder in ("tables", "text"):
            shutil.copytree(ROOT / "assets" / folder, self.work / "assets" / folder)
        ledger = self.work / "assets" / "art" / "model"
        ledger.mkdir(parents=True)
        shutil.copy(ROOT / "assets" / "art" / "model" / "ids.json", ledger)
        self.ctx = types.SimpleNamespace(source=self.work / "assets", out=self.work / "out",
                                         tools=ROOT / "tools" / "assets")

    def build(self):
        self.tables.build(self.ctx)

    def faults(self):
        with self.assertRaises(SystemExit) as stop:
            self.build()
        return str(stop.exception)

    def edit(self, name, old, new):
        path = self.work / "assets" / "tables" / name
        text = path.read_text(encoding="utf-8")
        self.assertIn(old, text)
        path.write_text(text.replace(old, new, 1), encoding="utf-8")

    def test_the_shipped_sources_build_every_table_and_the_index(self):
        self.build()
        index = json.loads((self.ctx.out / "index" / "tables.json").read_text(encoding="utf-8"))
        self.assertEqual(len(index["tables"]), 14)
        self.assertEqual(len(index["atlases"]["HeadAtlas"]), 128)
        wheel = json.loads((self.ctx.out / "tables" / "TurnTableConfig.json").read_text(encoding="utf-8"))
        self.assertEqual(wheel["data_cache"][0]["productitem"], "Diamond")
        texts = json.loads((self.ctx.out / "tables" / "LanguageConfig.json").read_text(encoding="utf-8"))
        self.assertTrue(all(len(row["lang_cache"]) == 11 for row in texts["data_cache"]))

    def test_faults_name_the_file_the_entry_and_the_reason(self):
        self.edit("turn_table_config.py", '"productitem": "Diamond"', '"productitem": "Diamonds"')
        self.edit("store_config.py", '"rewardid": 2,', '"rewardid": 1,')
        self.edit("vip_store_config.py", '"10806"', '"10999"')
        self.edit("guide_config.py", 'step("JudgeView", 1, 10314, gesture="LeftToRight"),', "")
        self.edit("level_config.py", '"paris", ', "")
        text = self.faults()
        for expected in (
            "turn_table_config.py): TurnTableConfig.data_cache[0].productitem: unknown ItemID member 'Diamonds'",
            "store_config.py): data_cache[1]: duplicate rewardid 1",
            "vip_store_config.py): VipStoreConfig.data_cache[5].TxtContent: text id 10999 has no text",
            "GuideConfig: no row for step 1 of JudgeView",
            "LevelConfig: the map needs an even number of levels",
        ):
            self.assertIn(expected, text)

    def test_every_language_needs_every_text_with_the_same_placeholders(self):
        path = self.work / "assets" / "text" / "de.json"
        texts = json.loads(path.read_text(encoding="utf-8"))
        del texts["10037"]
        texts["10119"] = "Level"
        path.write_text(json.dumps(texts, ensure_ascii=False), encoding="utf-8")
        text = self.faults()
        self.assertIn("text/de.json: 10037: missing text", text)
        self.assertIn("text/de.json: 10119: placeholders differ from the English text", text)

    def test_garments_become_dress_ids_and_unknown_ones_stay_placeholders(self):
        self.build()
        sets = json.loads((self.ctx.out / "tables" / "OnlineRewardConfig.json").read_text(encoding="utf-8"))
        first = sets["data_cache"][0]
        self.assertTrue(all(dress > 0 for dress in first["ListContainID"]))
        self.assertEqual(first["ItemImages"][0], "icon_Hair_ringlets_honey")
        waiting = json.loads((self.ctx.out / "tables" / "placeholders.json").read_text(encoding="utf-8"))
        self.assertIn("dress:BackGround/cafe", [entry["name"] for entry in waiting])


if __name__ == "__main__":
    unittest.main()
