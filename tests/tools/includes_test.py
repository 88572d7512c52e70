import sys
import tempfile
import unittest
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "tools"))
import check_includes


class IncludesTest(unittest.TestCase):
    def test_only_the_includes_that_break_the_layers_are_reported(self):
        allowed = {
            "engine/public.h": "<algorithm>",
            "engine/private.h": "<SDL.h>",
            "engine/wrapper.h": '"engine/private.h"',
            "cars/a.cpp": '"engine/public.h"',
            "shell/a.cpp": '"boats/a.h"',
        }
        refused = {
            "engine/b.cpp": '"framework/a.h"',
            "cars/b.cpp": '"boats/a.h"',
            "cars/c.cpp": "<box2d/box2d.h>",
            "cars/d.cpp": '"engine/wrapper.h"',
            "cars/e.cpp": '"cars/../shell/a.h"',
            "cars/f.cpp": "<shell/a.h>",
            "app/b.cpp": '"legacy/a.h"',
            "misc/a.cpp": "<vector>",
        }
        src = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, include in (allowed | refused).items():
            (src / name).parent.mkdir(exist_ok=True)
            (src / name).write_text(f"#include {include}\n")
        reported = {fault.split(":")[0].removeprefix("src/") for fault in check_includes.faults(src)}
        self.assertEqual(reported, set(refused))
