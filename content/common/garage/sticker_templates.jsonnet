local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local sets = import 'sticker_sets.libsonnet';

// Scaled for a platform, which is measured in canvas units.
local sticker(id) = kit.template(kit.object(id, [
  kit.renderer(sets.sprite(id), 20, 'UI'),
  physics.box([2.2, 2.2], trigger=true),
  sound.sound(clips=['sticker_peel', 'sticker_stick', 'pop']),
  { type: 'Kivo.Common.Painting.DragableSticker', yOffset: 0.6 },
], scale=108), sets.template(id));

[sticker(id) for id in sets.earned + [id for set in sets.offered for id in set.stickers]]
