// Cameras, skies, ground, masks and lines. docs/render.md lists every field; `+ { ... }` sets any of them.
local kit = import 'lib/kit.libsonnet';

// A field that is null keeps its default.
local sorted(order, sortingLayer) = { sortingOrder: order, sortingLayer: sortingLayer };

local cameraObject(lens, position, background, components, children) = kit.object(
  'Main Camera',
  [{ type: 'Camera', background: background } + lens, components],
  children,
  position,
  tag='MainCamera',
);

{
  // `size` is half the height of the view.
  camera(size=5, position=[0, 0, -10], background=null, components=[], children=[])::
    cameraObject({ orthographicSize: size }, position, background, components, children),
  perspectiveCamera(fieldOfView=60, position=[0, 0, -10], background=null, components=[], children=[])::
    cameraObject({ orthographic: false, fieldOfView: fieldOfView }, position, background, components, children),
  follow(target=null, distance=10, damping=[1, 1, 1], screenPosition=null)::
    { type: 'FollowRig', target: target, distance: distance, damping: damping, screenPosition: screenPosition },

  group(order=null, sortingLayer=null):: { type: 'SortingGroup' } + sorted(order, sortingLayer),

  // Materials.
  gradient(bottom, top):: { shading: 'Gradient', _Color: bottom, _Color2: top },
  fourGradient(bottom, midBottom, midTop, top)::
    { shading: 'FourGradient', _ColorBot: bottom, _ColorMidBot: midBottom, _ColorMidTop: midTop, _ColorTop: top },
  additive:: { shading: 'Additive' },

  // Sprite renderers of a given size. A box has no picture, which makes it the cheapest thing to draw.
  box(size, color=null, material=null, order=null, sortingLayer=null)::
    { type: 'SpriteRenderer', size: size, color: color, material: material } + sorted(order, sortingLayer),
  sky(size, bottom=kit.palette.horizon, top=kit.palette.sky):: self.box(size, material=self.gradient(bottom, top), sortingLayer='Sky'),
  tiled(sprite, size, order=null, sortingLayer=null, color=null)::
    kit.renderer(sprite, order, sortingLayer, color) + { fit: 'Tiled', size: size },
  sliced(sprite, size, order=null, sortingLayer=null, color=null)::
    kit.renderer(sprite, order, sortingLayer, color) + { fit: 'Sliced', size: size },

  // Add `insideMask` or `outsideMask` to a renderer; put it in a `group` with its mask to keep other masks off it.
  mask(sprite):: { type: 'SpriteMask', sprite: sprite },
  insideMask:: { maskInteraction: 'VisibleInsideMask' },
  outsideMask:: { maskInteraction: 'VisibleOutsideMask' },

  // A band along a shape's path, whose upper edge lies `top` above the path. A sprite needs data-texture="repeat".
  strip(width, top=width / 2, sprite=null, color=null):: { sprite: sprite, color: color, width: width, offset: top - width / 2 },
  // Land under a path that runs toward +x. Pieces that meet at the same height join without a kink.
  ground(points, bottom=-10, color=null, bottomColor=null, fill=null, strips=[], corners=null, order=null, sortingLayer=null):: {
    type: 'ShapeRenderer',
    spline: { points: points, corners: corners, levelEnds: true },
    bottom: bottom,
    fill: fill,
    fillColor: color,
    bottomColor: bottomColor,
    strips: strips,
  } + sorted(order, sortingLayer),
  // A closed shape. List its points clockwise, so that a strip's top faces outward.
  blob(points, color=null, bottomColor=null, fill=null, strips=[], corners=null, order=null, sortingLayer=null)::
    self.ground(points, null, color, bottomColor, fill, strips, corners, order, sortingLayer) + { spline+: { closed: true } },
  // Strips alone: a bridge, a loop, a rail.
  ribbon(points, strips, corners=null, order=null, sortingLayer=null)::
    self.ground(points, strips=strips, corners=corners, order=order, sortingLayer=sortingLayer) + { filled: false },

  line(points=[], width=0.1, color=null, order=null, sortingLayer=null)::
    { type: 'LineRenderer', points: points, width: width, color: color } + sorted(order, sortingLayer),
  // Tapers to nothing.
  trail(width=0.3, time=0.5, color=null, order=null, sortingLayer=null)::
    { type: 'TrailRenderer', width: width, time: time, color: color, widthCurve: [[0, 1], [1, 0]] } + sorted(order, sortingLayer),
}
