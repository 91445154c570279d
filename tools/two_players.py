#!/usr/bin/python3
"""Two players on one game server, played by real taps.

  two_players.py --work DIR [--scripts DIR]

Starts hemline-server on a free loopback port with a data folder of its own, then plays the
scripts of tests/two_players in turn, each through playtest on the player's own data folder:

  a_publish.play   player A dresses, saves the look, composes and publishes a picture post
  b_visit.play     player B finds that post, likes it, comments, replies, follows A, finds A by
                   search and reports the post
  a_counts.play    player A, launched again, sees the like, the comments and the follower, and
                   deletes the post

A script may hold {NAME} fields, filled from what an earlier script answered (A's id, for one).
Between the plays the picture of A's preview and the picture of B's card are cut out of their
screenshots and compared pixel by pixel. The server's database is then read through its own
protocol, to see that the post is gone, and the report is looked for in its database.

playtest and hemline-server are found beside each other (HEMLINE_PLAYTEST, HEMLINE_SERVER and
HEMLINE_ASSETS override them). A failing run leaves its folder with every script as played, the
answers, the games' logs and the screenshots.
"""
import argparse
import json
import os
import pathlib
import shutil
import sqlite3
import struct
import subprocess
import sys
import zlib

from local_server import LocalServer, ServerError

ROOT = pathlib.Path(__file__).resolve().parent.parent
BIN = ROOT / "build" / "release" / "bin"
PLAYTEST = pathlib.Path(os.environ.get("HEMLINE_PLAYTEST", BIN / "playtest"))
SERVER = pathlib.Path(os.environ.get("HEMLINE_SERVER", PLAYTEST.parent / "hemline-server"))
ASSETS = os.environ.get("HEMLINE_ASSETS")
SCRIPTS = ROOT / "tests" / "two_players"

SERVER_START_SECONDS = 15
PLAY_SECONDS = 240  # one script's longest run

# The card draws the picture at its full width and the new-post screen's preview at about two
# thirds of it, so the card's cut is scaled down to the preview's size (bilinearly) before the two
# are set side by side. Scaling smooths every sprite edge a little differently from the way the
# preview's own smaller drawing does: along those edges a channel may be off by up to this much,
# and at most this share of the pixels may be off by more. A sticker drawn at another size, a
# missing element or another colour puts thousands of pixels over it; the same picture, a few
# dozen.
CHANNEL_TOLERANCE = 48
OFF_PIXEL_SHARE = 0.001


class Failure(Exception):
    pass


# A small reader for the screenshots playtest writes: 8-bit RGB or RGBA, not interlaced.
def read_png(path):
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path}: not a PNG")
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise Failure(f"{path}: only 8-bit RGB or RGBA without interlace is read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def cut(png, box):
    """The pixels (RGB) of a playtest box [x, y, w, h], measured from the bottom left."""
    width, height, channels, rows = png
    x, y, w, h = (int(round(v)) for v in box)
    top = height - (y + h)
    if x < 0 or top < 0 or x + w > width or top + h > height or w <= 0 or h <= 0:
        raise Failure(f"the box {box} is not wholly on the {width} x {height} screenshot")
    picture = []
    for row in rows[top:top + h]:
        line = row[x * channels:(x + w) * channels]
        picture.append(bytes(b for i, b in enumerate(line) if i % channels < 3))
    return w, h, picture


def resample(picture, width, height):
    """The picture scaled to width x height, each pixel sampled bilinearly at its centre."""
    w, h, rows = picture
    if (w, h) == (width, height):
        return picture
    sx, sy = w / width, h / height
    columns = []
    for x in range(width):
        fx = min(max((x + 0.5) * sx - 0.5, 0), w - 1)
        x0 = int(fx)
        x1 = min(x0 + 1, w - 1)
        columns.append((x0 * 3, x1 * 3, fx - x0))
    out = []
    for y in range(height):
        fy = min(max((y + 0.5) * sy - 0.5, 0), h - 1)
        y0 = int(fy)
        top, bottom, wy = rows[y0], rows[min(y0 + 1, h - 1)], fy - y0
        line = bytearray(width * 3)
        for x, (a, b, wx) in enumerate(columns):
            for c in range(3):
                upper = top[a + c] + (top[b + c] - top[a + c]) * wx
                lower = bottom[a + c] + (bottom[b + c] - bottom[a + c]) * wx
                line[x * 3 + c] = int(upper + (lower - upper) * wy + 0.5)
        out.append(bytes(line))
    return width, height, out


def compare(first, second):
    """How many pixels differ by more than the tolerance, and the largest channel difference."""
    (w1, h1, a), (w2, h2, b) = first, second
    if (w1, h1) != (w2, h2):
        raise Failure(f"the pictures differ in size: {w1} x {h1} against {w2} x {h2}")
    off, largest = 0, 0
    for row_a, row_b in zip(a, b):
        for i in range(0, len(row_a), 3):
            step = max(abs(row_a[i + c] - row_b[i + c]) for c in range(3))
            largest = max(largest, step)
            if step > CHANNEL_TOLERANCE:
                off += 1
    return off, largest


def distinct_colours(picture):
    _, _, rows = picture
    return len({row[i:i + 3] for row in rows[::7] for i in range(0, len(row), 21)})


class Server(LocalServer):
    """The shared game server, with a log in the run's folder and a login of its own."""

    def __init__(self, folder):
        self.log = open(folder / "server.log", "wb")
        super().__init__(SERVER, folder / "server", log=self.log, start_seconds=SERVER_START_SECONDS)
        self.token = self.call("user/login", {"user_id": "0"})["session_token"]

    def call(self, path, body):
        try:
            return super().call(path, body)
        except ServerError as error:
            raise Failure(f"{error}; see server.log") from None

    def stop(self):
        super().stop()
        self.log.close()


def play(work, player, script, fields, server):
    """Plays one script on a player's folder; returns each command's answer, by its line."""
    text = (SCRIPTS / script).read_text(encoding="utf-8")
    for name, value in fields.items():
        text = text.replace("{" + name + "}", str(value))
    played = work / f"{pathlib.Path(script).stem}.play"
    played.write_text(text, encoding="utf-8")
    command = [str(PLAYTEST), "--data-dir", str(work / player), "--server", server.url, "--lang", "en"]
    if ASSETS:
        command += ["--assets", ASSETS]
    run = subprocess.run(command + [str(played)], cwd=work, capture_output=True, text=True, timeout=PLAY_SECONDS)
    (work / f"{played.stem}.answers").write_text(run.stdout + run.stderr, encoding="utf-8")
    commands = [line.strip() for line in text.splitlines() if line.strip() and not line.strip().startswith("#")]
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    if run.returncode != 0:
        last = commands[len(answers) - 1] if 0 < len(answers) <= len(commands) else "?"
        raise Failure(f"{script} stopped at '{last}': {answers[-1] if answers else run.stderr[-500:]}")
    return dict(zip(commands, answers))


def answer(answers, command, member):
    if command not in answers or member not in answers[command]:
        raise Failure(f"no '{member}' in the answer to '{command}'")
    return answers[command][member]


def expect_count(answers, field, number):
    """A profile's count shows its label, a line break and the number."""
    shown = answer(answers, f"get UserDataView.{field}", "text")
    if shown.split("\n")[-1].strip() != str(number):
        raise Failure(f"{field} shows {shown!r}, not {number}")


def same_picture(work, preview_box, card_box):
    preview = cut(read_png(work / "a-preview.png"), preview_box)
    card = cut(read_png(work / "b-card.png"), card_box)
    # Both windows hold the same share of the frame: only their scale differs.
    if abs(card[1] / card[0] - preview[1] / preview[0]) > 0.01:
        raise Failure(f"the card's picture is {card[0]} x {card[1]}, the preview {preview[0]} x {preview[1]}")
    card = resample(card, preview[0], preview[1])
    if distinct_colours(preview) < 20:
        raise Failure("the preview shows hardly any picture: nothing to compare")
    off, largest = compare(preview, card)
    share = off / (preview[0] * preview[1])
    print(f"picture {preview[0]} x {preview[1]}: {off} pixels off by more than {CHANNEL_TOLERANCE} "
          f"({share:.4%}), largest channel difference {largest}")
    if share > OFF_PIXEL_SHARE:
        raise Failure("B's card does not show the picture A previewed; see a-preview.png and b-card.png")


def run(work):
    server = Server(work)
    try:
        a = play(work, "a", "a_publish.play", {}, server)
        a_id = answer(a, "get UserDataView.m_TopUIDownUserId", "text").rsplit(":", 1)[-1].strip()
        a_name = answer(a, "get UserDataView.m_TopUIDownUserName", "text")
        preview_box = answer(a, "get SendNewDataView.m_PreviewFrame", "rect")

        b = play(work, "b", "b_visit.play", {"A_ID": a_id, "A_NAME": a_name}, server)
        card_box = answer(b, "get UserDataItem[0].m_ShowImage", "rect")
        reply = answer(b, "get CommentItem[1].m_Description", "text")
        if ":" not in reply or not reply.endswith("    And the tuck"):
            raise Failure(f"the reply does not name whom it answers: {reply!r}")
        expect_count(b, "m_FansCountText", 1)
        same_picture(work, preview_box, card_box)

        counts = play(work, "a", "a_counts.play", {}, server)
        expect_count(counts, "m_PopularityCountText", 1)
        expect_count(counts, "m_FansCountText", 1)
        expect_count(counts, "m_ConcernCountText", 0)
        left = server.call("user/info", {"user_id": a_id, "session_token": server.token})
        if left.get("tweets"):
            raise Failure(f"A's deleted post is still on the server: {left['tweets']}")
    finally:
        server.stop()
    with sqlite3.connect(work / "server" / "server.db") as database:
        reports = database.execute("SELECT reason, description FROM reports").fetchall()
    if reports != [("qita", "Not my kind of street")]:
        raise Failure(f"the server holds these reports, not B's: {reports}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--work", required=True, type=pathlib.Path, help="folder for the run (emptied first)")
    args = parser.parse_args()
    work = args.work.resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    try:
        run(work)
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"two players: {failure} (the run is kept in {work})", file=sys.stderr)
        return 1
    print("two players: the post went from A to B and back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
