"""The islands' gathering: one folder makes an island, and an edit to an island bakes again only its own pack."""

from bake_project import BakeTest, asset, svg

ISLANDS = "asset([i.type for i in std.objectValues(import 'gathered/islands.libsonnet') if i.game == 'cars'])"


def island(game: str, name: str, type: str) -> dict[str, str]:
    """A folder with its manifest, its pack, a picture and a scene that reads the manifest."""
    folder = f"{game}/{name}"
    return {
        f"{folder}/pack.json": f'{{"labels": ["{type}"]}}',
        f"{folder}/island.libsonnet": f"{{ type: '{type}', game: '{game}', look: (import 'art.sheet').parts.dot.size }}",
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
