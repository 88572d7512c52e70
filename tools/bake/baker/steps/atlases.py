"""Gives the sprites of one folder's sheets their places on textures.

It writes the sheets, and a `.page` for each texture, so that textures are drawn side by side and only when they change.
A drawing may say on its root how its pictures are to be packed:
- `data-packed-with="common/hero/rig"` gives the folder a copy of that sheet, `<address>.rig`, on its pages, as a
  costume does for the hero's body, so that what is drawn between the parts of the two comes from one texture in one
  run;
- `data-pages="per-root"` gives each outermost group, with all inside it, pages of its own, for a drawing of
  alternatives of which a scene shows one, as the hangars of the islands are: the scene then loads only that one's.
A list beside the sheets, `<name>.pages`, names sprites that share pages of their own, one `sheet#id` a line, where
`*` stands for any part of a name and a line that begins with `#` is a remark: what the first screen draws of a folder
that every scene takes from, so that it loads, decodes and holds none of the rest until a later scene draws it.
"""

import fnmatch
import io
import json
import posixpath
from collections import defaultdict
from xml.etree import ElementTree

from baker.art import packing
from baker.cache import to_json
from baker.job import BakeError, Job, Output
from baker.sources import repository_path

PAGE_SIZE = 2048  # pixels
PADDING = 4  # pixels on each side of a sprite, filled by stretching its edge: enough for three mipmaps
PER_ROOT = "per-root"
LIST_SUFFIX = ".pages"


def bake(job: Job) -> list[Output]:
    lists = [name for name in job.argument if name.endswith(LIST_SUFFIX)]
    sheets = {name.removesuffix(".cuts"): json.loads(job.read(name)) for name in job.argument if name not in lists}
    roots = {}  # of each part, for the sheets whose roots have pages of their own
    for address, sheet in list(sheets.items()):
        drawing = root_attributes(job, sheet["source"])
        for other in drawing.get("data-packed-with", "").split():
            cuts = job.find(f"{other}.cuts")
            if cuts is None:
                raise BakeError(f"data-packed-with: there is no sheet '{other}'")
            sheets[f"{address}.{posixpath.basename(other)}"] = json.loads(cuts)
        if drawing.get("data-pages", PER_ROOT) != PER_ROOT:
            raise BakeError(f'data-pages is "{PER_ROOT}"')
        if "data-pages" in drawing:
            roots[address] = roots_of(json.loads(job.read(f"{address}.sheet"))["parts"])

    listed = listed_sprites(job, lists, sheets)
    pages = {}
    places = {}  # (set, picture): (texture, x, y). Equal pictures, as variants have many, share a place in a set.

    def place(texture: str, key: tuple, x: int, y: int, padding: int) -> None:
        pixels, width, height, _ = key[1]
        page = pages.setdefault(texture, {"padding": padding, "pictures": []})
        page["pictures"].append([pixels, x + padding, y + padding, width, height])
        places[key] = (texture, x + padding, y + padding)

    def key_of(address: str, id: str, cut: dict) -> tuple:
        if f"{address}#{id}" in listed and not cut["own"]:
            return (LIST_SUFFIX, listed[f"{address}#{id}"]), picture_key(cut)
        shared = cut["own"] or address not in roots
        return (None if shared else (address, roots[address][id])), picture_key(cut)

    # The pictures that share pages: each list's, those of the folder, then each root's that has its own.
    sets = defaultdict(dict, {(LIST_SUFFIX, name): {} for name in sorted(lists)})
    for address, sheet in sheets.items():
        for id, cut in sheet["sprites"].items():
            key = key_of(address, id, cut)
            padded = tuple(side + 2 * PADDING for side in cut["size"])
            if not cut["own"] and max(padded) <= PAGE_SIZE:
                sets[key[0]][key] = padded
            elif key not in places:
                place(f"{address}.{id}.texture", key, 0, 0, padding=0)
    first = 0
    for pictures in filter(None, sets.values()):
        packed = packing.pack(pictures, PAGE_SIZE)
        for key, (page, x, y) in packed.items():
            place(posixpath.join(job.address, f"atlas.{first + page}"), key, x, y, PADDING)
        first += 1 + max(page for page, _, _ in packed.values())

    outputs = [Output(texture, None, "page", to_json(page)) for texture, page in pages.items()]
    for address, sheet in sheets.items():
        sprites = {}
        for id, cut in sheet["sprites"].items():
            texture, x, y = places[key_of(address, id, cut)]
            sprites[id] = {"texture": texture, "rect": [x, y, *cut["size"]], **cut["sprite"]}
        details = {"source": repository_path(sheet["source"])}
        outputs.append(Output(address, "sheet", "json", to_json({"sprites": sprites}), details))
    return outputs


def listed_sprites(job: Job, lists: list[str], sheets: dict[str, dict]) -> dict[str, str]:
    """The list that names each sprite on one, by its address."""
    addresses = [f"{address}#{id}" for address, sheet in sheets.items() for id in sheet["sprites"]]
    listed = {}
    for name in sorted(lists):
        for line in job.read(name).decode().splitlines():
            pattern = line.strip()
            if not pattern or pattern.startswith("#"):
                continue
            found = fnmatch.filter(addresses, posixpath.join(job.address, pattern))
            if not found:
                raise BakeError(f"{posixpath.basename(name)}: no sprite is '{pattern}'")
            for address in found:
                if listed.setdefault(address, name) != name:
                    raise BakeError(f"{posixpath.basename(name)}: '{address}' is on another list too")
    return listed


def root_attributes(job: Job, source: str) -> dict[str, str]:
    for _, root in ElementTree.iterparse(io.BytesIO(job.read(source)), events=("start",)):
        return dict(root.attrib)
    return {}


def roots_of(parts: dict) -> dict[str, str]:
    def root(id: str) -> str:
        return id if not parts[id]["parent"] else root(parts[id]["parent"])

    return {id: root(id) for id in parts}


def picture_key(cut: dict) -> tuple:
    return cut["pixels"], *cut["size"], (cut["own"], cut["sprite"]["repeat"])
