// The stickers that flights award, in the order of earning: the pilot holds each up, and it flies to the paints.
local garage = import 'lib/garage.libsonnet';
local kit = import 'lib/kit.libsonnet';

std.mapWithIndex(
  function(i, sprite) kit.template(kit.object('EarnedSticker', kit.renderer(sprite, 34) { size: [1.3, 1.3] }), 'planes/fleet/sticker_' + i),
  garage.earnedStickers,
)
