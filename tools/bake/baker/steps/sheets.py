"""Cuts an SVG into sprites.

For the sheet and each of its variants it leaves two files: `.sheet`, the layout that documents import, and `.cuts`,
the pictures that go into the folder's atlas.
"""

import json
from typing import Any

from baker.art import outline, raster
from baker.art.drawing import Drawing, Group
from baker.cache import to_json
from baker.job import BakeError, Job, Output

SUFFIXES = (".svg",)
SVG_UNITS = 100  # to the world unit


def bake(job: Job) -> list[Output]:
    drawing = Drawing(job.read())
    outputs = []
    for variant in [None, *drawing.variants]:
        address = f"{job.address}.{variant}" if variant else job.address
        pictures = {group.id: picture_of(job, drawing, group, variant) for group in drawing.groups}
        cuts = {group.id: cut(group, pictures[group.id]) for group in drawing.groups if pictures[group.id]}
        outputs.append(Output(address, None, "sheet", to_json(layout(address, drawing, pictures, cuts))))
        outputs.append(Output(address, None, "cuts", to_json({"source": job.name, "sprites": cuts})))
    return outputs


def picture_of(job: Job, drawing: Drawing, group: Group, variant: str | None) -> dict[str, Any] | None:
    """Draws a group's own shapes into the cache; None for a marker. The box and the outline are in SVG units."""

    def draw() -> bytes:
        picture = raster.draw(fragment, group.density, group.box)
        if picture is None:
            return to_json(None)
        x, y, width, height = picture.box
        rows, columns = picture.pixels.shape
        points = outline.trace(raster.alpha(picture.pixels)) if group.outlined else []
        return to_json(
            {
                "pixels": job.cache.put(raster.compress(raster.bleed(picture.pixels))),
                "size": [columns, rows],
                "box": picture.box,
                "outline": [(x + u * width / columns, y + v * height / rows) for u, v in points],
            }
        )

    try:
        fragment = drawing.isolate(group, variant)
        return json.loads(job.memo(repr((fragment, group.density, group.box, group.outlined)), draw))
    except BakeError as error:
        raise BakeError(f"#{group.id}: {error}") from None


def pivot_of(group: Group, picture: dict[str, Any] | None) -> tuple[float, float]:
    if group.pivot or not picture:
        return group.pivot or group.origin
    x, y, width, height = picture["box"]
    return x + width / 2, y + height / 2


def units(point: tuple[float, float], origin: tuple[float, float]) -> list[float]:
    """From one point of the drawing to another, in world units with y up."""
    return [round((point[0] - origin[0]) / SVG_UNITS, 5), round((origin[1] - point[1]) / SVG_UNITS, 5)]


def cut(group: Group, picture: dict[str, Any]) -> dict[str, Any]:
    x, y, _, height = picture["box"]
    pivot = pivot_of(group, picture)
    return {
        "pixels": picture["pixels"],
        "size": picture["size"],
        "own": group.texture is not None,
        "sprite": {
            "pivot": [round((pivot[0] - x) * group.density, 3), round((y + height - pivot[1]) * group.density, 3)],
            "pixelsPerUnit": SVG_UNITS * group.density,
            "border": [margin * group.density for margin in group.border],
            "repeat": group.texture == "repeat",
            "outline": [units(point, pivot) for point in picture["outline"]],
        },
    }


def layout(address: str, drawing: Drawing, pictures: dict[str, Any], cuts: dict[str, Any]) -> dict[str, Any]:
    pivots = {group.id: pivot_of(group, pictures[group.id]) for group in drawing.groups}
    parts = {}
    for order, group in enumerate(drawing.groups):
        picture, pivot = pictures[group.id], pivots[group.id]
        x, y, width, height = picture["box"] if picture else (*pivot, 0, 0)
        size = units((width, 0), (0, height))
        parts[group.id] = {
            "sprite": f"{address}#{group.id}" if picture else None,
            "parent": group.parent,
            "children": group.children,
            "place": units(pivot, (0, 0)),
            "position": units(pivot, pivots.get(group.parent, (0, 0))),
            "size": size,
            "bounds": units((x, y + height), pivot) + size,
            "order": order,
            "hidden": group.hidden,
            "outline": cuts[group.id]["sprite"]["outline"] if picture else [],
        }
    return {"address": address, "roots": [group.id for group in drawing.groups if not group.parent], "parts": parts}
