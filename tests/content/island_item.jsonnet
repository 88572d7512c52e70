local downloads = import 'lib/downloads.libsonnet';
local kit = import 'lib/kit.libsonnet';
local ui = import 'lib/ui.libsonnet';

kit.scene([ui.canvas('Menu', components={ type: 'CountingIslandButton' }, children=[
  downloads.item('Island', ui.at(size=300), 'absent', 'MenuIslandItem', { _buttonGame: 'Menu', _disableCompleteButton: true }),
  downloads.item('Other', ui.at([400, 0], 300), 'other'),
])])
