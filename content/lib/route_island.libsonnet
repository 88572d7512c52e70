// An island of the boats' route, from one sheet. docs/boats.md lists what the sheet holds.
local islander = import 'boats/cargo/islander.libsonnet';
local life = import 'boats/sea/life.libsonnet';
local kinds = import 'boats/cargo/kinds.libsonnet';
local sea = import 'boats/sea/layout.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local touch = import 'lib/touch.libsonnet';

local shared = kit.sheet(import 'boats/cargo/parts.sheet');
local floor = kit.sheet(import 'boats/sea/art.sheet');
local beach = kit.sheet(import 'shell/menu/sea.sheet');

local offshore = sea.horizon - 0.8;  // the waterline of a closed island
local orders = { seabed: islander.order - 2, land: islander.order - 1, goods: islander.order + 1, front: islander.order + 2 };
local view = { centre: [-3.2, 3], size: 6.5, left: -13.6, right: 7 };
local goodsScale = 1.14;  // makes a thing on a shelf big enough for a small finger
local berth = [-9.2, 0.5];
local margin = 0.3;  // between what the open view must show and its edge

local templates(names) = ['@' + kinds.address(kind) for kind in names];
local stock(names) = {
  _prefabs: templates(names),
  _hiddenOrder: orders.goods,
  _onShelfOrder: orders.goods,
  _onShelfRotation: -8,
  _onAdd: kit.bind('Islander', 'SetTrigger', 'Give'),
};

local bubble(pictures) = kit.object('Cloud', [
  shared.renderer('bubble', orders.front, color=[1, 1, 1, 0]) { enabled: false },
  { type: 'SpeechBubble', _pictures: ['Wish_' + kind for kind in pictures] },
  anim.idle.bob(0.08),
], [
  kit.object('Wish_' + kind, [kit.renderer(kinds.sprite(kind), orders.front), anim.idle.sway(6, 2)], scale=0.72, active=false)
  for kind in pictures
]);

// What grows and what lies on an island's foot, each as [sheet, sprite, the scale that sizes it to the others].
local plants = [[shared, 'weed', 1], [shared, 'weed', 1.1], [shared, 'coral', 1], [shared, 'coral_fan', 0.9]];
local strewn = [[shared, 'pebbles', 1], [floor, 'rock_small', 1], [floor, 'rock_big', 0.8], [floor, 'shell_spiral', 0.8], [beach, 'starfish', 1.6], [beach, 'shell', 1.5]];

// The island's foot, which only shows from close by. Its own name sows it: the shelf's flanks lean their own way, and
// plants take turns with stones and shells along its face, each picked, placed, sized and swaying by chance.
local seabed(name, colors) =
  local random = kit.random(std.parseHex(std.substr(std.md5(name), 0, 6)));
  local lean(n) = random.range(n, -0.4, 0.4);
  local slope(inset, color, bottomColor) = render.ground(
    [[-10.5 + 2 * inset + lean(1), -8], [-8.2 + 1.5 * inset + lean(2), -3.9], [-6.9 + inset + lean(3) / 2, -1.5], [-5.9 + inset, -0.1], [0, 0.1],
     [6.2 - inset, -0.1], [7.3 - inset + lean(4) / 2, -1.6], [8.8 - 1.5 * inset + lean(5), -4], [11 - 2 * inset + lean(6), -8]],
    bottom=-8.5, color=color, bottomColor=bottomColor, order=orders.seabed
  );
  local count = random.int(7, 7, 9), from = -6.4, to = 6.8, step = (to - from) / count, plantsFirst = random.chance(8, 0.5);
  local thing(i) =
    local n = 10 + 8 * i, isPlant = (i % 2 == 0) == plantsFirst;
    local pick = random.pick(n, if isPlant then plants else strewn);
    pick[0].object(pick[1], [from + step * (i + 0.5) + random.range(n + 1, -0.3, 0.3) * step, random.range(n + 2, -2.9, -1.5)], orders.seabed,
                   flipX=random.chance(n + 3, 0.5), scale=pick[2] * random.range(n + 4, 0.8, 1.2),
                   components=if isPlant then anim.idle.sway(random.range(n + 5, 3, 6), random.range(n + 6, 2.6, 4.4)));
  kit.object('Seabed', slope(0, colors[0], colors[1]), [thing(i) for i in std.range(0, count - 1)]);

// Solid while the island is open: its ground, and walls at the sides of its frame, so that nothing gets lost. The one
// behind the boat stands a little out of sight, where a thing thrown past the boat may hide for a moment.
local bounds(ground, frame) = kit.object('Bounds', position=[0, 0, 2], components=[
  physics.polygon([[-7.2, -8], [-5.6, 0], [-4.4, ground], [frame[1], ground], [frame[1], -8]], fields={ friction: 0.8 }),
  physics.boxAround([frame[0] - 3.8, -8, 2, 40]),
  physics.boxAround([frame[1], -8, 2, 40]),
]);

// How far before the rest of the island a target of that size stands: where the islander stands before the volcano,
// or a frog before the tree, the smaller takes the finger, and the bigger takes it elsewhere.
local before(art, id, size) = { position: art.part(id).position + [std.min(0.002 * size[0] * size[1], 0.04) - 0.045] };

// A toy takes the finger around its drawing, and over at least 12% of what the open view shows at its widest, 15.5
// units at 4:3, so that a frog on a branch or the chicks beside the igloo are a child's target too.
local toyReach = 1.9;
local toy(art, id, own) = before(art, id, art.bounds(id)[2:4]) + {
  components: [
    std.get(own, 'components', []),
    touch.around(art.bounds(id), toyReach),
    { type: 'InteractiveObject', _states: ['Tap'] },
    sound.sound(own.sound),
    anim.animator({
      Idle: if 'idle' in own then own.idle else anim.state(),
      Tapped: std.get(own, 'tapped', anim.once(0.6, anim.squash('.', 0.12))) + anim.on('Tap', fade=0.05) + anim.event(0, 'PlaySound')
              + (if 'burst' in own then anim.event(0, 'Play', part=own.burst.name) else {}) + anim.next('Idle'),
    }),
  ],
  children: [std.get(own, 'burst'), std.get(own, 'children')],
};

{
  orders:: orders,
  goodsScale:: goodsScale,
  view:: view,  // the open island's camera: its middle, half its height, and the edges of what it shows
  margin:: margin,

  // ---- What a marker in `goods` may be ----
  shelf(names):: { kinds: names, marker: { components: { type: 'ObjectOnShelf' } + stock(names) } },
  // Its things slide from the marker down to the marker `Foot` inside it.
  chute(names):: { kinds: names, marker: { components: { type: 'ObjectOnSlider', destinationPoint: 'Foot', _duration: 0.7 } + stock(names) } },
  // One thing after another grows out of it, each as the last is taken.
  dispenser(names):: {
    kinds: names,
    marker: {
      components: {
        type: 'GenerationObjects',
        objectsDrag: templates(names),
        pullingParent: 'Holder',
        scaleOffset: 1,
        curve: [[0, 0, 0, 4], [0.6, 1.12], [1, 1, 0, 0]],
      },
      children: kit.object('Holder'),
    },
  },
  // One rare thing for each visit.
  slot(name):: {
    kinds: [name],
    marker: { children: kit.object('Slot', layer='CargoZone', scale=0.9, components=[
      physics.circle(0.4, trigger=true),
      { type: 'DropToIsland', _autoFillPrefab: templates([name])[0], _align: true, _angle: 0, _dropInOrder: orders.goods },
    ]) },
    onOpen: kit.bind('Slot', 'MakeDroppedNull') + kit.bind('Slot', 'AutoFill'),
  },

  // A thing that tumbles from `position` into the sea once it is switched on.
  windfall(name, kind, position):: kinds.object(kind, { type: 'Game.Games.Boats.FallingObjectAnimation', animatioDuration: 0.7, scaleMultiplier: 0.8 })
                                   { name: name, position: position, active: false },

  // `goods` is { MARKER: shelf, chute or slot }. `toys` is { PART: { sound, idle, tapped, burst, children, components } }: scenery
  // that answers a tap, with two states and a particle effect if it likes. `parts` overrides the rig as usual.
  // `ground` is the height at which dropped things come to rest; `foot` the colours of the slope under water. The open
  // view shows the island's picture whole at any shape of the screen, and `frame` ([from x, to x]) too: what a game's
  // own objects cover. A game
  // of the island is more `children`, started by `onOpen` and put back by `onClose`, which run as the island does;
  // `onOpened` runs once the island stands in its open place, for a game that reads where things are in the world.
  // `greeting` is the islander's trigger as the boat comes and the island opens: none for one that greets in its own way.
  // `heroes` are the templates of the heroes that its games dress in the costumes of their `homes`: the route makes them.
  island(name, art, voice, goods, toys={}, parts={}, ground=0.9, foot=['#f0cf8e', '#d9b273'], frame=[0, 0], children=[], onOpen=[], onOpened=[], onClose=[], greeting='Greet',
         heroes=[])::
    local greet = if greeting == null then [] else kit.bind('Islander', 'SetTrigger', greeting);
    local drawn = art.extent('Island');
    local framed = [std.min(std.min(view.left, drawn[0] - margin), frame[0]), std.max(std.max(view.right, drawn[0] + drawn[2] + margin), frame[1])];
    local markers = std.objectFields(goods);
    local nearer(id) = art.part(id).position + [-0.05];  // a finger finds these before the scenery
    local overrides = islander.parts(art, voice) + { Islander+: before(art, 'Islander', islander.size(art)) } + parts + { [id]: toy(art, id, toys[id]) for id in std.objectFields(toys) } + {
      [id]: { position: nearer(id), scale: [goodsScale, goodsScale, 1] } + goods[id].marker
      for id in markers
    } + {
      [if art.has('Foot') then 'Foot']: { position: kit.mul(art.part('Foot').position, 1 / goodsScale) },
      [if art.has('Front') then 'Front']+: { order: orders.front },
      // An islander with nothing to offer has no wishes.
      [if art.has('Bubble') then 'Bubble']: { children: bubble(std.set(std.flatMap(function(id) goods[id].kinds, markers))) },
    };
    local shown(open) = kit.setActive('Near', open) + kit.setActive('Loose', open) + kit.setActive('Surf', !open);
    kit.object(name, position=[0, offshore], components=[
      physics.boxAround([-6.2, -0.6, 12.8, 8.4], trigger=true),
      { type: 'Game.Games.Boats.OnObjectClick', _onClick: kit.bind('.', 'Open') },
      { type: 'Game.Reusable.LinkPos.LinkPositionIsland', x: false, yValue: 0 },
      { type: 'Game.Reusable.ObjectView', disableChildren: true },
      { type: 'GetIslandInfo', _startPoint: 'Start', _endPoint: 'End' },
      { type: 'Game.Games.Boats.GetObjectEdges', _startPoint: 'Start', _endPoint: 'End' },
      sound.sound(clips=['magic', 'whoosh']),
      { type: 'IslandMusicPlayer', onBoatVolume: 0.5, transitionDuration: 1.2 },
      {
        type: 'Game.Games.Boats.Island',
        _onOpenOffset: [0, sea.waterLine + 1],
        _cameraPosition: 'View',
        _boatPosition: 'Berth',
        _rope: 'Rope',
        _islandOpenCameraZoomValue: view.size + 1.5,
        _cameraZoomValue: view.size,
        _frame: framed,
        objects: 'Loose',
        onOpen: shown(true) + kit.bind('.', 'PlaySoundClip', 0) + greet
                + std.flatMap(function(id) std.get(goods[id], 'onOpen', []), markers) + onOpen,
        onClose: shown(false) + kit.bind('.', 'PlaySoundClip', 1) + onClose,
        onOpenComplete: onOpened,
      },
    ], children=[
      // The boat at the island: the first zone among its children, since the open button follows that one. It
      // reaches past the berth even while the island is small, so that the button stays after a close.
      kit.object('Harbour', layer='CargoZone', position=[0, 0, 30], components=[
        physics.box([32, 60], trigger=true),
        {
          type: 'Game.Games.Boats.OnBoatDetected',
          _boxSizing: true,
          _onBoatEnter: kit.bind('..', 'SetTargetIsland') + greet,
          _onBoatExit: kit.bind('..', 'ResetTargetIsland'),
        },
      ]),
      // The music steps back while the boat is here, so that the island's own sounds are heard.
      kit.object('Hush', layer='Sensor', position=[0, 0, 9], components=[
        physics.boxAround([-12, -20, 24, 40], trigger=true),
        { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('..', 'BoatEnter'), _onBoatExit: kit.bind('..', 'BoatExit') },
      ]),
      // Where the island stands, for what floats on the sea to keep clear of.
      kit.object('Area', tag='IslandArea', layer='Sensor', position=[0, 0, 9], components=physics.boxAround([-7, -20, 14, 40], trigger=true)),
      art.rig('Island', overrides, [0, 0, 0.2], orders.land) { name: 'Scenery' },
      shared.object('surf', [0.2, -0.25], orders.front, name='Surf', scale=2, components=anim.idle.pulse(0.02, 2.6)),
      kit.object('Near', active=false, children=[seabed(name, foot), bounds(ground, framed)]),
      shared.object('post', [-5.7, 0.45], orders.front, name='Post', children=kit.object('Rope', position=[0, 0.35], active=false, components=[
        render.line(width=0.1, color='#fff0c8', order=orders.front),
        { type: 'Game.Games.Boats.IslandRope', _count: 12, _offset: -0.9 },
      ])),
      kit.object('Loose', active=false, position=[0, 0, -1]),
      kit.object('View', position=view.centre),
      kit.object('Berth', position=berth),
      kit.object('Start', position=[2 * view.left, 0]),  // twice as far, since they are read while it is half its size
      kit.object('End', position=[2 * view.right, 0]),
    ] + children) + { heroes:: heroes },

  // The documents of a port's islands: a template for each, and the list that spreads them along the route in this order.
  // An island given a `window` of its own ([from x, to x]) stands in it, and leaves the others where they would be
  // without it: the same shuffle and the same stretches. The list brings the sea's life of the port's own route along,
  // and the templates of the heroes that the islands' games dress in the port's costume, each once.
  route(address, port, islands, children=[])::
    local windowed(island) = std.objectHasAll(island, 'window');
    local spread = [island for island in islands if !windowed(island)];
    local stretch = 820 / std.length(spread);
    local addressOf(island) = address + '/' + island.name;
    local heroes = { [hero.address]: hero for island in islands if std.objectHasAll(island, 'heroes') for hero in island.heroes };
    [kit.template(island, addressOf(island)) for island in islands] + std.objectValues(heroes) + [kit.template(kit.object('Islands', children=[life.objects(port)] + children, components={
      type: 'Game.Games.Boats.Water.IslandsGenerationList',
      _prefabs: [{
        portName: port,
        generable: std.mapWithIndex(function(i, island) { obj: '@' + addressOf(island), positionMinMax: [60 + i * stretch, 950] }, spread)
                   + [{ obj: '@' + addressOf(island), isConsistently: true, positionMinMax: island.window } for island in islands if windowed(island)],
      }],
    }), address)],
}
