#!/usr/bin/env python3
"""Checks the layering of src/: prints every include that breaks it, and exits with 1 if there is one."""

import re
import sys
from functools import cache
from pathlib import Path

# A folder includes itself and those of earlier layers. Folders that share a layer never include each other.
LAYERS = [
    {"engine"},
    {"framework"},
    {"services"},
    {"cloud"},
    {"vehicles"},
    {"cars", "boats", "planes"},
    {"shell"},
    {"legacy"},
    {"app"},
]
LAYER_OF = {folder: index for index, layer in enumerate(LAYERS) for folder in layer}
INCLUDED_BY_NOBODY = {"legacy"}

PLATFORM_LIBRARY = re.compile(
    r"SDL|GL(ES\d?)?/|EGL/|box2d/|AL/|al[a-z]*\.h|vorbis/|ft2build|freetype/|fribidi|curl/|openssl/|physfs|spng|pcre2"
)
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')


@cache
def includes(file):
    """Each include of the file, as (line number, whether it is one of ours, name)."""
    lines = enumerate(file.read_text(encoding="utf-8").splitlines(), start=1)
    return [(number, match[1] == '"', match[2]) for number, line in lines if (match := INCLUDE.match(line))]


def reaches_platform(src, name, visited):
    """Whether including our header brings in a platform library, which makes it private to the engine."""
    if name in visited or not (src / name).is_file():
        return False
    visited.add(name)
    return any(
        reaches_platform(src, inner, visited) if ours else PLATFORM_LIBRARY.match(inner)
        for _, ours, inner in includes(src / name)
    )


def fault(src, folder, ours, name):
    """Why the folder may not include the name, or None."""
    if not ours:
        is_ours = name.split("/")[0] in LAYER_OF
        if is_ours:
            return "our own headers are included in quotes"
        return "only engine/ includes platform libraries" if folder != "engine" and PLATFORM_LIBRARY.match(name) else None
    target = name.split("/")[0]
    if target not in LAYER_OF or ".." in name:
        return "includes go by their path from src/"
    if target == folder:
        return None
    if target in INCLUDED_BY_NOBODY or LAYER_OF[target] >= LAYER_OF[folder]:
        return f"{folder}/ may not include {target}/"
    if target == "engine" and reaches_platform(src, name, set()):
        return "this header is private to engine/: it includes a platform library"
    return None


def faults(src):
    for file in sorted(path for path in src.rglob("*") if path.suffix in (".h", ".cpp")):
        path = file.relative_to(src)
        folder = path.parts[0]
        if folder not in LAYER_OF:
            yield f"src/{path}: {folder} is in no layer"
            continue
        for number, ours, name in includes(file):
            if reason := fault(src, folder, ours, name):
                yield f"src/{path}:{number}: {name}: {reason}"


if __name__ == "__main__":
    found = list(faults(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src"))
    print("\n".join(found) or "The includes follow the layers.")
    sys.exit(1 if found else 0)
