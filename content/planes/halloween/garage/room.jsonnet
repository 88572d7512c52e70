// The spooky airfield's room in the planes' hangar is a friendly witch's barn: a round window on the moon and its bats,
// a rack of brooms, a cobweb with a smiling spider, potions, a bubbling cauldron, pumpkins and a hat on its peg.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local room = import 'planes/garage/room.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = room.prop(art, id, x, y, overrides);
local standing(id, x, overrides={}) = room.standing(art, id, x, overrides);
local idle(id, motion) = { [id]: { components: [motion] } };

room.room('WitchBarnRoom', 'planes/halloween/garage/room', ['#c9b6e8', '#e9def8'], ['#9a88c8', '#d9ccf5'], [
  prop('moon_window', -6.2, 0.55),
  prop('cobweb', -12.6, 5.6, idle('cobweb', anim.idle.sway(2, 4))),
  prop('broom_rack', 0.8, 2.5, idle('broom_rack', anim.idle.sway(1, 3.6))),
  prop('potion_shelf', 6.6, 2.3),
  prop('hat_peg', 10.8, 3.6, idle('hat_peg', anim.idle.sway(3, 3))),
  prop('moon_window', 17.6, 0.55),
  prop('cobweb', 12.6, 5.6, idle('cobweb', anim.idle.sway(-2, 4.4))),
  prop('broom_rack', 23.8, 2.5, idle('broom_rack', anim.idle.sway(1, 3.9))),
  standing('cauldron', -11, idle('cauldron', anim.idle.breathe(0.04, 1.6))),
  standing('pumpkin_stack', -2.4),
  standing('cauldron', 5.6, idle('cauldron', anim.idle.breathe(0.04, 1.8))),
  standing('pumpkin_stack', 12.6),
  standing('cauldron', 22.4, idle('cauldron', anim.idle.breathe(0.04, 1.7))),
])
