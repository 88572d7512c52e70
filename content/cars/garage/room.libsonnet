// The workshop of the cars garages. An island's garage/room.libsonnet gives it its colours and its own things on the
// walls and the floor, drawn in that folder's props.svg.
local anim = import 'lib/animation.libsonnet';
local garage = import 'lib/garage.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local shop = kit.sheet(import 'common/garage/workshop.sheet');

// It knows its drawing's extent, so that the garage can make a finger's target of it.
local prop(art, id, x, y, overrides={}) = art.rig(id, overrides, [x, y], 5, 'Background') + { extent:: art.extent(id) };
local standing(art, id, x, overrides={}) = prop(art, id, x, -0.92, overrides);
local lamp(x) = prop(shop, 'lamp', x, 5.5, { lamp: { components: [anim.idle.sway(2.5, 4)] } }) + { extent:: shop.bounds('lamp') };  // not its light
local clock(x, y) = prop(shop, 'clock', x, y, { clock_hand: { components: [anim.idle.spin(-20)] } });
local plant(x) = standing(shop, 'plant', x, { plant_leaves: { components: [anim.idle.sway(3)] } });

// What every cars garage has, around the island's own things.
local furniture = [
  prop(shop, 'shelf', -11.6, 2.6),
  prop(shop, 'window', -6.2, 0.95),
  clock(0, 3.55),
  prop(shop, 'pegboard', 6.4, 2.85),
  prop(shop, 'shelf', 14, 2.6),
  prop(shop, 'window', 18, 0.95),
  prop(shop, 'pegboard', 27, 2.85),
  clock(31.6, 3.3),
  standing(shop, 'chest', -11.4),
  plant(-8.6),
  standing(shop, 'cans', -5.9),
  standing(shop, 'tyres', 8.3),
  standing(shop, 'chest', 14.6),
  standing(shop, 'cans', 20.8),
  standing(shop, 'cone', 27.4),
  standing(shop, 'chest', 32.4),
];

local room(colours, props, own=furniture) = garage.workshop + colours + {
  props: self.decor + own + props,
};

{
  // `colours` are fields of lib/garage.libsonnet's workshop (its `decor` too); `props` stand in front of what every
  // garage has, unless the island brings furniture of its own in `own`.
  room:: room,
  lamp:: lamp,
  // Things of an island's own sheet: one that hangs at (x, y), and one that stands on the floor at x.
  prop:: prop,
  standing:: standing,
  plant:: plant,
  // The foot of the walls in a tile of the island's own sheet, tinted like the workshop's boards: give it as the
  // room's `panelling`, with `boards` its tint.
  panelling(sprite, tint):: kit.object('Boards', render.tiled(sprite, [64.8, 2], -10, 'Background', tint), position=[-18, -0.7], scale=[1, 0.75]),
}
