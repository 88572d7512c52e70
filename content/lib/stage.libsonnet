// The three kinds of place where vehicles wait to be chosen. An island's scenery is one of them with its own things.
//
// A row is `{ spacing, things }`: `things` is a list of functions (x, y) that is gone through again and again.
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';

local margin = 10;  // how far the view can be pulled beyond the strip's ends
local widestView = 32;

local layer(name, sortingLayer, power, length, objects) =
  { name: name, sortingLayer: sortingLayer, power: power, objects: objects(widestView + (length - 16) * power) };
local along(row, length, y) =
  local before = std.ceil(margin / 2 / row.spacing);
  kit.times(std.ceil(length / row.spacing) + before, function(i) kit.cycle(row.things, i - before)((i - before + 0.5) * row.spacing, y));
// Landmarks answer a finger; their targets lie behind the vehicles', which overlap them.
local touchable(things) = touch.all(things, z=0.5);
local slab(length, top, bottom, upper, lower=upper) =
  kit.object('Slab', render.box([length + 2 * margin, top - bottom], material=render.gradient(lower, upper)), position=[length / 2, (top + bottom) / 2]);
local band(length, y, sprite, height, color=null) =
  kit.object('Band', render.tiled(sprite, [length + 2 * margin, height], color=color), position=[length / 2, y]);
local turf(length, y, upper, lower, bottom=-6) =
  [slab(length, y, bottom, upper, lower), band(length, y + 0.22, diorama.nature.sprite('turf'), 0.48, upper)];
local water(length, y, bottom, speed, upper, lower) = kit.object('Water', anim.idle.bob(0.05, 2 + speed, phase=speed), [
  diorama.flowing('crest', length + 2 * margin, y + 0.25, speed, '#ffffffc0', x=length / 2) { position: [length / 2, y + 0.33] },
  diorama.flowing('crest', length + 2 * margin, y + 0.25, speed, upper, x=length / 2),
  slab(length, y, bottom, upper, lower),
]);

// Clouds sail off to the left along their layer, at the pace of the menu's, and come round again from beyond the right
// of the widest view at the far end of the strip, so that none is seen to leave or to come from nowhere.
local cloudRoom = 3;  // more than half the widest cloud
local clouds(length) = layer('Clouds', 'Sky', 0.08, length, function(long)
  local count = std.ceil((long + 2 * cloudRoom) / 6);
  kit.times(count, function(i) kit.extend(
    diorama.cloud(i, 6 * i + 4 - cloudRoom, kit.cycle([3.9, 4.9, 3.3], i), 0.75),
    { type: 'ScrollingCloud', _left: -cloudRoom, _right: 6 * count - cloudRoom, _speed: 0.15 }
  )));

local stage = {
  sky: [kit.palette.horizon, kit.palette.sky],
  far: error 'a stage needs a row `far`, of pale shapes on the horizon',
  landmarks: error 'a stage needs a row `landmarks`',
  near: { spacing: 3.1, things: [diorama.flower, diorama.tuft, diorama.tulip, diorama.tuft] },
  leftCorner: [],  // the hero stands at [2.4, 0.55] from it
  rightCorner: [],
  stand(i): [],  // under the i-th vehicle
  flyers: [],  // things that fly their rounds above the landmarks, such as `bird`
};

// Cars and aircraft wait on a way: `way` is a repeating sprite, 2.4 units high.
local land = stage {
  local this = self,
  meadow: ['#a5e58f', '#8fdb80'],
  verge: ['#6fcf72', '#4fbf6b'],
  way: null,
  layers(length): [
    clouds(length),
    layer('Far', 'Far', 0.2, length, function(long) along(this.far, long, -0.7)),
    layer('Landmarks', 'Background', 0.5, length, function(long) [
      turf(long, -0.75, this.meadow[0], this.meadow[1], -4.3),
      touchable(along(this.landmarks, long, -1.15)),
      this.flyers,
    ]),
    layer('Way', 'Middle_1', 1, length, function(long) [if this.way != null then band(long, -2.9, this.way, 2.4)]),
    layer('Verge', 'ForegroundObjects', 1.2, length, function(long) [turf(long, -4.3, this.verge[0], this.verge[1]), along(this.near, long, -5.3)]),
  ],
};

local sky = kit.sheet(import 'common/sky.sheet');
local stickers = kit.sheet(import 'common/garage/stickers.sheet');

{
  sized(thing, scale):: function(x, y) thing(x, y, scale),
  // A bird that flies a closed round through `path` ([x, y] points above the landmarks) in `seconds`, rests `rest`
  // seconds and flies it again, for ever, facing the way it flies.
  bird(path, seconds=9, rest=3, delay=0, scale=1.2):: kit.object('Bird', [{
    type: 'FlyBird',
    isClosed: true,
    useDelayBetweenLoops: true,
    timeTween: seconds,
    delayBeforeStart: delay,
    delayBetweenLoops: rest,
    paths: [[point[0], point[1], 0] for point in path],
  }], [sky.object('bird', order=-3, scale=scale, components=anim.idle.bob(0.06, 0.5))], position=[path[0][0], path[0][1]]),
  // A butterfly that flutters through `path` in `seconds`, round and round for ever.
  butterfly(path, seconds=8, delay=0, scale=0.55):: kit.object('Butterfly', [{
    type: 'FlyButterfly',
    isClosed: true,
    loop: -1,
    timeTween: seconds,
    delayBeforeStart: delay,
    paths: [[point[0], point[1], 0] for point in path],
  }], [stickers.object('butterfly', order=4, scale=scale, components=anim.idle.pulse(0.12, 0.35))], position=[path[0][0], path[0][1]]),

  // A palm that leans away from a fast swipe of the strip, its fronds tossing and rustling, and straightens as the strip
  // glides to rest. Its name tells TreeSlope to say when it is bent.
  palmInTheWind(x, y, scale=1)::
    local lean(degrees, flutter, times) = [anim.turn('.', [degrees, degrees]), anim.sway('.', 1.5), anim.sway('fronds', flutter, times)];
    local bending(flutter, times) = anim.blend('Bend', [[0, lean(9, flutter, times)], [0.5, lean(0, 5, 1)], [1, lean(-9, flutter, times)]], 4);
    diorama.put(diorama.nature, 'palm', x, y, scale, { palm: [
      anim.animator({
        Idle: bending(8, 4) + anim.to('Gust', 'isBend == true'),
        Gust: bending(12, 8) + anim.to('Idle', 'isBend == false'),
      }, parameters={ Bend: 0.5, isBend: false }, layers=[anim.layer('Rustle', {
        Still: anim.state() + anim.to('Toss', 'isBend == true'),
        Toss: anim.once(1, anim.wiggle('fronds', 6)) + anim.event(0, 'PlaySoundByOwnAudioSourceById', 0)
              + anim.to('Still', 'isBend == false', at=1),
      }, start='Still', additive=true)]),
      { type: 'TreeSlope', animsTrees: ['.'] },
      { type: 'SwipeWind', _scrollView: '/Scroll/View' },
      sound.source(volume=0.5),
      sound.sound(clips=['rustle'], source='.', range=16),
    ] }) + { name: 'PalmGroup' },

  road:: land {
    item: 'CarListItem',
    floor: -3.1,
    idle: { rise: 0.04, riseSeconds: 0.28, rock: 0.5, rockSeconds: 0.9 },
    stand(i): kit.object('Shadow', kit.renderer('common/ui#shadow'), position=[0, 0.05], scale=[2.9, 1.5]),
  },

  // Aircraft stand on their wheels or skids, and only stir as their engines tick over.
  airfield:: land {
    item: 'PlaneListItem',
    floor: -2.95,
    idle: { rise: 0.06, riseSeconds: 0.9, rock: 0.8, rockSeconds: 1.7 },
    stand(i): kit.object('Shadow', [kit.renderer('common/ui#shadow'), anim.idle.pulse(0.03, 1.8)], position=[0, 0.02], scale=[2.3, 1]),
  },

  harbour:: stage {
    local this = self,
    item: 'BoatListItem',
    floor: -3.05,
    idle: { rise: 0.14, riseSeconds: 1.2, rock: 2.5, rockSeconds: 1.7 },
    water: ['#7fd9f7', '#4cc0f0', '#2fb0ea', '#1f95dc'],  // from the horizon to the front
    layers(length): [
      clouds(length),
      layer('Far', 'Far', 0.2, length, function(long) [along(this.far, long, -0.2), slab(long, -0.15, -2.2, this.water[0], this.water[1])]),
      layer('Landmarks', 'Background', 0.5, length, function(long) [touchable(along(this.landmarks, long, -0.9)), this.flyers]),
      layer('BackWater', 'Middle_1', 0.8, length, function(long) water(long, -2, -3.4, 0.25, this.water[1], this.water[1])),
      layer('FrontWater', 'OverVehicle', 1, length, function(long) water(long, -2.9, -5, 0.45, this.water[2], this.water[2])),
      // What floats near rides on the swell's crest, low enough that a tall one, as a pumpkin, stays clear below the
      // hulls that the front water cuts: the row glides at its own pace, so it passes under every boat in turn.
      layer('Swell', 'ForegroundObjects', 1.2, length, function(long) [along(this.near, long, -4.45), water(long, -4.8, -6.2, 0.7, this.water[3], this.water[3])]),
    ],
  },
}
