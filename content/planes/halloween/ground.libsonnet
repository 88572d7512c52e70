// The spooky airfield's islands under the flight, which only its own aircraft pass: a hill with a crooked house, and
// a pumpkin patch, and the desert of the shared islands. Every flight holds them, so they are drawn from the shared
// landmarks, which ship with every flight.
local anim = import 'lib/animation.libsonnet';
local land = import 'planes/world/ground/land.libsonnet';
local idle = anim.idle, built = land.built, row = land.row;
local dusk = { top: '#b7a8e8', bottom: '#8e7fce', rim: '#d2c6f5', hills: '#a596d8', shore: '#e6d9f3' };
local house(x, size=1) = built('hauntedHouse', x, 0.9, size, { hauntedWindows: idle.pulse(0.08, 1.6) });
local lantern(x, up, size=1) = built('jackLantern', x, up, size, { lanternFace: idle.pulse(0.1, 0.9) });
local ghost(x, up, size=1) = built('ghost', x, up, size, { ghostBody: [idle.bob(0.25, 2.2), idle.sway(6, 3)] });
local cauldron(x, up) = built('candyCauldron', x, up, parts={ cauldronBubbles: idle.breathe(0.12, 0.8) });

[{
  hangar: '@planes/hangars/spooky',
  island: land.island('SpookyHill', dusk, [0.9, 1.4, 1.6, 1.3, 1.5, 1.8, 1.2, 1], [
    built('bareTree', -15.5, 1), built('bareTree', -8.5, 0.9, 0.8), built('bareTree', 14.5, 1, 1.1),
    house(-3, 1.25), house(8.5, 0.85),
    lantern(-12.5, 0.5), lantern(-11, 0.4, 0.75), lantern(1.8, 0.45), lantern(3.4, 0.4, 0.8), lantern(12, 0.45),
    ghost(-6.5, 1.6, 0.9), ghost(5.6, 1.8, 0.7), cauldron(-0.4, 0.4),
    row('rock', [-14, 10.5], 0.25),
  ]),
  subIsland: land.subIsland('PumpkinPatch', dusk, [0.6, 1, 1.1, 0.8], [
    built('bareTree', -7), lantern(-4.4, 0.6), lantern(-2.8, 0.55, 0.8), lantern(-1.2, 0.6, 1.2), cauldron(1.8, 0.6), ghost(4.5, 1.6, 0.8), lantern(6.6, 0.5, 0.7),
  ]),
}]
