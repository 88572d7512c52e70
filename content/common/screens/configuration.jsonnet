local kit = import 'lib/kit.libsonnet';
local screens = import 'lib/screens.libsonnet';
local ui = import 'lib/ui.libsonnet';

[
  kit.asset('OrvelCore.UI.ScreenConfiguration', { _defaultScreenSet: { _includedLabel: screens.label } }, 'ScreenConfiguration'),
  kit.template(ui.canvas('Layer', order=100), 'common/screens/layer'),
]
