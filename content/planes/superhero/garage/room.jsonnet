// The heroes' airfield's room in the planes' hangar is their secret base: a window on the town with the signal in the
// sky, the team's emblem, capes on a rail, a desk of screens, a trophy and dumbbells.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local room = import 'planes/garage/room.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = room.prop(art, id, x, y, overrides);
local standing(id, x, overrides={}) = room.standing(art, id, x, overrides);
local idle(id, motion) = { [id]: { components: [motion] } };

room.room('HeroBaseRoom', 'planes/superhero/garage/room', ['#bcd0f2', '#e2ebfc'], ['#8d9bc9', '#ffd23f'], [
  prop('signal_window', -6.2, 0.55),
  prop('emblem', 0.6, 3.6, idle('emblem', anim.idle.pulse(0.04, 2))),
  prop('cape_rack', 7.8, 4.6, idle('cape_rack', anim.idle.sway(1.5, 3))),
  prop('signal_window', 17.6, 0.55),
  prop('emblem', 23.8, 3.6, idle('emblem', anim.idle.pulse(0.04, 2.2))),
  prop('cape_rack', -12.4, 4.6, idle('cape_rack', anim.idle.sway(1.5, 3.3))),
  standing('monitor_desk', -11),
  standing('trophy', -2.6, idle('trophy', anim.idle.breathe(0.03, 2.4))),
  standing('dumbbells', 5.2),
  standing('monitor_desk', 12.6),
  standing('trophy', 21.4, idle('trophy', anim.idle.breathe(0.03, 2.6))),
  standing('dumbbells', 23.8),
])
