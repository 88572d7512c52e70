// A scene that names one template by its address and another by the folder its key is joined to, beside a template
// that nothing names.
local kit = import 'lib/kit.libsonnet';
local picture(name, address) = kit.object(name, { type: 'Kivo.MainMenu.IslandPicture', picture: address });

[
  kit.scene([picture('Named', 'fixtures/outing_toys/named'), picture('Kept', 'fixtures/outing_kits/')], address='fixtures/outing/scene'),
  kit.template(kit.object('Named', kit.component('AudioListener')), address='fixtures/outing_toys/named'),
  kit.template(kit.object('Box', kit.component('AudioLowPassFilter')), address='fixtures/outing_kits/Box.prefab'),
  kit.template(kit.object('Nameless', kit.component('AudioSource')), address='fixtures/outing_toys/nameless'),
]
