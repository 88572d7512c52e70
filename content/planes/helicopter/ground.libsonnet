// The rescue base's islands under the flight, which only its own aircraft pass: a town, and a harbour, and the
// volcano of the shared islands. Every flight holds them, so they are drawn from the shared landmarks, which ship
// with every flight.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local land = import 'planes/world/ground/land.libsonnet';
local idle = anim.idle, built = land.built, row = land.row;
local meadow = { top: '#a4e394', bottom: '#7fd084', rim: '#c0f0a6', hills: '#9ddcb4', shore: '#fbe7b4' };
local lighthouse(x) = built('lighthouse', x, 1, 1.1, { lamp: idle.pulse(0.35, 1.6) });

{
  hangar: '@planes/hangars/rescue',
  island: land.island('Town', meadow, [0.9, 1.2, 1.2, 1.3, 1.3, 1.2, 1.2, 1], [
    [built('skyscraper', at[0], 1, at[1]) for at in [[-9.5, 0.8], [-6.6, 1.15], [3.6, 1], [5, 1.25], [11, 0.85]]],
    [built('townhouse', x, 0.8) for x in [-12.4, -8, 6.6, 9.6]],
    built('clockTower', -4, 0.8, 1.1, { hand: idle.spin(-6) }),
    built('rescueStation', 0, 0.7, 1.25),
    [built('cottage', x, 0.7) for x in [-14.4, 13]],
    row('tree', [-16.5, -10.8, 8.1, 15.5], 0.55), row('bush', [-5.6, -2.4, 2.4, 11.4], 0.35),
  ]),
  subIsland: land.subIsland('Harbour', meadow, [0.7, 1, 1, 0.9], [
    row('poplar', [-7.4, 1.6]), built('townhouse', -5), built('cottage', -3.2, 0.8), built('townhouse', -0.8, 0.9, 0.85), lighthouse(5.5), row('rock', [7.5, 3.4], 0.15),
  ]),
}
