"""Turns SVG markup into pixels, through librsvg."""

import math
import zlib
from typing import NamedTuple

import cairo
import gi
import numpy
from PIL import Image

from baker.art.transform import Box
from baker.job import BakeError

gi.require_version("Rsvg", "2.0")
from gi.repository import GLib, Rsvg  # the version has to be chosen first

PIXEL = numpy.dtype("<u4")  # RGBA bytes, straight alpha
COLOUR_BITS = 0x00FFFFFF
MAX_SIDE = 4096  # pixels: the largest texture that every device takes
MAX_CANVAS_SIDE = 16384
BLEED = 3  # pixels
OVERVIEW_SIDE = 1600  # pixels
OVERVIEW_BACKGROUND = "#c9d3de"  # shows both white and dark shapes


class Picture(NamedTuple):
    pixels: numpy.ndarray  # top row first
    box: Box  # what they cover, in SVG units


def draw(markup: str, density: float, box: Box | None) -> Picture | None:
    """Cuts the box, or else all that is drawn with one clear pixel around it. None if nothing is drawn and no box set."""
    picture = draw_box(markup, density, box) if box else draw_trimmed(markup, density)
    if picture and max(picture.pixels.shape) > MAX_SIDE:
        rows, columns = picture.pixels.shape
        raise BakeError(f"it is {columns} by {rows} pixels and the limit is {MAX_SIDE}: lower its data-density")
    return picture


def draw_box(markup: str, density: float, box: Box) -> Picture:
    columns, rows = (max(1, round(side * density)) for side in box[2:])
    if max(columns, rows) > MAX_CANVAS_SIDE:
        raise BakeError(f"its shapes span {columns} by {rows} pixels: lower its data-density, or give a data-box")
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, columns, rows)
    load(markup, box).render_document(cairo.Context(surface), rectangle(columns, rows))
    surface.flush()
    image = Image.frombytes("RGBA", (columns, rows), bytes(surface.get_data()), "raw", "BGRa", surface.get_stride())
    return Picture(numpy.frombuffer(image.tobytes(), PIXEL).reshape(rows, columns), box)


def draw_trimmed(markup: str, density: float) -> Picture | None:
    ink = measure(markup)
    if ink is None:
        return None
    x, y, width, height = (side * density for side in ink)
    margin = 2 + (min(max(width, height) / 2 + 32, 256) if "<filter" in markup else 0)  # blurs are not measured
    left, top = math.floor(x - margin), math.floor(y - margin)
    columns, rows = math.ceil(x + width + margin) - left, math.ceil(y + height + margin) - top
    pixels = draw_box(markup, density, tuple(side / density for side in (left, top, columns, rows))).pixels

    seen = pixels > COLOUR_BITS
    if not seen.any():
        return None
    (x0, x1), (y0, y1) = (numpy.flatnonzero(seen.any(axis))[[0, -1]].tolist() for axis in (0, 1))
    pixels = numpy.pad(pixels[y0 : y1 + 1, x0 : x1 + 1], 1)
    rows, columns = pixels.shape
    return Picture(pixels, tuple(side / density for side in (left + x0 - 1, top + y0 - 1, columns, rows)))


def measure(markup: str) -> Box | None:
    """A box that holds all the fills and strokes."""
    side = 1000  # any will do: what lies outside is measured too
    _, ink, _ = load(markup, (0, 0, side, side)).get_geometry_for_layer(None, rectangle(side, side))
    return (ink.x, ink.y, ink.width, ink.height) if ink.width > 0 and ink.height > 0 else None


def overview(markup: str) -> Image.Image:
    """Everything, on a plain ground and at a size that is good to look at."""
    ink = measure(markup)
    if ink is None:
        raise BakeError("it draws nothing")
    x, y, width, height = ink
    margin = max(width, height) / 50
    box = (x - margin, y - margin, width + 2 * margin, height + 2 * margin)
    image = image_of(draw_box(markup, min(3, OVERVIEW_SIDE / max(box[2:])), box).pixels)
    return Image.alpha_composite(Image.new("RGBA", image.size, OVERVIEW_BACKGROUND), image)


def load(markup: str, view: Box) -> Rsvg.Handle:
    svg = '<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox="{} {} {} {}">'.format(*view)
    try:
        return Rsvg.Handle.new_from_data(f"{svg}{markup}</svg>".encode())
    except GLib.Error as error:
        raise BakeError(error.message) from None


def rectangle(width: int, height: int) -> Rsvg.Rectangle:
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = width, height
    return viewport


def bleed(pixels: numpy.ndarray) -> numpy.ndarray:
    """Colours the clear pixels like the nearest drawn ones, so that filtering draws no dark fringe around a sprite."""
    known = pixels > COLOUR_BITS
    if known.all() or not known.any():
        return pixels
    pixels = pixels.copy()
    head, tail, every = slice(None, -1), slice(1, None), slice(None)
    for _ in range(BLEED):
        for near, far in ((head, tail), (tail, head)):
            for target, source in (((near, every), (far, every)), ((every, near), (every, far))):
                taken = known[source] & ~known[target]
                pixels[target][taken] = pixels[source][taken] & COLOUR_BITS
                known[target] |= taken
    # Only the smallest mipmaps reach further, and for them the average colour of the rim will do.
    if not known.all():
        rim = pixels[known & (pixels <= COLOUR_BITS)]
        pixels[~known] = rim.view(numpy.uint8).reshape(-1, 4).mean(axis=0).astype(numpy.uint8).view(PIXEL)[0]
    return pixels


def alpha(pixels: numpy.ndarray) -> numpy.ndarray:
    return pixels >> 24


def image_of(pixels: numpy.ndarray) -> Image.Image:
    return Image.frombytes("RGBA", pixels.shape[::-1], pixels.tobytes())


def compress(pixels: numpy.ndarray) -> bytes:
    return zlib.compress(pixels.tobytes(), 1)


def decompress(data: bytes, columns: int, rows: int) -> numpy.ndarray:
    return numpy.frombuffer(zlib.decompress(data), PIXEL).reshape(rows, columns)
