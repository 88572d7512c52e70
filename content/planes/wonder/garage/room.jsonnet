// The wonder airfield's room in the planes' hangar is a dream room: a heart-shaped window on a rainbow, a mobile of
// paper planes, a kite with a bow-tied tail, balloons, a toadstool stool and a smiling flower in its pot.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local room = import 'planes/garage/room.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = room.prop(art, id, x, y, overrides);
local standing(id, x, overrides={}) = room.standing(art, id, x, overrides);
local idle(id, motion) = { [id]: { components: [motion] } };

room.room('DreamRoom', 'planes/wonder/garage/room', ['#f6d6ea', '#fdf0f8'], ['#c9b6e8', '#ff8fc0'], [
  prop('rainbow_window', -6.2, 0.75),
  prop('plane_mobile', 1, 5.6, idle('plane_mobile', anim.idle.sway(4, 4))),
  prop('kite', 6.8, 5, idle('kite', anim.idle.sway(5, 3))),
  prop('rainbow_window', 17.6, 0.75),
  prop('plane_mobile', 23.8, 5.6, idle('plane_mobile', anim.idle.sway(-4, 4.4))),
  prop('kite', -12, 5, idle('kite', anim.idle.sway(5, 3.3))),
  standing('balloon_bunch', -10.8, idle('balloon_bunch', anim.idle.sway(3, 2.8))),
  standing('toadstool', -2.6),
  standing('pot_flower', 5, idle('pot_flower', anim.idle.sway(3, 3.2))),
  standing('balloon_bunch', 12.4, idle('balloon_bunch', anim.idle.sway(3, 3))),
  standing('toadstool', 21.2),
  standing('pot_flower', 23.8, idle('pot_flower', anim.idle.sway(3, 3.4))),
])
