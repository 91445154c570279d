"""Renders every sound listed in assets/sound/sounds.toml to sound/<file>.ogg, and writes
index/sound.json. A clip is rendered again only when its recipe, its score or the renderer changes.
"""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shutil
import sys
import tempfile
import tomllib

MANIFEST = "sounds.toml"
FILE_NAME = re.compile(r"^[a-z0-9_]+$")


def _sound_package(ctx):
    sys.path.insert(0, str(ctx.tools.parent))
    from sound import render, tools

    return render, tools


def _load(sound_dir):
    manifest = sound_dir / MANIFEST
    try:
        sounds = tomllib.loads(manifest.read_text(encoding="utf-8"))["sound"]
    except (OSError, tomllib.TOMLDecodeError, KeyError) as error:
        raise SystemExit(f"sound: cannot read {manifest}: {error}")
    owners, problems = {"address": {}, "file": {}}, []
    for recipe in sounds:
        address, file = recipe.get("address"), recipe.get("file", "")
        where = f"{MANIFEST} [{address or 'a sound with no address'}]"
        if not address or not FILE_NAME.match(file) or not recipe.get("layers") or "level" not in recipe:
            problems.append(f"{where}: needs an address, a file name in [a-z0-9_], a level and layers")
        for kind, value in (("address", address), ("file", file)):
            if value in owners[kind]:
                problems.append(f"{where}: the {kind} {value!r} is already used by {owners[kind][value]}")
            owners[kind][value] = address
        for layer in recipe.get("layers", []):
            if "score" in layer and not (sound_dir / layer["score"]).is_file():
                problems.append(f"{where}: the score {layer['score']} does not exist")
    if problems:
        raise SystemExit("sound: " + "\n       ".join(problems))
    return sounds


def _sources(recipe):
    scores = [layer["score"] for layer in recipe["layers"] if "score" in layer]
    return ", ".join(scores) if scores else f"{MANIFEST} [{recipe['address']}]"


def _key(recipe, sound_dir, renderer, soundfont):
    digest = hashlib.sha256(json.dumps(recipe, sort_keys=True, ensure_ascii=False).encode())
    for layer in recipe["layers"]:
        if "score" in layer:
            digest.update((sound_dir / layer["score"]).read_bytes())
    digest.update(renderer)
    digest.update(f"{soundfont.name}:{soundfont.stat().st_size}".encode())
    return digest.hexdigest()[:32]


def _renderer_fingerprint(ctx):
    code = [path for path in sorted((ctx.tools.parent / "sound").glob("*.py")) if not path.name.startswith("test_")]
    code.append(pathlib.Path(__file__))
    return b"".join(path.read_bytes() for path in code)


def _render_missing(ctx, render, todo, cache, soundfont):
    failures = []
    with tempfile.TemporaryDirectory(dir=cache) as scratch:
        jobs = []
        for recipe, key in todo:
            work = pathlib.Path(scratch) / key
            work.mkdir()
            ogg = work / "out.ogg"
            jobs.append(render.Job(recipe["address"], recipe, ctx.source / "sound", soundfont, work, ogg))
        with concurrent.futures.ProcessPoolExecutor(max_workers=ctx.jobs) as pool:
            for (recipe, key), (address, measured, error) in zip(todo, pool.map(render.render_or_explain, jobs)):
                if error:
                    failures.append(f"{address} ({_sources(recipe)}): {error}")
                    continue
                # The clip goes into the cache last and whole, so a build stopped half way never
                # leaves a broken clip that later builds would take as done.
                (cache / f"{key}.json").write_text(json.dumps(measured))
                os.replace(pathlib.Path(scratch) / key / "out.ogg", cache / f"{key}.ogg")
                print(f"  {recipe['file']:<16} {_describe(measured)}", flush=True)
    if failures:
        raise SystemExit("sound: these sounds failed to render:\n  " + "\n  ".join(failures))


def _describe(measured):
    text = f"peak {measured['peak_db']:6.1f} dBFS  RMS {measured['rms_db']:6.1f}  loudest 50 ms {measured['rms_peak_db']:6.1f}  {measured['seconds']:5.2f} s"
    if "seam_jump" in measured:
        text += f"  seam jump {measured['seam_jump']:.4f} (nearby steps {measured['seam_step']:.4f})"
    return text


def _install(ctx, sounds, keys, cache):
    out_dir = ctx.out / "sound"
    out_dir.mkdir(parents=True, exist_ok=True)
    wanted = set()
    for recipe in sounds:
        target = out_dir / f"{recipe['file']}.ogg"
        wanted.add(target.name)
        cached = cache / f"{keys[recipe['address']]}.ogg"
        if not target.is_file() or target.read_bytes() != cached.read_bytes():
            shutil.copyfile(cached, target)
    for stale in out_dir.glob("*.ogg"):
        if stale.name not in wanted:
            stale.unlink()
    index = {
        "sounds": {
            recipe["address"]: {"file": f"sound/{recipe['file']}.ogg", "loop": recipe.get("loop", False)}
            for recipe in sounds
        }
    }
    index_dir = ctx.out / "index"
    index_dir.mkdir(parents=True, exist_ok=True)
    (index_dir / "sound.json").write_text(json.dumps(index, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def build(ctx):
    render, tools = _sound_package(ctx)
    sound_dir = ctx.source / "sound"
    sounds = _load(sound_dir)
    try:
        soundfont = tools.find_soundfont()
    except tools.ToolError as error:
        raise SystemExit(f"sound: {error}")
    cache = ctx.cache / "sound"
    cache.mkdir(parents=True, exist_ok=True)
    renderer = _renderer_fingerprint(ctx)
    keys = {recipe["address"]: _key(recipe, sound_dir, renderer, soundfont) for recipe in sounds}
    todo = [(recipe, keys[recipe["address"]]) for recipe in sounds if not (cache / f"{keys[recipe['address']]}.ogg").is_file()]
    if todo:
        print(f"sound: rendering {len(todo)} of {len(sounds)} clips", flush=True)
        _render_missing(ctx, render, todo, cache, soundfont)
    _install(ctx, sounds, keys, cache)
