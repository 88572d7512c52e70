// The workshop that a garage stands in unless its game has a room of its own. Add to it with +.
//
// A room is drawn for a camera of size 5.4 at its origin, and scaled to fit: the vehicle stands at y = -1.5, the wall
// meets the floor at -0.7, the bench covers all below -1.95, and the widest screen reaches 13 to either side.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local art = kit.sheet(import 'workshop.sheet');

// It knows its drawing's extent, so that the garage can make a finger's target of it.
local prop(id, x, y, overrides={}) = art.rig(id, overrides, [x, y], 5, 'Background') + { extent:: art.extent(id) };
local standing(id, x, overrides={}) = prop(id, x, -0.92, overrides);
// Its target is the lamp, and not the light it throws on the wall.
local lamp(x) = prop('lamp', x, 5.5, { lamp: { components: [anim.idle.sway(2.5, 4)] } }) + { extent:: art.bounds('lamp') };
local clock(x, y) = prop('clock', x, y, { clock_hand: { components: [anim.idle.spin(-20)] } });
local plant(x) = standing('plant', x, { plant_leaves: { components: [anim.idle.sway(3)] } });
local bunting(x) = prop('bunting', x, 5.35, { bunting: { components: [anim.idle.breathe(0.04)] } });
local brickPlaces = [[-13.4, 4], [-9.6, 1.6], [-2.9, 3.3], [2.2, 2.1], [8.9, 1.8], [13.6, 3.9], [19.6, 1.9], [24, 3.8], [31, 1.8], [36, 3.9]];

{
  local room = self,

  wall: '#b7e6ee',
  wallTop: '#dcf6f4',
  boards: '#8fd6ea',
  floor: '#f6dcae',
  bench: '#7f74cf',

  // Each department's slide moves the wall this far, and the belt twice as far.
  wallStep: 7,
  // On the wall layer, on the "Background" sorting layer. With four departments they reach from x = -13 to 34.
  props: self.decor + self.furniture,
  decor: [
    [art.object('bricks', place, -5, 'Background', [1, 1, 1, 0.4]) for place in brickPlaces],
    kit.times(9, function(i) bunting(6 * i - 12)),
    [lamp(x) for x in [-3, 3, 15, 21, 33]],
  ],
  furniture: [
    prop('shelf', -11.6, 2.6),
    prop('window', -6.2, 0.95),
    clock(0, 3.55),
    prop('pegboard', 6.4, 2.85),
    prop('poster', 10.6, 2.9),
    prop('shelf', 14, 2.6),
    prop('window', 18, 0.95),
    prop('shelf', 22.6, 2.2),
    prop('pegboard', 27, 2.85),
    clock(30.6, 3.3),
    standing('chest', -11.4),
    plant(-8.6),
    standing('cans', -5.9),
    standing('cone', 5.6),
    standing('tyres', 8.3),
    plant(11.6),
    standing('chest', 14.6),
    standing('cans', 20.8),
    standing('tyres', 25),
    standing('cone', 27.4),
    plant(29.6),
    standing('chest', 32.4),
  ],

  // What the vehicle stands on. It stays where it is; a renderer named 'Belt' in it has its picture moved.
  stand: kit.object('Belt', [{
    type: 'MeshRenderer',
    sortingLayer: 'Middle_1',
    smoothEdges: false,
    mesh: { vertices: [[-20, -0.84], [-20, 0], [20, 0], [20, -0.84]], uvs: [[0, 0], [0, 1], [1, 1], [1, 0]], triangles: [0, 1, 2, 0, 2, 3] },
    material: { sprite: art.sprite('belt'), textureScale: [40 / 1.28, 1] },
  }], position=[0, -1.16]),
  beltStep: 2 * self.wallStep / 1.28,  // in tiles; null for a stand without a belt

  // The wall and the floor, which stay, and what covers the foot of the wall, which slides with the props.
  backdrop: [
    kit.object('Wall', render.box([60, 10], material=render.gradient(room.wall, room.wallTop), sortingLayer='Sky'), position=[0, 4.3]),
    kit.object('Floor', render.box([60, 6], room.floor, order=1, sortingLayer='Sky'), position=[0, -3.7]),
  ],
  panelling: kit.object('Boards', render.tiled(art.sprite('boards'), [64.8, 2], -10, 'Background', room.boards), position=[-18, -0.7], scale=[1, 0.75]),
}
