#!/usr/bin/python3
"""Plays through every kind of scene at 1280 by 720, drawing every frame, and prints what each costs as a table.

Logic and drawing are milliseconds a frame (p50 and p99 of the frames measured, and the slowest frame's logic), calls
the most draw calls in a frame, memory the resident size of the whole game, software GL included; the menu is visited again after each ride, where it
should hold no more than at first. Drawing is also given
as a multiple of one full-screen blended layer, which is measured in the same run, just before the scene and just
after it, since the machine's load may change meanwhile.
Load is how long the way into the scene and its first picture kept the screen waiting beyond 1/60 s a frame: what a
player sees as the cover standing still. A ride's way passes through its island's selection scene, undrawn. Every
island's selection scene follows the rides, under the island's name.
The first picture is how long the game takes from its start to its first drawn frame, beside the time of opening a
bare GL window. Nothing is asserted: the figures are for reading.
"""

import json
import statistics
import subprocess
import sys
import time
from pathlib import Path

PROGRAMS = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "build/bin")


# The way back from a ride: its selection scene, then the menu, which should hold no more than on its first visit.
def home_from(island):
    return [], ["tap Home", f"until scene Selection_{island}", "tap Home", "until scene MainMenu"], ["wait 1"], []


# Each visit: a name; what comes before its way in; the way in, which loads it; what settles it; and what a child's
# finger does while it is measured.
VISITS = [
    ("menu", [], ["until scene MainMenu"], ["until AcceptPrivacy 3", "wait 0.5", "tap AcceptPrivacy", "wait 1"], []),
    ("selection", ["down 0 0.8 0.55", "move 0 0.4 0.55 0.3", "up 0", "wait 2"],
     ["tap BoatStandart", "until scene Selection_BoatStandart"], [], []),
    ("garage", [], ["garage BoatStandart 0"], [], ["down 0 0.4 0.4", "move 0 0.6 0.45 2", "up 0"]),
    ("boats ride", [], ["ride BoatStandart 0"], ["wait 2"], ["down 0 0.85 0.65"]),
    ("menu after boats", *home_from("BoatStandart")),
    ("cars ride", [], ["ride Car_City 0"], ["wait 2"], ["down 0 0.9 0.6"]),
    ("menu after cars", *home_from("Car_City")),
    ("planes ride", [], ["ride PlaneStandart 0"], ["wait 2"], ["down 0 0.7 0.5", "move 0 0.7 0.3 2"]),
    ("menu after planes", *home_from("PlaneStandart")),
]
SECONDS = 5
FRAME = "wait 0.017"


# After those, the selection scene of every island on the menu, each measured for a shorter while.
def selection_visits(islands):
    return [(f"{island['name']}", [], [f"selection {island['name']}"], [], []) for island in islands]


SELECTION_SECONDS = 2


class Game:
    def __init__(self, program=None):
        self.started = time.monotonic()
        self.process = subprocess.Popen([program or PROGRAMS / "playtest", "--size", "1280x720"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def resident_mib(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(next(line.split()[1] for line in status.splitlines() if line.startswith("VmRSS"))) / 1024

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=60)


def benchmark(name):
    """Milliseconds of one run of a benchmark in build/bin/benchmarks, the median of a few."""
    output = subprocess.run([PROGRAMS / "benchmarks", f"--benchmark_filter=^{name}/", "--benchmark_format=json",
                             "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                            check=True, capture_output=True, text=True).stdout
    median = next(run for run in json.loads(output)["benchmarks"] if run["aggregate_name"] == "median")
    return median["real_time"]


def play():
    """The first picture, each scene's row, and each time the layer was measured."""
    game = Game()
    rows = []
    layers = []
    try:
        game("draw on")
        game(FRAME)
        first_picture = (time.monotonic() - game.started) * 1000
        game("draw off")
        layers.append(benchmark("FullScreenLayer"))
        visits = [(visit, SECONDS) for visit in VISITS]
        visits += [(visit, SELECTION_SECONDS) for visit in selection_visits(game("islands")["islands"])]
        for (name, before, way, settling, touches), seconds in visits:
            for command in before:
                game(command)
            game("stats")
            for command in way:
                game(command)
            game("draw on")
            game(FRAME)  # the scene's first picture, which brings its textures to the graphics card
            load = game("stats")["late_ms"]
            for command in settling:
                game(command)
            game("stats")
            for command in touches:
                game(command)
            game(f"wait {seconds}")
            stats = game("stats")
            game("draw off")
            if touches and not touches[-1].startswith("up"):
                game("up 0")  # a finger still held would be in the next scene
            layers.append(benchmark("FullScreenLayer"))
            rows.append((name, stats, load, game.resident_mib(), statistics.mean(layers[-2:])))
    finally:
        game.close()
    return first_picture, rows, layers


def main():
    first_picture, rows, layers = play()
    window = benchmark("BareWindow")

    print(f"\nOne full-screen blended layer: {min(layers):.2f} to {max(layers):.2f} ms, a median of"
          f" {statistics.median(layers):.2f}")
    print(f"First picture: {first_picture:.0f} ms from the start, {first_picture / window:.1f} times the {window:.1f} ms"
          " of opening a bare GL window")
    print(f"\n{'scene':<20}{'logic p50':>10}{'p99':>7}{'max':>7}{'draw p50':>10}{'p99':>7}{'layers':>8}{'calls':>7}"
          f"{'load':>8}{'objects':>9}{'textures':>10}{'memory':>9}")
    for name, stats, load, memory, layer in rows:
        logic, draw = stats["logic_ms"], stats["draw_ms"]
        print(f"{name:<20}{logic['p50']:>10.2f}{logic['p99']:>7.2f}{logic['max']:>7.2f}{draw['p50']:>10.2f}"
              f"{draw['p99']:>7.2f}{draw['p50'] / layer:>7.1f}x{stats['draw_calls']:>7}{load / 1000:>6.2f} s"
              f"{stats['objects']:>9}{stats['texture_bytes'] / 2**20:>6.0f} MiB{memory:>5.0f} MiB")


if __name__ == "__main__":
    main()
