"""Runs the built playtest and content-check as their users do."""

import json
import os
import subprocess
import tempfile
import unittest
import wave
from pathlib import Path

from PIL import Image

PROGRAMS = Path(os.environ.get("KIVO_PROGRAMS", Path(__file__).resolve().parents[2] / "build/bin"))


def play(script, *options):
    """The exit status and the answers."""
    command = [PROGRAMS / "playtest", "--scene", "fixtures/playground", *options]
    result = subprocess.run(command, input=script, capture_output=True, text=True, timeout=120)
    return result.returncode, [json.loads(line) for line in result.stdout.splitlines()]


class PlaytestTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_things_are_found_read_and_changed(self):
        status, answers = play("""
            find Yard/*            # not the inactive one
            until "Red ball" position.y < -2.4 3
            expect Body mass == 1
            set "Yard/Red b*" mass 0.1
            expect Body mass == 0.1
            expect Body kind != Kinematic
            call Floor SetActive false
            until no Floor 0
            until Body position.y < -10
            expect * matches >= 4
        """, "--no-draw")
        self.assertEqual(status, 0, answers)
        ball, floor, far = answers[0]["objects"]
        self.assertEqual((ball["path"], floor["visible"], far["visible"]), ("Yard/Red ball", True, False))
        self.assertAlmostEqual(floor["screen"][1], 0.9, places=3)

    def test_every_mistake_is_answered_and_fails_the_run(self):
        mistakes = [
            "jump", "wait", "wait soon", "wait -1", 'find "open', "until Hidden 0.1", "until scene Elsewhere 0.1",
            'tap "Far away"', "tap Nothing", "up 0", "down 10 0 0", "get Body colour", "expect Body mass > 1",
            "expect Body mass ~ 1", "expect Body kind < 1", "set Body mass heavy", "call Bell Shout", "resize 0x9",
            "scene nowhere", "type hello", "shot no.png", "draw on",
        ]
        status, answers = play("\n".join(mistakes), "--no-draw")
        self.assertEqual(status, 1)
        self.assertEqual([answer.get("error", "").split(": ")[0] for answer in answers], mistakes)

    def test_a_logged_error_fails_the_run_unless_it_is_allowed(self):
        (self.folder / "settings.json").write_text("{")
        options = ("--no-draw", "--data", self.folder, "--setting", "any=thing")
        self.assertEqual(play("wait 0.1", *options), (1, [{"ok": True}]))
        self.assertEqual(play("allow settings.json is damaged\nwait 0.1", *options)[0], 0)
        # After a restart the same file is read again, and nothing is allowed yet.
        self.assertEqual(play("allow settings.json is damaged\nrestart\nwait 0.1", *options), (1, [{"ok": True}] * 3))

    def test_a_restart_begins_afresh_and_a_pause_stops_time(self):
        status, answers = play("stats\npause\nwait 1\nstats\nresume\nwait 1\nrestart\nstats", "--no-draw")
        first, paused, restarted = (answer for answer in answers if "hash" in answer)
        self.assertEqual(status, 0)
        self.assertEqual(paused["frame"], first["frame"] + 1)
        self.assertEqual((restarted["frame"], restarted["hash"]), (first["frame"], first["hash"]))

    def test_drawing_and_listening_show_the_game_and_do_not_change_it(self):
        shot, sound = self.folder / "shot.png", self.folder / "sound.wav"
        ending = "monkey 0.5\nstats"
        _, quiet = play(f"call Bell Play\nwait 0.5\n{ending}", "--no-draw", "--size", "320x200")
        status, loud = play(f"draw on\ncall Bell Play\nshot {shot}\nlisten {sound} 0.5\n{ending}", "--size", "320x200")
        self.assertEqual(status, 0, loud)
        self.assertEqual(loud[-1]["hash"], quiet[-1]["hash"])
        self.assertGreater(loud[-1]["draw_calls"], 0)
        with Image.open(shot) as picture:
            red, _, blue = picture.getpixel((160, 20))[:3]
            self.assertEqual(picture.size, (320, 200))
            self.assertGreater(red, 2 * blue)
        with wave.open(str(sound)) as recording:
            self.assertEqual(recording.getnframes(), recording.getframerate() // 2)
            self.assertGreater(max(memoryview(recording.readframes(-1)).cast("h")), 500)

    def test_touchables_reach_no_toy_that_a_canvas_in_front_keeps_the_finger_from(self):
        status, answers = play("touchables", "--no-draw", "--scene", "fixtures/covered_toys")
        self.assertEqual(status, 0, answers)
        reachable = {each["path"]: each["reachable"] for each in answers[0]["touchables"]}
        expected = {"UnderButton": False, "UnderBackdrop": False, "UnderList": True, "Open": True, "Canvas/Button": True}
        self.assertEqual({path: reachable.get(path) for path in expected}, expected)

    def test_a_script_gives_its_own_options_and_the_command_line_overrides_them(self):
        script = self.folder / "script"
        script.write_text("# options: --scene nowhere --no-draw\nwait 0\ndraw on\n")
        self.assertEqual([answer["ok"] for answer in play("", script)[1]], [True, False])

    def test_content_check_lists_the_types_that_the_chosen_content_does_not_name(self):
        def check(*arguments):
            return subprocess.run([PROGRAMS / "content-check", *arguments], capture_output=True, text=True)

        result = check("--unused", "fixtures/playground")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("WheelJoint", result.stdout.split())
        self.assertNotIn("Body", result.stdout.split())
        # A type counts where the chosen scene holds it, or a template that the scene names by its address or by
        # the folder that a key is joined to; a template that nothing names places nothing.
        unused = check("--unused", "fixtures/outing/scene").stdout.split()
        self.assertEqual([kind in unused for kind in ("AudioListener", "AudioLowPassFilter", "AudioSource")],
                         [False, False, True])
        self.assertEqual(check("nothing/by/this/name").returncode, 1)
        result = check("fixtures/bad_field")
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, "bad_field.jsonnet.*Boat/Mast.*weight")
        result = check("fixtures/bad_binding")
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, 'bad_binding.jsonnet.*Pot.*onTap.*the Animator has no trigger "Stri"')
