// The planes' garage is a hangar: steel overhead, big windows onto the runway, and what a plane needs all about.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local workshop = import 'common/garage/room.libsonnet';
local art = kit.sheet(import 'hangar.sheet');
local tools = kit.sheet(import 'common/garage/workshop.sheet');

// It knows its drawing's extent, so that the garage can make a finger's target of it.
local prop(id, x, y, overrides={}) = art.rig(id, overrides, [x, y], 5, 'Background') + { extent:: art.extent(id) };
local standing(id, x, overrides={}) = prop(id, x, -0.92, overrides);
local lamp(x) = tools.rig('lamp', { lamp: { components: [anim.idle.sway(2.5, 4)] } }, [x, 5.5], 5, 'Background') + { extent:: tools.bounds('lamp') };  // the lamp, not its light
local mobile(x, phase) = prop('mobile', x, 5.2, { mobile: { components: [anim.idle.sway(6, 3.2, phase=phase)] } });

workshop {
  wall: '#c9d8f0',
  wallTop: '#e6eefc',
  boards: '#aab9df',
  floor: '#e4e8f2',
  bench: '#5b8ede',

  // The lamps hang in every island's hangar; the steel and the furniture are the plain hangar's, which an island's own
  // room (room.libsonnet) puts away.
  decor: [lamp(x) for x in [-3, 3, 15, 21, 33]],
  furniture: [
    [prop('truss', 6 * i - 12, 5.15) for i in std.range(0, 8)],
    [prop('pillar', x, -0.92) for x in [-9.6, 0.9, 12.4, 23.4, 33.8]],
    mobile(-6.4, 0), mobile(8.8, 0.4), mobile(27.6, 0.7),
    prop('arch_window', -6.2, 0.55),
    prop('propeller', 10.6, 2.8, { propeller: { components: [anim.idle.sway(3, 5)] } }),
    prop('poster', 6.2, 2.6),
    prop('arch_window', 17.6, 0.55),
    prop('propeller', 32.2, 2.8, { propeller: { components: [anim.idle.sway(-3, 5.6)] } }),
    prop('poster', 28.6, 2.6),
    standing('drums', -12.2),
    standing('crate', -8.6),
    standing('spare_wheel', 5.2),
    standing('ladder', 8.2),
    standing('drums', 14.2),
    standing('crate', 20.4),
    standing('spare_wheel', 25.6),
    standing('ladder', 30.2),
  ],
}
