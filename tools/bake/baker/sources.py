"""The files to bake. Each goes by its name: its path under content/, or `fixtures/` and its path under tests/content/."""

import os
from pathlib import Path

FIXTURES = "fixtures/"


def find_sources(root: Path) -> dict[str, Path]:
    sources = {}
    for prefix, top in (("", root / "content"), (FIXTURES, root / "tests/content")):
        for folder, _, files in os.walk(top):
            inner = folder[len(str(top)) + 1 :]
            for file in files:
                if not file.startswith("."):
                    sources[prefix + os.path.join(inner, file)] = Path(folder, file)
    return dict(sorted(sources.items()))


def repository_path(name: str) -> str:
    """How messages speak of a source."""
    if f"{name}/".startswith(FIXTURES):
        return "tests/content" + name[len(FIXTURES) - 1 :]
    return f"content/{name}"


def source_name(path: str) -> str:
    """The inverse of `repository_path`."""
    if path.startswith("tests/content/"):
        return FIXTURES + path.removeprefix("tests/content/")
    return path.removeprefix("content/")
