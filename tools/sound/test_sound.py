"""Tests of the sound build: run with `python3 -m unittest discover -s tools/sound -t tools`."""
import contextlib
import importlib.util
import io
import json
import pathlib
import struct
import tempfile
import types
import unittest

from sound import midi, tools

TOOLS = pathlib.Path(__file__).resolve().parent.parent

LOOP_SCORE = """X:1
T:test loop
M:4/4
L:1/4
Q:1/4=80
K:F
%%MIDI program 46
%%MIDI beat 60 60 60 1
F A c f | e c A G | F A c f | e c A G |
F A c f | e c A G | F A c f | e c A G |
F A c f | e c A G | F A c f | e c A G |
F A c f | e c A G | F A c f | e c A G |
"""

MANIFEST = """
[[sound]]
address = "测试循环"
file = "loop"
loop = true
level = -23
layers = [{ score = "loop.abc" }]

[[sound]]
address = "Tick"
file = "tick"
level = -20
layers = [{ synth = "0.2 pinknoise", effects = "fade q 0.01 0.2 0.1" }, { notes = "c2", program = 12, at = 0.05 }]
"""


def _track(events):
    body = b"".join(events)
    return struct.pack(">4sI", b"MTrk", len(body)) + body


def _handmade_midi():
    """Two bars of 3/4 at 100 bpm then 50 bpm, with running status and a track that ends late."""
    header = struct.pack(">4sIHHH", b"MThd", 6, 1, 2, 480)
    meta = _track([
        b"\x00\xff\x58\x04\x03\x02\x18\x08",  # 3/4
        b"\x00\xff\x51\x03" + (600_000).to_bytes(3, "big"),
        b"\x8b\x20\xff\x51\x03" + (1_200_000).to_bytes(3, "big"),  # at tick 1440
        b"\x00\xff\x2f\x00",
    ])
    notes = _track([
        b"\x00\x90\x3c\x40",  # note on, velocity 64
        b"\x83\x60\x3c\x00",  # running status: the same note off at 480
        b"\x00\x40\x50",  # running status: another note on, velocity 80
        b"\x96\x40\x80\x40\x00",  # off at 3360, part way into a third bar
        b"\x1a\xff\x2f\x00",  # the track ends 26 ticks after the music
    ])
    return header + meta + notes


class MidiTest(unittest.TestCase):
    def test_times_a_score_by_its_whole_bars_across_tempo_changes(self):
        score = midi.read(_handmade_midi())
        self.assertEqual(score.bar_ticks, 1440)
        self.assertEqual(score.velocities, [64, 80])
        # two whole bars: three beats at 0.6 s, then three at 1.2 s
        self.assertAlmostEqual(score.whole_bars_seconds, 1.8 + 1440 / 480 * 1.2)
        self.assertGreater(score.seconds, score.whole_bars_seconds)

    def test_a_tail_keeps_the_music_and_ends_later(self):
        data = _handmade_midi()
        tailed = midi.read(midi.with_tail(data, 3.0))
        self.assertEqual(tailed.velocities, [64, 80])
        self.assertAlmostEqual(tailed.seconds, midi.read(data).seconds + 3.0, places=2)

    def test_rejects_what_is_not_midi(self):
        with self.assertRaises(midi.MidiError):
            midi.read(b"RIFF....WAVEfmt ")


def _load_builder():
    spec = importlib.util.spec_from_file_location("sound_builder", TOOLS / "assets" / "builders" / "sound.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class BuildTest(unittest.TestCase):
    """Builds a small source tree of one loop and one effect with the real tools."""

    def setUp(self):
        self.builder = _load_builder()
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sounds = self.root / "assets" / "sound"
        self.sounds.mkdir(parents=True)
        (self.sounds / "loop.abc").write_text(LOOP_SCORE)
        (self.sounds / "sounds.toml").write_text(MANIFEST, encoding="utf-8")
        out = self.root / "out" / "assets"
        self.ctx = types.SimpleNamespace(source=self.root / "assets", out=out, jobs=2, only=None,
                                         tools=TOOLS / "assets", cache=out.parent / "asset-cache")

    def build(self):
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            self.builder.build(self.ctx)
        return printed.getvalue()

    def fails(self):
        with self.assertRaises(SystemExit) as caught, contextlib.redirect_stdout(io.StringIO()):
            self.builder.build(self.ctx)
        return str(caught.exception)

    def test_writes_each_sound_and_the_index(self):
        self.build()
        index = json.loads((self.ctx.out / "index" / "sound.json").read_text(encoding="utf-8"))
        self.assertEqual(index["sounds"], {
            "测试循环": {"file": "sound/loop.ogg", "loop": True},
            "Tick": {"file": "sound/tick.ogg", "loop": False},
        })
        loop = self.ctx.out / "sound" / "loop.ogg"
        self.assertEqual(tools.samples(loop), 16 * 4 * 0.75 * tools.SAMPLE_RATE)
        for name, level in (("loop", -23), ("tick", -20)):
            measured = tools.stats(self.ctx.out / "sound" / f"{name}.ogg")
            self.assertLess(measured["peak_db"], -0.5)
            loudness = measured["rms_db"] if name == "loop" else measured["rms_peak_db"]
            self.assertAlmostEqual(loudness, level, delta=0.5)

    def test_renders_again_only_what_changed(self):
        self.build()
        self.assertNotIn("rendering", self.build())
        (self.sounds / "loop.abc").write_text(LOOP_SCORE.replace("e c A G |\n", "e c A F |\n", 1))
        self.assertIn("rendering 1 of 2", self.build())

    def test_a_failing_tool_names_the_sound_and_its_source(self):
        (self.sounds / "sounds.toml").write_text(MANIFEST.replace("pinknoise", "nosuchwave"), encoding="utf-8")
        message = self.fails()
        self.assertIn("Tick (sounds.toml [Tick])", message)
        self.assertIn("sox", message)

    def test_a_score_struck_too_hard_or_out_of_time_fails_by_name(self):
        for broken in (LOOP_SCORE.replace("beat 60 60 60", "beat 120 120 120"),
                       LOOP_SCORE.replace("e c A G |\n", "e c A |\n", 1)):
            with self.subTest(broken=broken[-60:]):
                (self.sounds / "loop.abc").write_text(broken)
                self.assertIn("测试循环 (loop.abc)", self.fails())

    def test_a_loop_shorter_than_the_minimum_is_refused(self):
        short = LOOP_SCORE.split("F A c f | e c A G | F A c f | e c A G |\n")
        (self.sounds / "loop.abc").write_text(short[0] + "F A c f | e c A G |\n")
        self.assertIn("45 s or more", self.fails())


if __name__ == "__main__":
    unittest.main()
