// The least that a game brings to the garage. Its components are in tests/vehicles/garage/.
local garage = import 'lib/garage.libsonnet';
local kit = import 'lib/kit.libsonnet';
local photo = import 'lib/photo.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local art = kit.sheet(import 'van.sheet');

local record = { type: 'VanData', _heroAsset: 'fixtures/garage/driver', _trackSceneName: 'fixtures/garage/track' };

[
  kit.template(art.rig('van', {
    van: { tag: 'Van', components: [{ type: 'VanView', _bodySprite: 'body' }, physics.polygon(art.outline('body'))] },
  }), 'fixtures/garage/Van.prefab'),
  kit.template(kit.object('Driver'), 'fixtures/garage/driver'),
  kit.scene([render.camera(), kit.object('Record', record)], 'fixtures/garage/Selection_Van'),
  kit.scene([
    render.camera(),
    photo.canvas([{ type: 'VanPhotograph' } + photo.fields, photo.facade]),
  ], 'fixtures/garage/track'),
  garage.scene('fixtures/garage/Garage_Van', { type: 'VanPaintingInitializator' }, 'Van', popups=null),
]
