// The harbour city's workshop: sandy walls, a round window onto the bay, a lifebuoy on its hook, surfboards in a
// rack, a cool box and a potted fern.
local room = import 'cars/garage/room.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local own = kit.sheet(import 'props.sheet');
local prop = room.prop, standing = room.standing;

room.room({
  wall: '#ffe9c8',
  wallTop: '#fff6e4',
  boards: '#f7d3a0',
  floor: '#f6e0b8',
  bench: '#2fb3c8',
}, [
  prop(own, 'bay_window', 10.6, 4.4),
  prop(own, 'life_ring', 4.4, 4.6, { life_ring: { components: [anim.idle.sway(3, 3.2)] } }),
  standing(own, 'board_rack', 12.4),
  prop(own, 'life_ring', 23, 4.6, { life_ring: { components: [anim.idle.sway(3, 2.8)] } }),
  standing(own, 'cool_box', 24.6),
  standing(own, 'fern_pot', 29.8, { fern_leaves: { components: [anim.idle.sway(3, 3.4)] } }),
], own=[
  prop(own, 'bay_window', -6.2, 4.4),
  prop(own, 'bay_window', 17.6, 4.4),
  prop(own, 'life_ring', -11.6, 4.6, { life_ring: { components: [anim.idle.sway(3, 3.5)] } }),
  prop(own, 'life_ring', 32.2, 4.6, { life_ring: { components: [anim.idle.sway(3, 3)] } }),
  standing(own, 'board_rack', -10.8),
  standing(own, 'cool_box', -2.6),
  standing(own, 'fern_pot', 5.2, { fern_leaves: { components: [anim.idle.sway(3, 3.1)] } }),
  standing(own, 'board_rack', 20.8),
])
