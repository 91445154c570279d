#!/usr/bin/python3
"""Builds the game's assets from the text sources under assets/.

Each module in builders/ owns one kind of asset and exposes build(ctx). They run one after the
other in name order (so a later one may read what an earlier one wrote), and each spreads its own
work over ctx.jobs processes and skips what is already up to date.
"""
import argparse
import importlib.util
import json
import pathlib
import sys
import time


class Context:
    def __init__(self, source, out, jobs, only):
        self.source = pathlib.Path(source).resolve()
        self.out = pathlib.Path(out).resolve()
        self.jobs = jobs
        self.only = only
        self.tools = pathlib.Path(__file__).resolve().parent
        self.cache = self.out.parent / "asset-cache"


def load_builders(folder):
    for path in sorted(folder.glob("*.py")):
        if path.name.startswith("_"):
            continue
        spec = importlib.util.spec_from_file_location(f"builders.{path.stem}", path)
        module = importlib.util.module_from_spec(spec)
        sys.modules[spec.name] = module
        spec.loader.exec_module(module)
        yield path.stem, module


def find_clashes(index_folder):
    """Addresses that more than one builder's index claims, as lines naming both."""
    owners = {}
    clashes = []
    for path in sorted(index_folder.glob("*.json")):
        for section, entries in json.loads(path.read_text(encoding="utf-8")).items():
            for address in entries:
                first = owners.setdefault((section, address), path.stem)
                if first != path.stem:
                    clashes.append(f"{section} {address}: in {first} and {path.stem}")
    return clashes


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--only", nargs="*", help="run only these builders")
    args = parser.parse_args()
    ctx = Context(args.source, args.out, max(1, args.jobs), args.only)
    ctx.out.mkdir(parents=True, exist_ok=True)
    ctx.cache.mkdir(parents=True, exist_ok=True)
    sys.path.insert(0, str(ctx.tools))
    for name, module in load_builders(ctx.tools / "builders"):
        if args.only and name not in args.only:
            continue
        started = time.monotonic()
        module.build(ctx)
        print(f"assets: {name} in {time.monotonic() - started:.1f} s", flush=True)
    clashes = find_clashes(ctx.out / "index")
    if clashes:
        sys.exit("assets: addresses must be unique across builders:\n  " + "\n  ".join(clashes))


if __name__ == "__main__":
    main()
