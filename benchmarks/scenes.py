#!/usr/bin/python3
"""Plays through every kind of scene at 1280 by 720, drawing every frame, and prints what each costs as a table.

Logic and drawing are milliseconds a frame (p50 and p99 of the frames measured), calls the most draw calls in a frame,
memory the resident size of the whole game, software GL included; the menu is visited again after each ride, where it
should hold no more than at first. Nothing is asserted: the figures are for reading.
"""

import json
import subprocess
import sys
from pathlib import Path

PROGRAMS = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[1] / "build/bin")


# The way back from a ride: its selection scene, then the menu, which should hold no more than on its first visit.
def home_from(island):
    return ["tap Home", f"until scene Selection_{island}", "tap Home", "until scene MainMenu", "wait 1"]


# Each visit: a name, the commands that get there, and what a child's finger does while it is measured.
VISITS = [
    ("menu", ["until scene MainMenu", "until AcceptPrivacy 3", "wait 0.5", "tap AcceptPrivacy", "wait 1"], []),
    ("selection", ["down 0 0.8 0.55", "move 0 0.4 0.55 0.3", "up 0", "wait 2", "tap BoatStandart",
                   "until scene Selection_BoatStandart"], []),
    ("garage", ["garage BoatStandart 0"], ["down 0 0.4 0.4", "move 0 0.6 0.45 2", "up 0"]),
    ("boats ride", ["ride BoatStandart 0", "wait 2"], ["down 0 0.85 0.65"]),
    ("menu after boats", home_from("BoatStandart"), []),
    ("cars ride", ["ride Car_City 0", "wait 2"], ["down 0 0.9 0.6"]),
    ("menu after cars", home_from("Car_City"), []),
    ("planes ride", ["ride PlaneStandart 0", "wait 2"], ["down 0 0.7 0.5", "move 0 0.7 0.3 2"]),
    ("menu after planes", home_from("PlaneStandart"), []),
]
SECONDS = 5


class Game:
    def __init__(self):
        self.process = subprocess.Popen([PROGRAMS / "playtest", "--size", "1280x720"], stdin=subprocess.PIPE,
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


def main():
    game = Game()
    rows = []
    try:
        for name, there, touches in VISITS:
            for command in there:
                game(command)
            game("stats")
            game("draw on")
            for command in touches:
                game(command)
            game(f"wait {SECONDS}")
            stats = game("stats")
            game("draw off")
            if touches and not touches[-1].startswith("up"):
                game("up 0")  # a finger still held would be in the next scene
            rows.append((name, stats, game.resident_mib()))
    finally:
        game.close()

    print(f"\n{'scene':<18}{'logic p50':>10}{'p99':>8}{'draw p50':>10}{'p99':>8}{'calls':>7}{'objects':>9}"
          f"{'textures':>10}{'memory':>9}")
    for name, stats, memory in rows:
        logic, draw = stats["logic_ms"], stats["draw_ms"]
        print(f"{name:<18}{logic['p50']:>10.2f}{logic['p99']:>8.2f}{draw['p50']:>10.2f}{draw['p99']:>8.2f}"
              f"{stats['draw_calls']:>7}{stats['objects']:>9}{stats['texture_bytes'] / 2**20:>7.0f} MiB"
              f"{memory:>5.0f} MiB")


if __name__ == "__main__":
    main()
