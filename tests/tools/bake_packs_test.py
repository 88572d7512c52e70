"""What is baked again, what a fault costs, and how it all is packed."""

import hashlib
import io
import shutil

from bake_project import BakeTest, asset, svg
from fontTools.ttLib import TTFont

DOT = '<g id="dot"><circle r="{}" fill="{}"/></g>'


def translations(folder: str, term: str, **texts: str) -> dict[str, str]:
    return {f"{folder}/{language}.po": f'msgid "{term}"\nmsgstr "{text}"\n' for language, text in texts.items()}


class RebakingTest(BakeTest):
    def test_only_what_read_a_changed_file_is_baked_again(self):
        self.write(
            {
                "lib/inner.libsonnet": "1",
                "lib/outer.libsonnet": "import 'inner.libsonnet'",
                "a/deep.jsonnet": asset("import 'lib/outer.libsonnet'"),
                "a/sized.jsonnet": asset("(import 'art.sheet').parts.dot.size"),
                "a/art.svg": svg(DOT.format(9, "red")),
            }
        )
        self.bake()
        self.assertEqual(self.bake(), set())

        self.write({"lib/inner.libsonnet": "2"})
        self.assertEqual(self.bake(), {"a/deep.jsonnet"})
        self.assertEqual(self.json("a/deep")["value"], 2)

        self.write({"a/lib/outer.libsonnet": "3"})  # a new file, found before the one that was imported
        self.bake()
        self.assertEqual(self.json("a/deep")["value"], 3)

        self.write({"a/art.svg": svg(DOT.format(9, "blue"))})
        self.assertNotIn("a/sized.jsonnet", self.bake())
        self.assertEqual(self.sprite("a/art#dot")[1].getpixel((10, 10)), (0, 0, 255, 255))

        self.write({"a/art.svg": svg(DOT.format(19, "blue"))})
        self.bake()
        self.assertEqual(self.json("a/sized")["value"], [0.4, 0.4])

    def test_a_change_to_code_that_a_step_imports_runs_that_step_again(self):
        self.tool = shutil.copytree(self.tool.parent, self.root / "tool") / "bake"
        self.write({"a/note.jsonnet": asset("1"), "a/art.svg": svg(DOT.format(9, "red"))})
        self.bake()
        with open(self.root / "tool/baker/jsonnet.py", "a") as code:
            code.write("# changed\n")
        self.assertEqual(self.bake(), {"a/note.jsonnet"})

    def test_lost_output_comes_back_from_the_cache_and_a_fresh_bake_gives_the_same_bytes(self):
        self.write({"a/note.jsonnet": asset("1"), "a/art.svg": svg(DOT.format(9, "red"))})
        self.bake()
        first = self.catalogue()
        (self.out / "a.zip").unlink()
        self.assertEqual(self.bake(), set())
        self.assertEqual(self.json("a/note")["value"], 1)

        shutil.rmtree(self.out)
        shutil.rmtree(self.cache)
        self.bake()
        self.assertEqual(self.catalogue(), first)

    def test_each_fault_names_its_file_and_the_rest_is_baked(self):
        faults = {
            "a/syntax.jsonnet": ("{ kind: ", "syntax.jsonnet:1"),
            "a/kindless.jsonnet": ("{}", "kind"),
            "a/list.jsonnet": (f"[{asset('1')}]", "needs an address"),
            "a/lost.jsonnet": (asset("import 'gone.sheet'"), "no such sheet"),
            "a/thief.jsonnet": (asset("1") + "{ address: 'a/good' }", "content/a/good.jsonnet"),
            "a/open.svg": ("<svg>", "line 1"),
            "a/twice.svg": (svg(DOT.format(9, "red") * 2), "#dot: the id is used twice"),
            "a/pivot.svg": (svg('<g id="arm" data-pivot="1"/>'), "#arm: data-pivot"),
            "a/paint.svg": (svg(DOT.format(9, "url(#gone)")), "#dot: it refers to #gone"),
            "a/huge.svg": (svg('<g id="road"><rect width="5000" height="9"/></g>'), "#road: it is 5002"),
            "a/broken.json": ("{", "line 1"),
            "b/pack.json": ("{}", "labels"),
        }
        self.write({name: text for name, (text, _) in faults.items()})
        self.write({"a/good.jsonnet": asset("7"), "a/art.svg": svg(DOT.format(9, "red"))})
        for _ in range(2):  # a failure is never remembered as a success
            errors = self.bake_errors()
            for name, (_, message) in faults.items():
                self.assertRegex(errors, f"content/{name}: error: .*{message}")
        self.assertEqual(self.json("a/good")["value"], 7)
        self.assertIn("dot", self.json("a/art")["sprites"])


class PacksTest(BakeTest):
    def test_folders_become_packs_and_only_chosen_islands_ship(self):
        self.write(
            {
                "cars/menu.jsonnet": "[{ kind: 'scene', objects: [], address: 'Menu', buildIndex: 0, labels: ['x'] }]",
                "cars/city/pack.json": '{"labels": ["city"]}',
                "cars/city/props/art.svg": svg(DOT.format(9, "red")),
                "cars/farm/pack.json": '{"labels": ["farm"]}',
                "cars/farm/note.txt": "moo",
                "../tests/content/note.jsonnet": asset("(import 'lib/kit.libsonnet').palette.red"),
            }
        )
        self.bake()
        entries = self.catalogue()["entries"]
        expected = {
            "Menu": "cars",
            "cars/city/props/art": "cars-city",
            self.sprite("cars/city/props/art#dot")[0]["texture"]: "cars-city",
            "cars/farm/note": "cars-farm",
            "fixtures/note": "fixtures",
            "fonts/latin": "common",
            "terms/en": "common",
        }
        self.assertEqual({address: entries[address]["pack"] for address in expected}, expected)
        self.assertEqual((entries["Menu"]["buildIndex"], entries["Menu"]["labels"]), (0, ["x"]))

        self.bake("--ship", "cars-city")
        packs = self.catalogue()["packs"]
        self.assertEqual([name for name, pack in packs.items() if not pack["shipped"]], ["cars-farm"])
        self.assertFalse((self.out / "cars-farm.zip").exists())
        data = (self.out / "downloads/cars-farm.zip").read_bytes()
        facts = {"size": len(data), "sha256": hashlib.sha256(data).hexdigest(), "labels": ["farm"]}
        self.assertEqual({key: packs["cars-farm"][key] for key in facts}, facts)


class TermsTest(BakeTest):
    def test_terms_merge_and_the_fonts_can_show_them(self):
        self.write(translations("a", "car", en="Car", ar="سيارة", he="מכונית", ja="車", ko="차"))
        self.write(translations("b/c", "boat", en="Boat", ar="قارب", he="סירה", ja="ふね", ko="배"))
        self.bake()
        self.assertEqual(self.json("terms/ko"), {"car": "차", "boat": "배"})

        def font(name: str) -> TTFont:
            return TTFont(io.BytesIO(self.data(f"fonts/{name}")))

        for name, text in {
            "latin": "Aé",
            "arabic": "س\ufeb3\ufefb",
            "hebrew": "ש",
            "japanese": "車ア",
            "korean": "차배",
        }.items():
            self.assertLessEqual(set(map(ord, text)), set(font(name).getBestCmap()), name)
        self.assertNotIn(ord("船"), font("japanese").getBestCmap())
        self.assertLess(font("latin")["kern"].kernTables[0]["A", "V"], 0)

    def test_a_term_that_is_missing_or_repeated_is_an_error(self):
        self.write(translations("a", "car", en="Car", ar="سيارة", he="", ja="車"))
        self.write(translations("b", "car", en="Auto"))
        errors = self.bake_errors()
        self.assertIn("'car' has no text in he, ko", errors)
        self.assertIn("content/b/en.po: error: 'car' is already defined in content/a/en.po", errors)
        self.assertEqual(self.json("terms/en"), {"car": "Car"})
