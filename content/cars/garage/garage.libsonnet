// The cars garage: the shared painting garage with a wheel department and an upgrade department, in a workshop that
// each island themes. docs/cars.md tells how an island adds its own.
local anim = import 'lib/animation.libsonnet';
local garage = import 'lib/garage.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local kinds = import 'upgrade_kinds.libsonnet';

local wheelCards = ['#cdeffd', '#fff0b8', '#d3f5cf', '#e6d9ff', '#ffdcec', '#ffe3c2'];
local wheelOnCard = 80;  // canvas units to the unit: a wheel fills most of its card

local wheelDepartment(set) = garage.department('Wheel', { type: 'Roadvale.WheelDepartment' }, std.mapWithIndex(
  // Each rocks on its card, out of step with the others.
  function(i, key) garage.platform(key, { type: 'Roadvale.WheelPlatform' }, set.wheel(key) {
    scale: wheelOnCard,
    components+: [anim.idle.sway(6, 2.4 + 0.3 * i)],
  }, wheelCards[i % 6]),
  set.keys,
));

local upgradeDepartment = garage.department('Upgrade', { type: 'Roadvale.UpgradeDepartment' }, [
  garage.platform(platform.type, {
    type: 'Roadvale.UpgradePlatform',
    mainPath: kinds.mainPath,
    upgradeType: platform.type,
    upgradesAttachingBehavior: platform.behaviour,
    upgradesKeys: platform.keys,
  }, [], platform.color)
  for platform in kinds.platforms
]);

{
  // The garage scene's address, from the island's manifest: Garage_ and the word of its type after Car_.
  address(island):: 'Garage_' + std.splitLimit(island.type, '_', 1)[1],

  // `wheels` is the island's set (wheels.libsonnet), `room` its workshop (room.libsonnet), `size` the camera's, and
  // `bigSize` the camera's for a big car on a narrow screen.
  scene(address, wheels, room, size=6, bigSize=null):: garage.scene(
    address,
    { type: 'Roadvale._Controllers.CarPaintingInitializator' },
    vehicleTag='Car',
    size=size,
    floor=0,  // a car stands with its wheels on y = 0
    room=room,
    departments=[wheelDepartment(wheels), upgradeDepartment],
    objects=[
      kit.object('Floor', physics.box([80, 2]), position=[0, -1]),
      if bigSize != null then kit.object('SizeChanger', {
        type: 'Kivo.Common.PaintingGarage.GarageSizeChanger',
        _camera: '/Main Camera',
        _garageAnimations: '/Interface',
        _sizeCamera: bigSize,
        _newParalaxLayers: garage.layers(bigSize, room),
      }),
    ],
  ),
}
