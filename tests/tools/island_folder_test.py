"""An island is one folder: a new island of the cars, copied from the city into a folder of its own as docs/recipes.md
says, bakes clean, shows in the menu, has its garage, and is ridden from the menu to the finish; and an edit to it
bakes again only its own pack."""

import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
PROGRAMS = Path(os.environ.get("KIVO_PROGRAMS", REPOSITORY / "build/bin"))
FOLDER = "cars/throwaway"


def island_types() -> list[str]:
    names = re.search(r"enum class IslandType \{([^}]*)\}", (REPOSITORY / "src/services/island_type.h").read_text())
    return [name for name in re.findall(r"\w+", names.group(1)) if name != "None"]


def template_folders() -> dict[str, str]:
    """Each IslandType's folder of vehicle templates, as the selection scene spells it."""
    code = (REPOSITORY / "src/shell/selection/selection_list_item.cpp").read_text()
    return {
        name: folder.encode().decode("unicode_escape")
        for name, folder in re.findall(r'case (\w+): return "([^"]*)/";', code)
    }


class ThrowawayIslandTest(unittest.TestCase):
    def setUp(self):
        self.top = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content = self.top / "source/content"
        self.out = self.top / "game/content"
        shutil.copytree(REPOSITORY / "content", self.content)
        for program in ("playtest", "content-check"):  # each reads the content beside the folder that holds it
            (self.top / "game/bin").mkdir(parents=True, exist_ok=True)
            shutil.copy2(PROGRAMS / program, self.top / "game/bin")

    def run_program(self, program: str, *arguments: str, script: str = "") -> subprocess.CompletedProcess:
        result = subprocess.run(
            [self.top / "game/bin" / program, *arguments], input=script, capture_output=True, text=True, timeout=300
        )
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result

    def bake(self) -> dict[str, str]:
        """The checksum of each pack."""
        cache = os.environ.get("KIVO_BAKE_CACHE") or str(REPOSITORY / "build/bake-cache")
        result = subprocess.run(
            [REPOSITORY / "tools/bake/bake", "--root", self.top / "source", "--out", self.out],
            capture_output=True, text=True, env=os.environ | {"KIVO_BAKE_CACHE": cache},
        )
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        packs = json.loads((self.out / "catalogue.json").read_bytes())["packs"]
        return {name: pack["sha256"] for name, pack in packs.items()}

    def add_island(self) -> tuple[str, str]:
        """Copies the city into a folder of its own under a name of its own, as docs/recipes.md says, and returns its
        type and the word of its garage. It takes an IslandType that no island has, or else the city's in its place."""
        manifests = "".join(path.read_text() for path in self.content.glob("*/*/island.libsonnet"))
        taken = set(re.findall(r"^  type: '(\w+)',$", manifests, re.MULTILINE))
        free = [name for name in island_types() if name.startswith("Car_") and name not in taken]
        island_type = free[0] if free else "Car_City"
        city = self.content / "cars/city"
        island = self.content / FOLDER
        shutil.copytree(city, island)
        order = self.content / "shell/islands.libsonnet"
        if not free:
            shutil.rmtree(city)
            order.write_text(order.read_text().replace("  'cars/city',\n", ""))
        order.write_text(order.read_text().replace("local order = [\n", f"local order = [\n  '{FOLDER}',\n"))

        def edit(name: str, *changes: tuple[str, str]) -> None:
            path = island / name
            text = path.read_text()
            for old, new in changes:
                self.assertIn(old, text, name)
                text = text.replace(old, new)
            path.write_text(text)

        for path in island.rglob("*sonnet"):
            if "cars/city/" in path.read_text():
                edit(path.relative_to(island), ("cars/city/", f"{FOLDER}/"))
        edit(
            "island.libsonnet",
            ("type: 'Car_City'", f"type: '{island_type}'"),
            ("name: 'city'", "name: 'throwaway'"),
            ("templates: 'City'", f"templates: '{template_folders()[island_type]}'"),
            ("track: 'City'", "track: 'City_Throwaway'"),  # a track's address begins with City
        )
        edit("pack.json", ('"Car_City"', f'"{island_type}"'))
        for terms in island.glob("menu/*.po"):
            edit(terms.relative_to(island), ('"island_Car_City"', f'"island_{island_type}"'))
        return island_type, island_type.split("_", 1)[1]

    def test_a_new_folder_is_a_whole_island_from_the_menu_to_the_finish(self):
        island_type, garage = self.add_island()
        before = self.bake()
        self.assertRegex(self.run_program("content-check", FOLDER).stderr, r"[1-9]\d* documents checked, 0 errors")

        answers = [json.loads(line) for line in self.run_program("playtest", "--no-draw", script=f"""
            islands
            garage {island_type} 0
            until scene Garage_{garage}
            ride {island_type} 1
            until scene City_Throwaway
            wait 2.5
            down 0 0.9 0.6
            until Show 100
            expect EndOfRace isFinished == true
            until scene Garage_{garage} 25
            up 0
        """).stdout.splitlines()]
        self.assertIn({"name": island_type, "vehicles": 4}, answers[0]["islands"])
        self.assertTrue(all(answer["ok"] for answer in answers), answers)

        # Its own car redrawn, and then its picture in the menu: each time only its own pack is baked again.
        pack = FOLDER.replace("/", "-")
        for drawing, changed in (("cars/bus.svg", pack), ("menu/diorama.svg", f"{pack}-menu")):
            path = self.content / FOLDER / drawing
            old = re.search(r'fill="(#[0-9a-f]{6})"', path.read_text()).group(1)
            path.write_text(path.read_text().replace(old, "#7fd0ee" if old != "#7fd0ee" else "#f58a84", 1))
            after = self.bake()
            self.assertEqual({name for name in after if after[name] != before[name]}, {changed}, drawing)
            before = after


if __name__ == "__main__":
    unittest.main()
