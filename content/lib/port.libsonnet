// A port: one template that stands at both ends of the route. The boat leaves from the boathouse at its origin, and
// arrives from the left at its pier. docs/boats.md lists what the sheet holds.
local chest = import 'boats/ride/chest.libsonnet';
local hint = import 'boats/ride/hint.libsonnet';
local layout = import 'boats/ride/layout.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';

local deck = -0.3;  // the height of the pier and of the land
local orders = { scenery: -34, land: -30, pier: -24, inside: -9, doors: -6 };
local fromFloorToSky(x, width) = [x, layout.bottom, width, 24 - layout.bottom];

// The Home and sound buttons' corners, 30 and 180 of the canvas's 1080 units of height, with a little air below.
local buttons = (30 + 180 + 20) / 1080;

local swing(keys) = [anim.scale(door, x=keys) for door in ['door_left', 'door_right']];
local boathouse(art, life) = kit.object('Boathouse', {
  type: 'Game.Games.Boats.BoatsGarrage',
  _boatRunPosition: 'RunTo',
  _garageDoor: 'House',
  _wall: 'Wall',
  // Clear of the buttons' corners, and of the ride's hint, 330 in from the right edge.
  _buttons: buttons,
  _hint: hint.inset / 1080,
  _onOpen: kit.bind('Creak', 'Play'),
}, [
  kit.object('House', anim.animator({
    Idle: anim.state(),
    Garage_Open: anim.once(0.8, swing([[0, 1], [0.7, 0.02], [0.85, 0.09], [1, 0.06]])),
    Garage_Close: anim.once(1.6, swing([[0.3, 0.06], [0.8, 1], [0.9, 0.96], [1, 1]])) + anim.event(0.75, 'Play', part='Slam'),
  }), [
    art.rig('boathouse', { [id]: { components: life[id] } for id in std.objectFields(life) } + { inside: { order: orders.inside } }, order=orders.doors),
    kit.object('Slam', sound.source('knock_wood')),
  ]),
  kit.object('Creak', sound.source('door')),
  kit.object('RunTo', position=[9.5, layout.afloat]),
  kit.object('Wall', physics.boxAround(fromFloorToSky(-9, 4), fields={ friction: 0 }), position=[0, 0, 9], active=false),
]);

local fireworks(name, x, delay) = kit.extend(
  particles.fireworks(name, { startDelay: delay, sortingOrder: orders.scenery - 1 }) { position: [x, -1], active: false },
  anim.animator({ Idle: anim.loop(1.4) + anim.event(0.6, 'PlayRandomClipUsingAudioPooling', part='Bang') }),
  kit.object('Bang', sound.sound(clips=['firework', 'firework_2'], volume=0.6)),
);
local party = [
  fireworks('Rockets0', -35, 0),
  fireworks('Rockets1', -29.5, 0.3),
  fireworks('Rockets2', -24, 0.75),
  kit.extend(particles.confetti('Confetti', { playOnEnable: true, startDelay: 1.2 }) { position: [-27.5, deck], active: false }, sound.source('cheer', play=true)),
];

local finish = kit.object('FinishLine', position=[0, 0, 9], components=[
  physics.boxAround(fromFloorToSky(-52, 26), trigger=true),
  {
    type: 'Game.Games.Boats.Finish',
    _boatPosition: 'Berth',
    _heroPosition: 'Landing',
    _cameraPosition: 'Lookout',
    _boatMoveCurve: [[0, 0, 2.2, 2.2], [1, 1, 0, 0]],
    _chest: 'Treasure',
    _onFinish: kit.bind('Welcome', 'Play'),
    // The camera leans from the hero towards the boat, and moves aside, rises or stands back as little as it must to
    // show the pier, the chest with its hand, sticker and palette, the hero and the moored boat whole and clear of the
    // buttons, with each thing of the port in view whole too. The ride's hint is gone by then, so its place may hold
    // the port.
    _photoZoom: 6,
    _photoOffset: [-4, 2],
    _framed: ['Pier', 'Treasure'],
    _landmarks: ['Scenery', 'Land'],
    _buttons: buttons,
  },
]);

{
  deck:: deck,

  // `land` lies from x = -24 to the boathouse, with `scenery` behind it; both are lists of objects, back to front.
  // `pier` reaches from x = -29.6 to the land. `life` gives components to parts of the boathouse, by id.
  // `night` is how the finish copy looks when the boat comes at night: `dusk` tints the sprites it names, `glow` lights
  // others, and `asleep` names things that are gone by night.
  // `keepsakes` are the port's own things lost overboard, each `{ sheet, id, scale }`, which lie on the sea floor all
  // along the route. Only the start copy strews them: the finish copy's generator sees its "_finish" name and makes none.
  // `chestArt`, if given, is a sheet whose `chest` the finish's sticker chest is drawn with (boats/ride/chest.libsonnet).
  // Gives the port's template and those of its keepsakes.
  port(name, art, land, scenery, pier, life={}, night={ dusk: [], glow: [], asleep: [] }, keepsakes=[], chestArt=null)::
    local layer(name, order, things) = kit.object(name, { type: 'SortingGroup', sortingOrder: order }, things);
    local keepsake(thing) = kit.template(address=name + '/keepsakes/' + thing.id, root=kit.object(thing.id, [
      { type: 'Game.Reusable.ObjectView', width: 3, disableRenderer: true },
    ], thing.sheet.object(thing.id, [0, -0.05], layout.backSand + 1, scale=thing.scale)));
    local strewn = if std.length(keepsakes) == 0 then [] else [kit.object('Keepsakes', {
      type: 'Game.Reusable.RandomGeneration',
      _prefabs: ['@' + name + '/keepsakes/' + thing.id for thing in keepsakes],
      initElapsedDistance: 45,
      _distance: 880,
      _intervalMinMax: [22, 48],
      _verticalOffsetMinMax: 0.06,
    }, position=[0, layout.sand])];
    [kit.template(address=name, root=kit.object(name, [
      { type: 'BoastFinishFireworks', partciles: [each.name for each in party] },
      {
        type: 'NightMode',
        changes: [{ color: '#c7bfee', sprites: night.dusk }, { color: '#fff3a0', sprites: night.glow }],
        switchedObjects: night.asleep,
      },
    ], [
      layer('Scenery', orders.scenery, scenery),
      layer('Land', orders.land, land),
      layer('Pier', orders.pier, pier),
      boathouse(art, life),
      finish,
      kit.object('Berth', position=[-33.1, layout.afloat]),
      kit.object('Landing', position=[-27.4, deck]),
      kit.object('Lookout'),
      kit.object('Welcome', sound.source('fanfare')),
      (if chestArt == null then chest.of() else chest.of(chestArt)) { position: [-24.6, deck] },
      party,
      strewn,
    ]))] + [keepsake(thing) for thing in keepsakes],
}
