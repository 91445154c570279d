"""The settings assets: the SDK's advert units and analytics event tokens, and the web pages the
game opens (its store page and the privacy and terms pages).

On the desktop the advert kit is the local house advert and analytics go to a local file, so the
units name the house advert and each event's token is its own name; no key is needed. The file is
checked and copied as the table entry "JsonDataConfig".
"""
import json
import sys

SOURCE = "settings/JsonDataConfig.json"
ADDRESS = "JsonDataConfig"
# The web pages: "storeHost" and "packageId" name the game's page in the app store, "webHost" the
# host of "policy.html" and "terms.html"; an empty address opens nothing.
PAGES_SOURCE = "settings/WebPages.json"
PAGES_ADDRESS = "WebPages"
PAGE_KEYS = ("storeHost", "packageId", "webHost")


def check(config):
    faults = []
    for section in ("_adjustData", "_maxData"):
        if not isinstance(config.get(section), dict):
            faults.append(f"{section} is missing")
    events = config.get("_adjustData", {}).get("events", [])
    keys = [event.get("Key") for event in events]
    if len(keys) != len(set(keys)):
        faults.append("an event is listed twice")
    if any(not event.get("Value") for event in events):
        faults.append("an event has no token")
    return faults


def build(ctx):
    source = ctx.source / SOURCE
    try:
        config = json.loads(source.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        sys.exit(f"settings: {SOURCE}: {error}")
    faults = check(config)
    if faults:
        sys.exit(f"settings: {SOURCE}: " + "; ".join(faults))
    file = f"tables/{ADDRESS}.json"
    text = json.dumps(config, ensure_ascii=False, separators=(",", ":"))
    target = ctx.out / file
    target.parent.mkdir(parents=True, exist_ok=True)
    if not target.exists() or target.read_text(encoding="utf-8") != text:
        target.write_text(text, encoding="utf-8")
    index = {"tables": {ADDRESS: {"file": file}}}
    pages = ctx.source / PAGES_SOURCE
    try:
        page_config = json.loads(pages.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        sys.exit(f"settings: {PAGES_SOURCE}: {error}")
    if not isinstance(page_config, dict) or any(
            not isinstance(page_config.get(key), str) for key in PAGE_KEYS):
        sys.exit(f"settings: {PAGES_SOURCE}: wants the texts " + ", ".join(PAGE_KEYS))
    for key in ("storeHost", "webHost"):
        value = page_config[key]
        if value and not (value.startswith(("http://", "https://")) and value.endswith("/")):
            sys.exit(f"settings: {PAGES_SOURCE}: {key} must be an http(s) address ending in /")
    pages_file = f"tables/{PAGES_ADDRESS}.json"
    pages_text = json.dumps(page_config, ensure_ascii=False, separators=(",", ":"))
    pages_target = ctx.out / pages_file
    if not pages_target.exists() or pages_target.read_text(encoding="utf-8") != pages_text:
        pages_target.write_text(pages_text, encoding="utf-8")
    index["tables"][PAGES_ADDRESS] = {"file": pages_file}
    (ctx.out / "index").mkdir(parents=True, exist_ok=True)
    (ctx.out / "index" / "settings.json").write_text(json.dumps(index, indent=1), encoding="utf-8")
