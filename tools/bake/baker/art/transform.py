"""SVG's number lists and `transform` attribute."""

import math
import re

from cairo import Matrix

from baker.job import BakeError

NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")

Box = tuple[float, float, float, float]  # x, y, width, height


def numbers(text: str) -> list[float]:
    return [float(number) for number in NUMBER.findall(text)]


def parse(text: str) -> Matrix:
    matrix = Matrix()
    for name, arguments in re.findall(r"(\w+)\s*\(([^)]*)\)", text):
        matrix = operation(name, numbers(arguments)) * matrix
    return matrix


def operation(name: str, arguments: list[float]) -> Matrix:
    match name, arguments:
        case "matrix", [_, _, _, _, _, _]:
            return Matrix(*arguments)
        case "translate", [_] | [_, _]:
            return Matrix(1, 0, 0, 1, *arguments)
        case "scale", [_] | [_, _]:
            return Matrix(xx=arguments[0], yy=arguments[-1])
        case "rotate", [degrees]:
            return Matrix.init_rotate(math.radians(degrees))
        case "rotate", [degrees, x, y]:
            return Matrix(x0=-x, y0=-y) * Matrix.init_rotate(math.radians(degrees)) * Matrix(x0=x, y0=y)
        case "skewX", [degrees]:
            return Matrix(xy=math.tan(math.radians(degrees)))
        case "skewY", [degrees]:
            return Matrix(yx=math.tan(math.radians(degrees)))
    raise BakeError(f"{name} with {len(arguments)} numbers is not a transform")


def bounds(matrix: Matrix, box: Box) -> Box:
    """The upright box around a transformed one."""
    x, y, width, height = box
    xs, ys = zip(*(matrix.transform_point(u, v) for u in (x, x + width) for v in (y, y + height)))
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
