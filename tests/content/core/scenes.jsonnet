local kit = import 'lib/kit.libsonnet';
local probe(name, fields={}, children=[]) = kit.object(name, { type: 'Probe' } + fields, children);

[
  kit.scene([probe('A', { friend: '@fixtures/core/ring_a' }, probe('B'))], address='fixtures/core/first'),
  kit.scene([probe('C')], address='fixtures/core/second'),
  kit.scene([
    probe('Top', { friend: 'Last', onPoke: [{ target: 'Last', action: 'Add', argument: -5 }] }),
    probe('Middle', { friend: '@fixtures/core/toy' }),
    probe('Last', { number: 5 }),
  ], address='fixtures/core/parts'),
  kit.scene([probe('P%d' % i) for i in std.range(1, 1500)], address='fixtures/core/large'),
  kit.scene([probe('Cover')], address='fixtures/core/overlay', overlay=true),
  kit.scene([probe('Fine'), probe('Boat', children=probe('Mast', { number: 'three' }))], address='fixtures/core/bad'),
  kit.template(probe('RingA', { friend: '@fixtures/core/ring_b' }), address='fixtures/core/ring_a'),
  kit.template(probe('RingB', { friend: '@fixtures/core/ring_a' }), address='fixtures/core/ring_b'),
  kit.template(probe('Toy'), address='fixtures/core/toy'),
]
