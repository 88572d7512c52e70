"""The islands' gathering: one folder makes an island, and an edit to an island bakes again only its own pack."""

import re
import shutil

from bake_project import REPOSITORY, BakeTest, asset, svg

ISLANDS = "asset([i.type for i in std.objectValues(import 'gathered/islands.libsonnet') if i.game == 'cars'])"


def island(game: str, name: str, type: str) -> dict[str, str]:
    """A folder with its manifest, its pack, a picture and a scene that reads the manifest."""
    folder = f"{game}/{name}"
    return {
        f"{folder}/pack.json": f'{{"labels": ["{type}"]}}',
        f"{folder}/island.libsonnet": f"{{ type: '{type}', game: '{game}', dot: (import 'art.sheet').parts.dot }}",
        f"{folder}/art.svg": svg('<g id="dot"><circle r="9" fill="red"/></g>'),
        f"{folder}/scene.jsonnet": asset("(import 'island.libsonnet').type"),
    }


class GatheringTest(BakeTest):
    def setUp(self):
        super().setUp()
        (self.root / "content/lib/asset.libsonnet").write_text(
            "function(value) { kind: 'asset', type: 'Note', value: value }"
        )
        self.write({"cars/shared/all.jsonnet": f"local asset = import 'lib/asset.libsonnet'; {ISLANDS}"})
        self.write(island("cars", "city", "Car_City") | island("boats", "harbour", "BoatStandart"))

    def test_each_folder_with_a_manifest_is_gathered_by_its_folder(self):
        self.write(
            {
                # Not islands: a manifest too deep, one at the top, and one among the fixtures.
                "cars/city/menu/island.libsonnet": "error 'read'",
                "island.libsonnet": "error 'read'",
                "folders.jsonnet": asset("std.objectFields(import 'gathered/islands.libsonnet')"),
                "folder.jsonnet": asset("(import 'gathered/islands.libsonnet')['boats/harbour'].folder"),
            }
        )
        (self.root / "tests/content/cars/test").mkdir(parents=True)
        (self.root / "tests/content/cars/test/island.libsonnet").write_text("error 'read'")
        self.bake()
        self.assertEqual(self.json("folders")["value"], ["boats/harbour", "cars/city"])
        self.assertEqual(self.json("folder")["value"], "boats/harbour")
        self.assertEqual(self.json("cars/shared/all")["value"], ["Car_City"])

        # A new folder is a new island, with no other file edited; and a folder removed is gone.
        self.write(island("cars", "zoo", "Car_Zoo"))
        self.assertIn("cars/shared/all.jsonnet", self.bake())
        self.assertEqual(self.json("cars/shared/all")["value"], ["Car_City", "Car_Zoo"])
        for path in sorted((self.root / "content/cars/zoo").iterdir()):
            path.unlink()
        (self.root / "content/cars/zoo").rmdir()
        self.bake()
        self.assertEqual(self.json("cars/shared/all")["value"], ["Car_City"])

    def test_an_edit_to_an_island_bakes_again_only_its_pack(self):
        self.bake()
        before = {name: pack["sha256"] for name, pack in self.catalogue()["packs"].items()}
        self.write({"cars/city/art.svg": svg('<g id="dot"><circle r="9" fill="blue"/></g>')})
        baked = self.bake()
        after = {name: pack["sha256"] for name, pack in self.catalogue()["packs"].items()}
        self.assertEqual({name for name in after if after[name] != before[name]}, {"cars-city"})
        self.assertNotIn("cars/shared/all.jsonnet", baked)


class MenuOrderTest(BakeTest):
    """The menu's order and the gathered islands must name the same islands, each once and in its own game."""

    def setUp(self):
        super().setUp()
        (self.root / "content/shell").mkdir()
        shutil.copy(REPOSITORY / "content/shell/islands.libsonnet", self.root / "content/shell")
        self.order = re.findall(r"^  '([\w/]+)',$", (self.root / "content/shell/islands.libsonnet").read_text(), re.M)
        self.write({"menu.jsonnet": asset("[island.type for island in import 'shell/islands.libsonnet']")})
        for i, folder in enumerate(self.order):
            self.manifest(folder, f"Type{i}")

    def manifest(self, folder: str, type: str, game: str | None = None) -> None:
        self.write({f"{folder}/island.libsonnet": f"{{ type: '{type}', game: '{game or folder.split('/')[0]}' }}"})

    def test_the_order_and_the_folders_agree(self):
        self.bake()
        self.assertEqual(self.json("menu")["value"], [f"Type{i}" for i in range(len(self.order))])
        first, second = self.order[0], self.order[1]
        cases = [
            ("a folder in the order without a manifest",
             lambda: (self.root / "content" / first / "island.libsonnet").unlink(), f"no island.libsonnet in {first}"),
            ("a manifest without a place in the order", lambda: self.manifest("cars/stray", "Stray"),
             "no place in the order of shell/islands.libsonnet for cars/stray"),
            ("two islands of one type", lambda: self.manifest(second, "Type0"), "more than one island is Type0"),
            ("an island in another game's folder", lambda: self.manifest(first, "Type0", game="elsewhere"),
             f"the game of an island is the folder that holds it, unlike in {first}"),
        ]
        for case, spoil, message in cases:
            with self.subTest(case):
                shutil.rmtree(self.root / "content/cars/stray", ignore_errors=True)
                for i, folder in enumerate(self.order):
                    self.manifest(folder, f"Type{i}")
                spoil()
                self.assertIn(message, self.bake_errors())
