// The mountain rescue station's room in the planes' hangar: log walls, a cabin window on the peaks, a spare rotor, the
// helipad's sign, a windsock, the rescue kit, a coil of rope, skis and a fir in a bucket.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local room = import 'planes/garage/room.libsonnet';

local art = kit.sheet(import 'props.sheet');
local prop(id, x, y, overrides={}) = room.prop(art, id, x, y, overrides);
local standing(id, x, overrides={}) = room.standing(art, id, x, overrides);
local idle(id, motion) = { [id]: { components: [motion] } };

room.room('RescueRoom', 'planes/helicopter/garage/room', ['#e2b88a', '#f4dcbc'], ['#c98a5a', '#a8703f'], [
  prop('peak_window', -6.2, 0.55),
  prop('rotor_blade', 0.4, 4.3, idle('rotor_blade', anim.idle.sway(1.5, 4))),
  prop('h_sign', 6.2, 2.6, idle('h_sign', anim.idle.pulse(0.04, 2.2))),
  prop('windsock', 9.6, 3.9, idle('windsock', anim.idle.sway(6, 2.6))),
  prop('peak_window', 17.6, 0.55),
  prop('rotor_blade', 24.4, 4.3, idle('rotor_blade', anim.idle.sway(-1.5, 4.4))),
  prop('windsock', -11.8, 3.9, idle('windsock', anim.idle.sway(6, 2.9))),
  standing('rescue_kit', -11.6),
  standing('skis', -9.9),
  standing('fir_bucket', -2.6, idle('fir_bucket', anim.idle.sway(2, 3.4))),
  standing('rope_coil', 5.4),
  standing('skis', 12.4),
  standing('fir_bucket', 21.2, idle('fir_bucket', anim.idle.sway(2, 3.1))),
  standing('rescue_kit', 23.4),
])
