// A pool, a mud pool and a stretch of sea, each with something falling in.
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local water = import 'lib/water.libsonnet';

local ball(color, position, mass) =
  kit.object('Ball', [kit.renderer('common/ui#button_' + color), physics.body(mass), physics.circle(1)], position=position);
local bed = [[-10, 0.8], [-7, 0.6], [-3, -2], [3, -2], [7, 0.6], [10, 0.8]];
local dip(name, position) = kit.object(name, position=position, components=[
  render.ground(bed, bottom=-3.5, color='#c98a4b', strips=[render.strip(0.5, top=0.05, color='#6f6a94')]),
  physics.chain(),
]);

kit.scene([
  render.camera(10),
  kit.object('Sky', render.sky([60, 30]), position=[0, 0, 5]),
  water.pool(14, 2.6, [-10, 4], 'RoadLeft'),
  ball('red', [-10, 8], 0.5),
  water.mud(14, 2.6, [10, 4], 'RoadRight'),
  water.mudSounds,
  dip('RoadLeft', [-10, 4]),
  dip('RoadRight', [10, 4]),
  ball('green', [10, 8], 0.5),
  water.sea(-100, 1000, 8) { position: [0, -3] },
  ball('yellow', [-6, 0.5], 1.5),
  ball('pink', [5, -5.5], 3.2),
])
