// The first building site's machines: two on belts, a mixer whose drum turns with its speed and a dump truck that
// spills its sand as it falls.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local wheel(key) = 'cars/construction1/shop/wheels#' + key;
local belted = { wheelScale: 0.8, driveUnit: 'AllWheelDrive', mass: 17 };
local sandArt = kit.sheet(import 'cars/dumper.sheet');

// Sand that trickles off the tipper's back while the truck falls; BoxShake sets how much.
local spill = kit.object('SandSpill', position=sandArt.place('Spill'), children=[
  particles.system('Sand', particles.stream(0) + {
    sprites: ['common/particles#crumb'],
    radius: 0.35,
    direction: 200,
    spread: 50,
    startLifetime: [0.6, 1],
    startSpeed: [1.5, 3],
    gravity: 1.2,
    startSize: [0.14, 0.3],
    spin: [-200, 200],
    startColor: [[0, '#f4c97a'], [0.5, '#f4c97a'], [0.5, '#e0ab5c'], [1, '#e0ab5c']],
    sizeOverLife: [[0.7, 1], [1, 0]],
    space: 'World',
    sortingOrder: 6,
  }) { active: false },  // BoxShake shows it on the road
]);

[
  belted { name: 'Digger', art: kit.sheet(import 'cars/digger.sheet'), wheel: wheel('Rim'), engine: 'engine_truck', horn: 'horn_truck',
           belt: { tread: 'tread_steel' }, life: { Arm: anim.idle.sway(4, 2.6), Bucket: anim.idle.sway(6, 1.9) } },
  belted { name: 'Dozer', art: kit.sheet(import 'cars/dozer.sheet'), wheel: wheel('Bolt'), engine: 'engine_steam', horn: 'horn',
           belt: { tread: 'tread_orange', plate: '#6a5a8c' }, mass: 18, life: { Beacon: anim.idle.pulse(0.06, 0.6), Blade: anim.idle.bob(0.02, 1.7) } },
  { name: 'Mixer', art: kit.sheet(import 'cars/mixer.sheet'), wheel: wheel('Cog'), engine: 'engine_truck', horn: 'horn_truck', mass: 17,
    driveUnit: 'AllWheelDrive',
    components: [{ type: 'Roadvale.Cars.AlienCarScript', obj: 'Drum', delta: -0.25 }] },
  { name: 'Dumper', art: sandArt, wheel: wheel('Chunky'), engine: 'engine_small', horn: 'bell_bicycle', mass: 16,
    life: { Sand: anim.idle.breathe(0.015, 2.2) },
    components: [{ type: 'Roadvale.BoxShake', particles: 'SandSpill/Sand', _playOnLoops: true }],
    children: [spill] },
]
