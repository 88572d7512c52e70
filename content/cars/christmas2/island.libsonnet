// The mountain of ice: glassy peaks under a twilight sky with the northern lights, a frozen waterfall, a cable car
// that climbs to a hut at the top, and caves of ice crystals.
// This is what the scenes that all islands share take of it; the rest of its folder is only its own.
local kit = import 'lib/kit.libsonnet';

{
  type: 'Car_Christmas2',
  game: 'cars',
  // The hero's, in its rides and its garage. `name` makes the addresses of the hero's templates.
  costume: { name: 'christmas2', sheet: kit.sheet(import 'costume.sheet') },
  tune: 'cars/christmas2/tune',
  // The island in the menu: the sound of a tap on it, and its pictures (menu/pictures.jsonnet).
  sound: 'chime',
  menu: import 'menu/island.libsonnet',
  scenery: import 'selection/scenery.libsonnet',
  room: import 'garage/room.libsonnet',
  wheels: import 'shop/wheel_set.libsonnet',
  vehicles: import 'cars.libsonnet',
  // The folder of its cars' templates, and the address of its road's scene (track/scene.jsonnet). Its name holds
  // "City_Christmas", so the snow takes the grooves of every wheel and the drill and the polisher come out.
  templates: 'Christmas2',
  track: 'City_Christmas2',
}
