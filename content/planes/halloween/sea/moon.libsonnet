// The spooky airfield's light in the sky: a full moon with a sleepy smile, in its glow.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local art = kit.sheet(import 'planes/halloween/sea/sea.sheet');

art.rig('moon', {
  moon: { scale: 7 },
  moonGlow: { components: anim.idle.breathe(0.06, 4) },
  moonFace: { components: anim.idle.sway(4, 7) },
}, [0, 0, 0], 5, 'Sky')
