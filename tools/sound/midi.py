"""Just enough of the Standard MIDI File format to time a score and give it a tail.

The synthesiser stops the moment the last track ends, which would cut off every ringing note and
the reverb. An extra, empty track that ends later keeps it rendering; the score's own length is
what a music loop repeats by.
"""
import dataclasses
import math
import struct

DEFAULT_TEMPO = 500_000  # microseconds per quarter note when a file sets none (120 bpm)
_META = 0xFF
_SYSEX = (0xF0, 0xF7)
_META_TEMPO = 0x51
_META_METER = 0x58
_NOTE_ON = 0x90


class MidiError(ValueError):
    pass


@dataclasses.dataclass
class Score:
    division: int  # ticks per quarter note
    end_tick: int  # where the last track ends
    tempos: list  # (tick, microseconds per quarter), sorted by tick
    velocities: list  # of every sounding note-on
    bar_ticks: int  # from the first time signature, 4/4 when there is none

    def seconds_at(self, tick):
        seconds, last_tick, tempo = 0.0, 0, DEFAULT_TEMPO
        for change_tick, change_tempo in self.tempos:
            if change_tick >= tick:
                break
            seconds += (change_tick - last_tick) * tempo / 1e6 / self.division
            last_tick, tempo = change_tick, change_tempo
        return seconds + (tick - last_tick) * tempo / 1e6 / self.division

    @property
    def seconds(self):
        return self.seconds_at(self.end_tick)

    @property
    def whole_bars_seconds(self):
        """The length of the score's whole bars. abc2midi starts notes a tick late and ends each
        track a few ticks after its last note, so the end of the file is not quite the end of the
        music; a loop is written in whole bars and repeats by them."""
        return self.seconds_at(self.end_tick // self.bar_ticks * self.bar_ticks)

    def ticks_after_end(self, seconds):
        tempo = self.tempos[-1][1] if self.tempos else DEFAULT_TEMPO
        return math.ceil(seconds * 1e6 / tempo * self.division)


def _varlen(data, pos):
    value = 0
    while True:
        if pos >= len(data):
            raise MidiError("variable-length number runs past the end")
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, pos


def _encode_varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _chunks(data):
    pos = 0
    while pos + 8 <= len(data):
        kind, size = struct.unpack(">4sI", data[pos : pos + 8])
        yield kind, data[pos + 8 : pos + 8 + size]
        pos += 8 + size


def _read_track(track, tempos, velocities, meters):
    """Walks one track's events; returns the tick it ends on."""
    pos, tick, status = 0, 0, 0
    while pos < len(track):
        delta, pos = _varlen(track, pos)
        tick += delta
        if track[pos] & 0x80:
            status = track[pos]
            pos += 1
        elif not status:
            raise MidiError("running status with no status byte before it")
        if status == _META:
            kind = track[pos]
            size, pos = _varlen(track, pos + 1)
            if kind == _META_TEMPO and size == 3:
                tempos.append((tick, int.from_bytes(track[pos : pos + 3], "big")))
            elif kind == _META_METER and size >= 2:
                meters.append((tick, track[pos], track[pos + 1]))
            pos += size
            status = 0
        elif status in _SYSEX:
            size, pos = _varlen(track, pos)
            pos += size
            status = 0
        else:
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            if status & 0xF0 == _NOTE_ON and track[pos + 1] > 0:
                velocities.append(track[pos + 1])
            pos += size
    return tick


def read(data):
    chunks = list(_chunks(data))
    if not chunks or chunks[0][0] != b"MThd":
        raise MidiError("not a MIDI file")
    _, _, division = struct.unpack(">HHH", chunks[0][1][:6])
    if division & 0x8000:
        raise MidiError("time-code timing is not supported")
    tempos, velocities, meters, end_tick = [], [], [], 0
    for kind, body in chunks[1:]:
        if kind == b"MTrk":
            end_tick = max(end_tick, _read_track(body, tempos, velocities, meters))
    beats, beat_power = min(meters)[1:] if meters else (4, 2)
    return Score(division, end_tick, sorted(tempos), velocities, division * 4 * beats // 2**beat_power)


def with_tail(data, seconds):
    """The same file with an empty track that ends `seconds` after the score does."""
    score = read(data)
    _, count, division = struct.unpack(">HHH", data[8:14])
    end = score.end_tick + score.ticks_after_end(seconds)
    track = _encode_varlen(end) + bytes([_META, 0x2F, 0x00])
    header = struct.pack(">4sIHHH", b"MThd", 6, 1, count + 1, division)
    rest = data[8 + struct.unpack(">I", data[4:8])[0] :]
    return header + rest + struct.pack(">4sI", b"MTrk", len(track)) + track
