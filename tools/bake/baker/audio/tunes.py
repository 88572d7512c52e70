"""Renders `.abc` tunes."""

import re

import numpy as np

from baker.audio import mastering, programs
from baker.audio.programs import samples

TUNE_LOUDNESS = -27  # dBFS: under the sounds
JINGLE_LOUDNESS = -22


def _variable_number(data, at):
    value = 0
    while data[at] & 0x80:
        value = value << 7 | data[at] & 0x7F
        at += 1
    return value << 7 | data[at], at + 1


def _midi_seconds(midi):
    """The length in whole beats of one of abc2midi's files, which use no running status, at its one tempo."""
    ticks_per_beat = int.from_bytes(midi[12:14], "big")
    at, ticks, longest, beat = 14 + 8, 0, 0, 0.5
    while at < len(midi):
        delay, at = _variable_number(midi, at)
        ticks += delay
        if midi[at] != 0xFF:
            at += 2 if midi[at] & 0xF0 in (0xC0, 0xD0) else 3
            continue
        kind = midi[at + 1]
        size, at = _variable_number(midi, at + 2)
        if kind == 0x51:
            beat = int.from_bytes(midi[at:at + size], "big") / 1e6
        elif kind == 0x2F:
            longest, ticks, at = max(longest, ticks), 0, at + 8
        at += size
    return round(longest / ticks_per_beat) * beat


def render(abc):
    """The finished stereo signal: a loop, or with a line `% jingle SECONDS` a piece that has faded out by then."""
    midi = programs.abc_to_midi(abc)
    signal = programs.play_midi(midi, reverb=True)
    if jingle := re.search(r"^% jingle (\d[\d.]*)", abc, re.MULTILINE):
        signal = mastering.trimmed(signal)[:samples(jingle[1])]
        return mastering.levelled(mastering.faded(signal, 0.002, 0.4), JINGLE_LOUDNESS, 0.4)

    # What rings on after the last bar sounds over the first, as it would if the band played on.
    length = samples(_midi_seconds(midi))
    loop = np.pad(signal, ((0, -len(signal) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)
    return mastering.levelled(mastering.faded(loop, 0.003, 0.006), TUNE_LOUDNESS, 8)
