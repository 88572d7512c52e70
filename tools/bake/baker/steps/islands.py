"""Gathers the islands: every `<game>/<island>/island.libsonnet` under content/, into one import by the island's folder.

The scenes that all islands of a game share read what they need from `gathered/islands.libsonnet`, so that adding an
island adds its folder and its place in the menu's order (`shell/islands.libsonnet`), and touches no other file.
"""

import posixpath
import re

from baker.job import Job, Output
from baker.sources import FIXTURES

MANIFEST = "island.libsonnet"
ADDRESS = "gathered/islands"
FOLDER = re.compile(r"[a-z][a-z0-9_]*/[a-z][a-z0-9_]*")


def manifests(names) -> list[str]:
    """The manifests among the sources: at the top of an island's folder, which is in the folder of its game."""
    return sorted(
        name
        for name in names
        if posixpath.basename(name) == MANIFEST and name.count("/") == 2 and not name.startswith(FIXTURES)
    )


def bake(job: Job) -> list[Output]:
    lines = ["// Written by the baker: each island's manifest, and the folder that holds it.", "{"]
    for name in job.argument:
        folder = posixpath.dirname(name)
        if FOLDER.fullmatch(folder):  # a folder of other letters cannot be an address, and is no island
            lines.append(f"  '{folder}': (import '{name}') + {{ folder: '{folder}' }},")
    lines.append("}")
    return [Output(ADDRESS, None, "libsonnet", "\n".join(lines).encode() + b"\n")]
