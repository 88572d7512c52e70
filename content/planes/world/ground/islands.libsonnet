// The islands under the flight. Each is drawn in its own units, with the waterline at y = 0: an island reaches 20 to
// either side and its sub-island 12, and the cruising camera sees about 20 by 11.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local land = import 'land.libsonnet';
local idle = anim.idle, plant = land.plant, built = land.built, row = land.row;

local meadow = { top: '#a4e394', bottom: '#7fd084', rim: '#c0f0a6', hills: '#9ddcb4', shore: '#fbe7b4' };
local jungle = { top: '#7fd68a', bottom: '#58bd7c', rim: '#a6e89a', hills: '#82cfae', shore: '#fbe7b4' };
local snow = { top: '#f4faff', bottom: '#cfe4f8', rim: '#ffffff', hills: '#d3e3f9', shore: '#b5e0f6' };
local sand = { top: '#ffe6a8', bottom: '#f7cf8a', rim: '#fff2c8', hills: '#f6d9b0', shore: '#fff0cc' };
local heath = { top: '#c3e88f', bottom: '#98d57f', rim: '#dcf5ab', hills: '#c2c9f2', shore: '#e3dcf0' };

local cow(x, up) = built('cow', x, up, parts={ cowHead: idle.sway(12, 2.4) });
local penguin(x, up) = built('penguin', x, up, parts={ penguin: idle.sway(9, 1.1) });
local camel(x, up, size=1) = built('camel', x, up, size, { camelNeck: idle.sway(9, 2.8) });
local windmill(x, size=1) = built('windmill', x, 1, size, { sails: idle.spin(-7) });
local lighthouse(x) = built('lighthouse', x, 1, 1.1, { lamp: idle.pulse(0.35, 1.6) });
// Its eye follows the plane wherever it flies.
local dinosaur(x, up, size) = built('dinosaur', x, up, size, {
  neck: idle.sway(8, 4),
  dinosaur: { type: 'Common.EyesStaring.StalkingEye', eyeSpeed: 4, _onUpdate: true, eyes: [{ eyeParent: 'dinoEye', eye: 'dinoPupil', radiusOfMovement: 0.2 * size }] },
});
local smoke(position, size) = particles.smoke('Smoke', { prewarm: true, rateOverTime: 2.5, sortingLayer: 'Background', sortingOrder: 0 })
                              { position: position, scale: size };
local volcano(x, size) = land.behind('volcano', x, size, [smoke([0, 3.2], 1.3)]);

// The islands under the flight. A flight passes those of its island only: the `ground` of its manifest, a list of
// islands each with its sub-island and hangar, and those below that name its island as `only`. An island of the
// planes with none of its own passes those that name none.
[
  {
    island: land.island('Farm', meadow, [1, 1.6, 1.9, 1.4, 1.2, 1.7, 2, 1.3], [
      row('poplar', [-16.4, -15.6, 3.4, 4.2, 15.6]),
      row('tree', [-13.5, -6.5, 6, 13.8]),
      windmill(-9.5, 1.1),
      built('barn', -1.5),
      built('cottage', 8.2),
      windmill(11.3, 0.8),
      [built('fence', x, 0.62) for x in [-7, -5.4, -3.8, 10, 11.6]],
      [built('haystack', x, 0.6) for x in [1.6, 2.7, -12]],
      cow(-8.4, 0.35), cow(-4.6, 0.3), cow(13, 0.35),
      row('sunflower', [4.6, 5.3, 6, 6.7, 7.4, -15, -14.3], 0.35),
    ]),
    only: 'PlaneStandart',
    hangar: '@planes/hangars/barn',
    subIsland: land.subIsland('LighthouseRock', meadow, [0.7, 1.3, 2, 1.1], [
      row('tree', [-5.5, 7]), built('cottage', -2), lighthouse(1.8), row('bush', [-3.8, 4], 0.5), row('rock', [-8.5, 0, 9], 0.15),
    ]),
  },
  {
    island: land.island('Volcano', jungle, [0.9, 1.4, 1.2, 1.6, 1.5, 1.1, 1.5, 1], [
      volcano(-3, 1.35), volcano(11.5, 0.8),
      row('palm', [-16.5, -14.5, -8, 2, 7.5, 14.5, 16.5]),
      built('hut', -12), built('hut', -10, 0.7, 0.8),
      dinosaur(4.6, 0.6, 1.15), dinosaur(-5.5, 0.35, 0.6),
      row('fern', [-15, -8.5, -2, 0.5, 8.5, 11, 13.5], 0.4),
    ]),
    only: 'PlaneHelicopter',
    hangar: '@planes/hangars/rescue',
    subIsland: land.subIsland('PalmBeach', sand, [0.6, 1, 0.9, 0.7], [
      row('palm', [-7, -4.8, 3, 6.5]), built('hut', -1), row('fern', [-3, 4.8], 0.5), row('rock', [8.5], 0.2),
    ]),
  },
  {
    island: land.island('Snow', snow, [1, 1.5, 1.2, 1.4, 1.8, 1.3, 1.5, 1], [
      land.behind('peak', -10, 1.1), land.behind('peak', 1, 1.45), land.behind('peak', 11.5, 1),
      row('fir', [-16.5, -15, -12.5, -5.5, -4, 4.5, 6, 13, 15.5]),
      built('igloo', -8.5, 0.7), built('cottage', 1.5), built('igloo', 10.5, 0.6, 0.8),
      built('snowman', -1.5, 0.45, parts={ snowman: idle.sway(4, 2.5) }),
      penguin(-11, 0.3), penguin(-10.2, 0.25), penguin(7.6, 0.35), penguin(8.4, 0.3),
    ]),
    only: 'PlanesChristmas',
    hangar: '@planes/hangars/gingerbread',
    subIsland: land.subIsland('IceFloe', snow, [0.6, 0.8, 0.7, 0.6], [
      land.behind('iceberg', -3.5, 1.4), land.behind('iceberg', 5, 0.9), [penguin(x, 0.7) for x in [-7, 0, 0.9, 1.8, 7.5]],
    ]),
  },
  {
    island: land.island('Desert', sand, [0.8, 1.5, 1, 1.3, 1, 1.6, 1.1, 1.2], [
      built('pyramid', -5.5, 0.8, 0.9), built('pyramid', -1, 0.7, 1.45), built('pyramid', 11.5, 0.8),
      row('palm', [-15.5, -13.8, 16]),
      row('cactus', [-11, -8.5, 8, 14.5], 0.6),
      camel(3.4, 0.4), camel(5.2, 0.4), camel(6.6, 0.35, 0.65),
      row('rock', [-12.5, 10], 0.25),
    ]),
    only: 'PlanesHalloween',
    hangar: '@planes/hangars/spooky',
    subIsland: land.subIsland('Oasis', sand, [0.7, 1.2, 0.9, 0.8], [
      row('palm', [-4.5, -2.5, 4]), row('cactus', [-7.5, 7]), camel(0.6, 0.55), row('fern', [-3.5, 3], 0.4),
    ]),
  },
  {
    island: land.island('Kingdom', heath, [0.9, 1.3, 1.2, 2, 2, 1.3, 1.6, 1], [
      row('blossom', [-16, -12, -5, 4.5, 9.5, 15.5]),
      row('poplar', [-7, -6.3, 6.3, 7]),
      built('castle', 0, 0.9, 1.1, { pennant: idle.sway(10, 1.2) }),
      built('tower', -9.5), built('tower', 12), built('cottage', -14, 0.8, 0.85), built('cottage', 13.8, 0.6, 0.85),
      row('bush', [-11, -3.4, 3.2, 8.5], 0.4), row('sunflower', [-8, -7.3, 10.4, 11.1], 0.3),
    ]),
    only: 'PlaneWonderPlane',
    hangar: '@planes/hangars/toadstool',
    subIsland: land.subIsland('Toadstools', heath, [0.7, 1.2, 1.3, 0.8], [
      row('blossom', [-7, 6.8]), plant('toadstool', -3.5, 0.9), plant('toadstool', 0, 0.9, 1.35), plant('toadstool', 3.4, 0.6, 0.8), row('bush', [-5.4, 5], 0.35),
    ]),
  },
] + [
  block { only: island.type }
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'planes' && std.objectHas(island, 'ground')
  for block in (if std.isArray(island.ground) then island.ground else [island.ground])
]
