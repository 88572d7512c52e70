#!/usr/bin/python3
"""The menu's resident memory with the shipped islands, and with a catalogue made for this that has an island of every
`IslandType`: 27, each a repeat of a shipped island of its game, with its own folder, costume and menu picture.

The menu should hold only the islands in view and their neighbours, so the two figures should be close: each is the
resident size of the whole game after the menu has opened, after a swipe along the row, and once that has settled.
Nothing is asserted: the figures are for reading.
"""

import json
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from scenes import Game

REPOSITORY = Path(__file__).resolve().parents[1]
SWIPES = 8


def island_types() -> list[str]:
    header = (REPOSITORY / "src/services/island_type.h").read_text()
    names = re.search(r"enum class IslandType \{([^}]*)\}", header).group(1)
    return [name for name in re.findall(r"\w+", names) if name != "None"]


def game_of(island_type: str) -> str:
    return "cars" if island_type.startswith("Car_") else "boats" if island_type.startswith("Boat") else "planes"


def write_catalogue(programs: Path, folder: Path) -> Path:
    """Bakes the content with an island of every type, and returns a playtest that reads it."""
    root = folder / "root"
    shutil.rmtree(root, ignore_errors=True)
    shutil.copytree(REPOSITORY / "content", root / "content")
    order = re.findall(r"^  '([\w/]+)',$", (root / "content/shell/islands.libsonnet").read_text(), re.MULTILINE)
    shipped = {}
    for island in order:
        manifest = (root / "content" / island / "island.libsonnet").read_text()
        shipped[re.search(r"^  type: '(\w+)',$", manifest, re.MULTILINE).group(1)] = island
    by_game = {}
    for island_type, island in shipped.items():
        by_game.setdefault(game_of(island_type), []).append(island)

    for count, island_type in enumerate(name for name in island_types() if name not in shipped):
        choices = by_game[game_of(island_type)]
        original = choices[count % len(choices)]
        copy = f"{game_of(island_type)}/{island_type.lower()}"
        source, target = root / "content" / original, root / "content" / copy
        shutil.copytree(source / "menu", target / "menu")
        original_type = next(name for name, folder in shipped.items() if folder == original)
        for terms in (target / "menu").glob("*.po"):
            terms.write_text(terms.read_text().replace(f'"island_{original_type}"', f'"island_{island_type}"'))
        shutil.copy(source / "costume.svg", target)
        (target / "pack.json").write_text(json.dumps({"labels": [island_type]}))
        (target / "island.libsonnet").write_text(
            "local kit = import 'lib/kit.libsonnet';\n"
            f"(import '{original}/island.libsonnet') + {{\n"
            f"  type: '{island_type}',\n"
            f"  costume: {{ name: '{island_type.lower()}', sheet: kit.sheet(import 'costume.sheet') }},\n"
            "  menu: import 'menu/island.libsonnet',\n"
            "}\n"
        )
        order.append(copy)
    listing = root / "content/shell/islands.libsonnet"
    text = listing.read_text()
    start, end = text.index("local order = ["), text.index("];", text.index("local order = ["))
    listing.write_text(text[:start] + "local order = [\n" + "".join(f"  '{each}',\n" for each in order) + text[end:])

    cache = os.environ.get("KIVO_BAKE_CACHE", str(REPOSITORY / "build/bake-cache"))
    command = [REPOSITORY / "tools/bake/bake", "--root", root, "--out", folder / "content"]
    subprocess.run(command, check=True, env=os.environ | {"KIVO_BAKE_CACHE": cache})
    program = folder / "bin/playtest"
    program.parent.mkdir(parents=True, exist_ok=True)
    program.unlink(missing_ok=True)
    shutil.copy2(programs / "playtest", program)  # it finds its content beside the folder that holds it
    return program


def measure(program: Path) -> tuple[int, list[float]]:
    game = Game(program)
    try:
        for command in ["until scene MainMenu", "until AcceptPrivacy 3", "wait 0.5", "tap AcceptPrivacy", "wait 1"]:
            game(command)
        game("draw on")
        islands = len(game("islands")["islands"])
        game("wait 3")
        figures = [game.resident_mib()]
        for _ in range(SWIPES):
            game("down 0 0.8 0.55")
            game("move 0 0.3 0.55 0.3")
            game("up 0")
            game("wait 1.5")
        figures.append(game.resident_mib())
        game("wait 5")
        figures.append(game.resident_mib())
        game("draw off")
        if game("stats")["errors"]:
            raise RuntimeError(f"{program}: the menu logged errors")
    finally:
        game.close()
    return islands, figures


def main():
    programs = Path(sys.argv[1] if len(sys.argv) > 1 else REPOSITORY / "build/bin")
    rows = [measure(programs / "playtest"), measure(write_catalogue(programs, programs.parent / "bench-islands"))]
    print(f"\n{'menu':<18}{'islands':>8}{'opened':>10}{'swiped':>10}{'settled':>10}")
    for islands, figures in rows:
        print(f"{'resident':<18}{islands:>8}" + "".join(f"{figure:>6.0f} MiB" for figure in figures))
    growth = [later / first - 1 for first, later in zip(rows[0][1], rows[1][1])]
    print(f"{'growth':<26}" + "".join(f"{100 * each:>9.1f}%" for each in growth))


if __name__ == "__main__":
    main()
