"""Traces a picture's silhouette as a polygon."""

import numpy

SOLID = 128  # the least alpha that is inside
TOLERANCE = 1.5  # pixels by which the polygon may leave the silhouette

Point = tuple[int, int]


def trace(alpha: numpy.ndarray) -> list[Point]:
    """The outer edge of the largest solid region, in pixels from the top left; anticlockwise as it is seen."""
    loop = max(boundary_loops(alpha >= SOLID), key=area, default=None)
    if loop is None:
        return []
    far = int(numpy.square(loop - loop[0]).sum(axis=1).argmax())
    return simplify(loop[: far + 1]) + simplify(numpy.vstack([loop[far:], loop[:1]]))


def boundary_loops(solid: numpy.ndarray) -> list[numpy.ndarray]:
    """Follows the pixel edges between solid and clear, with the solid on the left."""
    around = numpy.pad(solid, 1)
    following: dict[Point, list[Point]] = {}
    for neighbour, start, end in (
        (around[1:-1, :-2], (0, 0), (0, 1)),
        (around[2:, 1:-1], (0, 1), (1, 1)),
        (around[1:-1, 2:], (1, 1), (1, 0)),
        (around[:-2, 1:-1], (1, 0), (0, 0)),
    ):
        for y, x in numpy.argwhere(solid & ~neighbour).tolist():
            following.setdefault((x + start[0], y + start[1]), []).append((x + end[0], y + end[1]))
    loops = []
    for point in sorted(following):
        loop = []
        while following[point]:
            loop.append(point)
            point = following[point].pop()
        if loop:
            loops.append(numpy.array(loop))
    return loops


def area(loop: numpy.ndarray) -> float:
    """Negative for a hole."""
    return numpy.cross(numpy.roll(loop, -1, axis=0), loop).sum() / 2


def simplify(points: numpy.ndarray) -> list[Point]:
    """Douglas and Peucker's method. The last point is left out, as the next run begins with it."""
    chord = points[-1] - points[0]
    distances = numpy.abs(numpy.cross(points - points[0], chord)) / max(numpy.hypot(*chord), 1)
    far = int(distances.argmax())
    if distances[far] <= TOLERANCE:
        return [tuple(points[0].tolist())]
    return simplify(points[: far + 1]) + simplify(points[far:])
