// The airfield's islands under the flight, which only its own aircraft pass: a funfair, and a mill on an isle, and
// the farm of the shared islands. Every
// flight holds them, so they are drawn from the shared landmarks, which ship with every flight.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local land = import 'planes/world/ground/land.libsonnet';
local idle = anim.idle, built = land.built, row = land.row;
local meadow = { top: '#a4e394', bottom: '#7fd084', rim: '#c0f0a6', hills: '#9ddcb4', shore: '#fbe7b4' };
local windmill(x, size=1) = built('windmill', x, 1, size, { sails: idle.spin(-7) });
local bigWheel(x) =
  local colors = ['#f58a84', '#ffd95a', '#7fd0ee', '#8fdc8f'], seconds = 24;
  // Each gondola turns back as fast as the wheel turns on, and so hangs straight.
  local gondola(i) = land.landmarks.object('gondola', kit.polar(45 * i, 1.6), land.order, land.layer, kit.cycle(colors, i), components=idle.spin(-seconds, phase=0));
  built('bigWheel', x, 1, 1.1, { wheel: idle.spin(seconds, phase=0) }, { wheel: kit.times(8, gondola) });

{
  hangar: '@planes/hangars/arch',
  island: land.island('Funfair', meadow, [0.9, 1.2, 1.1, 1.2, 1.2, 1.1, 1.3, 1], [
    row('blossom', [-16, -8, 7.5, 16]), row('poplar', [-14.5, 1, 14.5]),
    bigWheel(-3.5), built('bigTop', 4, 0.8, 1.2), built('bigTop', -11.5, 0.8, 0.85),
    built('carousel', 11, 0.7, 1.2, { ponies: idle.bob(0.08, 1.2) }),
    [built('fence', x, 0.3) for x in [-8.2, -6.6, -0.4, 1.2]], row('bush', [-14, 7.5, 13.5], 0.35),
  ]),
  subIsland: land.subIsland('MillIsle', meadow, [0.7, 1.4, 1.2, 0.8], [
    row('tree', [-7, 4.5]), windmill(-2.5), built('carousel', 1.6, 0.7, parts={ ponies: idle.bob(0.08, 1.2) }), row('sunflower', [-5.4, -4.7, 6.4], 0.4),
  ]),
}
