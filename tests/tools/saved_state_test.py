"""The app's saved state outlasts a kill at any moment, and a data folder that cannot be written or read well."""

import json
import os
import random
import resource
import signal
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

PROGRAMS = Path(os.environ.get("KIVO_PROGRAMS", Path(__file__).resolve().parents[2] / "build/bin"))

ACCEPT_PRIVACY = """
until scene MainMenu
until AcceptPrivacy 5
wait 0.6
tap AcceptPrivacy
until no AcceptPrivacy 1
"""

# The boat of the third standard island sails to its finish, where the chest hands out a sticker.
RIDE = """
ride BoatStandart 2
wait 3
down 0 0.85 0.65
until Finish isFinish == true 150
up 0
until Photo 30
get UserPreferences EarnedStickersAmout
"""

BACK = "until scene GarageBoats 20\n"

# Whether the consent still asks, and the stickers.
STICKERS = "garage BoatStandart 2\nget UserPreferences EarnedStickersAmout\n"
CHECK = "until scene MainMenu\nwait 2.5\nget AcceptPrivacy matches\n" + STICKERS


# Events wait in the app's queue, for nothing answers there.
QUEUE_EVENTS = ("--setting", "analyticsUrl=http://127.0.0.1:9/api/")

# The same app, for which some islands have to be downloaded.
DOWNLOADING = PROGRAMS.parent / "cloud"


def command(data, *options, programs=PROGRAMS):
    return [programs / "playtest", "--no-draw", "--data", data, *options]


# The system's own user passes over file permissions; without these rights it is held by them as anyone is.
BOUND_BY_PERMISSIONS = ["setpriv", "--inh-caps=-dac_override,-dac_read_search",
                        "--bounding-set=-dac_override,-dac_read_search"] if os.geteuid() == 0 else []


def play(script, data, *options, limits=None, bound=False, programs=PROGRAMS):
    """The exit status, the answers and the log. A bound run is held by file permissions even as the system's own
    user."""

    def prepare():
        if limits is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)  # a write past the limit fails, as on a full disk
            resource.setrlimit(resource.RLIMIT_FSIZE, (limits, limits))

    prefix = BOUND_BY_PERMISSIONS if bound else []
    result = subprocess.run(prefix + command(data, *options, programs=programs), input=script, capture_output=True,
                            text=True, timeout=120, preexec_fn=prepare)
    return result.returncode, [json.loads(line) for line in result.stdout.splitlines()], result.stderr


def play_until_killed(script, data, delay):
    """The answers that arrived before the kill, each with the time it arrived, and the time of the kill."""
    process = subprocess.Popen(command(data, *QUEUE_EVENTS), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    answers = []

    def read():
        for line in process.stdout:
            answers.append((time.monotonic(), json.loads(line)))

    reader = threading.Thread(target=read)
    reader.start()
    process.stdin.write(script)
    process.stdin.close()
    time.sleep(delay)
    killed = time.monotonic()
    process.send_signal(signal.SIGKILL)
    process.wait()
    reader.join()
    process.stdout.close()
    return [answer for answer in answers if answer[0] < killed], killed


class KilledAtAnyMomentTest(unittest.TestCase):
    """Rounds of the privacy acceptance and rides, with their analytics queued, each killed after a seeded delay and
    then read back by a new run."""

    ROUNDS = 12
    SEED = 11

    def test_every_file_is_whole_and_keeps_what_was_saved_before_a_pause_or_a_second_earlier(self):
        data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        chance = random.Random(self.SEED)
        state = {"privacy": 0, "stickers": 0}  # as the last check read them
        for turn in range(self.ROUNDS):
            script = ("" if state["privacy"] else ACCEPT_PRIVACY) + RIDE + "pause\nresume\n" + BACK + RIDE + BACK
            lines = [line for line in script.splitlines() if line]
            delay = chance.uniform(0.2, 7)
            answers, killed = play_until_killed(script, data, delay)

            # Each answer that confirms a save, and each pause, in the order they came.
            saves, kept = [], dict(state)
            for (arrived, answer), line in zip(answers, lines):
                self.assertTrue(answer["ok"], f"round {turn}: {line}: {answer}")
                if line.startswith("until no AcceptPrivacy"):
                    saves.append(("privacy", 1, arrived))
                elif line.startswith("get"):
                    saves.append(("stickers", answer["value"], arrived))
                elif line == "pause":
                    kept.update({name: max(kept[name], value) for name, value, _ in saves})
            for name, value, arrived in saves:
                if killed - arrived > 1:
                    kept[name] = max(kept[name], value)
            newest = dict(state, **{name: value for name, value, _ in saves})
            # The chest saves its sticker before the ride's get answers, and an answer still in the pipe at the kill
            # is lost: the ride that was under way may have saved one sticker more than the answers tell.
            if any(line.startswith("get") for line in lines[len(answers):]):
                newest["stickers"] += 1

            status, read, log = play(CHECK, data, *QUEUE_EVENTS)
            with self.subTest(round=turn, delay=round(delay, 2), answers=len(answers)):
                self.assertEqual(status, 0, log)
                self.assertNotIn("damaged", log)
                for text in data.glob("*.json"):
                    json.loads(text.read_text())
                state = {"privacy": 1 - read[2]["value"], "stickers": read[-1]["value"]}
                for name in state:
                    self.assertGreaterEqual(state[name], kept[name], name)
                    self.assertLessEqual(state[name], newest[name], name)

        # How many rounds got as far as a sticker depends on the machine's speed; a whole ride always does.
        status, answers, log = play(RIDE + BACK, data, *QUEUE_EVENTS)
        self.assertEqual(status, 0, log)
        status, read, log = play(CHECK, data, *QUEUE_EVENTS)
        self.assertEqual(status, 0, log)
        self.assertGreater(read[-1]["value"], 0)


def read_only(data):
    data.chmod(0o555)
    for file in data.iterdir():
        file.chmod(0o444)


def scramble(name, keep=None):
    def damage(data):
        path = data / name
        path.write_bytes(path.read_bytes()[:keep] if keep else random.Random(name).randbytes(48))

    return damage


def damaged_pack(data):
    pack = json.loads((DOWNLOADING / "content/catalogue.json").read_text())["packs"]["boats-pirate"]
    packed = bytearray((DOWNLOADING / "content/downloads" / pack["file"]).read_bytes())
    packed[len(packed) // 2] ^= 0xFF
    folder = data / "cache/packs/boats-pirate"
    folder.mkdir(parents=True)
    (folder / f"{pack['sha256']}.zip").write_bytes(packed)


class AnUnhealthyDataFolderTest(unittest.TestCase):
    """The app says in one line what is wrong with its data folder, and plays a ride and back all the same."""

    # Each case: what is done to a folder that a ride has filled, how the run is limited, and the line it logs.
    CASES = [
        ("read only", read_only, {"bound": True}, "Permission denied"),
        ("full", None, {"limits": 0}, "File too large"),
        ("random bytes", scramble("prefs-user-prefs.txt"), {}, 'The settings "user-prefs" are damaged'),
        ("cut short", scramble("prefs-user-prefs-privacy-policy.txt", 9), {},
         '"user-prefs-privacy-policy" are damaged'),
        ("damaged settings", lambda data: (data / "settings.json").write_text('{"probeUrl": '), {},
         "settings.json is damaged"),
        ("damaged pack", damaged_pack, {"programs": DOWNLOADING / "bin"},
         "The downloaded pack boats-pirate is damaged"),
    ]

    def test_the_fault_is_logged_once_and_the_game_goes_on(self):
        for name, damage, limits, line in self.CASES:
            with self.subTest(name):
                data = Path(self.enterContext(tempfile.TemporaryDirectory()))
                data.chmod(0o755)
                status, _, log = play(ACCEPT_PRIVACY + RIDE + BACK, data)
                self.assertEqual(status, 0, log)
                if damage:
                    damage(data)
                status, answers, log = play(f"allow {line}\n" + RIDE + BACK + STICKERS, data, **limits)
                self.assertEqual(status, 0, log)
                said = [entry for entry in log.splitlines() if line in entry]
                self.assertEqual(len(said), 1, log)
                self.assertRegex(said[0], r"^\[(warning|error)\]")
