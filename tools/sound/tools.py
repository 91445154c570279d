"""Thin wrappers around the command-line tools that make the game's sounds: abc2midi, FluidSynth
and SoX. Every audio file in between is 32-bit float stereo at one rate, so nothing clips or loses
detail before the last step sets the level.
"""
import array
import itertools
import math
import pathlib
import re
import shlex
import subprocess

SAMPLE_RATE = 44100
CHANNELS = 2
FLOAT_WAV = ["-r", str(SAMPLE_RATE), "-c", str(CHANNELS), "-e", "floating-point", "-b", "32"]
SOUNDFONT_PACKAGE = "fluid-soundfont-gm"
SOUNDFONT_USUAL_PLACE = pathlib.Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
_STDERR_LINES = 8
_SHORT_BAR = "time units while the time signature has"


class ToolError(RuntimeError):
    pass


def run(cmd, cwd=None):
    """Runs a tool; a failure raises ToolError with the command and the end of what it printed."""
    try:
        done = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, errors="replace")
    except FileNotFoundError:
        raise ToolError(f"{cmd[0]} is not installed") from None
    if done.returncode != 0:
        said = (done.stderr or done.stdout).strip().splitlines()[-_STDERR_LINES:]
        raise ToolError(f"{shlex.join(map(str, cmd))} exited with {done.returncode}:\n  " + "\n  ".join(said))
    return done


def find_soundfont():
    if SOUNDFONT_USUAL_PLACE.is_file():
        return SOUNDFONT_USUAL_PLACE
    try:
        listed = run(["dpkg", "-L", SOUNDFONT_PACKAGE]).stdout.splitlines()
    except ToolError:
        listed = []
    for line in listed:
        if line.endswith(".sf2") and pathlib.Path(line).is_file():
            return pathlib.Path(line)
    raise ToolError(f"no General MIDI sound font: install the Debian package {SOUNDFONT_PACKAGE}")


def abc_to_midi(abc_path, midi_path):
    done = run(["abc2midi", str(abc_path), "-o", str(midi_path), "-silent"])
    # abc2midi reports mistakes in the score on stdout and still exits with 0. A bar of the wrong
    # length is only a warning to it, but it would throw a loop out of time.
    errors = [line for line in done.stdout.splitlines() if line.startswith("Error") or _SHORT_BAR in line]
    if errors or not midi_path.is_file():
        raise ToolError("abc2midi could not read the score:\n  " + "\n  ".join(errors or ["no output"]))


def midi_to_wav(midi_path, wav_path, soundfont, gain, reverb):
    room, level = reverb
    run(
        ["fluidsynth", "-n", "-i", "-q", "-F", str(wav_path), "-T", "wav", "-O", "float",
         "-r", str(SAMPLE_RATE), "-g", str(gain), "-R", "1", "-C", "0",
         "-o", f"synth.reverb.room-size={room}", "-o", f"synth.reverb.level={level}",
         "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.width=0.8",
         str(soundfont), str(midi_path)]
    )


def sox(inputs, output, effects=""):
    """One SoX call: `inputs` is a list of file names or option lists (as `-n` for none)."""
    args = []
    for item in inputs:
        args += item if isinstance(item, list) else [str(item)]
    run(["sox", "-V1", "-R", *args, *FLOAT_WAV, str(output), *shlex.split(effects)])


def mix(paths, output):
    """Adds the files sample for sample (SoX would otherwise scale each by 1/n)."""
    if len(paths) == 1:
        sox([paths[0]], output)
        return
    sox([["-m"]] + [["-v", "1", str(path)] for path in paths], output)


def encode_ogg(wav, ogg, gain_db, quality):
    run(["sox", "-V1", "-R", str(wav), "-C", str(quality), str(ogg), "gain", f"{gain_db:.2f}"])


_STAT = re.compile(r"^(Pk lev dB|RMS lev dB|Length s)\s+(\S+)", re.M)
LOUDNESS_WINDOW_SECONDS = 0.05
LOUDNESS_HOP_SECONDS = 0.01
_SUFFIX = {"k": 1e3, "M": 1e6, "G": 1e9}


def _number(text):
    if text[-1] in _SUFFIX:
        return float(text[:-1]) * _SUFFIX[text[-1]]
    return float("-inf") if text == "-inf" else float(text)


def stats(path):
    """Peak, whole-file RMS and loudest 50 ms RMS in dBFS, and the length. SoX measures the first
    two; its own windowed RMS misses the loudest window of short clips, so that one is counted here
    from the samples SoX decodes."""
    found = dict(_STAT.findall(run(["sox", "-V1", str(path), "-n", "stats"]).stderr))
    return {
        "peak_db": _number(found["Pk lev dB"]),
        "rms_db": _number(found["RMS lev dB"]),
        "rms_peak_db": loudest_window_db(path),
        "seconds": _number(found["Length s"]),
    }


def loudest_window_db(path):
    values = raw_frames(path, 0, None)
    window = round(LOUDNESS_WINDOW_SECONDS * SAMPLE_RATE) * CHANNELS
    hop = round(LOUDNESS_HOP_SECONDS * SAMPLE_RATE) * CHANNELS
    sums = [0.0, *itertools.accumulate(v * v for v in values)]
    window = min(window, len(values))
    if not window:
        return float("-inf")
    loudest = max(sums[i + window] - sums[i] for i in range(0, len(values) - window + 1, hop))
    return 10 * math.log10(loudest / window) if loudest > 0 else float("-inf")


def samples(path):
    """The exact number of sample frames, which a loop must keep to the one."""
    return int(run(["soxi", "-s", str(path)]).stdout.strip())


def raw_frames(path, start, count):
    """`count` frames (all when None) from `start` as interleaved floats."""
    span = ["trim", f"{start}s"] + ([f"{count}s"] if count is not None else [])
    done = subprocess.run(
        ["sox", "-V1", str(path), "-t", "raw", "-e", "floating-point", "-b", "32", "-c", str(CHANNELS),
         "-", *span],
        capture_output=True, check=True,
    )
    values = array.array("f")
    values.frombytes(done.stdout)
    return values
