// The wonder airfield's islands under the flight, which only its own aircraft pass: a vale of toadstool houses under a
// rainbow, with a garden of flowers taller than trees, and the kingdom of the shared islands. Every flight holds them,
// so they are drawn from the shared landmarks, which ship with every flight.
local anim = import 'lib/animation.libsonnet';
local land = import 'planes/world/ground/land.libsonnet';
local idle = anim.idle, built = land.built, row = land.row, plant = land.plant;
local heath = { top: '#b4ec9a', bottom: '#90d884', rim: '#d4f8b8', hills: '#f0c8ec', shore: '#ffe2f2' };
local rainbow(x, size=1) = built('rainbowArch', x, 0.8, size, { rainbowClouds: idle.breathe(0.05, 2.2) });
local house(x, up, size=1) = built('toadHouse', x, up, size, { toadHouseCap: idle.breathe(0.03, 2.4) });
local flower(x, up, size=1) = built('tallFlower', x, up, size, { tallFlowerHead: idle.sway(8, 2.1) });

[{
  hangar: '@planes/hangars/toadstool',
  island: land.island('RainbowVale', heath, [0.9, 1.2, 1.4, 1.3, 1.5, 1.3, 1.2, 1], [
    rainbow(0, 1.5),
    house(-11, 0.8, 1.1), house(-6.5, 0.8, 0.8), house(6, 0.8, 1.2), house(11.5, 0.7, 0.9),
    flower(-14.5, 0.6, 1.1), flower(-3.4, 0.5, 0.9), flower(3.2, 0.5, 1), flower(14.8, 0.6, 1.2),
    row('blossom', [-16.5, -9, 8.8, 16.6]), row('bush', [-1.5, 1.6], 0.4),
  ]),
  subIsland: land.subIsland('FlowerGarden', heath, [0.6, 1, 1.1, 0.7], [
    flower(-6.5, 0.6, 1.2), flower(-4, 0.7, 0.8), house(-1, 0.7, 0.9), flower(2.4, 0.7, 1.1), plant('toadstool', 4.6, 0.6, 0.9), flower(6.8, 0.5, 0.8),
  ]),
}]
