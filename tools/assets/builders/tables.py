"""Builds the configuration tables from assets/tables/*.py and the texts in assets/text/*.json.

Every table is checked against the field lists below, which mirror the game's table classes:
enumerations must name a member, keys must be unique, and every text id must have a text in all
eleven languages. A fault stops the build with the file, the entry and the reason. The output is
tables/<ClassName>.json (the class's fields as members, enumerations as member names) and
index/tables.json.
"""
import importlib.util
import json
import pathlib
import sys

# Language tags in the order of the text columns.
LANGUAGES = ["zh-Hans", "zh-Hant", "en", "ja", "ko", "id", "ru", "pt", "de", "fr", "es"]

ENUMS = {
    "GoodsType": ["BackGround", "Light", "Body", "Top", "Pants", "Skirts", "Dress", "Socks", "Gloves",
                  "Shoes", "Hair", "Glasses", "Necklace", "Earrings", "Bracelet", "Bag", "Prop", "Hat",
                  "Belt", "Wing", "ForeGround", "Underwear", "Oversleeve", "Blusher", "Eyes",
                  "Eyeshadow", "Eyeliner", "Eyebrow", "Eyelash", "Lipstick", "Sticker"],
    "ItemID": ["SonyTV", "Macbook", "LV_Bag", "SamsungPhone", "iPad", "DysonHairDryer", "Switch",
               "PhilipsCoffeeMachine", "GucciPerfume", "ChanelLipstick", "Cash", "Gold", "AmazonCard",
               "BoxKey", "RedGem", "YellowGem", "BlueGem", "Star", "GateTicket", "Diamond", "NoAD",
               "VipHeadIcon", "VipTheme"],
    "ItemType": ["piece", "resource", "stone", "other"],
    "EveryTaskID": ["钻石买衣服", "金币买衣服", "游戏连胜", "评分85分", "评价30次", "广告租用30次",
                    "赢7次", "发布一个作品", "点赞5次"],
    "EveryTaskRewardType": ["普通", "总计"],
    "ProductGetWay": ["广告", "VIP"],
    "VipType": ["NormalVIP", "SuperVIP"],
    "RewardMode": ["Once", "EveryDay", "Durative"],
    "GuideType": ["Click", "TopToBottom", "BottomToTop", "LeftToRight", "RightToLeft"],
}

# Field kinds: int, float, bool, str, textid (a text id held as text), tipid (a text id held as an
# int, 0 for none), sprite, dress (a dress id or a "dress:" placeholder), an enumeration name,
# [kind] for a list, or a record's field list.
VEC2 = {"x": "float", "y": "float"}
ATLAS = {"address": "str", "sprites": ["sprite"]}

ROWS = {
    "LanguageData": {"code": "str", "lang_cache": ["str"]},
    "ItemData": {"_itemId": "ItemID", "_itemName": "str", "_itemLangId": "textid",
                 "_itemType": "ItemType", "_itemOrder": "int", "_itemMaxNum": "int",
                 "_itemSprite": "sprite"},
    "LevelData": {"ID": "int", "LevelName": "textid", "ImgPath": "sprite", "bodyDressid": "dress",
                  "MustIncludeTheme": ["int"]},
    "ThemeData": {"ID": "int", "ThemeName": "textid", "ThemeImage": "sprite", "ThemeTask": ["int"],
                  "ThemeType": "int", "UnlockLevel": "int", "ShopListName": "str",
                  "IncludeType": ["GoodsType"], "IsVip": "bool"},
    "ThemeTaskData": {"ID": "int", "TitleTextID": "textid", "IntroTextID": "textid",
                      "ImgPath": "sprite", "BgDressid": "dress"},
    "GirlNameData": {"strcache": ["str"]},
    "OnlineRewardData": {"ID": "int", "ListContainID": ["dress"], "EachCountDownTime": "int",
                         "EachGetCount": "int", "RoleModelImgName": "str", "ItemImages": ["sprite"]},
    "EveryTaskData": {"taskdid": "EveryTaskID", "taskname": "textid", "taskdescrib": "textid",
                      "condition": "int"},
    "EveryTaskRewardData": {"rewardid": "int", "rewarditem": "ItemID", "rewardnum": "int",
                            "rewardtype": "EveryTaskRewardType"},
    "ProductData": {"rewardid": "int", "rewardbase": "int", "rewardmult": "float",
                    "rewarditem": "ItemID", "getway": "ProductGetWay", "iconsprite": "sprite"},
    "TurnTableData": {"productid": "int", "productitem": "ItemID", "productnum": "int",
                      "weight": "int", "producticon": "sprite"},
    "VipStoreData": {"ID": "int", "Name": "str", "VipTp": "VipType", "RewardID": "ItemID",
                     "Count": "int", "TxtContent": "textid", "RewardMd": "RewardMode"},
    "GuideInfoData": {"ID": "int", "Name": "str", "TextTipID": "tipid", "DelayNext": "float",
                      "IsShowHand": "bool", "IsArea": "bool", "HandPosPercent": VEC2,
                      "GuideTp": "GuideType", "IsGone": "bool"},
}

# Table class: (source module, fields, keys that must be unique per list field).
TABLES = {
    "LanguageConfig": ("language_config", {"data_cache": [ROWS["LanguageData"]]}, {"data_cache": "code"}),
    "ItemConfig": ("item_config", {"data_cache": [ROWS["ItemData"]]}, {"data_cache": "_itemId"}),
    "LevelConfig": ("level_config", {"data_cache": [ROWS["LevelData"]]}, {"data_cache": "ID"}),
    "ThemeConfig": ("theme_config", {"data_cache": [ROWS["ThemeData"]], "themeIcons": ATLAS},
                    {"data_cache": "ID"}),
    "ThemeTaskConfig": ("theme_task_config", {"data_cache": [ROWS["ThemeTaskData"]]}, {"data_cache": "ID"}),
    "GirlNameConfig": ("girl_name_config", {"data_cache": [ROWS["GirlNameData"]]}, {}),
    "OnlineRewardConfig": ("online_reward_config", {"data_cache": [ROWS["OnlineRewardData"]]},
                           {"data_cache": "ID"}),
    "EveryTaskConfig": ("every_task_config", {"task_cache": [ROWS["EveryTaskData"]],
                                              "reward_cache": [ROWS["EveryTaskRewardData"]]},
                        {"task_cache": "taskdid", "reward_cache": "rewardid"}),
    "StoreConfig": ("store_config", {"data_cache": [ROWS["ProductData"]]}, {"data_cache": "rewardid"}),
    "TurnTableConfig": ("turn_table_config", {"data_cache": [ROWS["TurnTableData"]]},
                        {"data_cache": "productid"}),
    "HeadConfig": ("head_config", {"headSpriteAtlas": ATLAS, "headIDs": ["sprite"]}, {}),
    "CityIconConfig": ("city_icon_config", {"CityIconSpriteAtlas": ATLAS}, {}),
    "VipStoreConfig": ("vip_store_config", {"data_cache": [ROWS["VipStoreData"]]}, {"data_cache": "ID"}),
    "GuideConfig": ("guide_config", {"data_cache": [ROWS["GuideInfoData"]]}, {"data_cache": ("Name", "ID")}),
}

# Text ids that the code names directly, beyond those the tables refer to.
CODE_TEXT_IDS = [
    "10004", "10023", "10024", "10037", "10038", "10043", "10046", "10048", "10052", "10053",
    "10054", "10058", "10073", "10074", "10077", "10079", "10081", "10085", "10086", "10087",
    "10089", "10091", "10092", "10099", "10100", "10103", "10116", "10119", "10124", "10125",
    "10126", "10129", "10132", "10133", "10134", "10136", "10142", "10143", "10164", "10172",
    "10173", "10175", "10180", "10181", "10184", "10185", "10186", "10189", "10210", "10211",
    "10212", "10213", "10215", "10216", "10226", "10227", "10229", "10245",
]

# Every (tutorial, step) that a screen registers.
GUIDE_STEPS = ([("MapView", 1), ("FightStartView", 1), ("FightResultView", 1), ("MakeUpView", 1),
                ("MakeUpViewIni", 1), ("SocialDataView", 1), ("SocialDataView", 2), ("JudgeView", 1)]
               + [("DressUpView", n) for n in range(1, 12)])

PLACEHOLDER_PREFIXES = {"dress": "dress:", "sprite": "icon:"}


class Wardrobe:
    """Dress ids and icon names of garments, from the wardrobe's id ledger.

    A garment is named "<Category>/<garment>/<colourway>" (the first colourway when left out). One
    that the ledger does not hold yet stays a placeholder.
    """

    def __init__(self, ctx):
        self.ledger = {}
        self.dress_id = None
        path = ctx.source / "art" / "model" / "ids.json"
        try:
            self.ledger = json.loads(path.read_text(encoding="utf-8"))
            sys.path.insert(0, str(ctx.tools.parent / "art"))
            from wardrobe import catalogue
            self.dress_id = catalogue.dress_id
        except (OSError, ValueError, ImportError):
            self.ledger = {}

    def find(self, name):
        parts = name.split("/")
        if len(parts) not in (2, 3) or self.dress_id is None:
            return None
        entry = self.ledger.get(f"{parts[0]}/{parts[1]}")
        if not entry:
            return None
        colourways = entry["colourways"]
        way = parts[2] if len(parts) == 3 else colourways[0]
        if way not in colourways:
            return None
        return parts[0], parts[1], way, self.dress_id(parts[0], entry["number"], colourways.index(way))

    def dress(self, name):
        found = self.find(name)
        return found[3] if found else None

    def icon(self, name):
        found = self.find(name)
        return f"icon_{found[0]}_{found[1]}_{found[2]}" if found else None


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, where, reason):
        self.lines.append(f"{where}: {reason}")


class Checker:
    """Checks one table's values against its field list and returns the JSON to write."""

    def __init__(self, source, faults, texts, placeholders, wardrobe):
        self.source = source
        self.wardrobe = wardrobe
        self.faults = faults
        self.texts = texts
        self.placeholders = placeholders

    def value(self, kind, value, where):
        if isinstance(kind, list):
            if not isinstance(value, list):
                return self.fail(where, "expected a list", [])
            return [self.value(kind[0], item, f"{where}[{i}]") for i, item in enumerate(value)]
        if isinstance(kind, dict):
            return self.record(kind, value, where)
        if kind in ENUMS:
            if value not in ENUMS[kind]:
                return self.fail(where, f"unknown {kind} member {value!r}", value)
            return value
        return getattr(self, "kind_" + kind)(value, where)

    def record(self, fields, value, where):
        if not isinstance(value, dict):
            return self.fail(where, "expected a record", {})
        for name in value:
            if name not in fields:
                self.faults.add(f"{self.source}: {where}", f"unknown field {name!r}")
        return {name: self.value(kind, value[name], f"{where}.{name}")
                for name, kind in fields.items() if name in value}

    def fail(self, where, reason, fallback):
        self.faults.add(f"{self.source}: {where}", reason)
        return fallback

    def kind_int(self, value, where):
        if not isinstance(value, int) or isinstance(value, bool):
            return self.fail(where, f"expected a whole number, not {value!r}", 0)
        return value

    def kind_float(self, value, where):
        if not isinstance(value, (int, float)) or isinstance(value, bool):
            return self.fail(where, f"expected a number, not {value!r}", 0.0)
        return float(value)

    def kind_bool(self, value, where):
        if not isinstance(value, bool):
            return self.fail(where, f"expected true or false, not {value!r}", False)
        return value

    def kind_str(self, value, where):
        if not isinstance(value, str):
            return self.fail(where, f"expected a text, not {value!r}", "")
        return value

    def kind_textid(self, value, where):
        text = self.kind_str(value, where)
        if text and text not in self.texts:
            self.faults.add(f"{self.source}: {where}", f"text id {text} has no text")
        return text

    def kind_tipid(self, value, where):
        number = self.kind_int(value, where)
        if number > 0 and str(number) not in self.texts:
            self.faults.add(f"{self.source}: {where}", f"text id {number} has no text")
        return number

    def kind_sprite(self, value, where):
        text = self.kind_str(value, where)
        if text.startswith(PLACEHOLDER_PREFIXES["sprite"]):
            icon = self.wardrobe.icon(text[len(PLACEHOLDER_PREFIXES["sprite"]):])
            if icon:
                return icon
            self.placeholders.append({"table": self.source, "field": where, "name": text})
            return ""
        if "/" in text:
            self.faults.add(f"{self.source}: {where}", f"a sprite address holds no '/': {text!r}")
        return text

    def kind_dress(self, value, where):
        if isinstance(value, str) and value.startswith(PLACEHOLDER_PREFIXES["dress"]):
            dress = self.wardrobe.dress(value[len(PLACEHOLDER_PREFIXES["dress"]):])
            if dress is not None:
                return dress
            self.placeholders.append({"table": self.source, "field": where, "name": value})
            return 0
        return self.kind_int(value, where)


def load_source(path):
    spec = importlib.util.spec_from_file_location(f"tables_source.{path.stem}", path)
    module = importlib.util.module_from_spec(spec)
    sys.path.insert(0, str(path.parent))
    try:
        spec.loader.exec_module(module)
    finally:
        sys.path.pop(0)
    return module.TABLE


def load_texts(folder, faults):
    """Text id to its eleven texts, from one file per language tag.

    The texts of the whole game are in <folder>/<tag>.json; each area of the game may keep its own
    in <folder>/<area>/<tag>.json. An id is given once, in one file.
    """
    columns = {tag: {} for tag in LANGUAGES}
    owner = {}
    for source in [folder] + sorted(p for p in folder.iterdir() if p.is_dir()):
        for tag in LANGUAGES:
            path = source / f"{tag}.json"
            name = str(path.relative_to(folder.parent))
            if source != folder and not path.exists():
                faults.add(name, "missing: an area's texts come in every language")
                continue
            try:
                texts = json.loads(path.read_text(encoding="utf-8"))
            except (OSError, ValueError) as error:
                faults.add(name, f"cannot read: {error}")
                continue
            for text_id, text in texts.items():
                if text_id in columns[tag]:
                    faults.add(f"{name}: {text_id}", f"given already in {owner[tag, text_id]}")
                    continue
                columns[tag][text_id] = text
                owner[tag, text_id] = name
    ids = list(columns["en"])
    for tag in LANGUAGES:
        for text_id in columns[tag]:
            if text_id not in columns["en"]:
                faults.add(f"text/{tag}.json: {text_id}", "no English text for this id")
        for text_id in ids:
            text = columns[tag].get(text_id)
            if not isinstance(text, str) or not text.strip():
                faults.add(f"text/{tag}.json: {text_id}", "missing text")
            elif text.count("{") != columns["en"][text_id].count("{"):
                faults.add(f"text/{tag}.json: {text_id}", "placeholders differ from the English text")
    return {text_id: [columns[tag].get(text_id, "") for tag in LANGUAGES] for text_id in ids}


def check_unique(name, table, keys, faults):
    for field, key in keys.items():
        seen = set()
        for i, row in enumerate(table.get(field, [])):
            value = tuple(row.get(k) for k in key) if isinstance(key, tuple) else row.get(key)
            if value in seen:
                faults.add(f"{name}: {field}[{i}]", f"duplicate {key} {value!r}")
            seen.add(value)


def check_rules(tables, faults):
    """What the code leans on."""
    levels = [row["ID"] for row in tables["LevelConfig"]["data_cache"]]
    if 1 not in levels:
        faults.add("LevelConfig", "level 1 is missing")
    if len(levels) % 2:
        faults.add("LevelConfig", "the map needs an even number of levels")
    themes = tables["ThemeConfig"]["data_cache"]
    theme_ids = [row["ID"] for row in themes]
    for needed in (1, 4, 999):
        if needed not in theme_ids:
            faults.add("ThemeConfig", f"theme {needed} is missing")
    if theme_ids and theme_ids[-1] != 999:
        faults.add("ThemeConfig", "theme 999 must stand last")
    tasks = {row["ID"] for row in tables["ThemeTaskConfig"]["data_cache"]}
    icons = set(tables["ThemeConfig"]["themeIcons"]["sprites"])
    for row in themes:
        if not row["ThemeTask"]:
            faults.add(f"ThemeConfig: theme {row['ID']}", "has no theme task")
        for task in row["ThemeTask"]:
            if task not in tasks:
                faults.add(f"ThemeConfig: theme {row['ID']}", f"theme task {task} does not exist")
        if row["ThemeImage"] not in icons:
            faults.add(f"ThemeConfig: theme {row['ID']}", f"icon {row['ThemeImage']} is not in themeIcons")
    cities = set(tables["CityIconConfig"]["CityIconSpriteAtlas"]["sprites"])
    for row in tables["LevelConfig"]["data_cache"]:
        if row["ImgPath"] not in cities:
            faults.add(f"LevelConfig: level {row['ID']}", f"city icon {row['ImgPath']} is not in the atlas")
    names = tables["GirlNameConfig"]["data_cache"]
    if len(names) < 2 or not names[0]["strcache"]:
        faults.add("GirlNameConfig", "needs two rows and at least one first name")
    daily = tables["EveryTaskConfig"]
    per_task = [r for r in daily["reward_cache"] if r["rewardtype"] == "普通"]
    if len(daily["task_cache"]) < 3 or len(per_task) < 3 or len(per_task) == len(daily["reward_cache"]):
        faults.add("EveryTaskConfig", "needs 3 tasks, 3 per-task rewards and a total reward")
    wheel = tables["TurnTableConfig"]["data_cache"]
    if not any(row["productid"] == 1 for row in wheel):
        faults.add("TurnTableConfig", "needs the prize with productid 1")
    for table, field, rows in (("TurnTableConfig", "productitem", wheel),
                               ("EveryTaskConfig", "rewarditem", daily["reward_cache"])):
        for row in rows:
            if row[field] not in ("Cash", "Diamond"):
                faults.add(f"{table}: {row}", "only cash and diamonds are paid out")
    heads = tables["HeadConfig"]
    atlas = set(heads["headSpriteAtlas"]["sprites"])
    for head in heads["headIDs"]:
        if head not in atlas:
            faults.add("HeadConfig: headIDs", f"{head} is not in the avatar atlas")
    for row in tables["OnlineRewardConfig"]["data_cache"]:
        if len(row["ItemImages"]) != len(row["ListContainID"]):
            faults.add(f"OnlineRewardConfig: set {row['ID']}", "needs one item image per item")
    steps = {(row["Name"], row["ID"]) for row in tables["GuideConfig"]["data_cache"]}
    for step in GUIDE_STEPS:
        if step not in steps:
            faults.add("GuideConfig", f"no row for step {step[1]} of {step[0]}")


def write_if_changed(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def build(ctx):
    faults = Faults()
    texts = load_texts(ctx.source / "text", faults)
    for text_id in CODE_TEXT_IDS:
        if text_id not in texts:
            faults.add("text/en.json", f"text id {text_id}, which the game shows, is missing")
    placeholders = []
    wardrobe = Wardrobe(ctx)
    tables = {}
    for name, (module, fields, keys) in TABLES.items():
        source = ctx.source / "tables" / f"{module}.py"
        if name == "LanguageConfig":
            raw = {"data_cache": [{"code": k, "lang_cache": v} for k, v in texts.items()]}
        else:
            try:
                raw = load_source(source)
            except Exception as error:  # a source that does not run is a fault like any other
                faults.add(f"tables/{source.name}", f"cannot run: {error}")
                continue
        checker = Checker(f"{name} ({source.name})", faults, texts, placeholders, wardrobe)
        tables[name] = checker.record(fields, raw, name)
        check_unique(f"{name} ({source.name})", tables[name], keys, faults)
    if len(tables) == len(TABLES):
        check_rules(tables, faults)
    if faults.lines:
        sys.exit("tables: the build stopped:\n  " + "\n  ".join(faults.lines))

    index = {"tables": {}, "atlases": {}}
    for name, table in tables.items():
        file = f"tables/{name}.json"
        write_if_changed(ctx.out / file, json.dumps(table, ensure_ascii=False, separators=(",", ":")))
        index["tables"][name] = {"file": file}
    for table in tables.values():
        for value in table.values():
            if isinstance(value, dict) and "address" in value and "sprites" in value:
                index["atlases"][value["address"]] = value["sprites"]
    write_if_changed(ctx.out / "tables" / "placeholders.json",
                     json.dumps(placeholders, ensure_ascii=False, indent=1))
    write_if_changed(ctx.out / "index" / "tables.json", json.dumps(index, ensure_ascii=False, indent=1))
