"""Reads a sheet's SVG: which groups are sprites, and how to draw each alone."""

import re
from dataclasses import dataclass, field
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from cairo import Matrix

from baker.art import transform
from baker.art.transform import Box
from baker.job import BakeError

REFERENCE = re.compile(r"""(?:url\(\s*(?:['"]|&quot;)?|href=")#([^\s'")&]+)""")
VIEWPORT_ATTRIBUTES = ("viewBox", "width", "height", "x", "y", "preserveAspectRatio")
GROUP_ATTRIBUTES = ("data-pivot", "data-density", "data-box", "data-border", "data-texture", "data-outline")


@dataclass
class Group:
    """A `<g>` with an id. Points and boxes are in the drawing's coordinates, with every transform applied."""

    id: str
    chain: list[Element]  # from the outermost enclosing group down to this one
    parent: str | None
    origin: tuple[float, float]
    pivot: tuple[float, float] | None
    box: Box | None
    density: float
    border: list[float]
    texture: str | None
    outlined: bool
    hidden: bool
    children: list[str] = field(default_factory=list)


def markup(element: Element) -> str:
    return ElementTree.tostring(element, encoding="unicode").strip()


def attribute_numbers(element: Element, name: str, count: int) -> list[float] | None:
    if name not in element.attrib:
        return None
    values = transform.numbers(element.get(name))
    if len(values) != count:
        raise BakeError(f'{name}="{element.get(name)}" should be {count} number{"s" if count > 1 else ""}')
    return values


def density_of(element: Element, inherited: float) -> float:
    [density] = attribute_numbers(element, "data-density", 1) or [inherited]
    if density <= 0:
        raise BakeError("data-density must be above zero")
    return density


def read_group(chain: list[Element], parent: Group | None, matrix: Matrix, density: float) -> Group:
    element = chain[-1]
    for name in element.attrib:
        if name.startswith("data-") and name not in GROUP_ATTRIBUTES:
            raise BakeError(f"{name} is not one of {', '.join(GROUP_ATTRIBUTES)}")
    if element.get("data-texture") not in (None, "own", "repeat"):
        raise BakeError('data-texture is "own" or "repeat"')
    pivot = attribute_numbers(element, "data-pivot", 2)
    box = attribute_numbers(element, "data-box", 4)
    return Group(
        id=element.get("id"),
        chain=chain,
        parent=parent and parent.id,
        origin=matrix.transform_point(0, 0),
        pivot=pivot and matrix.transform_point(*pivot),
        box=box and transform.bounds(matrix, box),
        density=density,
        border=attribute_numbers(element, "data-border", 4) or [0, 0, 0, 0],
        texture=element.get("data-texture"),
        # "all" records the outline of the group and of every group inside it.
        outlined=element.get("data-outline") == "true" or any(each.get("data-outline") == "all" for each in chain),
        hidden=element.get("display") == "none",
    )


def own_shapes(element: Element) -> Element:
    """A copy without the groups that are sprites themselves."""
    if element.tag != "g":
        return element
    shapes = Element("g", element.attrib)
    shapes.extend(own_shapes(child) for child in element if not (child.tag == "g" and "id" in child.attrib))
    return shapes


class Drawing:
    def __init__(self, svg: bytes):
        try:
            self._root = ElementTree.fromstring(svg)
        except ElementTree.ParseError as error:
            raise BakeError(str(error)) from None
        self._by_id: dict[str, Element] = {}
        for element in self._root.iter():
            element.tag = element.tag.removeprefix("{http://www.w3.org/2000/svg}")
            if "id" in element.attrib and self._by_id.setdefault(element.get("id"), element) is not element:
                raise BakeError(f"#{element.get('id')}: the id is used twice")
        self._styles = [(style.get("data-variant"), markup(style)) for style in self._root.iter("style")]
        for element in self._root.iter():
            element[:] = [child for child in element if child.tag != "style"]
        self._definitions: dict[str, str] = {}

        self.variants = list(dict.fromkeys(variant for variant, _ in self._styles if variant))
        self.groups: list[Group] = []  # in the order in which they are drawn
        self._find_groups([], None, Matrix(), density_of(self._root, 1))

    def isolate(self, group: Group, variant: str | None) -> str:
        """The markup that draws only a group's own shapes, where they are and with all that they inherit.

        It holds just the definitions that it uses, so it is quick to draw and changes only when its picture may.
        """
        content = own_shapes(group.chain[-1])
        content.attrib.pop("display", None)
        for ancestor in reversed(group.chain[:-1]):
            wrapper = Element("g", {name: value for name, value in ancestor.items() if name != "display"})
            wrapper.append(content)
            content = wrapper
        body = self._style_sheets(variant) + markup(self._under_root([content]))
        return f"<defs>{self._definitions_for(body)}</defs>{body}"

    def whole(self, variant: str | None) -> str:
        """The markup that draws everything, assembled."""
        if variant and variant not in self.variants:
            raise BakeError(f"there is no variant '{variant}'")
        return self._style_sheets(variant) + markup(self._under_root(list(self._root)))

    def _find_groups(self, chain: list[Element], parent: Group | None, outer: Matrix, outer_density: float) -> None:
        for element in (chain[-1] if chain else self._root).findall("g"):
            group = parent
            try:
                matrix = transform.parse(element.get("transform", "")) * outer
                density = density_of(element, outer_density)
                if "id" in element.attrib:
                    group = read_group([*chain, element], parent, matrix, density)
                    self.groups.append(group)
                    if parent:
                        parent.children.append(group.id)
            except BakeError as error:
                raise BakeError(f"#{element.get('id', parent.id if parent else '')}: {error}") from None
            self._find_groups([*chain, element], group, matrix, density)

    def _under_root(self, elements: list[Element]) -> Element:
        root = Element("g", {name: value for name, value in self._root.items() if name not in VIEWPORT_ATTRIBUTES})
        root.extend(elements)
        return root

    def _style_sheets(self, variant: str | None) -> str:
        common = [style for name, style in self._styles if not name]
        return "".join(common + [style for name, style in self._styles if name and name == variant])

    def _definitions_for(self, body: str) -> str:
        used = {}
        pending = REFERENCE.findall(body)
        while pending:
            id = pending.pop()
            if id not in self._by_id:
                raise BakeError(f"it refers to #{id}, which is not in the file")
            if id not in used:
                if id not in self._definitions:
                    self._definitions[id] = markup(self._by_id[id])
                used[id] = self._definitions[id]
                pending += REFERENCE.findall(used[id])
        return "".join(used.values())
