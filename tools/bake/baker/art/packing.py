"""Packs rectangles onto pages by the maximal-rectangles method: the tallest first, each as near the top as it fits."""

import math
from collections.abc import Hashable

SLACK = 1.15  # how much more area than its rectangles a page is expected to need
WIDTHS = (0.85, 1.15, 1.3, 1.5, 1.75, 2)  # of the square side, tried for a set that fits on one page

Edges = tuple[int, int, int, int]  # left, top, right, bottom


def contains(outer: Edges, inner: Edges) -> bool:
    return outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]


class Page:
    def __init__(self, width: int, height: int):
        self._free: list[Edges] = [(0, 0, width, height)]  # each as large as it can be, so they overlap

    def insert(self, width: int, height: int) -> tuple[int, int] | None:
        spots = [(y0, x0) for x0, y0, x1, y1 in self._free if x1 - x0 >= width and y1 - y0 >= height]
        if not spots:
            return None
        top, left = min(spots)
        self._take(left, top, left + width, top + height)
        return left, top

    def _take(self, left: int, top: int, right: int, bottom: int) -> None:
        untouched, pieces = [], set()
        for x0, y0, x1, y1 in self._free:
            if x0 >= right or x1 <= left or y0 >= bottom or y1 <= top:
                untouched.append((x0, y0, x1, y1))
            else:
                around = [(x0, y0, left, y1), (right, y0, x1, y1), (x0, y0, x1, top), (x0, bottom, x1, y1)]
                pieces.update(piece for piece in around if piece[0] < piece[2] and piece[1] < piece[3])
        everything = [*untouched, *pieces]
        self._free = untouched + [
            piece for piece in pieces if not any(other is not piece and contains(other, piece) for other in everything)
        ]


def pack(sizes: dict[Hashable, tuple[int, int]], page_size: int) -> dict[Hashable, tuple[int, int, int]]:
    """The page, x and y of each rectangle, none of which may be larger than a page. A set that fits on one page gets
    the smallest of a few widths, since a page is cut to what it holds."""
    area = sum(width * height for width, height in sizes.values())
    side = math.ceil(math.sqrt(SLACK * area))
    widest = max(width for width, _ in sizes.values())
    places = pack_onto(sizes, min(page_size, max(side, widest)), page_size)
    if SLACK * area > page_size * page_size:
        return places
    for scale in WIDTHS:
        width = min(page_size, max(widest, round(side * scale)))
        narrower = pack_onto(sizes, width, page_size)
        if used_area(sizes, narrower) < used_area(sizes, places):
            places = narrower
    return places


def used_area(sizes: dict[Hashable, tuple[int, int]], places: dict[Hashable, tuple[int, int, int]]) -> float:
    """Of a single page, as it is cut; more pages count as more than any one."""
    if any(page for page, _, _ in places.values()):
        return math.inf
    right = max(x + sizes[key][0] for key, (_, x, _) in places.items())
    bottom = max(y + sizes[key][1] for key, (_, _, y) in places.items())
    return right * bottom


def pack_onto(sizes: dict[Hashable, tuple[int, int]], page_width: int, page_size: int) -> dict:
    pages: list[Page] = []
    places = {}
    for key, size in sorted(sizes.items(), key=lambda item: item[1][::-1], reverse=True):
        for index, page in enumerate(pages):
            if spot := page.insert(*size):
                places[key] = (index, *spot)
                break
        else:
            pages.append(Page(page_width, page_size))
            places[key] = (len(pages) - 1, *pages[-1].insert(*size))
    return places
