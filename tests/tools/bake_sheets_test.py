"""From an SVG to sprites, and from its layout to a rig."""

import io
import random

from PIL import Image

from bake_project import BakeTest, asset, svg

RED, GREEN, BLUE = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255)

CART = svg(
    """
    <style data-variant="pirate">.paint { fill: #00f }</style>
    <defs><linearGradient id="tyre"><stop stop-color="#0f0"/></linearGradient></defs>
    <g id="Cart" transform="translate(-500 100)" fill="#f00">
      <g id="Body" data-pivot="0 0" data-outline="true">
        <path class="paint" d="M0 0h200v-50h-100v-50h-100z"/>
        <g transform="translate(50 0) scale(2)">
          <g id="Wheel" data-density="2"><circle r="10" fill="url(#tyre)"/></g>
        </g>
        <g id="Seat" transform="rotate(90 0 -100) translate(0 -150)"/>
      </g>
      <g id="Flag" display="none"><rect width="8" height="8"/></g>
    </g>"""
)
KIT = "local kit = import 'lib/kit.libsonnet', art = kit.sheet(import 'cart.sheet');"


class SheetsTest(BakeTest):
    def test_a_drawing_is_cut_into_parts_that_know_their_places(self):
        self.write({"a/cart.svg": CART, "a/layout.jsonnet": asset("import 'a/cart.sheet'")})
        self.bake()
        parts = self.json("a/layout")["value"]["parts"]
        self.assertEqual(
            {id: (part["parent"], part["place"], part["position"], part["sprite"]) for id, part in parts.items()},
            {
                "Cart": (None, [-5, -1], [-5, -1], None),
                "Body": ("Cart", [-5, -1], [0, 0], "a/cart#Body"),
                "Wheel": ("Body", [-4.5, -1], [0.5, 0], "a/cart#Wheel"),
                "Seat": ("Body", [-4.5, 0], [0.5, 1], None),
                "Flag": ("Cart", [-4.96, -1.04], [0.04, -0.04], "a/cart#Flag"),
            },
        )
        self.assertEqual(parts["Body"]["bounds"], [-0.01, -0.01, 2.02, 1.02])
        self.assertEqual(parts["Body"]["outline"], [[0, 1], [0, 0], [2, 0], [2, 0.5], [1, 0.5], [1, 1]])

        body, picture = self.sprite("a/cart#Body")
        self.assertEqual((picture.size, body["pivot"]), ((202, 102), [1, 1]))
        self.assertEqual(picture.getpixel((51, 95)), RED, "the wheel is cut out, and the fill is inherited")
        self.assertEqual(picture.getpixel((150, 20))[3], 0)
        wheel, picture = self.sprite("a/cart#Wheel")
        self.assertEqual((picture.size, wheel["pivot"], wheel["pixelsPerUnit"]), ((82, 82), [41, 41], 200))
        self.assertEqual(picture.getpixel((41, 41)), GREEN)

        self.assertEqual(self.sprite("a/cart.pirate#Body")[1].getpixel((51, 95)), BLUE)
        self.assertEqual(self.sprite("a/cart.pirate#Wheel")[0], wheel, "equal pictures share a place")

    def test_edges_have_no_fringe_and_nothing_is_cut_off(self):
        drawing = """
          <filter id="soft" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="6"/></filter>
          <g id="glow"><circle r="10" fill="#fff" filter="url(#soft)"/></g>
          <g id="ball" opacity=".5"><circle cx="-3000" r="20" fill="#f00" stroke="#f00" stroke-width="20"/></g>
          <g id="tile" data-box="0 0 16 8" data-border="1 2 3 4"><circle r="99" fill="#0f0"/></g>
          <g id="road" data-box="0 0 16 8" data-texture="repeat"><circle r="99" fill="#0f0"/></g>"""
        self.write({"a/art.svg": svg(drawing)})
        self.bake()
        ball = self.sprite("a/art#ball", margin=2)[1]
        self.assertEqual(ball.getchannel("A").getbbox(), (3, 3, 63, 63))
        self.assertEqual({pixel[:3] for pixel in ball.getdata()}, {RED[:3]}, "clear pixels are coloured too")
        self.assertGreater(self.sprite("a/art#glow")[1].width, 40)
        tile, picture = self.sprite("a/art#tile", margin=2)
        self.assertEqual((tile["rect"][2:], tile["border"], set(picture.getdata())), ([16, 8], [1, 2, 3, 4], {GREEN}))
        road = self.sprite("a/art#road")[0]
        self.assertEqual((road["rect"], road["repeat"]), ([0, 0, 16, 8], True))
        self.assertNotEqual(road["texture"], tile["texture"])

    def test_the_sheets_of_a_folder_share_pages_without_overlapping(self):
        generator = random.Random(1)
        sizes = [(generator.randint(20, 700), generator.randint(20, 700)) for _ in range(40)] + [(3000, 20)]
        for index, (width, height) in enumerate(sizes):
            shape = f'<rect width="{width}" height="{height}" fill="rgb({index},0,0)"/>'
            self.write({f"a/{index}.svg": svg(f'<g id="box" data-box="0 0 {width} {height}">{shape}</g>')})
        self.bake()
        textures = set()
        for index, (width, height) in enumerate(sizes):
            sprite, picture = self.sprite(f"a/{index}#box")
            self.assertEqual(picture.getcolors(), [(width * height, (index, 0, 0, 255))])
            textures.add(sprite["texture"])
        self.assertEqual(textures, {"a/atlas.0", "a/atlas.1", "a/40.box.texture"})

    def test_a_drawing_takes_the_pictures_of_the_sheets_it_names_onto_its_own_page(self):
        coat = svg('<g id="coat"><rect width="30" height="20" fill="#00f"/></g>', 'data-packed-with="a/cart"')
        self.write({"a/cart.svg": CART, "b/coat.svg": coat, "c/coat.svg": coat})
        self.bake()
        for folder in "b", "c":
            coat = self.sprite(f"{folder}/coat#coat")[0]
            for id in "Body", "Wheel":
                sprite, picture = self.sprite(f"{folder}/coat.cart#{id}")
                original, pixels = self.sprite(f"a/cart#{id}")
                self.assertEqual((sprite["texture"], sprite["pivot"]), (coat["texture"], original["pivot"]))
                self.assertEqual(list(picture.getdata()), list(pixels.getdata()))

        self.write({"b/coat.svg": svg('<g id="coat"><rect width="9" height="9"/></g>', 'data-packed-with="a/hat"')})
        self.assertIn("data-packed-with: there is no sheet 'a/hat'", self.bake_errors())

    def test_each_root_of_a_drawing_of_alternatives_has_a_page_of_its_own_cut_to_it(self):
        def shed(id, colour):
            # The sheds have an equal lamp, which each has on its own page.
            return f"""<g id="{id}"><rect width="1000" height="580" fill="{colour}"/>
              <g id="{id}Door"><rect width="616" height="382" fill="#0f0"/></g>
              <g id="{id}Window"><rect width="602" height="382" fill="#fff"/></g>
              <g id="{id}Lamp"><circle r="30" fill="#ff0"/></g></g>"""

        tile = '<g id="tile"><rect width="400" height="400" fill="#0ff"/></g>'
        self.write({"f/sheds.svg": svg(shed("a", "#f00") + shed("b", "#00f") + tile, 'data-pages="per-root"')})
        self.write({"f/props.svg": svg(tile)})
        self.bake()
        parts = "", "Door", "Window", "Lamp"
        textures = {id: {self.sprite(f"f/sheds#{id}{part}")[0]["texture"] for part in parts} for id in "ab"}
        props = self.sprite("f/props#tile")[0]["texture"]
        self.assertEqual([len(pages) for pages in textures.values()], [1, 1], "a shed is on one page")
        self.assertEqual(len(set.union(*textures.values(), {props, self.sprite("f/sheds#tile")[0]["texture"]})), 4)
        for id in "ab":
            picture = self.sprite(f"f/sheds#{id}Lamp")[1]
            self.assertEqual(picture.getpixel((30, 30)), (255, 255, 0, 255))
        page = Image.open(io.BytesIO(self.data(textures["a"].pop())))
        pictures = sum((width + 8) * (height + 8) for width, height in [(1000, 580), (616, 382), (602, 382), (60, 60)])
        self.assertLess(page.width * page.height, 1.15 * pictures, "the door and the window lie side by side")

        self.write({"f/sheds.svg": svg(tile, 'data-pages="apart"')})
        self.assertIn('data-pages is "per-root"', self.bake_errors())

    def test_the_sprites_on_a_list_share_pages_that_hold_none_of_the_rest(self):
        def boxes(*ids):
            return svg("".join(f'<g id="{id}"><rect width="300" height="200" fill="#f0f"/></g>' for id in ids))

        first = "# What the first screen draws\n\nlogo#*\nui#tick\n"
        self.write({"f/logo.svg": boxes("k", "i"), "f/ui.svg": boxes("tick", "cross"), "f/first.pages": first})
        self.write({"f/sky.svg": boxes("sun"), "f/sky.pages": "sky#sun\n"})
        self.bake()
        texture = {address: self.sprite(f"f/{address}")[0]["texture"] for address in ("logo#k", "logo#i", "ui#tick")}
        self.assertEqual(len(set(texture.values())), 1, texture)
        rest = {self.sprite(f"f/{address}")[0]["texture"] for address in ("ui#cross", "sky#sun")}
        self.assertEqual(len(rest | set(texture.values())), 3, "each list has its pages, the rest of the folder its own")
        page = Image.open(io.BytesIO(self.data(texture["ui#tick"])))
        self.assertLess(page.width * page.height, 1.15 * 3 * 308 * 208, "a list's page is cut to what it holds")
        self.assertEqual(self.sprite("f/logo#i")[1].getpixel((150, 100)), (255, 0, 255, 255))

        self.write({"f/first.pages": first + "ui#arrow\n"})
        self.assertIn("first.pages: no sprite is 'ui#arrow'", self.bake_errors())
        self.write({"f/first.pages": first + "sky#*\n"})
        self.assertIn("'f/sky#sun' is on another list too", self.bake_errors())

    def test_a_rig_follows_the_sheet_and_takes_overrides(self):
        overrides = """{
          Body: { order: 5, tag: 'Car', components: [null, [kit.component('Paint')]], children: [kit.object('Hero')] },
          Wheel: { renderer: { flipX: true } },
          Seat: { omit: true },
        }"""
        self.write({"a/cart.svg": CART, "a/car.jsonnet": f"{KIT} kit.template(art.rig('Cart', {overrides}, order=2))"})
        self.bake()
        root = self.json("a/car")["root"]
        body, flag = root["children"]
        wheel, hero = body["children"]
        self.assertEqual((root["position"], root["components"]), ([0, 0], []))
        self.assertEqual(
            ([part["type"] for part in body["components"]], body["tag"]), (["SpriteRenderer", "Paint"], "Car")
        )
        self.assertEqual((wheel["position"], hero["name"]), ([0.5, 0], "Hero"))
        self.assertEqual(
            wheel["components"],
            [{"type": "SpriteRenderer", "sprite": "a/cart#Wheel", "sortingOrder": 5, "flipX": True}],
        )
        self.assertEqual((flag["active"], flag["components"][0]["sortingOrder"]), (False, 2))

        self.write({"a/car.jsonnet": f"{KIT} kit.template(art.rig('Body', {{ Flag: {{}} }}))"})
        self.assertIn("a/cart#Flag is not inside #Body", self.bake_errors())

    def test_the_shape_of_a_group_keeps_open_what_its_pictures_leave_open(self):
        # An arch, like a roll cage, with a box beside it; "all" outlines both.
        drawing = """
          <g id="Frame" data-outline="all">
            <g id="Arch" data-pivot="0 0"><path d="M0 0V-100H100V0" fill="none" stroke="#f00" stroke-width="20"/></g>
            <g id="Box" data-pivot="0 0"><rect x="200" y="-50" width="50" height="50" fill="#f00"/></g>
          </g>"""
        self.write({"a/frame.svg": svg(drawing), "a/shape.jsonnet": asset(f"{KIT.replace('cart', 'frame')} art.shape('Frame')")})
        self.bake()
        arch, box = self.json("a/shape")["value"]

        def inside(polygon, point):
            crossings = 0
            for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
                if (y1 > point[1]) != (y2 > point[1]):
                    crossings += point[0] < x1 + (point[1] - y1) * (x2 - x1) / (y2 - y1)
            return crossings % 2 == 1

        for point, within_arch, within_box in [
            ((0, 0.5), True, False),  # a leg of the arch
            ((0.5, 1), True, False),  # its top
            ((0.5, 0.5), False, False),  # under it, where what stands behind shows
            ((2.25, 0.25), False, True),
        ]:
            self.assertEqual((inside(arch, point), inside(box, point)), (within_arch, within_box), point)
