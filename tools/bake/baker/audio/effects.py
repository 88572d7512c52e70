"""The words that follow a "|" in a recipe, where SoX has no such effect. Each takes a signal and text arguments."""

import random

import numpy as np

from baker.audio.mastering import faded, gain, mixed
from baker.audio.programs import RATE, samples
from baker.audio.sources import contour, pitch_contour


def _time(signal):
    return np.arange(len(signal)) / RATE


def _replayed(signal, semitones):
    """Played like a tape whose speed varies; `semitones` has a value for each sample, or one for all."""
    speed = np.broadcast_to(2 ** (semitones / 12), signal.shape)
    arrival = np.cumsum(1 / speed)
    return np.interp(np.arange(arrival[0], arrival[-1]), arrival, signal)


def decay(signal, attack="0.002"):
    return faded(signal * np.exp(np.linspace(0, -5, len(signal))), float(attack), 0.01)


def shape(signal, first_level, *further_levels):
    return signal * contour((first_level, *further_levels), len(signal))


def cut(signal, seconds):
    return faded(signal[:samples(seconds)], 0, float(seconds) / 2)


def glide(signal, first_semitones, *further_semitones):
    return _replayed(signal, contour((first_semitones, *further_semitones), len(signal)))


def vibrato(signal, hz, semitones):
    return _replayed(signal, float(semitones) * np.sin(2 * np.pi * float(hz) * _time(signal)))


def throb(signal, hz, sharpness="3"):
    """Beats like a piston or a rotor blade: a quick rise and a slower fall in each cycle."""
    cycle = _time(signal) * float(hz) % 1
    return signal * np.sin(np.pi * np.sqrt(cycle)) ** float(sharpness)


def sweep(signal, q, first_hz, *further_hz):
    """A band-pass whose centre moves."""
    size, hop = 512, 128
    window = np.hanning(size)
    padded = np.pad(signal, size)
    starts = range(0, len(padded) - size, hop)
    hz = np.fft.rfftfreq(size, 1 / RATE) + 1
    result = np.zeros(len(padded))
    for start, centre in zip(starts, pitch_contour((first_hz, *further_hz), len(starts))):
        response = 1 / (1 + (float(q) * (hz / centre - centre / hz)) ** 2)
        spectrum = np.fft.rfft(padded[start:start + size] * window)
        result[start:start + size] += np.fft.irfft(spectrum * response) * window
    return result[size:-size]


def steps(signal, seconds, first_semitones, *further_semitones):
    """Repeats the signal every so many seconds, once at each pitch."""
    signal = faded(signal, 0.001, 0.005)
    return mixed([(samples(float(seconds) * index), _replayed(signal, float(semitones)))
                  for index, semitones in enumerate((first_semitones, *further_semitones))])


def scatter(signal, count, seconds, semitones, seed="1"):
    """Copies at uneven times, pitches and levels."""
    chance = random.Random(int(seed))
    signal = faded(signal, 0.001, 0.005)
    slot = float(seconds) / int(count)
    copies = [(samples(slot * (index + chance.random())),
               _replayed(signal, float(semitones) * chance.uniform(-1, 1)) * gain(chance.uniform(-9, 0)))
              for index in range(int(count))]
    return mixed([*copies, (samples(seconds), np.zeros(0))])


def room(signal, seconds, wet="0.25"):
    """A reverberation that, unlike SoX's, lengthens the signal by its tail."""
    length = samples(seconds)
    response = np.random.RandomState(1).normal(size=length) * np.exp(np.linspace(0, -7, length))
    response = np.convolve(response, np.hanning(9), "same")
    response *= float(wet) / np.linalg.norm(response)
    response[0] = 1
    size = 1 << (len(signal) + length).bit_length()
    spectrum = np.fft.rfft(faded(signal, 0.001, 0.005), size) * np.fft.rfft(response, size)
    return np.fft.irfft(spectrum)[:len(signal) + length]


EFFECTS = {effect.__name__: effect for effect in (decay, shape, cut, glide, vibrato, throb, sweep, steps, scatter, room)}
