"""The SDK settings asset: advert units and analytics event tokens.

On the desktop the advert kit is the local house advert and analytics go to a local file, so the
units name the house advert and each event's token is its own name; no key is needed. The file is
checked and copied as the table entry "JsonDataConfig".
"""
import json
import sys

SOURCE = "settings/JsonDataConfig.json"
ADDRESS = "JsonDataConfig"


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
    (ctx.out / "index").mkdir(parents=True, exist_ok=True)
    (ctx.out / "index" / "settings.json").write_text(json.dumps(index, indent=1), encoding="utf-8")
