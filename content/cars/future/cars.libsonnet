local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local wheel(key) = 'cars/future/shop/wheels#' + key;

[
  { name: 'Hover', art: kit.sheet(import 'cars/hover.sheet'), wheel: wheel('Glow'), engine: 'engine_ufo', horn: 'zap', mass: 13, life: { Antenna: anim.idle.sway(8, 1.2), Lights: anim.idle.pulse(0.12, 0.8) } },
  { name: 'Robot', art: kit.sheet(import 'cars/robot.sheet'), wheel: wheel('Honeycomb'), engine: 'engine_electric', horn: 'beeps', mass: 16, life: { Antenna: anim.idle.sway(10, 1.6) } },
  { name: 'Monorail', art: kit.sheet(import 'cars/monorail.sheet'), wheel: wheel('Disc'), engine: 'engine_electric', horn: 'chime', mass: 17, driveUnit: 'AllWheelDrive', life: { Windows: anim.idle.pulse(0.04, 1.6) } },
  { name: 'Jet', art: kit.sheet(import 'cars/jet.sheet'), wheel: wheel('Turbine'), engine: 'engine_jet', horn: 'whoosh_up', mass: 14, speedParts: ['Flame'] },
]
