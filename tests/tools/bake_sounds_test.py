"""Recipes and tunes: levels, ends, loops, and what an author is told."""

import shutil
import subprocess

import numpy as np
from bake_project import BakeTest

RATE = 44100
TUNE = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\nc d e f | {} |\n"


def decibels(signal: np.ndarray) -> float:
    return 10 * np.log10(np.mean(signal**2))


class SoundTest(BakeTest):
    def signal(self, address: str) -> np.ndarray:
        command = ["sox", "-t", "ogg", "-", "-t", "f32", "-c", "1", "-"]
        return np.frombuffer(subprocess.check_output(command, input=self.data(address)), np.float32)

    def test_sounds_are_level_end_on_silence_and_bake_the_same_again(self):
        recipes = """
_hiss: noise pink 0.1
soft: -30dB tone sine 0.3 700
loud: tone sine 0.3 700
  tone sine 0.3 700
mixed: use _hiss | scatter 4 0.3 2 | lowpass 900
  @0.1 notes 12 0.1 c e
  @0.2,0.4 -6dB say h'aI
  drum 45
"""
        self.write({"a/fx.sounds": recipes})
        self.bake()
        self.assertNotIn("a/fx/_hiss", self.catalogue()["entries"])
        self.assertAlmostEqual(decibels(self.signal("a/fx/soft")), decibels(self.signal("a/fx/loud")), delta=0.2)
        self.assertLess(np.abs(self.signal("a/fx/loud")[[0, -1]]).max(), 0.01)

        first = self.data("a/fx/mixed")
        shutil.rmtree(self.cache)
        self.bake()
        self.assertEqual(self.data("a/fx/mixed"), first)

    def test_editing_an_ingredient_changes_the_sounds_that_use_it(self):
        for seconds in (0.2, 0.4):
            self.write({"a/fx.sounds": f"_beep: tone sine {seconds} 700\nbeep: use _beep"})
            self.bake()
            self.assertAlmostEqual(len(self.signal("a/fx/beep")) / RATE, seconds, delta=0.01)

    def test_loops_are_exact_in_length_and_smooth_at_the_seam(self):
        self.write({"a/fx.sounds": "hum loop=1: tone sine 1.3 200.3", "a/tune.abc": TUNE.format("g2 z2")})
        self.bake()
        self.assertEqual(len(self.signal("a/tune")), 4 * RATE)
        hum = self.signal("a/fx/hum")
        self.assertEqual(len(hum), RATE)
        self.assertLess(abs(hum[0] - hum[-1]), 2 * np.abs(np.diff(hum)).max())
        self.assertAlmostEqual(decibels(hum[-8000:-3000]), decibels(hum[:5000]), delta=1)

    def test_faults_name_their_place(self):
        faults = {
            "a/source.sounds": ("ok: noise pink 1\nbad: hum 3", "line 2: unknown source 'hum'"),
            "a/self.sounds": ("echo: use echo", "line 1: no sound 'echo' above"),
            "a/effect.sounds": ("bad: noise pink 1 | glide up", "sound 'bad': 'glide up'"),
            "a/short.sounds": ("hum loop=1: tone sine 1 200", "needs 1.25 s"),
            "a/bar.abc": (TUNE.format("g2 z | c4"), "Bar 1 has 3"),
        }
        self.write({name: text for name, (text, _) in faults.items()})
        errors = self.bake_errors()
        for name, (_, complaint) in faults.items():
            self.assertRegex(errors, f"{name}: error: .*{complaint}")
