"""The words that begin a layer of a recipe. Each takes its arguments as text and gives a signal."""

import numpy as np

from baker.audio import programs
from baker.audio.mastering import trimmed
from baker.audio.programs import RATE, samples
from baker.job import BakeError

_HIGHEST_HARMONIC = 9000  # Hz
_WAVES = {
    "sine": lambda n: n == 1,
    "triangle": lambda n: n % 2 * (-1) ** (n // 2) / n**2,
    "square": lambda n: n % 2 / n,
    "saw": lambda n: 1 / n,
}


def contour(points, length):
    """`length` values that pass smoothly through evenly spaced points."""
    points = np.array([float(point) for point in points])
    position = np.linspace(0, len(points) - 1, length)
    whole, part = np.divmod(position, 1)
    eased = whole + (part + part * part * (3 - 2 * part)) / 2
    return np.interp(eased, np.arange(len(points)), points)


def pitch_contour(points, length):
    return np.exp(contour([np.log(float(point)) for point in points], length))


def tone(wave, seconds, first_hz, *further_hz):
    if wave not in _WAVES:
        raise BakeError(f"the waves are {', '.join(_WAVES)}")
    hz = pitch_contour((first_hz, *further_hz), samples(seconds))
    phase = 2 * np.pi * np.cumsum(hz) / RATE
    signal = np.sin(phase)
    for harmonic in range(2, min(int(_HIGHEST_HARMONIC / hz.max()), 80) + 1):
        if strength := _WAVES[wave](harmonic):
            signal += strength * np.sin(harmonic * phase)
    return signal


def noise(colour, seconds):
    return programs.synth(seconds, f"{colour}noise")


def modes(seconds, first_hz, *further_hz):
    """A struck thing: partials that die away in `seconds`, the later ones sooner and softer."""
    time = np.arange(samples(seconds)) / RATE
    return sum(np.sin(2 * np.pi * float(hz) * time) * np.exp(-6.5 * (1 + index / 2) * time / float(seconds))
               / (1 + index) for index, hz in enumerate((first_hz, *further_hz)))


def _played(directives, step, abc):
    tune = f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / float(step))}\nK:C\n{directives}\n%%MIDI chordattack 0\n"
    midi = programs.abc_to_midi(f"{tune}%%MIDI nobeataccents\n{abc} z8|\n")
    return trimmed(programs.play_midi(midi, reverb=False).mean(axis=1))


def notes(program, step, *abc):
    return _played(f"%%MIDI program {int(program)}", step, " ".join(abc))


def drum(key):
    return _played(f"%%MIDI channel 10\n%%MIDI drummap C {int(key)}", 0.5, "C")


def say(phonemes, hz="330", words_per_minute="150"):
    return trimmed(programs.speak(phonemes, int(hz), int(words_per_minute)), floor=-40)


SOURCES = {source.__name__: source for source in (tone, noise, modes, notes, drum, say, programs.synth)}
