#!/usr/bin/python3
"""Long random play, to find dead ends, crashes, lost saves and negative balances.

  soak.py monkey --steps N [--seeds A-B] [--jobs J]   random play in many runs, with adverts failing,
                                                      the network down, hanging or answering
                                                      garbage, the clock jumping both ways, restarts;
                                                      each seed starts from one of the starting saves
                                                      below, and after each stretch of play the map
                                                      must still be reached by taps
  soak.py kill --count N [--jobs J]                   kill -9 at random moments of play, then check
                                                      that the next launch reaches the start button
                                                      and that no payment stands without its item
  soak.py moments --count N [--jobs J]                kill -9 just before, during or just after a
                                                      purchase, a contest's reward, a new city,
                                                      saving a look or publishing a post, with the
                                                      same checks
  soak.py damage [--steps N] [--seeds S] [--jobs J]   damage each saved key in turn: the game still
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
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
PLAYTEST = pathlib.Path(os.environ.get("HEMLINE_PLAYTEST", ROOT / "build" / "release" / "bin" / "playtest"))
ASSETS = os.environ.get("HEMLINE_ASSETS")  # the built assets, when not beside playtest's folder
BALANCES = ["HemlineCash", "HemlineDiamond"]
STEPS_PER_CHUNK = 250
LAUNCH_SECONDS = 20  # how long a launch may take to reach the start button
HOME_TAPS = 80  # how many taps the way back to the map may take after a stretch of play
FIRST_CLOCK = 1798761600  # 2027-01-01 00:00:00 UTC; each seed starts at its own moment of 2027
YEAR_SECONDS = 365 * 86400

# Starting saves, written before the start button is tapped. A seed plays from STARTS[seed % n].
AFTER_TUTORIAL = [("Hemlineis_game_guide_over", "int", 1), ("Hemlinedress_up_step", "int", 2),
                  ("Hemlinesoci_up_step", "int", 2)]
LOOK = '{"keys":[1,3,11],"values":[0,30010,110010]}'
PHOTO = LOOK + '^{"target":[]}^{"keys":[4],"values":[false]}^/nowhere/p'  # then the photo number and ".jpg"
FULL_ALBUM_PHOTOS = 45  # fifteen rows of three
SAVED_LOOKS = 30


def full_album():
    return [("Hemlinephoto_bar_count", "int", 15),
            ("Hemlinegame_gallerydata", "text", "".join(f"|{PHOTO}{n}.jpg" for n in range(FULL_ALBUM_PHOTOS)))]


def many_looks():
    looks = [(f"Hemlinerole_edit_data{n}", "text", f"{n}^Look {n}^{LOOK}^") for n in range(1, SAVED_LOOKS + 1)]
    return looks + [("Hemlinegame_all_role_edit_id", "text", "".join(f"{n}," for n in range(1, SAVED_LOOKS + 1))),
                    ("HemlineMax_Role_Edit_ID", "int", SAVED_LOOKS)]


def vip(clock):
    expiry = time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(clock + YEAR_SECONDS))
    return [("Hemlineplayer_vip_info_data", "text", json.dumps(
        {"vipWatchADs": 0, "normalVipOverdueTimeStr": expiry, "hasGetNormalVipReward": False,
         "isSuperVip": True, "hasGetSuperVipReward": False}))]


STARTS = {
    "fresh": lambda clock: [],
    "mid-tutorial": lambda clock: [("Hemlinedress_up_step", "int", 1)],
    "after-tutorial": lambda clock: AFTER_TUTORIAL,
    "rich": lambda clock: AFTER_TUTORIAL + [("HemlineCash", "int", 99999999), ("HemlineDiamond", "int", 9999999)],
    "poor": lambda clock: AFTER_TUTORIAL + [("HemlineCash", "int", 0), ("HemlineDiamond", "int", 0)],
    "vip": lambda clock: AFTER_TUTORIAL + vip(clock),
    "full-album": lambda clock: AFTER_TUTORIAL + full_album(),
    "many-looks": lambda clock: AFTER_TUTORIAL + many_looks(),
}


def start_of(seed):
    return list(STARTS)[seed % len(STARTS)]


def clock_of(seed):
    return FIRST_CLOCK + random.Random(seed).randrange(YEAR_SECONDS)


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


def start_lines(seed):
    lines = [f"until LoadingView.m_StartBtn {LAUNCH_SECONDS}"]
    lines += [f"set-pref {key} {kind} {value}" for key, kind, value in STARTS[start_of(seed)](clock_of(seed))]
    return lines + ["tap LoadingView.m_StartBtn"]


def monkey_script(seed, steps, home=True):
    """Plays from the seed's starting save; after each stretch the map must be reached by taps."""
    rng = random.Random(seed)
    lines = start_lines(seed)
    left = steps
    while left > 0:
        chunk = min(left, STEPS_PER_CHUNK)
        lines += chunk_lines(rng, chunk)
        if home:
            # A tutorial may hold the player on a screen until its step is done; the way back is
            # checked once the conditions are sound again, so that a hanging network is no dead end.
            lines += ["net ok", "ads reward", f"home {HOME_TAPS}"]
        left -= chunk
    return "\n".join(lines) + "\n"


def negative_balances(answers):
    found = []
    for answer in answers:
        value = answer.get("value")
        if isinstance(value, (int, float)) and value < 0:
            found.append(value)
    return found


def playtest_command(data, seed, script, clock=None):
    command = [str(PLAYTEST), "--data-dir", str(data)] + (["--seed", str(seed)] if seed is not None else [])
    if clock is not None:
        command += ["--clock", time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(clock))]
    if ASSETS:
        command += ["--assets", ASSETS]
    return command + [str(script)]


GAME_ENV = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}


def play(folder, seed, script, timeout, clock=None, name="soak"):
    """Plays the script from the folder's `name`.play; its answers go to `name`.jsonl."""
    (folder / f"{name}.play").write_text(script)
    result = subprocess.run(playtest_command(folder / "data", seed, folder / f"{name}.play", clock),
                            capture_output=True, text=True, timeout=timeout, env=GAME_ENV)
    (folder / f"{name}.jsonl").write_text(result.stdout + result.stderr)
    answers = []
    for line in result.stdout.splitlines():
        try:
            answers.append(json.loads(line))
        except ValueError:
            pass
    return result.returncode, answers


def steps_played(script, answers):
    """The monkey steps that ran to their end: those of each `monkey` command answered ok."""
    commands = [line for line in script.splitlines() if line.strip()]
    return sum(int(line.split()[1]) for line, answer in zip(commands, answers)
               if line.startswith("monkey ") and answer.get("ok"))


def monkey_run(work, seed, steps):
    """Why the seed's run failed, or None; with the steps it played."""
    folder = work / f"monkey-{seed}"
    folder.mkdir(parents=True, exist_ok=True)
    script = monkey_script(seed, steps)
    try:
        code, answers = play(folder, seed, script, timeout=60 + steps, clock=clock_of(seed))
    except subprocess.TimeoutExpired:
        return f"seed {seed} ({start_of(seed)}): playtest did not finish ({folder})", 0
    played = steps_played(script, answers)
    if code != 0:
        failure = next((a.get("error") for a in answers if a.get("ok") is False), f"exit {code}")
        return f"seed {seed} ({start_of(seed)}): {failure} ({folder})", played
    negative = negative_balances(answers)
    if negative:
        return f"seed {seed} ({start_of(seed)}): a balance went negative: {negative} ({folder})", played
    shutil.rmtree(folder)
    return None, played


# Keys whose change is no item: the balances themselves and the daily tasks' progress.
NOT_ITEMS = ("HemlineCash", "HemlineDiamond", "Hemlineevery_task")
SNAPSHOT_SECONDS = 0.05


def as_text(value):
    """Texts are kept as bytes; numbers as they are."""
    return value.decode("utf-8", "replace") if isinstance(value, bytes) else value


def read_saved(data, game_gone=False):
    """The saves as a reader sees them: the last frame that was committed whole, or None. While the
    game runs they are read without writing; once it is gone, as the next launch reads them, which
    may first have to rebuild the index of the log that a killed game left half written."""
    uri = f"file:{data / 'preferences.db'}" + ("" if game_gone else "?mode=ro")
    try:
        db = sqlite3.connect(uri, uri=True, timeout=1)
        try:
            return {key: as_text(value) for key, value in db.execute("SELECT key, value FROM prefs")}
        finally:
            db.close()
    except sqlite3.Error:
        return None


def unpaid(before, after):
    """Why the step from one save to the next holds a payment without its item, or None."""
    spent = [k for k in BALANCES if isinstance(before.get(k), int) and isinstance(after.get(k), int)
             and after[k] < before[k]]
    if not spent:
        return None
    items = [k for k in set(before) | set(after) if not k.startswith(NOT_ITEMS) and before.get(k) != after.get(k)]
    if items:
        return None
    return ", ".join(f"{k} {before[k]} -> {after[k]}" for k in spent) + " with nothing else saved"


def unlisted_looks(saved):
    """Saved-look numbers in the list whose look is not saved: a look lost half way."""
    listed = str(saved.get("Hemlinegame_all_role_edit_id") or "")
    return [n for n in listed.split(",") if n.strip() and f"Hemlinerole_edit_data{n.strip()}" not in saved]


def after_kill_faults(saves, left):
    """Why what the killed game left is not whole, or None: a payment without its item between two
    readings, or a saved look listed without its look."""
    for before, after in zip(saves, saves[1:]):
        why = unpaid(before, after)
        if why:
            return f"a payment without its item: {why}"
    if left is not None and unlisted_looks(left):
        return f"saved looks listed but not saved: {', '.join(unlisted_looks(left))}"
    return None


# The items of the balances, by their numbers in the game's list of items.
BALANCE_ITEMS = {10: "HemlineCash", 19: "HemlineDiamond"}
OWED_KEY = "Hemlinevip_reward_owed"  # "item:count," for each row of a VIP claim not yet paid in


def owed_rewards(saved):
    """What the saves still owe into each balance."""
    owed = {}
    for row in str(saved.get(OWED_KEY) or "").split(","):
        item, _, count = row.partition(":")
        if item.strip().isdigit() and count.strip().lstrip("-").isdigit() and int(item) in BALANCE_ITEMS:
            key = BALANCE_ITEMS[int(item)]
            owed[key] = owed.get(key, 0) + int(count)
    return owed


def relaunch_faults(folder, index, left, clock=None):
    """Launches on what the killed game left, at the clock given (or now): None, or why the launch
    failed or shows other balances than were saved."""
    check = f"until LoadingView.m_StartBtn {LAUNCH_SECONDS}\n" + "".join(f"pref {k}\n" for k in BALANCES)
    try:
        # Its own script, so that the killed play's script stays in the folder to be replayed.
        code, answers = play(folder, index, check, timeout=120, clock=clock, name="relaunch")
    except subprocess.TimeoutExpired:
        return "the next launch hung"
    if code != 0:
        failure = next((a.get("error") for a in answers if a.get("ok") is False), f"exit {code}")
        return f"the next launch failed: {failure}"
    if negative_balances(answers):
        return "a balance is negative after the kill"
    # A balance never saved (a game killed before its first save) shows the game's own default;
    # what a VIP claim still owed is paid in by the launch.
    relaunched = dict(zip(BALANCES, [a.get("value") for a in answers if "value" in a]))
    owed = owed_rewards(left or {})
    differ = {k: (left[k], relaunched.get(k)) for k in BALANCES if left is not None and k in left
              and relaunched.get(k) != left[k] + owed.get(k, 0)}
    if differ:
        return f"the next launch shows other balances than were saved (saved, shown): {differ}"
    return None


def kill_run(work, index):
    rng = random.Random(index)
    folder = work / f"kill-{index}"
    data = folder / "data"
    folder.mkdir(parents=True, exist_ok=True)
    script = monkey_script(index, 100000, home=False)
    (folder / "soak.play").write_text(script)
    # Play, and kill the game at a random moment: during the launch, in the menu or deep in play.
    # Meanwhile the saves are read as often as they can be: each step between two readings, and
    # from the last one to what the killed game left, must pay only for what it saved.
    saves = []
    with open(folder / "killed.jsonl", "w") as out:
        game = subprocess.Popen(playtest_command(data, index, folder / "soak.play", clock_of(index)),
                                stdout=out, stderr=subprocess.STDOUT, env=GAME_ENV)
        deadline = time.monotonic() + rng.uniform(0.2, 12.0)
        while time.monotonic() < deadline:
            saved = read_saved(data)
            if saved is not None and (not saves or saved != saves[-1]):
                saves.append(saved)
            time.sleep(SNAPSHOT_SECONDS)
        game.send_signal(signal.SIGKILL)
        game.wait()
    left = read_saved(data, game_gone=True)
    if left is not None:
        saves.append(left)
    seen = moments_seen(saves, {key: value for key, _, value in STARTS[start_of(index)](clock_of(index))})
    # What the killed game left, for a failing run's folder: the relaunch writes over the saves.
    (folder / "left.json").write_text(json.dumps(left, indent=1, default=str))
    why = after_kill_faults(saves, left) or relaunch_faults(folder, index, left, clock_of(index))
    if why:
        return f"kill {index}: {why} ({folder})", seen
    shutil.rmtree(folder)
    return None, seen


# What a step from one reading of the saves to the next did, by the keys it changed.
def moments_of(before, after, start=None):
    """The moments a step made; keys written to their starting value are the starting save's."""
    start = start or {}
    changed = {k for k in set(before) | set(after) if before.get(k) != after.get(k)
               and not (k in start and after.get(k) == start[k])}
    spent = any(isinstance(before.get(k), int) and isinstance(after.get(k), int) and after[k] < before[k]
                for k in BALANCES)
    found = set()
    if spent and any(not k.startswith(NOT_ITEMS) for k in changed):
        found.add("purchase")
    # A saved look joins the list of saved looks (the look in slot 0 is the one being worn); the
    # post screen's list of looks is first written whole at launch, and a look saved into it
    # changes it afterwards.
    if any(k == "Hemlinegame_all_role_edit_id" or (k == "ModelList" and k in before) for k in changed):
        found.add("saved look")
    if "HemlineCurrent_Play_Game_Level" in changed:
        found.add("new city")
    return found


def moments_seen(saves, start):
    """The moments that random play reached, and those the kill fell on (within one reading)."""
    steps = list(zip(saves, saves[1:]))
    reached = set().union(*(moments_of(b, a, start) for b, a in steps)) if steps else set()
    last = moments_of(*steps[-1], start) if steps else set()
    return {"reached": reached, "killed in": last}


# The moments that matter most, each a scenario played up to one tap. The game is killed at a
# random moment from just before that tap to a little after it, so that some kills fall before the
# save, some in the frames that make it, and some after.
# Each with the seconds after the command before the tap within which the kill falls: virtual time
# runs an idle frame in well under a millisecond, so most saves come a few milliseconds after the
# tap; the new city is saved after the flight home, and the post after the server's answer.
MOMENTS = {
    "purchase": ("dressup_unlock_cash", "tap DressUpView.btnBuy", 0.012),
    "diamond purchase": ("social_post_picture", "tap RoleBodyitem[1].m_TipsBtn", 0.012),
    "contest reward": ("contest_win", "tap FightResultView.btnDouble", 0.15),
    "new city": ("contest_win", "tap FightView.btnHome", 0.4),
    "saved look": ("social_post_picture", "tap ModelListView.m_SaveBtn", 0.012),
    "published post": ("social_post_picture", "tap SendNewDataView.m_SendBtn", 0.03),
}

def fell(key):
    return lambda before, after: isinstance(after.get(key), int) and after[key] < before.get(key, 0)


def changed(prefix):
    return lambda before, after: any(before.get(k) != after.get(k) for k in set(before) | set(after)
                                     if k.startswith(prefix))


# How each moment shows in the saves once it is made: the kill fell after it when this holds
# between the saves at the command before the tap and what the killed game left.
MOMENT_SAVED = {
    "purchase": fell("HemlineCash"),
    "diamond purchase": fell("HemlineDiamond"),
    "contest reward": lambda before, after: after.get("HemlineCash", 0) > before.get("HemlineCash", 0),
    "new city": changed("HemlineCurrent_Play_Game_Level"),
    "saved look": lambda before, after: changed("Hemlinegame_all_role_edit_id")(before, after) or changed(
        "ModelList")(before, after),
    "published post": None,  # the post is kept by the server: see own_posts
}


def own_posts(data, saved):
    """How many posts the local game server holds from the player whose id is saved."""
    try:
        with sqlite3.connect(f"file:{data / 'server' / 'server.db'}?mode=ro", uri=True, timeout=1) as db:
            return db.execute("SELECT COUNT(*) FROM posts WHERE user_id = ?", (str(saved.get("userid")),)).fetchone()[0]
    except sqlite3.Error:
        return 0
STILL_SECONDS = 1


def moment_script(scenario, tap, window=None):
    """The scenario's commands up to its tap, without screenshots, then time to save; with the
    number of commands answered before the tap."""
    lines = (ROOT / "tests" / "scenarios" / f"{scenario}.play").read_text().splitlines()
    commands = [line for line in lines if line.strip() and not line.lstrip().startswith(("#", "shot "))]
    taps = [n for n, line in enumerate(commands) if line.strip() == tap]
    end = taps[0]
    # A still second before the tap, in which the saves are read as they stand before it.
    return "\n".join(commands[:end] + [f"wait {STILL_SECONDS}", tap, "wait 600"]) + "\n", end + 1


def count_answers(stream, out, answered):
    for line in stream:
        out.write(line)
        answered.append(time.monotonic())


def moment_run(work, index):
    """Kills the game near one moment; why its saves or the next launch are wrong (or None), with
    whether the kill fell after the tap was answered and after the moment's save (None where the
    saves can't tell)."""
    name = list(MOMENTS)[index % len(MOMENTS)]
    rng = random.Random(index)
    folder = work / f"moment-{index}"
    data = folder / "data"
    folder.mkdir(parents=True, exist_ok=True)
    script, before_tap = moment_script(*MOMENTS[name])
    (folder / "soak.play").write_text(script)
    saves, answered, armed = [], [], None
    delay = rng.uniform(0, MOMENTS[name][2])
    with open(folder / "killed.jsonl", "w") as out:
        # The scenario's own seed and clock, as its test plays it.
        game = subprocess.Popen(playtest_command(data, None, folder / "soak.play"), stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, env=GAME_ENV, text=True)
        reader = threading.Thread(target=count_answers, args=(game.stdout, out, answered))
        reader.start()
        started = time.monotonic()
        while game.poll() is None and time.monotonic() - started < 180:
            saved = read_saved(data)
            if saved is not None and (not saves or saved != saves[-1]):
                saves.append(saved)
            if len(answered) >= before_tap - 1 and armed is None:
                armed = saved or (saves[-1] if saves else {})
            if len(answered) >= before_tap and time.monotonic() >= answered[before_tap - 1] + delay:
                break
            time.sleep(SNAPSHOT_SECONDS / 5)
        reached = len(answered) >= before_tap and game.poll() is None
        game.send_signal(signal.SIGKILL)
        game.wait()
        reader.join()
    if not reached:
        return f"{name} {index}: the play did not reach the moment ({folder})", name, None
    left = read_saved(data, game_gone=True)
    if left is not None:
        saves.append(left)
    saved_by = MOMENT_SAVED[name]
    made = saved_by(armed or {}, left or {}) if saved_by else own_posts(data, left or {}) > 0
    tapped = len(answered) > before_tap
    why = after_kill_faults(saves, left) or relaunch_faults(folder, index, left)
    if why:
        return f"{name} {index}: {why} ({folder})", name, (tapped, made)
    shutil.rmtree(folder)
    return None, name, (tapped, made)


# The play before the damage starts after the tutorial, so that it reaches many screens and keys.
DAMAGE_SEED = 2

# What a damaged key holds instead of its value: text that is no number, no record and no date.
DAMAGE = "\u0000{\"garbage\": [1, 2,"
FIXED_CLOCK = "2027-03-01 12:00:00"
# Keys that follow a damaged one by design: a lost user id makes a new account, whose name the
# player record then takes; an unreadable date of the daily tasks, or of the wheel's free spin,
# reads as no record, so the day's tasks are dealt afresh and the free spin is given again.
FOLLOWERS = {"userid": {"Hemlineplayer_info_data"}, "Hemlineevery_task_time": {"Hemlineevery_task"},
             "HemlineTable_Free_Time": {"HemlineTable_Free"}}


def read_prefs(data):
    # Closed before returning: the last connection to go folds the log into the file and removes
    # it, which must not happen while another run copies the folder.
    db = sqlite3.connect(data / "preferences.db")
    try:
        return {key: (kind, value) for key, kind, value in db.execute("SELECT key, kind, value FROM prefs")}
    finally:
        db.close()


def damage_key(data, key):
    db = sqlite3.connect(data / "preferences.db")
    try:
        with db:
            db.execute("UPDATE prefs SET value = ? WHERE key = ?", (DAMAGE, key))
    finally:
        db.close()


def launch_check(folder, data, name):
    """Launches on `data` at a fixed time, as far as the start button; None, or why it failed."""
    script = folder / f"{name}.play"
    script.write_text(f"until LoadingView.m_StartBtn {LAUNCH_SECONDS}\n")
    fixed = time.mktime(time.strptime(FIXED_CLOCK, "%Y-%m-%d %H:%M:%S"))
    result = subprocess.run(playtest_command(data, 1, script, fixed), capture_output=True, text=True, timeout=120,
                            env=GAME_ENV)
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


def damage_all(work, steps, jobs, seed=None):
    """Plays a while from the seed's starting save, then damages each saved key in turn against a
    control launch."""
    seed = DAMAGE_SEED if seed is None else seed
    base = work / "base"
    base.mkdir(parents=True)
    code, answers = play(work, seed, monkey_script(seed, steps, home=False) if steps else
                         f"until LoadingView.m_StartBtn {LAUNCH_SECONDS}\n", timeout=120 + steps,
                         clock=clock_of(seed))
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


def kill_moments_summary(seen):
    names = sorted(set().union(*(s["reached"] for s in seen)) | {"purchase", "saved look", "new city"})
    return "soak: kill: " + "; ".join(
        f"{name} reached in {sum(name in s['reached'] for s in seen)} runs, killed within a reading of it in "
        f"{sum(name in s['killed in'] for s in seen)}" for name in names)


def moment_kills_summary(results):
    lines = []
    for name in MOMENTS:
        mine = [when for _, n, when in results if n == name and when is not None]
        made = [m for _, m in mine if m is not None]
        saved = f", {sum(made)} after its save" if made else ""
        lines.append(f"{name}: {len(mine)} kills, {sum(t for t, _ in mine)} after the tap{saved}")
    return "soak: moments: " + "; ".join(lines)


def seeds(text):
    """Seeds as "A-B", "A,B,C" or both: "1-4,9"."""
    chosen = []
    for piece in text.split(","):
        first, _, last = piece.partition("-")
        chosen += range(int(first), int(last or first) + 1)
    return chosen


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["monkey", "kill", "moments", "damage"])
    parser.add_argument("--steps", type=int, default=None,
                        help="monkey steps per seed (default 1000), or before the damage (default 0)")
    parser.add_argument("--seeds", default=None, help="monkey seeds (default 1-4); the damage's first play")
    parser.add_argument("--count", type=int, default=20, help="kills")
    parser.add_argument("--first", type=int, default=0, help="the first kill's number")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--work", default=None, help="folder for the runs (default: a temporary one)")
    args = parser.parse_args()
    if not PLAYTEST.exists():
        sys.exit(f"soak: build playtest first ({PLAYTEST})")
    work = pathlib.Path(args.work or tempfile.mkdtemp(prefix="hemline-soak-"))
    started = time.monotonic()
    played = None
    if args.mode == "damage":
        chosen = seeds(args.seeds) if args.seeds else [None]
        total, failures = damage_all(work, args.steps or 0, args.jobs, chosen[0])
    else:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            if args.mode == "monkey":
                runs = [pool.submit(monkey_run, work, seed, args.steps or 1000)
                        for seed in seeds(args.seeds or "1-4")]
                results = [run.result() for run in runs]
                failures = [failure for failure, _ in results if failure]
                played = sum(steps for _, steps in results)
            elif args.mode == "kill":
                runs = [pool.submit(kill_run, work, index) for index in range(args.first, args.first + args.count)]
                results = [run.result() for run in runs]
                failures = [failure for failure, _ in results if failure]
                print(kill_moments_summary([seen for _, seen in results]))
            else:
                runs = [pool.submit(moment_run, work, index) for index in range(args.first, args.first + args.count)]
                results = [run.result() for run in runs]
                failures = [failure for failure, _, _ in results if failure]
                print(moment_kills_summary(results))
        total = len(runs)
    steps = f", {played} steps played" if played is not None else ""
    print(f"soak: {args.mode}: {total - len(failures)} of {total} runs clean{steps} in "
          f"{time.monotonic() - started:.0f} s")
    for failure in failures:
        print("  " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
