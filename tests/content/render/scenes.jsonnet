// The scenes of the picture tests.
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local art = kit.sheet(import 'art.sheet');
local palette = kit.palette;

local scene(name, objects, camera=render.camera(3.6)) = kit.scene([camera, objects], 'fixtures/render/' + name);
local at(position, components, children=[], rotation=null, scale=null) =
  kit.object('Thing', components, children, position, rotation, scale);
local disc(color, order=null) = art.renderer('disc', order, color=color);

[
  scene('sprites', [
    at([0, 0], render.box([12.8, 7.2], material=render.fourGradient(palette.cream, palette.pink, palette.violet, palette.blue), sortingLayer='Sky')),
    at([-5.5, 1.5], art.renderer('flag')),
    at([-2.7, 1.5], art.renderer('flag', flipX=true)),
    at([-1.8, 3], art.renderer('flag') + { flipY: true }),
    at([1.2, 1.5], art.renderer('flag'), rotation=[0, 180, 20]),
    at([3, 2.2], disc(palette.red, 1)),
    at([3.8, 2.2], disc('#ffffff80', 2)),
    at([4.6, 2.2], disc(palette.green) + { material: render.additive }),
    at([-4, -0.2], render.sliced(art.sprite('panel'), [3.5, 1.6])),
    at([0, -0.2], render.tiled(art.sprite('panel'), [3.5, 1.6])),
    at([4, -0.2], render.tiled(art.sprite('road'), [3.5, 1.2]) + { material: { textureOffset: [0.5, 0] } }),
    at([-4, -2.3], art.renderer('rings'), scale=0.55),
  ]),

  scene('masks', [
    at([-4, 1.5], render.group(), [
      at([0, 0], render.mask(art.sprite('disc')), scale=2),
      at([0.8, 0], render.box([3, 2], palette.red) + render.insideMask, rotation=20),
      at([-0.8, -0.8], render.box([3, 1], palette.blue) + render.outsideMask),
    ]),
    // No mask reaches this: the one above keeps to its group.
    at([-4, 1.5], render.box([1, 1], palette.ink, order=9) + render.insideMask),
    at([3, -1], render.mask(art.sprite('disc')) + { customRange: true, backSortingOrder: 1, frontSortingOrder: 3 }, scale=2.5),
    at([3, 0.5], render.box([6, 0.8], palette.green, order=1) + render.outsideMask),
    at([3, -0.5], render.box([6, 0.8], palette.orange, order=2) + render.outsideMask),
    at([3, -1.5], render.box([6, 0.8], palette.violet, order=3) + render.insideMask),
    at([3, -2.5], render.box([6, 0.8], palette.yellow, order=4) + render.outsideMask),
  ]),

  local strips = [render.strip(0.6, -0.45, art.sprite('grass')), render.strip(0.6, 0, art.sprite('road'))];
  local road(points) = render.ground(points, -4, fill=art.sprite('soil'), bottomColor='#d8c8c0', strips=strips);
  scene('shapes', camera=render.perspectiveCamera(40), objects=[
    at([0, 0, 10], render.sky([26, 15])),
    at([0, 0, 3], render.ground([[-9, -1], [-4, -0.6], [0, -1.2], [4, 0], [9, -0.8]], color='#9be08f', sortingLayer='Background')),
    at([0, 0], road([[-7, -1.4], [-3.5, -2], [0, -1.2]])),
    at([0, 0], road([[0, -1.2], [2.5, -0.7], [7, -1.8]])),
    at([-4, 1.8], render.blob([[-1.4, -0.8], [-1, 0.9], [0, 0.3], [1, 0.9], [1.4, -0.8]], palette.pink, palette.violet, corners=[2])),
    at([-1, 1.8], render.blob([[0, 0.8], [0.8, 0], [0, -0.8], [-0.8, 0]], palette.yellow, strips=[render.strip(0.15, color=palette.orange)])),
    at([1, 1], render.line([[0, 0], [1, 2], [2, 0.3], [4.5, 1.5]], 0.5) + { widthCurve: [[0, 1], [1, 0.2]], gradient: [[0, palette.red], [1, palette.violet]] }),
    at([1, 0.3], render.line([[0, 0], [5, 0.4]], 0.01, palette.ink)),
    at([4.5, 2.5], { type: 'MeshRenderer', mesh: { vertices: [[0, 0], [1.5, 0.3], [0.3, 0.9]], colors: [palette.red, palette.green, palette.cream], triangles: [0, 1, 2] } }),
  ]),
]
