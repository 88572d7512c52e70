// The workshop of the cars garages, in each island's colours and with its own things on the walls and the floor.
local anim = import 'lib/animation.libsonnet';
local garage = import 'lib/garage.libsonnet';
local kit = import 'lib/kit.libsonnet';
local shop = kit.sheet(import 'common/garage/workshop.sheet');
local own = kit.sheet(import 'props.sheet');

local prop(art, id, x, y, overrides={}) = art.rig(id, overrides, [x, y], 5, 'Background');
local standing(art, id, x, overrides={}) = prop(art, id, x, -0.92, overrides);
local lamp(x) = prop(shop, 'lamp', x, 5.5, { lamp: { components: [anim.idle.sway(2.5, 4)] } });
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

local room(colours, props) = garage.workshop + colours + {
  props: self.decor + furniture + props,
};

{
  city: room({}, [
    standing(own, 'traffic_light', 4.6, { traffic_light: { components: [anim.idle.breathe(0.02, 3)] } }),
    prop(own, 'city_poster', 10.8, 3.9),
    standing(own, 'wheel_rack', 11.8),
    prop(own, 'city_poster', 22.6, 3.9),
    standing(own, 'traffic_light', 24.4),
    plant(29.6),
  ]),

  zoo: room({
    wall: '#cdeeb4',
    wallTop: '#ecf9dc',
    boards: '#a6dc8a',
    bench: '#3f9c7a',
  }, [
    prop(own, 'vines', -3, 5.3, { vines: { components: [anim.idle.breathe(0.04, 3.4)] } }),
    prop(own, 'vines', 15, 5.3, { vines: { components: [anim.idle.breathe(0.04, 3.8)] } }),
    prop(own, 'lion_poster', 10.8, 4.1),
    prop(own, 'lion_poster', 22.6, 4.1),
    standing(own, 'banana_crate', 5.4),
    standing(own, 'palm', 11.8, { palm_top: { components: [anim.idle.sway(2.5, 4.2)] } }),
    standing(own, 'banana_crate', 25),
    standing(own, 'palm', 29.8, { palm_top: { components: [anim.idle.sway(2.5, 3.6)] } }),
  ]),

  monsterTrucks: room({
    wall: '#ffd9b0',
    wallTop: '#fff1dc',
    boards: '#f5b97a',
    floor: '#efcf9e',
    bench: '#6d5cc4',
  }, [
    prop(own, 'checker_banner', 4, 5.2, { checker_banner: { components: [anim.idle.breathe(0.05, 2.6)] } }),
    prop(own, 'checker_banner', 22, 5.2, { checker_banner: { components: [anim.idle.breathe(0.05, 3)] } }),
    prop(own, 'mud_splat', 10.6, 2.6),
    prop(own, 'mud_splat', -2.6, 1.6),
    standing(own, 'giant_tyre', 5.2),
    standing(own, 'trophy', 11.8),
    standing(own, 'giant_tyre', 24.6),
    standing(own, 'trophy', 29.8),
  ]),
}
