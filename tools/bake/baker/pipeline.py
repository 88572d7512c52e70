"""The order of a bake."""

import importlib
import pkgutil
import posixpath
from collections import defaultdict
from collections.abc import Iterable
from pathlib import Path

from baker import packs, steps
from baker.cache import Cache
from baker.runner import Runner, Task
from baker.steps import atlases, fonts, islands, terms


def tasks_by_suffix(names: Iterable[str]) -> list[Task]:
    step_of = {}
    for module in pkgutil.iter_modules(steps.__path__):
        for suffix in getattr(importlib.import_module(f"baker.steps.{module.name}"), "SUFFIXES", ()):
            step_of[suffix] = module.name
    longest_first = sorted(step_of, key=len, reverse=True)
    tasks = []
    for name in names:
        suffix = next((suffix for suffix in longest_first if name.endswith(suffix)), None)
        if suffix and posixpath.basename(name) != packs.MANIFEST:
            tasks.append(Task(step_of[suffix], name, name.removesuffix(suffix)))
    return tasks


def atlas_tasks(names: Iterable[str]) -> list[Task]:
    """One for each folder of sheets, given its cuts and the lists of sprites that have pages of their own."""
    folders, lists = defaultdict(list), defaultdict(list)
    for name in names:
        if name.endswith(".cuts"):
            folders[posixpath.dirname(name)].append(name)
        elif name.endswith(atlases.LIST_SUFFIX):
            lists[posixpath.dirname(name)].append(name)
    return [Task("atlases", posixpath.join(folder, ""), folder, cuts + lists[folder]) for folder, cuts in folders.items()]


def bake(sources: dict[str, Path], cache: Cache, out: Path, ship: list[str] | None, verbose: bool) -> list[str]:
    """Bakes all that can be baked, and returns the errors of the rest."""
    runner = Runner(sources, cache, verbose)
    tasks = tasks_by_suffix(sources)

    # Sheets come first, since documents import their layout; terms, since fonts keep only the characters in use; the
    # islands' gathering, since the scenes that all islands share import it.
    translations = [name for name in sources if name.endswith(".po")]
    gathering = Task("islands", "", islands.ADDRESS, islands.manifests(sources))
    runner.run([task for task in tasks if task.step == "sheets"] + [Task("terms", "", "terms", translations), gathering])
    runner.errors += terms.faults(runner.files)
    runner.run(atlas_tasks(runner.files))

    pages = [Task("pages", name, name.removesuffix(".page")) for name in runner.files if name.endswith(".page")]
    subsets = [Task("fonts", f"fonts/{font}", f"fonts/{font}", font) for font in fonts.FONTS]
    runner.run(subsets + pages + [task for task in tasks if task.step != "sheets"])

    return runner.errors + packs.publish(runner.products, sources, cache, out, ship)
