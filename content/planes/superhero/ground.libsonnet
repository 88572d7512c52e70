// The heroes' islands under the flight, which only their own aircraft pass: a city round a tower with a star, with an
// isle of their statue, and a headquarters by the sea with searchlights. Every flight holds them, so they are drawn
// from the shared landmarks, which ship with every flight.
local anim = import 'lib/animation.libsonnet';
local land = import 'planes/world/ground/land.libsonnet';
local idle = anim.idle, built = land.built, row = land.row;
local meadow = { top: '#a4e394', bottom: '#7fd084', rim: '#c0f0a6', hills: '#a9c8f2', shore: '#fbe7b4' };
local tower(x, size=1) = built('starTower', x, 1, size, { towerTopStar: idle.pulse(0.12, 1.2) });
local statue(x, size=1) = built('heroStatue', x, 0.9, size, { statueCloak: idle.sway(7, 1.3) });
local beam(x, up, size=1) = built('beamLight', x, up, size, { beam: idle.sway(16, 3) });

[{
  hangar: '@planes/hangars/hero',
  island: land.island('HeroCity', meadow, [0.9, 1.3, 1.4, 1.6, 1.6, 1.4, 1.3, 1], [
    [built('skyscraper', at[0], 1, at[1]) for at in [[-12, 0.9], [-7.5, 1.1], [6.5, 1.15], [12.5, 0.85]]],
    tower(-3, 1.3), tower(9.5, 0.9), built('heroHQ', 2, 0.8, 1.1),
    beam(-10, 0.5), beam(4.6, 0.45, 0.8), beam(14.5, 0.45),
    row('tree', [-15.5, -5.4, 15.8], 0.5), row('bush', [-1, 8], 0.35),
  ]),
  subIsland: land.subIsland('StatueIsle', meadow, [0.6, 1, 1.1, 0.7], [
    row('poplar', [-7, 6.8]), statue(-1.5, 1.3), beam(2.6, 0.6), row('bush', [-4.4, 4.6], 0.4),
  ]),
}, {
  hangar: '@planes/hangars/hero',
  island: land.island('HeroHarbour', meadow, [0.8, 1.1, 1.2, 1.2, 1.3, 1.1, 1, 0.9], [
    built('heroHQ', -8, 0.8, 1.3), statue(-2.5, 1.1), tower(3, 1.1), built('heroHQ', 9, 0.7, 0.9), built('lighthouse', 15, 1, 1, { lamp: idle.pulse(0.35, 1.6) }),
    beam(-13.5, 0.5), beam(6, 0.45, 0.8), row('tree', [-16, -5, 12], 0.5),
  ]),
  subIsland: land.subIsland('BeaconRock', meadow, [0.5, 0.9, 1, 0.6], [
    beam(-4, 0.6, 1.1), beam(-1.5, 0.6, 0.8), tower(2.5, 0.8), row('rock', [-7.5, 6.5], 0.15),
  ]),
}]
