// The winter airfield's room in the planes' hangar is the toy workshop: a window on the snowy roofs at night, shelves
// of toys, a garland with bows, star lamps, Santa's sack, a wooden engine and a candy cane.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local room = import 'planes/garage/room.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = room.prop(art, id, x, y, overrides);
local standing(id, x, overrides={}) = room.standing(art, id, x, overrides);
local idle(id, motion) = { [id]: { components: [motion] } };

room.room('ToyWorkshopRoom', 'planes/christmas/garage/room', ['#cfe8d4', '#eef8ef'], ['#f4b3a8', '#fbfdff'], [
  prop('frost_window', -6.2, 0.55),
  prop('garland', 0.6, 4.5, idle('garland', anim.idle.breathe(0.03, 2.4))),
  prop('toy_shelf', 6.4, 2.2),
  prop('star_lamp', -11.4, 5.6, idle('star_lamp', anim.idle.sway(5, 3))),
  prop('star_lamp', 10.6, 5.6, idle('star_lamp', anim.idle.sway(5, 3.4))),
  prop('frost_window', 17.6, 0.55),
  prop('garland', 23.6, 4.5, idle('garland', anim.idle.breathe(0.03, 2.7))),
  standing('gift_sack', -11),
  standing('candy_cane', -2.8),
  standing('toy_train', 5.2),
  standing('gift_sack', 12.2),
  standing('candy_cane', 21.2),
  standing('toy_train', 23.6),
])
