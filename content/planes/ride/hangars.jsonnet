// The hangars that a flight starts from and lands at, and the tile of the runway between them.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local art = kit.sheet(import 'planes/ride/runway.sheet');

local floor = 1.4;  // from the hangar's place to its floor, where the wheels roll
local doorTravel = 4;  // far enough to leave the opening, in the drawing's units
local size = 1.65;  // to take the widest plane with room to spare
local ownRunways = [
  island
  for island in std.objectValues(import 'gathered/islands.libsonnet')
  if island.game == 'planes' && std.objectHas(island, 'runway')
];

// The door rolls up into the roof, and the mask hides it there. It starts in front of the plane; the departure and
// the landing put it behind.
local hangar(name, id, door, mask, parts) = kit.template(address='planes/hangars/' + name, root=kit.object(name, [
  anim.animator({
    Idle: anim.state(),
    GarageDoorOpen: anim.once(1, anim.move('Art/Door', y=[[0, 0], [0.8, doorTravel + 0.15], [1, doorTravel]])),
    GarageDoorClose: anim.once(0.9, anim.move('Art/Door', y=[[0, doorTravel], [0.75, -0.06], [0.88, 0.04], [1, 0]])),
  }),
  { type: 'Kivo.Planes.Outdoor.PlanesGarageNew', _gate: '.', _doorSorting: 'Art/Door', _doorMask: 'Art/DoorMask' },
], art.rig(id, parts {
  [id]: { name: 'Art' } + std.get(parts, id, {}),
  [mask]: {
    name: 'DoorMask',
    renderer: null,
    components: render.mask(art.sprite(mask)) + {
      customRange: true,
      backSortingLayer: 'Middle_2',
      backSortingOrder: -1000,
      frontSortingLayer: 'OverVehicle',
      frontSortingOrder: 1000,
    },
  },
  [door]: { name: 'Door', renderer: render.insideMask, components: render.group(0, 'OverVehicle') },
}, [0, floor], 0, 'Middle_2') { scale: [size, size, 1] }, position=[0, 0, 0]));

[
  hangar('arch', 'hangarArch', 'archDoor', 'archDoorMask', {
    archFlag: { components: anim.idle.sway(8, 1.6) },
    archLamp: { components: anim.idle.pulse(0.12, 1.1) },
  }),
  hangar('barn', 'hangarBarn', 'barnDoor', 'barnDoorMask', {
    barnSock: { components: anim.idle.sway(6, 1.3) },
    barnLamp: { components: anim.idle.pulse(0.12, 0.9, phase=0.5) },
  }),
  // The helicopters' rescue base, whose islands give it as their `hangar`.
  hangar('rescue', 'hangarHeli', 'heliDoor', 'heliDoorMask', {
    heliBeacon: { components: anim.idle.pulse(0.2, 0.8) },
    heliVane: { components: anim.idle.spin(-2) },
  }),

  // The winter, spooky, future, heroes' and wonder airfields'.
  hangar('gingerbread', 'hangarGinger', 'gingerDoor', 'gingerDoorMask', {
    gingerStar: { components: [anim.idle.pulse(0.1, 1.4), anim.idle.sway(6, 2.6)] },
    gingerLamp: { components: anim.idle.pulse(0.12, 1.1) },
  }),
  hangar('spooky', 'hangarSpooky', 'spookyDoor', 'spookyDoorMask', {
    spookyPumpkin: { components: [anim.idle.breathe(0.04, 1.3), anim.idle.sway(3, 2.2)] },
    spookyVane: { components: anim.idle.sway(14, 2.4) },
    spookyLamp: { components: anim.idle.pulse(0.15, 0.7) },
  }),

  hangar('future', 'hangarFuture', 'futureDoor', 'futureDoorMask', {
    futureDish: { components: [anim.idle.sway(20, 4)] },
    futureLamp: { components: anim.idle.pulse(0.15, 0.8) },
  }),

  hangar('hero', 'hangarHero', 'heroDoor', 'heroDoorMask', {
    heroFlag: { components: anim.idle.sway(8, 1.4) },
    heroLamp: { components: anim.idle.pulse(0.12, 1) },
  }),

  hangar('toadstool', 'hangarToadstool', 'toadDoor', 'toadDoorMask', {
    toadSnail: { components: [anim.idle.bob(0.05, 2.4), anim.idle.sway(4, 3)] },
    toadLamp: { components: anim.idle.pulse(0.12, 1.3) },
  }),

  // The manager lays them side by side at its own height; each goes back to it once the plane has left it behind. An
  // island that names a `runway` lays its own tile, and the others the airfield's.
  kit.template(address='planes/ride/runway_tile', root=kit.object('RunwayTile', [
    { type: 'Kivo.Planes.Runway.Runway' },
    {
      type: 'Kivo.Planes.IslandScenery',
      _sceneries: [{ scenery: 'Airfield' }] + [{ scenery: island.type, islandType: island.type } for island in ownRunways],
    },
  ], [kit.object('Airfield', art.renderer('runwayTile', 0, 'Default'), active=false)] + [
    kit.object(island.type, art.renderer(island.runway, 0, 'Default'), active=false)
    for island in ownRunways
  ])),
]
