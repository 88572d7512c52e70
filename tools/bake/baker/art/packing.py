"""Packs rectangles onto square pages, tallest first, each as near the top as the skyline lets it."""

import math
from collections.abc import Hashable

SLACK = 1.15  # how much more area than its rectangles a page is expected to need


class Skyline:
    def __init__(self, width: int, height: int):
        self._width = width
        self._height = height
        self._steps = [(0, 0)]  # (x, y): from this x to the next step, everything below y is free

    def insert(self, width: int, height: int) -> tuple[int, int] | None:
        spots = [
            (max(y for x, y in self._steps[index:] if x < left + width), left)
            for index, (left, _) in enumerate(self._steps)
            if left + width <= self._width
        ]
        top, left = min(spots)
        if top + height > self._height:
            return None
        right = left + width
        level_at_right = next(y for x, y in reversed(self._steps) if x <= right)
        self._steps = [
            *(step for step in self._steps if step[0] < left),
            (left, top + height),
            (right, level_at_right),
            *(step for step in self._steps if step[0] > right),
        ]
        return left, top


def pack(sizes: dict[Hashable, tuple[int, int]], page_size: int) -> dict[Hashable, tuple[int, int, int]]:
    """The page, x and y of each rectangle, none of which may be larger than a page. A small set is packed narrower."""
    side = math.ceil(math.sqrt(SLACK * sum(width * height for width, height in sizes.values())))
    page_width = min(page_size, max([side, *(width for width, _ in sizes.values())]))
    pages: list[Skyline] = []
    places = {}
    for key, size in sorted(sizes.items(), key=lambda item: item[1][::-1], reverse=True):
        for index, page in enumerate(pages):
            if spot := page.insert(*size):
                places[key] = (index, *spot)
                break
        else:
            pages.append(Skyline(page_width, page_size))
            places[key] = (len(pages) - 1, *pages[-1].insert(*size))
    return places
