"""Draws one texture from the places that the atlas step chose."""

import io
import json
import posixpath

import numpy

from baker.art import raster
from baker.job import Job, Output
from baker.sources import repository_path

PNG_EFFORT = 3  # of 9: more takes twice the time to save a few percent


def bake(job: Job) -> list[Output]:
    page = json.loads(job.read())
    padding = page["padding"]
    columns = max(x + width for _, x, _, width, _ in page["pictures"]) + padding
    rows = max(y + height for _, _, y, _, height in page["pictures"]) + padding
    canvas = numpy.zeros((rows, columns), raster.PIXEL)
    for digest, x, y, width, height in page["pictures"]:
        pixels = numpy.pad(raster.decompress(job.cache.get(digest), width, height), padding, mode="edge")
        canvas[y - padding : y + height + padding, x - padding : x + width + padding] = pixels
    png = io.BytesIO()
    raster.image_of(canvas).save(png, "PNG", compress_level=PNG_EFFORT)
    details = {"source": repository_path(posixpath.dirname(job.name))}
    return [Output(job.address, "texture", "png", png.getvalue(), details)]
