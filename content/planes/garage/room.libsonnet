// An island's own room in the planes' hangar, drawn in that island's garage/props.svg. It takes the place of the plain
// hangar's steel and furniture while that island's aircraft is painted (the scene's `IslandRoom`); the lamps, the
// panelling and the floor stay.
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local touch = import 'lib/touch.libsonnet';

{
  // A thing of `art` that hangs at (x, y), and one that stands on the floor at x. It knows its drawing's extent, so
  // that it answers a finger.
  prop(art, id, x, y, overrides={}):: art.rig(id, overrides, [x, y], 5, 'Background') + { extent:: art.extent(id) },
  standing(art, id, x, overrides={}):: self.prop(art, id, x, -0.92, overrides),

  // The room as the template at `address`: its wall in `wall` ([bottom, top] colours), the panelling along its foot in
  // `panel` ([panel, rail]), and its things, which reach from x = -13 to 24 over the hangar's two departments.
  room(name, address, wall, panel, things):: [kit.template(kit.object(name, children=[
    kit.object('Wallpaper', render.box([100, 10], material=render.gradient(wall[0], wall[1]), order=1, sortingLayer='Sky'),
               position=[10, 4.3]),
    kit.object('Panelling', render.box([100, 2.2], panel[0], order=-6, sortingLayer='Background'), position=[10, -0.5]),
    kit.object('Rail', render.box([100, 0.14], panel[1], order=-5, sortingLayer='Background'), position=[10, 0.6]),
    touch.all(things, z=1),
  ]), address)],
}
