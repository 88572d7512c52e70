// The stretches half-way between the floor's pieces, where no island ever stands: a patch of the floor with a thread
// of bubbles rising from it, and by turns a dolphin that leaps out of the sea or a gull that wheels over it.
local layout = import 'layout.libsonnet';
local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';

local art = kit.sheet(import 'art.sheet');
local parts = kit.sheet(import 'boats/cargo/parts.sheet');
local order = layout.backSand + 2;
local first = 20 + 55 / 2;  // as the floor's pieces lie: from x 20, 55 apart
local count = 17;

local put(sheet, id, x, scale=1, life=[]) = sheet.object(id, [x, 0], order, scale=scale, components=life);
local thread(x) = particles.bubbles('Thread', {
  rateOverTime: 1.2, radius: 0.12, spread: 6, startLifetime: [4, 4.8], startSpeed: [1.1, 1.4], startSize: [0.14, 0.4], sortingOrder: order + 1,
}) { position: [x, 0.3] };

local patches = [
  [put(art, 'rock_big', -1.6, 0.8), put(parts, 'weed', 0.3, 1.4, anim.idle.sway(5, 3.2)), put(art, 'shell_spiral', 2, 0.55), thread(-1.6)],
  [put(parts, 'coral', -1.2, 1.1, anim.idle.sway(3, 4.4)), put(parts, 'pebbles', 1, 0.8), put(diorama.sea, 'starfish', 2.6, 0.5), thread(1)],
  [put(parts, 'weed', -1.8, 1.2, anim.idle.sway(6, 2.7)), put(art, 'rock_small', 0, 1.1), put(parts, 'coral_fan', 1.9, 0.7, anim.idle.sway(2, 3.8)), thread(0)],
  [put(art, 'ripple_sand', -0.6, 0.7), put(parts, 'coral_fan', 1.4, 0.9, anim.idle.sway(2, 4.1)), put(parts, 'weed', 2.6, 0.9, anim.idle.sway(5, 3)), thread(1.4)],
];

// It waits unseen until a boat comes near, then races it in two leaps across the way ahead, and dives again.
local leap = anim.once(2.8, [
  anim.move('Leap', x=[[0, -2.4], [0.06, -1.6], [0.26, 3.6], [0.46, 9], [0.52, 10.4], [0.58, 11.8], [0.76, 16.4], [0.94, 21], [1, 22.4]],
            y=[[0, -1.4], [0.06, -0.4], [0.26, 2.2], [0.46, -0.4], [0.52, -1.1], [0.58, -0.4], [0.76, 1.8], [0.94, -0.4], [1, -1.8]]),
  anim.turn('Leap', [[0, 30], [0.06, 38], [0.26, -6], [0.46, -55], [0.52, 0], [0.58, 36], [0.76, -6], [0.94, -55], [1, -40]]),
  anim.fade('Leap/dolphin', [[0, 0], [0.05, 1], [0.94, 1], [1, 0]]),
]) + anim.event(0.06, 'Play', part='Up') + anim.event(0.46, 'Play', part='Down') + anim.event(0.58, 'Play', part='Up2')
  + anim.event(0.94, 'Play', part='Down2') + anim.next('Gone');
local unseen = anim.loop(1, anim.fade('Leap/dolphin', 0));
local dolphin = kit.object('Dolphin', anim.animator({
  Idle: unseen + anim.to('Leap', 'Near == true'),
  Leap: leap,
  Gone: unseen + anim.to('Idle', 'Near == false'),
}), [
  kit.object('Leap', children=art.object('dolphin', [0, -0.8], layout.scenery - 1, scale=1.15)),
  [
    particles.splash(splash[0], { sortingOrder: layout.frontWater + 1 }) { position: [splash[1], 0.1], scale: 0.7 }
    for splash in [['Up', -1.5], ['Down', 9.1], ['Up2', 11.7], ['Down2', 21.1]]
  ],
  // A boat here sees the dolphin come up near the right of the screen and keep pace with it.
  kit.object('Near', position=[0, 0, 9], components=[
    physics.boxAround([-10, layout.sand - layout.waterLine, 3, 20], trigger=true),
    { type: 'BoatCollisionDetector', parameterName: 'Near', _animator: '..' },
  ]),
]);

// Out and back in a wide loop over the sea, turning at each end. Gulls are asleep by night.
local gull = kit.object('Gull', anim.player(16, [
  anim.move('Wheel', x=anim.linear([[0, -4], [0.5, 4], [1, -4]]), y=anim.wave(0.4)),
  anim.scale('Wheel', x=[[0, 1], [0.46, 1], [0.54, -1], [0.96, -1], [1, 1]]),
]), kit.object('Wheel', children=diorama.gull(0, 0, 1.3)));

// `turn` moves the patches, the dolphins and the gulls along by as many stretches, so that each port's route has its own.
local stretch(i, turn) =
  local n = i + turn;
  kit.object('Stretch' + i, position=[first + 55 * i, layout.sand], children=[
    patches[n % std.length(patches)],
    if n % 2 == 1 then dolphin { position: [0, layout.waterLine - layout.sand] },
    if n % 4 == 2 && first + 55 * i < layout.nightFrom then gull { position: [0, 3.2 - layout.sand] },
  ]);

{
  stretches(turn=0):: kit.object('Between', children=kit.times(count, function(i) stretch(i, turn))),
}
