"""Screen templates: copies every XML template under assets/templates into the built assets and
indexes it by name (the file's name without ".xml"), so the game finds a template by address.

The XML itself is checked when the game loads it, where an error can name the file and line and
what the template refers to; here only names are checked, since two templates of one name would
make one of them unreachable.
"""
import json
import shutil
import sys


def build(ctx):
    source = ctx.source / "templates"
    out = ctx.out / "templates"
    out.mkdir(parents=True, exist_ok=True)
    entries = {}
    faults = []
    for path in sorted(source.rglob("*.xml")) if source.is_dir() else []:
        name = path.stem
        if name in entries:
            faults.append(f"{path.relative_to(ctx.source)}: a template named {name} exists already")
            continue
        target = out / path.name
        if not target.exists() or target.read_bytes() != path.read_bytes():
            shutil.copyfile(path, target)
        entries[name] = {"file": f"templates/{path.name}"}
    if faults:
        sys.exit("templates: " + "\n  ".join(faults))
    for stale in out.glob("*.xml"):
        if stale.stem not in entries:
            stale.unlink()
    (ctx.out / "index").mkdir(parents=True, exist_ok=True)
    index = json.dumps({"templates": entries}, indent=1)
    (ctx.out / "index" / "templates.json").write_text(index, encoding="utf-8")
