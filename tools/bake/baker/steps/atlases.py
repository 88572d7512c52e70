"""Gives the sprites of one folder's sheets their places on textures.

It writes the sheets, and a `.page` for each texture, so that textures are drawn side by side and only when they change.
A drawing may ask on its root for the pictures of other sheets to be placed beside its own, as a costume does for the
hero's body: `data-packed-with="common/hero/rig"` gives the folder a copy of that sheet, `<address>.rig`, on its pages.
"""

import io
import json
import posixpath
from xml.etree import ElementTree

from baker.art import packing
from baker.cache import to_json
from baker.job import BakeError, Job, Output
from baker.sources import repository_path

PAGE_SIZE = 2048  # pixels
PADDING = 4  # pixels on each side of a sprite, filled by stretching its edge: enough for three mipmaps


def bake(job: Job) -> list[Output]:
    sheets = {name.removesuffix(".cuts"): json.loads(job.read(name)) for name in job.argument}
    for address, sheet in list(sheets.items()):
        for other in packed_with(job, sheet["source"]):
            cuts = job.find(f"{other}.cuts")
            if cuts is None:
                raise BakeError(f"data-packed-with: there is no sheet '{other}'")
            sheets[f"{address}.{posixpath.basename(other)}"] = json.loads(cuts)
    cuts = [(address, id, cut) for address, sheet in sheets.items() for id, cut in sheet["sprites"].items()]
    pages = {}
    places = {}  # picture: (texture, x, y). Equal pictures, as variants have many, share a place.

    def place(texture: str, key: tuple, x: int, y: int, padding: int) -> None:
        pixels, width, height, _ = key
        page = pages.setdefault(texture, {"padding": padding, "pictures": []})
        page["pictures"].append([pixels, x + padding, y + padding, width, height])
        places[key] = (texture, x + padding, y + padding)

    shared = {}
    for address, id, cut in cuts:
        key = picture_key(cut)
        padded = tuple(side + 2 * PADDING for side in cut["size"])
        if not cut["own"] and max(padded) <= PAGE_SIZE:
            shared[key] = padded
        elif key not in places:
            place(f"{address}.{id}.texture", key, 0, 0, padding=0)
    for key, (page, x, y) in packing.pack(shared, PAGE_SIZE).items():
        place(posixpath.join(job.address, f"atlas.{page}"), key, x, y, PADDING)

    outputs = [Output(texture, None, "page", to_json(page)) for texture, page in pages.items()]
    for address, sheet in sheets.items():
        sprites = {}
        for id, cut in sheet["sprites"].items():
            texture, x, y = places[picture_key(cut)]
            sprites[id] = {"texture": texture, "rect": [x, y, *cut["size"]], **cut["sprite"]}
        details = {"source": repository_path(sheet["source"])}
        outputs.append(Output(address, "sheet", "json", to_json({"sprites": sprites}), details))
    return outputs


def packed_with(job: Job, source: str) -> list[str]:
    """The sheets whose pictures a drawing wants on its own pages, so that what is drawn between their parts, as clothes
    between a body's limbs, is drawn from one texture in one run."""
    for _, root in ElementTree.iterparse(io.BytesIO(job.read(source)), events=("start",)):
        return root.get("data-packed-with", "").split()
    return []


def picture_key(cut: dict) -> tuple:
    return cut["pixels"], *cut["size"], (cut["own"], cut["sprite"]["repeat"])
