"""What every sound and tune goes through last: trimming, looping and levelling."""

import numpy as np

from baker.audio.programs import RATE, samples
from baker.job import BakeError

PEAK_LIMIT = -3.0  # dBFS
CROSSFADE = 0.25  # seconds that a loop needs beyond its length


def gain(decibels):
    return 10 ** (decibels / 20)


def _magnitude(signal):
    return np.abs(signal).reshape(len(signal), -1).max(axis=1)


def normalised(signal):
    if not signal.size or not np.abs(signal).max() > 1e-7:
        raise BakeError("it is silent")
    return signal / np.abs(signal).max()


def trimmed(signal, floor=-54):
    """Without the silence at either end; `floor` is in dB below the peak."""
    audible = np.flatnonzero(_magnitude(normalised(signal)) > gain(floor))
    return signal[audible[0]:audible[-1] + 1]


def faded(signal, rise, fall):
    """Starting and ending on zero; the fades are in seconds."""
    envelope = np.ones(len(signal))
    rise, fall = (min(samples(seconds), len(signal) // 2) for seconds in (rise, fall))
    envelope[:rise] = np.linspace(0, 1, rise)
    envelope[len(signal) - fall:] = np.linspace(1, 0, fall) ** 2
    return (signal.T * envelope).T


def mixed(placed):
    """The sum of (start in samples, signal) pairs."""
    total = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[start:start + len(signal)] += signal
    return total


def looped(signal, seconds):
    """A stretch whose end blends into what came just before its start."""
    length, overlap = samples(seconds), samples(CROSSFADE)
    if len(signal) < length + overlap:
        raise BakeError(f"a loop of {seconds} s needs {seconds + CROSSFADE} s of sound")
    before, end = signal[:overlap], signal[length:length + overlap]
    rise = np.linspace(0, 1, overlap)
    # Like signals add in amplitude and unlike ones in power; their correlation keeps the blend level.
    likeness = max(before @ end / (np.linalg.norm(before) * np.linalg.norm(end) + 1e-12), -0.5)
    blend = (end * (1 - rise) + before * rise) / np.sqrt(1 - 2 * (1 - likeness) * rise * (1 - rise))
    return np.concatenate([signal[overlap:length], blend])


def loudness(signal, window):
    """dBFS of the loudest `window` seconds, weighted as a small speaker and a small ear hear it."""
    mono = signal.reshape(len(signal), -1).mean(axis=1)
    size = 1 << max(len(mono), samples(window)).bit_length()
    hz = np.fft.rfftfreq(size, 1 / RATE)
    weight = hz / np.hypot(hz, 200) * (1 + hz**2 / (hz**2 + 2000**2))
    energy = np.cumsum(np.fft.irfft(np.fft.rfft(mono, size) * weight) ** 2)
    span = samples(window)
    return 10 * np.log10(max(energy[span - 1], (energy[span:] - energy[:-span]).max()) / span)


def levelled(signal, target, window):
    """At the target loudness, or as near to it as the peak limit allows."""
    signal = normalised(signal)
    return signal * gain(min(target - loudness(signal, window), PEAK_LIMIT))
