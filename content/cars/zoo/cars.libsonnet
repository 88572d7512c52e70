local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local wheel(key) = 'cars/zoo/shop/wheels#' + key;

[
  { name: 'ZebraJeep', art: kit.sheet(import 'cars/zebra_jeep.sheet'), wheel: wheel('Paw'), engine: 'engine_car', horn: 'common/animals/horse', life: { Ears: anim.idle.sway(4, 1.8) } },
  { name: 'Elephant', art: kit.sheet(import 'cars/elephant.sheet'), wheel: wheel('Lion'), engine: 'engine_truck', horn: 'common/animals/elephant', mass: 18, life: { Ear: anim.idle.sway(6, 1.6), Trunk: anim.idle.sway(5, 2.4) } },
  { name: 'Giraffe', art: kit.sheet(import 'cars/giraffe.sheet'), wheel: wheel('Flower'), engine: 'engine_small', horn: 'horn_bulb', life: { Neck: anim.idle.sway(3, 3.2) },
    // It bounces along on springy wheels.
    children: [kit.object('RearSpring', { type: 'Roadvale.MonkeyWheelAnimation', wheelIndex: 0 }), kit.object('FrontSpring', { type: 'Roadvale.MonkeyWheelAnimation', wheelIndex: 1 })] },
  { name: 'Frog', art: kit.sheet(import 'cars/frog.sheet'), wheel: wheel('Turtle'), engine: 'engine_boat', horn: 'common/animals/frog', mass: 12, life: { Propeller: anim.idle.spin(-0.8), Foot: anim.idle.sway(8, 1.2) }, swimParts: ['Propeller', 'Foot'] },
]
