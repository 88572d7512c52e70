// The chest on the finish pier, with its origin on the planks; the place where its sticker is shown; and the palette
// that takes the sticker to the garage.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';

local art = kit.sheet(import 'props.sheet');
local tappable(size, offset, action) =
  [physics.box(size, offset, trigger=true), { type: 'Game.Games.Boats.IslandsClick', _onClick: kit.bind('..', action) }];

// The sticker rises between the lid and the box. `art` draws it: a sheet with a `chest` of a `box`, a `lid_shut` and a
// hidden `lid_open`.
local chest(art) = kit.object('Chest', position=[0, 0, -3], components=[
  tappable([3, 3], [0, 1], 'OpenChest'),
  sound.source('appear', play=true),
  anim.animator({
    Appear: anim.once(0.6, anim.pop('chest')) + anim.to('Open', 'OpenChest') + anim.next('Beckon'),
    Beckon: anim.loop(1.5, [anim.during(0, 0.55, [anim.hop('chest', 0.45), anim.wiggle('lid_shut', 6)]), anim.bob('Hand', 0.18, 2), anim.show('Hand')])
            + anim.to('Open', 'OpenChest', fade=0.05),
    Open: anim.once(0.7, [anim.squash('chest'), anim.hide('lid_shut'), anim.show('lid_open')]),
  }, 'Appear'),
], children=[
  art.rig('chest', { lid_open: { order: -16 } }, order=-14),
  kit.object('Hand', kit.renderer('common/ui#hand', 16), position=[0.7, 0.2], rotation=20, scale=0.7, active=false),
  particles.sparkle('Glitter', { radius: 1.2 }) { position: [0, 0.9] },
]);

local showcase = kit.object('StickerPlace', position=[0, 3.8, -3], components=[
  tappable([3.4, 3.4], [0, 0], 'PlayStickerToPaintAnimation'),
  sound.source('ta_da', play=true),
  anim.animator({
    Idle: anim.once(0.5, anim.pop('Halo')) + anim.to('Gone', 'GetSticker'),
    Gone: anim.once(0.4, anim.vanish('Halo')),
  }),
], children=kit.object('Halo', children=art.object('burst', order=8, components=anim.idle.spin(-12))));

local palette = kit.object('PaintingIcon', position=[-5.4, 5.3], components=anim.animator({
  Idle: anim.state() + anim.to('Catch', 'GetSticker', fade=0),
  Catch: anim.once(2.2, [anim.during(0, 0.22, anim.pop('palette')), anim.during(0.45, 0.75, anim.squash('palette'))])
         + anim.event(0.45, 'Play', part='Caught') + anim.event(0.45, 'Play', part='Chime') + anim.next('Gone'),
  Gone: anim.once(0.01, anim.scale('palette', 0)),
}), children=[
  art.object('palette', order=8),
  particles.stars('Caught'),
  kit.object('Chime', sound.source('success')),
]);

local treasure(chestArt) = kit.object('Treasure', {
  type: 'StickerChest',
  canOpen: true,
  _chestGameObject: 'Chest',
  _startStickerPoint: 'Inside',
  _stickerPoint: 'StickerPlace',
  _paintingPoint: 'PaintingIcon',
  _onChestClick: kit.bind('Opening', 'Play') + kit.bind('Gleam', 'Play'),
  _onStickerClick: kit.bind('Leaving', 'Play'),
}, [
  chest(chestArt),
  showcase,
  palette,
  kit.object('Inside', position=[0, 0.7]),
  particles.stars('Gleam') { position: [0, 1.2] },
  kit.object('Opening', sound.source('treasure')),
  kit.object('Leaving', sound.source('whoosh_up')),
]);

// The chest with its sticker and palette; a port may draw the chest of its own sheet.
{ of(sheet=art):: treasure(sheet) }
