"""The outside programs that make and shape sound: SoX, abc2midi, FluidSynth and eSpeak NG."""

import functools
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from baker.job import BakeError

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
_RAW = ["-t", "f32", "-r", str(RATE)]
_HEADROOM = 32  # SoX clips at full scale between effects, and resonant filters gain a lot


def samples(seconds):
    return round(float(seconds) * RATE)


def _run(*command, stdin=b""):
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if done.returncode != 0:
        raise BakeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()[:300]}")
    return done.stdout


def _sox(source, effects, stdin=b""):
    # -R fixes the seed of SoX's noise, so that a bake can be repeated exactly.
    raw = _run("sox", "-R", "-D", *source, *_RAW, "-c", 1, "-", *effects, stdin=stdin)
    return np.frombuffer(raw, np.float32).astype(float)


def synth(*arguments):
    return _sox(["-r", RATE, "-n"], ["synth", *arguments])


def sox_effect(signal, *effect):
    return _sox([*_RAW, "-c", 1, "-"], effect, (signal / _HEADROOM).astype(np.float32).tobytes()) * _HEADROOM


def encode(signal):
    """Ogg Vorbis of a mono signal, or of a stereo one with a row for each frame."""
    channels = 1 if signal.ndim == 1 else signal.shape[1]
    return _run("sox", "-R", *_RAW, "-c", channels, "-", "-t", "ogg", "-C", 4, "--comment", "", "-",
                stdin=signal.astype(np.float32).tobytes())


def abc_to_midi(abc):
    with tempfile.TemporaryDirectory() as folder:
        source, midi = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        source.write_text(abc)
        report = _run("abc2midi", source, "-o", midi).decode(errors="replace")
        # abc2midi plays on after a bar of the wrong length, with its voices out of step.
        complaints = [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]
        if complaints or not midi.exists():
            raise BakeError("; ".join(complaints[:5]) or report)
        return midi.read_bytes()


def play_midi(midi, reverb):
    """The stereo signal of a MIDI file, ringing out after its end."""
    settings = {
        # Loaded this way only the instruments in use are unpacked, which is ten times faster.
        "synth.default-soundfont": "", "synth.dynamic-sample-loading": 1, "player.reset-synth": 0,
        "synth.chorus.active": 0, "synth.reverb.active": int(reverb),
        "synth.reverb.room-size": 0.55, "synth.reverb.damp": 0.4, "synth.reverb.level": 0.7,
    }
    with tempfile.TemporaryDirectory() as folder:
        commands, source, raw = (Path(folder, name) for name in ("commands", "tune.mid", "tune.raw"))
        commands.write_text(f"load {SOUND_FONT} 0\nprog 9 0\n")  # the drums are never sent a program
        source.write_bytes(midi)
        _run("fluidsynth", "-niq", "-f", commands, *(f"-o{key}={value}" for key, value in settings.items()),
             "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, source)
        return np.fromfile(raw, np.float32).astype(float).reshape(-1, 2)


@functools.cache
def _espeak_data():
    return Path(_run("espeak-ng", "--version").decode().split("Data at:")[1].strip())


def speak(phonemes, hz, words_per_minute):
    """A smooth voice with a child's small throat, on one pitch, so that a recipe can give it its melody."""
    formants = "".join(f"formant {index} 108 {height} 140\n"
                       for index, height in enumerate((100, 100, 90, 65, 45, 25, 0, 0, 0)))
    voice = f"name child\nlanguage en\npitch {hz + 9} {hz + 9}\nflutter 1\nroughness 0\nconsonants 70 70\n{formants}"
    with tempfile.TemporaryDirectory() as folder:
        data, wave = Path(folder, "espeak-ng-data"), Path(folder, "voice.wav")
        (data / "voices").mkdir(parents=True)
        (data / "voices" / "child").write_text(voice)
        for name in ("phondata", "phonindex", "phontab", "intonations", "en_dict"):
            (data / name).symlink_to(_espeak_data() / name)
        _run("espeak-ng", f"--path={folder}", "-v", "child", "-a", 60, "-z", "-s", words_per_minute, "-w", wave,
             f"[[{phonemes}]]")
        return _sox([wave], [])
