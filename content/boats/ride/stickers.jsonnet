// What comes out of the chest, in the order of earning.
local garage = import 'lib/garage.libsonnet';
local kit = import 'lib/kit.libsonnet';

std.mapWithIndex(
  function(i, sprite) kit.template(kit.object('EarnedSticker', kit.renderer(sprite) { size: [1.3, 1.3] }), 'boats/ride/sticker_' + i),
  garage.earnedStickers,
)
