// A selection scene of five balls. A test brings its own vehicle record.
local kit = import 'lib/kit.libsonnet';
local selection = import 'lib/selection.libsonnet';

selection.scene('Car_City', {}, [
  selection.vehicle('Ball' + i, kit.object('Ball', kit.renderer('shell/menu/sea#beach_ball')), [-0.4, -0.4, 0.8, 0.8])
  for i in [0, 1, 2, 3, 4]
]) + { address: 'fixtures/Selection', objects: [each for each in super.objects if each.name != 'Record'] }
