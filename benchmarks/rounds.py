#!/usr/bin/python3
"""Twenty rounds of menu, garage, ride and back, on an island of each of the three games, drawing as a player sees it.

After each round, at the menu, it prints the objects, the bytes of all textures and the resident size of the whole game,
software GL included. All three should stay flat from the first round on: what a round takes, the way home gives back.
Nothing is asserted: the figures are for reading.
"""

import sys

from scenes import Game, PROGRAMS

ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 20
ISLANDS = ["Car_City", "BoatStandart", "PlaneStandart"]
FINGERS = {"Car_City": "down 0 0.9 0.6", "BoatStandart": "down 0 0.85 0.65", "PlaneStandart": "down 0 0.7 0.5"}


def seen(game, seconds):
    """Runs the game, drawing every frame, so that what the scene shows reaches the graphics card."""
    game("draw on")
    game(f"wait {seconds}")
    game("draw off")


def main():
    game = Game(PROGRAMS / "playtest")
    try:
        game("until scene MainMenu")
        game("until AcceptPrivacy 3")
        game("wait 0.5")
        game("tap AcceptPrivacy")
        seen(game, 1)
        print(f"{'round':>5}{'objects':>9}{'textures':>10}{'memory':>9}")
        for round in range(1, ROUNDS + 1):
            for island in ISLANDS:
                game(f"garage {island} 0")
                seen(game, 0.5)
                game(f"ride {island} 0")
                seen(game, 0.5)
                game(FINGERS[island])
                game("wait 2")
                game("up 0")
                for command in ["tap Home", f"until scene Selection_{island}", "tap Home", "until scene MainMenu"]:
                    game(command)
                seen(game, 1)
            stats = game("stats")
            print(f"{round:>5}{stats['objects']:>9}{stats['texture_bytes'] / 2**20:>6.0f} MiB"
                  f"{game.resident_mib():>5.0f} MiB", flush=True)
    finally:
        game.close()


if __name__ == "__main__":
    main()
