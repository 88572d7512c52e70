"""Starts the real game in a real window, on a virtual display, and plays it with the mouse as a child would."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

PROGRAMS = Path(os.environ.get("KIVO_PROGRAMS", Path(__file__).resolve().parents[2] / "build/bin"))
WIDTH, HEIGHT = 1280, 720


class Display:
    """A virtual X display of its own, on the first free number."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            self.name = ":" + answer.readline().strip()
        if self.name == ":":
            # ./test installs the virtual display, so one that does not start is a failure, not a reason to skip
            raise RuntimeError("the virtual display did not start")

    def run(self, *command):
        return subprocess.run(command, env=os.environ | {"DISPLAY": self.name}, check=True, capture_output=True,
                              timeout=120).stdout

    def click(self, x, y, hold=0.0):
        """At fractions of the window from its top left."""
        self.run("xdotool", "mousemove", str(int(x * WIDTH)), str(int(y * HEIGHT)), "mousedown", "1")
        time.sleep(hold or 0.1)
        self.run("xdotool", "mouseup", "1")

    def drag(self, path, seconds):
        self.run("xdotool", "mousemove", str(int(path[0][0] * WIDTH)), str(int(path[0][1] * HEIGHT)), "mousedown", "1")
        for x, y in path[1:]:
            time.sleep(seconds / len(path))
            self.run("xdotool", "mousemove", str(int(x * WIDTH)), str(int(y * HEIGHT)))
        self.run("xdotool", "mouseup", "1")

    def shot(self, file):
        image = self.run("xwd", "-root", "-silent")
        subprocess.run(["convert", "xwd:-", file], input=image, check=True, timeout=120)
        return Image.open(file).convert("RGB")

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)


def differ(first, second, share=0.02):
    """Whether more than that share of the pixels has plainly changed."""
    changed = ImageChops.difference(first, second).convert("L").point(lambda level: 255 if level > 40 else 0)
    return ImageStat.Stat(changed).mean[0] / 255 > share


class WindowTest(unittest.TestCase):
    def setUp(self):
        # KIVO_KEEP names a folder that keeps the pictures and the log, for looking at them afterwards.
        self.folder = Path(os.environ.get("KIVO_KEEP") or self.enterContext(tempfile.TemporaryDirectory()))
        self.display = Display()
        self.addCleanup(self.display.close)
        self.log = open(self.folder / "kivo.log", "w+")
        environment = os.environ | {"DISPLAY": self.display.name, "XDG_DATA_HOME": str(self.folder)}
        self.game = subprocess.Popen([PROGRAMS / "kivo"], env=environment, stdout=self.log, stderr=subprocess.STDOUT)
        self.addCleanup(self.stop)
        self.until_window()

    def until_window(self, seconds=60):
        """Until the game's window shows. A search can fail while a window it looked at is going (the splash's, as
        the game's comes), so it is asked again rather than held to one answer."""
        for _ in range(int(seconds * 10)):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Kivo"], capture_output=True,
                                   env=os.environ | {"DISPLAY": self.display.name}, timeout=120)
            if found.returncode == 0 and found.stdout.strip():
                return
            self.wait(0.1)
        self.fail(f"the game's window never showed: {self.read_log()}")

    def stop(self):
        if self.game.poll() is None:
            self.game.terminate()
            self.game.wait(timeout=10)
        self.log.close()

    def wait(self, seconds):
        time.sleep(seconds)
        self.assertIsNone(self.game.poll(), self.read_log())

    def read_log(self):
        self.log.flush()
        return (self.folder / "kivo.log").read_text()

    def until_scene(self, start, seconds=60):
        """Until a scene whose name begins so is up, after the one that came up last; gives its name."""
        seen = self.read_log().count("The scene ")
        for _ in range(int(seconds * 10)):
            self.wait(0.1)
            scenes = [line.split()[3] for line in self.read_log().splitlines() if line.startswith("[info] The scene ")]
            if len(scenes) > seen and scenes[-1].startswith(start):
                return scenes[-1]
        self.fail(f"no scene {start}* came up: {self.read_log()}")

    def until_shown(self, x, y, colour, seconds=20):
        """Until the pixel at those fractions of the window has nearly that colour."""
        for _ in range(int(seconds * 2)):
            pixel = self.display.shot(self.folder / "waiting.png").getpixel((int(x * WIDTH), int(y * HEIGHT)))
            if max(abs(a - b) for a, b in zip(pixel, colour)) < 24:
                return
            self.wait(0.5)
        self.fail(f"nothing of colour {colour} came at {x}, {y}")

    def test_a_child_paints_rides_and_goes_home_with_the_mouse(self):
        self.until_scene("MainMenu")
        self.until_shown(0.5, 0.78, (79, 191, 107))  # the consent's green button
        self.wait(0.5)
        self.display.click(0.5, 0.78)
        self.wait(2)
        menu = self.display.shot(self.folder / "menu.png")
        self.assertEqual(self.read_log().count("The scene "), 1, "the consent let a tap through")

        self.display.drag([(0.8 - 0.04 * step, 0.55) for step in range(11)], 0.4)  # swipes the islands
        self.wait(2)
        self.display.click(0.5, 0.55)  # the island that has come to rest in the middle
        self.until_scene("Selection_")
        self.wait(1)

        self.display.click(0.5, 0.6)  # a vehicle
        self.until_scene("")
        self.wait(2)
        stroke = (int(0.33 * WIDTH), int(0.37 * HEIGHT), int(0.69 * WIDTH), int(0.46 * HEIGHT))
        garage = self.display.shot(self.folder / "garage.png").crop(stroke)
        self.display.drag([(0.35 + 0.02 * step, 0.4 + 0.01 * (step % 3)) for step in range(16)], 1.0)  # paints
        self.wait(1)
        painted = self.display.shot(self.folder / "painted.png").crop(stroke)
        self.assertTrue(differ(garage, painted), "the vehicle took no paint")

        scenes = self.read_log().count("The scene ")
        for _ in range(6):  # the arrow walks the departments, and the race button rises in its place at the last
            self.display.click(0.96, 0.46)
            self.wait(2.5)
            if self.read_log().count("The scene ") > scenes:
                break
        self.assertGreater(self.read_log().count("The scene "), scenes, "the race button started no ride")
        self.wait(2)
        ride = self.display.shot(self.folder / "ride.png")
        self.display.click(0.85, 0.65, hold=5)  # a finger held ahead
        self.assertTrue(differ(ride, self.display.shot(self.folder / "riding.png")), "the ride stood still")

        self.display.run("xdotool", "key", "Escape")  # the back key does what the ride's home button does
        self.until_scene("Selection_")
        self.wait(1)
        self.display.click(0.06, 0.1)  # the way home, at the top left
        self.until_scene("MainMenu")
        self.wait(1)
        self.display.shot(self.folder / "home.png")
        self.assertNotIn("[error]", self.read_log())
        self.assertNotIn("[exception]", self.read_log())


if __name__ == "__main__":
    unittest.main()
