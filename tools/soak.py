#!/usr/bin/python3
"""Long random play, to find dead ends, crashes, lost saves and negative balances.

  soak.py monkey --steps N [--seeds A-B] [--jobs J]   random play in many runs, with adverts failing,
                                                      the network down, hanging or answering
                                                      garbage, the clock jumping both ways, restarts
  soak.py kill --count N [--jobs J]                   kill -9 at random moments of play, then check
                                                      that the next launch reaches the start button
  soak.py damage [--steps N] [--jobs J]               damage each saved key in turn: the game still
                                                      starts, and every other key is as a launch on
                                                      undamaged saves leaves it

Each run plays on a fresh data folder with a seeded script; a failing run prints its seed and the
folder that holds its script, the game's log and playtest's answers, so that it can be replayed.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
PLAYTEST = pathlib.Path(os.environ.get("HEMLINE_PLAYTEST", ROOT / "build" / "release" / "bin" / "playtest"))
BALANCES = ["HemlineCash", "HemlineDiamond"]
STEPS_PER_CHUNK = 250
LAUNCH_SECONDS = 20  # how long a launch may take to reach the start button


def chunk_lines(rng, steps):
    """One stretch of play: a change of conditions, then random steps, then the balances."""
    lines = []
    roll = rng.random()
    if roll < 0.15:
        lines.append("ads " + rng.choice(["reward", "skip", "nofill", "fail"]))
    elif roll < 0.30:
        lines.append("net " + rng.choice(["ok", "ok", "down", "hang", "garbage"]))
    elif roll < 0.40:
        lines.append(f"clock {rng.choice([-1, 1]) * rng.choice([60, 3600, 43200, 86400, 90000])}")
    elif roll < 0.50:
        lines += ["net ok", "restart"]
    lines.append(f"monkey {steps}")
    lines += [f"pref {key}" for key in BALANCES]
    return lines


def monkey_script(seed, steps):
    rng = random.Random(seed)
    lines = [f"until LoadingView.m_StartBtn {LAUNCH_SECONDS}", "tap LoadingView.m_StartBtn"]
    left = steps
    while left > 0:
        chunk = min(left, STEPS_PER_CHUNK)
        lines += chunk_lines(rng, chunk)
        left -= chunk
    return "\n".join(lines) + "\n"


def negative_balances(answers):
    found = []
    for answer in answers:
        value = answer.get("value")
        if isinstance(value, (int, float)) and value < 0:
            found.append(value)
    return found


def play(folder, seed, script, timeout):
    (folder / "soak.play").write_text(script)
    result = subprocess.run([str(PLAYTEST), "--data-dir", str(folder / "data"), "--seed", str(seed),
                             str(folder / "soak.play")], capture_output=True, text=True, timeout=timeout,
                            env={**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"})
    (folder / "answers.jsonl").write_text(result.stdout + result.stderr)
    answers = []
    for line in result.stdout.splitlines():
        try:
            answers.append(json.loads(line))
        except ValueError:
            pass
    return result.returncode, answers


def monkey_run(work, seed, steps):
    folder = work / f"monkey-{seed}"
    folder.mkdir(parents=True, exist_ok=True)
    try:
        code, answers = play(folder, seed, monkey_script(seed, steps), timeout=60 + steps)
    except subprocess.TimeoutExpired:
        return f"seed {seed}: playtest did not finish ({folder})"
    if code != 0:
        failure = next((a.get("error") for a in answers if a.get("ok") is False), f"exit {code}")
        return f"seed {seed}: {failure} ({folder})"
    negative = negative_balances(answers)
    if negative:
        return f"seed {seed}: a balance went negative: {negative} ({folder})"
    shutil.rmtree(folder)
    return None


def kill_run(work, index):
    rng = random.Random(index)
    folder = work / f"kill-{index}"
    data = folder / "data"
    folder.mkdir(parents=True, exist_ok=True)
    script = monkey_script(index, 100000)
    (folder / "soak.play").write_text(script)
    env = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
    # Play, and kill the game at a random moment: during the launch, in the menu or deep in play.
    with open(folder / "killed.jsonl", "w") as out:
        game = subprocess.Popen([str(PLAYTEST), "--data-dir", str(data), "--seed", str(index),
                                 str(folder / "soak.play")], stdout=out, stderr=subprocess.STDOUT, env=env)
        time.sleep(rng.uniform(0.2, 12.0))
        game.send_signal(signal.SIGKILL)
        game.wait()
    check = f"until LoadingView.m_StartBtn {LAUNCH_SECONDS}\n" + "".join(f"pref {k}\n" for k in BALANCES)
    try:
        code, answers = play(folder, index, check, timeout=120)
    except subprocess.TimeoutExpired:
        return f"kill {index}: the next launch hung ({folder})"
    if code != 0:
        failure = next((a.get("error") for a in answers if a.get("ok") is False), f"exit {code}")
        return f"kill {index}: the next launch failed: {failure} ({folder})"
    if negative_balances(answers):
        return f"kill {index}: a balance is negative after the kill ({folder})"
    shutil.rmtree(folder)
    return None


# What a damaged key holds instead of its value: text that is no number, no record and no date.
DAMAGE = "\u0000{\"garbage\": [1, 2,"
FIXED_CLOCK = "2027-03-01 12:00:00"
# Keys that follow a damaged one by design: a lost user id makes a new account, whose name the
# player record then takes.
FOLLOWERS = {"userid": {"Hemlineplayer_info_data"}}


def read_prefs(data):
    with sqlite3.connect(data / "preferences.db") as db:
        return {key: (kind, value) for key, kind, value in db.execute("SELECT key, kind, value FROM prefs")}


def damage_key(data, key):
    with sqlite3.connect(data / "preferences.db") as db:
        db.execute("UPDATE prefs SET value = ? WHERE key = ?", (DAMAGE, key))


def launch_check(folder, data, name):
    """Launches on `data` at a fixed time, as far as the start button; None, or why it failed."""
    script = folder / f"{name}.play"
    script.write_text(f"until LoadingView.m_StartBtn {LAUNCH_SECONDS}\n")
    result = subprocess.run([str(PLAYTEST), "--data-dir", str(data), "--seed", "1", "--clock", FIXED_CLOCK,
                             str(script)], capture_output=True, text=True, timeout=120,
                            env={**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"})
    (folder / f"{name}.jsonl").write_text(result.stdout + result.stderr)
    return None if result.returncode == 0 else f"exit {result.returncode}"


def damage_run(work, base, key, control):
    folder = work / f"damage-{abs(hash(key))}"
    shutil.copytree(base, folder / "data")
    damage_key(folder / "data", key)
    failure = launch_check(folder, folder / "data", "check")
    if failure:
        return f"damaged {key}: the game did not start: {failure} ({folder})"
    after = read_prefs(folder / "data")
    allowed = {key} | FOLLOWERS.get(key, set())
    changed = sorted(k for k, v in control.items() if k not in allowed and after.get(k) != v)
    if changed:
        return f"damaged {key}: other keys changed: {', '.join(changed)} ({folder})"
    shutil.rmtree(folder)
    return None


def damage_all(work, steps, jobs):
    """Plays a while, then damages each saved key in turn against a control launch."""
    base = work / "base"
    base.mkdir(parents=True)
    code, answers = play(work, 1, monkey_script(1, steps) if steps else
                         f"until LoadingView.m_StartBtn {LAUNCH_SECONDS}\n", timeout=120 + steps)
    shutil.move(str(work / "data"), str(base / "data"))
    if code != 0:
        return 1, [f"damage: the first play failed ({work})"]
    saves = base / "data"
    control_folder = work / "control"
    shutil.copytree(saves, control_folder / "data")
    if launch_check(control_folder, control_folder / "data", "check"):
        return 1, [f"damage: the control launch failed ({control_folder})"]
    control = read_prefs(control_folder / "data")
    keys = sorted(read_prefs(saves))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        runs = [pool.submit(damage_run, work, saves, key, control) for key in keys]
        failures = [f for f in (run.result() for run in runs) if f]
    return len(keys), failures


def seeds(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["monkey", "kill", "damage"])
    parser.add_argument("--steps", type=int, default=None,
                        help="monkey steps per seed (default 1000), or before the damage (default 0)")
    parser.add_argument("--seeds", default="1-4")
    parser.add_argument("--count", type=int, default=20, help="kills")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--work", default=None, help="folder for the runs (default: a temporary one)")
    args = parser.parse_args()
    if not PLAYTEST.exists():
        sys.exit(f"soak: build playtest first ({PLAYTEST})")
    work = pathlib.Path(args.work or tempfile.mkdtemp(prefix="hemline-soak-"))
    started = time.monotonic()
    if args.mode == "damage":
        total, failures = damage_all(work, args.steps or 0, args.jobs)
    else:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            if args.mode == "monkey":
                runs = [pool.submit(monkey_run, work, seed, args.steps or 1000) for seed in seeds(args.seeds)]
            else:
                runs = [pool.submit(kill_run, work, index) for index in range(args.count)]
            failures = [f for f in (run.result() for run in runs) if f]
        total = len(runs)
    print(f"soak: {args.mode}: {total - len(failures)} of {total} runs clean in "
          f"{time.monotonic() - started:.0f} s")
    for failure in failures:
        print("  " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
