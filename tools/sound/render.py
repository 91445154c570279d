"""Renders one sound from its recipe: its layers (scores or SoX noise), mixed, shaped, set to its
level and encoded as Ogg Vorbis.

A music loop is rendered once with a long tail, and the tail is added back onto its start: what
rings past the end of the score is exactly what the next time round would hear, so the file
joins itself without a seam. An effect is trimmed of silence and given soft edges instead.
"""
import dataclasses
import pathlib

from . import midi
from .tools import FLOAT_WAV, SAMPLE_RATE, ToolError, abc_to_midi, encode_ogg, midi_to_wav, mix, raw_frames
from .tools import samples, sox, stats

PEAK_CEILING_DB = -1.0  # what the level step aims under
ENCODED_PEAK_LIMIT_DB = -0.5  # what the encoded file must stay under (Vorbis overshoots a little)
TAIL_SECONDS = 8.0  # long enough for the reverb and the slowest bell to die away
LOOP_MIN_SECONDS = 45.0
MAX_VELOCITY = 100  # nothing is struck hard: a soft game has no fortissimo
SILENCE_DB = -55  # quieter than this (under the peak) at either end of an effect is cut
LAYER_LEVEL_DB = -20  # each layer's loudest 50 ms before mixing, moved by its `gain`
FADE_IN_SECONDS = 0.002
FADE_OUT_SECONDS = 0.04
FLUID_GAIN = 0.5
DEFAULT_REVERB = (0.45, 0.35)
MUSIC_QUALITY = 5
EFFECT_QUALITY = 4
ABC_DEFAULTS = {"tempo": 120, "velocity": 64, "program": 0, "length": "1/16", "key": "F"}


@dataclasses.dataclass
class Job:
    address: str
    recipe: dict
    sound_dir: pathlib.Path  # the sources, assets/sound
    soundfont: pathlib.Path
    work: pathlib.Path  # an empty folder of its own
    ogg: pathlib.Path


class RecipeError(ValueError):
    pass


def effect_abc(layer):
    """A whole tune from a layer's `notes`, one instrument, all notes at one gentle velocity."""
    v = {key: layer.get(key, default) for key, default in ABC_DEFAULTS.items()}
    lines = ["X:1", "T:effect", "M:4/4", f"L:{v['length']}", f"Q:1/4={v['tempo']}", f"K:{v['key']}"]
    if layer.get("drums"):
        lines.append("%%MIDI channel 10")
    lines += [f"%%MIDI program {v['program']}", f"%%MIDI beat {v['velocity']} {v['velocity']} {v['velocity']} 1"]
    return "\n".join(lines + [layer["notes"].strip(), ""])


def _render_score(job, abc_text, name, reverb):
    """Returns the rendered file and the length of the score's whole bars in seconds."""
    abc = job.work / f"{name}.abc"
    abc.write_text(abc_text, encoding="utf-8")
    bare = job.work / f"{name}.mid"
    abc_to_midi(abc, bare)
    data = bare.read_bytes()
    score = midi.read(data)
    loud = [v for v in score.velocities if v > MAX_VELOCITY]
    if loud:
        raise RecipeError(f"{len(loud)} notes are struck harder than velocity {MAX_VELOCITY} (loudest {max(loud)})")
    tailed = job.work / f"{name}-tail.mid"
    tailed.write_bytes(midi.with_tail(data, TAIL_SECONDS))
    wav = job.work / f"{name}.wav"
    midi_to_wav(tailed, wav, job.soundfont, FLUID_GAIN, reverb)
    return wav, score.whole_bars_seconds


def _render_layer(job, index, layer, reverb):
    name = f"layer{index}"
    length = None
    if "score" in layer:
        text = (job.sound_dir / layer["score"]).read_text(encoding="utf-8")
        raw, length = _render_score(job, text, name, reverb)
    elif "notes" in layer:
        raw, length = _render_score(job, effect_abc(layer), name, reverb)
    elif "synth" in layer:
        raw = job.work / f"{name}.wav"
        sox([["-n"] + FLOAT_WAV], raw, "synth " + layer["synth"])
    else:
        raise RecipeError(f"layer {index + 1} has no score, notes or synth")
    shaped = job.work / f"{name}-shaped.wav"
    sox([raw], shaped, layer.get("effects", ""))
    loudest = stats(shaped)["rms_peak_db"]
    if loudest == float("-inf"):
        raise RecipeError(f"layer {index + 1} is silent")
    placed = job.work / f"{name}-placed.wav"
    sox([shaped], placed, f"gain {LAYER_LEVEL_DB + layer.get('gain', 0) - loudest:.2f} pad {layer.get('at', 0)}")
    return placed, length


def _fold(wav, frames, work):
    """Adds everything after `frames` back onto the start, as many times round as it reaches."""
    total = samples(wav)
    pieces = []
    for start in range(0, total, frames):
        piece = work / f"round{start // frames}.wav"
        sox([wav], piece, f"trim {start}s {min(frames, total - start)}s")
        pieces.append(piece)
    folded = work / "folded.wav"
    mix(pieces, folded)
    return folded, total


def _trim(wav, work):
    """Cuts silence off both ends and softens the cuts so neither clicks."""
    trimmed = work / "trimmed.wav"
    sox([wav], trimmed, f"gain -n {PEAK_CEILING_DB} silence 1 0.001 {SILENCE_DB}d reverse silence 1 0.001 {SILENCE_DB}d reverse")
    seconds = stats(trimmed)["seconds"]
    if seconds <= 0:
        raise RecipeError("the sound is silent")
    faded = work / "faded.wav"
    sox([trimmed], faded, f"fade h {FADE_IN_SECONDS} -0 {min(FADE_OUT_SECONDS, seconds / 4):.4f}")
    return faded


def _level_gain(measured, loop, level):
    """The gain that brings a clip to its level: for music the whole-file RMS, for an effect its
    loudest 50 ms, so a short chirp and a long swell sound about as loud. Never past the ceiling."""
    loudness = measured["rms_db"] if loop else measured["rms_peak_db"]
    return min(level - loudness, PEAK_CEILING_DB - measured["peak_db"])


def _seam_jump(ogg, frames):
    """How far the wave jumps where the loop joins, against the largest step just either side."""
    window = SAMPLE_RATE // 20
    end = raw_frames(ogg, frames - window, window)
    start = raw_frames(ogg, 0, window)
    steps = [abs(a - b) for part in (end, start) for a, b in zip(part[2:], part[:-2])]
    jump = max(abs(start[c] - end[-2 + c]) for c in range(2))
    return jump, max(steps)


def _encode(job, wav, measured, loop, level):
    gain = _level_gain(measured, loop, level)
    quality = MUSIC_QUALITY if loop else EFFECT_QUALITY
    encode_ogg(wav, job.ogg, gain, quality)
    final = stats(job.ogg)
    if final["peak_db"] > ENCODED_PEAK_LIMIT_DB:
        gain -= final["peak_db"] - PEAK_CEILING_DB
        encode_ogg(wav, job.ogg, gain, quality)
        final = stats(job.ogg)
    if final["peak_db"] > ENCODED_PEAK_LIMIT_DB:
        raise RecipeError(f"the encoded clip peaks at {final['peak_db']} dBFS")
    return gain, final


def _finish_loop(job, wav, seconds, level):
    if seconds is None or seconds < LOOP_MIN_SECONDS:
        raise RecipeError(f"a music loop needs a score of {LOOP_MIN_SECONDS:.0f} s or more (has {seconds})")
    frames = round(seconds * SAMPLE_RATE)
    folded, _ = _fold(wav, frames, job.work)
    gain, final = _encode(job, folded, stats(folded), True, level)
    got = samples(job.ogg)
    if got != frames:
        raise RecipeError(f"the loop came out {got} frames long instead of {frames}")
    jump, step = _seam_jump(job.ogg, frames)
    if jump > 2 * step + 1e-3:
        raise RecipeError(f"the loop jumps by {jump:.4f} where it joins (steps nearby reach {step:.4f})")
    return dict(final, gain_db=round(gain, 2), frames=frames, seam_jump=round(jump, 5), seam_step=round(step, 5))


def _finish_effect(job, wav, level):
    trimmed = _trim(wav, job.work)
    gain, final = _encode(job, trimmed, stats(trimmed), False, level)
    return dict(final, gain_db=round(gain, 2))


def render(job):
    """Writes job.ogg and returns what was measured on it."""
    recipe = job.recipe
    reverb = tuple(recipe.get("reverb", DEFAULT_REVERB))
    rendered = [_render_layer(job, i, layer, reverb) for i, layer in enumerate(recipe["layers"])]
    mixed = job.work / "mixed.wav"
    mix([wav for wav, _ in rendered], mixed)
    shaped = job.work / "shaped.wav"
    sox([mixed], shaped, recipe.get("effects", ""))
    if recipe.get("loop", False):
        return _finish_loop(job, shaped, rendered[0][1], recipe["level"])
    return _finish_effect(job, shaped, recipe["level"])


def render_or_explain(job):
    """For the process pool: a failure comes back as text that names the sound and its source."""
    try:
        return job.address, render(job), None
    except (ToolError, RecipeError, midi.MidiError, OSError) as error:
        return job.address, None, str(error)
    except (KeyError, TypeError, ValueError) as error:  # a recipe with a wrong or missing field
        return job.address, None, f"the recipe is malformed ({type(error).__name__}: {error})"
