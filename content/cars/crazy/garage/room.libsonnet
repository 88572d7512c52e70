// The funfair's workshop, in a tent behind the rides: striped canvas with sewn-on stars, round flaps onto the fair at
// night, a shelf on springs with jellies, a drum for a clock, a board of ride tickets, a wobbling jelly and a
// jack-in-the-box; bunting, a star on a string, a poster of the big top, a circus drum, a ring toss and a tub of
// popcorn.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

local clock(x, y) = prop(own, 'drum_clock', x, y, { drum_hand: { components: [anim.idle.spin(-20)] } });
local jelly(x, seconds) = standing(own, 'jelly', x, { jelly_body: { components: [anim.idle.breathe(0.06, seconds)] } });
local jack(x, seconds) = standing(own, 'jack_box', x, { jack: { components: [anim.idle.bob(0.08, seconds)] } });
local tent = [
  prop(own, 'spring_shelf', -11.6, 2.6),
  prop(own, 'tent_flap', -6.2, 0.95),
  clock(0, 3.55),
  prop(own, 'ticket_board', 6.4, 2.85),
  prop(own, 'spring_shelf', 14, 2.6),
  prop(own, 'tent_flap', 18, 0.95),
  prop(own, 'ticket_board', 27, 2.85),
  clock(31.6, 3.3),
  jelly(-11.4, 2.6),
  jack(-8.6, 3.2),
  jelly(14.6, 3.1),
  jack(20.8, 2.8),
  jelly(32.4, 2.9),
];

room.room({
  decor: [own.object('sewn_star', place, -5, 'Background', [1, 1, 1, 0.4]) for place in [[-13, 4], [-9.6, 1.6], [-2.9, 3.3], [2.2, 2.1], [8.9, 1.8], [13.6, 3.9], [19.6, 1.9], [24, 3.8], [31, 1.8], [36, 3.9]]],
  panelling: room.panelling(own.sprite('canvas_stripes'), self.boards),
  wall: '#ffe4ef',
  wallTop: '#fff5f9',
  boards: '#f7c1d6',
  bench: '#8a5cd6',
}, [
  prop(own, 'bunting', -3, 5.3, { flags: { components: [anim.idle.sway(2.5, 1.8)] } }),
  prop(own, 'bunting', 15, 5.3, { flags: { components: [anim.idle.sway(2.5, 2.2)] } }),
  prop(own, 'hanging_star', 10.8, 5.2, { hanging_star: { components: [anim.idle.sway(6, 2.8)] } }),
  prop(own, 'poster', 22.6, 4.3),
  standing(own, 'circus_drum', 5.4),
  standing(own, 'ring_toss', 11.8, { rings: { components: [anim.idle.bob(0.04, 1.4)] } }),
  standing(own, 'popcorn_tub', 25),
  standing(own, 'circus_drum', 29.8),
], tent)
