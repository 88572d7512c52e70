// A template for each kind of cargo, the animator that they share, and that of the islanders.
local islander = import 'islander.libsonnet';
local kinds = import 'kinds.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';

[kit.template(kinds.object(kind), kinds.address(kind)) for kind in kinds.names] + [
  anim.document(anim.controller({
    Idle: anim.loop(2.2, [anim.breathe('Picture', 0.04), anim.sway('Picture', 4, phase=0.2)]),
    Grabbed: anim.once(0.5, anim.squash('Picture', 0.3)) + anim.on('Grab', fade=0) + anim.next('Idle'),
  })) { address: 'boats/cargo/liveliness' },
  islander.controller,
]
