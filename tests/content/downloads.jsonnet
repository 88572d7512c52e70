// A menu of packs. No pack has the label "absent", and those with the label "screens" ship with the app.
local downloads = import 'lib/downloads.libsonnet';
local kit = import 'lib/kit.libsonnet';
local screens = import 'lib/screens.libsonnet';
local ui = import 'lib/ui.libsonnet';

kit.scene([
  kit.object('Camera', kit.component('Camera'), position=[0, 0, -10]),
  (import 'common/downloads/manager.jsonnet').root,
  screens.controller(),
  ui.canvas('Menu', [
    downloads.item('Absent', ui.at([-400, 0], 300), 'absent'),
    downloads.item('Shipped', ui.at([0, 0], 300), 'screens'),
    downloads.deleteButton('Delete', ui.at([400, 0], 300), ['absent', 'screens']),
  ]),
])
