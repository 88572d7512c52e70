// How a tool or a swatch answers a finger.
local anim = import 'lib/animation.libsonnet';

anim.document(anim.controller({
  Idle: anim.state(),
  Tap: anim.once(0.45, anim.squash('Picture', 0.2)) + anim.on('Tap', fade=0) + anim.next('Idle', fade=0),
}))
