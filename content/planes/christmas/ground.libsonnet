// The winter airfield's islands under the flight, which only its own aircraft pass: a toy town, and a bay of gifts,
// and the snowfield with its peaks. Every flight holds them, so they are drawn from the shared landmarks, which ship
// with every flight.
local anim = import 'lib/animation.libsonnet';
local land = import 'planes/world/ground/land.libsonnet';
local idle = anim.idle, built = land.built, row = land.row;
local snow = { top: '#f4faff', bottom: '#cfe4f8', rim: '#ffffff', hills: '#d3e3f9', shore: '#b5e0f6' };
local tree(x, size=1) = built('bigTree', x, 1, size, { bigTreeStar: idle.pulse(0.15, 1.3) });
local workshop(x, size=1) = built('toyWorkshop', x, 0.9, size, { workshopWreath: idle.sway(8, 2) });
local reindeer(x, up, size=1) = built('reindeer', x, up, size, { reindeerHead: idle.sway(8, 2.2) });
local snowman(x, up) = built('snowman', x, up, parts={ snowman: idle.sway(4, 2.5) });

[{
  hangar: '@planes/hangars/gingerbread',
  island: land.island('ToyTown', snow, [0.9, 1.3, 1.2, 1.5, 1.4, 1.2, 1.4, 1], [
    land.behind('peak', -12, 1), land.behind('peak', 9, 1.2),
    row('fir', [-16.5, -15, -9.5, 6.5, 15.5, 16.8]),
    workshop(-5, 1.2), tree(1.5, 1.25), workshop(11, 0.9),
    built('giftPile', -1.6, 0.6), built('giftPile', 4.4, 0.5, 0.8),
    reindeer(-12.5, 0.4), reindeer(-10.8, 0.35, 0.8), reindeer(13.4, 0.4),
    snowman(7.8, 0.4), built('igloo', -14.2, 0.6, 0.8),
  ]),
  subIsland: land.subIsland('GiftBay', snow, [0.6, 1, 1.1, 0.7], [
    row('fir', [-7.5, -6, 6.8]), tree(-2.5, 0.9), built('giftPile', 0.8, 0.7), built('giftPile', 2.6, 0.6, 0.7), snowman(4.4, 0.6),
  ]),
}]
