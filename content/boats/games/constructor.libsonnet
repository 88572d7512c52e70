// A boat constructor's island: an overhead conveyor brings departments of parts past a dock, hulls first, then masts,
// then what drives a boat, then upgrades. A finger drags a part down onto the dock, or taps it to send it there; each
// part that fits is mounted and the conveyor brings the next department. Once a hull floats in the dock the island's
// hero may be dragged aboard, or tapped to jump in, and the finished boat sails off with it.
//
// The departments stand 25.3 apart along the conveyor, so that only one is in view: the conveyor waits at 25.31 with
// all of them off to the right, and the island's opening brings the hulls in.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local looks = import 'boats/sea/looks.libsonnet';

local art = kit.sheet(import 'shipyard.sheet');
local face = kit.sheet(import 'boats/cargo/parts.sheet');

// Back to front; the island's own scenery is at -31 to -28.
local order = { tower: -28, rail: -27, trolley: -26, mast: -25, hero: -24, hull: -23, fitting: -22, factory: -21 };

local spot = [-1.6, 0.7];
local factoryAt = [5.75, 0.9];  // the middle of a mounted hull's deck, 0.45 above the water
// The hook of the middle trolley of the department in view: far enough left that the third trolley hangs clear of the
// close button in a 4:3 frame.
local belt = [-0.2, 7.2];
local railY = 8.18;
local slots = [-2.6, 0, 2.6];

// What each department carries: its parts, their size on their hooks, a finger's box about each (from its origin, in
// its own units), and for a hull its four mount points in order (mast, screw or wheel, motor, upgrades).
local departments = [
  {
    name: 'Hulls', at: -0.03, type: 'Body', scale: 0.68, order: order.hull,
    parts: [
      { id: 'hull_boat', part: 'BodyBoat', box: [-1.8, -0.95, 3.6, 2.4], anchors: [[0.2, 0.12], [-1.2, -0.55], [-1.5, 0.12], [1.0, 0.22]] },
      { id: 'hull_race', part: 'BodyRaceBoat', box: [-1.8, -0.8, 3.7, 2.4], anchors: [[0.1, 0.12], [-1.2, -0.42], [-1.55, 0.16], [1.0, 0.1]] },
      { id: 'hull_sub', part: 'BodySub', box: [-2.0, -0.9, 3.8, 2.4], anchors: [[0.15, 0.38], [-1.7, -0.22], [-1.3, 0.3], [1.0, 0.3]] },
    ],
  },
  {
    name: 'Masts', at: 25.32, type: 'Mast', scale: 0.62, order: order.mast,
    parts: [
      { id: 'mast_sail', part: 'MastSail', box: [-0.6, -0.2, 2.6, 3.1] },
      { id: 'mast_cabin', part: 'MastCabine', box: [-1.3, -0.3, 2.6, 2.6] },
      { id: 'mast_wing', part: 'MastWing', box: [-1.3, -0.2, 2.6, 2.8] },
    ],
  },
  {
    name: 'Drives', at: 51.03, type: 'Propellers', scale: 1, order: order.fitting,
    parts: [
      { id: 'motor', part: 'AllPropellerMain', box: [-1.4, -1.3, 2.0, 2.2], scale: 0.8 },
      { id: 'propeller', part: 'PropellerMain', box: [-1.3, -0.8, 1.6, 1.6], scale: 1.1 },
      { id: 'wheel', part: 'Wheel', box: [-0.85, -0.85, 1.7, 1.7] },
    ],
  },
  {
    name: 'Upgrades', at: 76.28, type: 'Upgrades', scale: 0.8, order: order.fitting,
    parts: [
      { id: 'balloons', part: 'Balloon', box: [-1.1, -0.1, 2.3, 2.9], scale: 0.7 },
      { id: 'flag', part: 'Flag', box: [-0.5, -0.1, 2.0, 2.1] },
      { id: 'beacon', part: 'Police', box: [-0.8, -0.3, 1.6, 1.6], scale: 1.1 },
    ],
  },
];

// Each part swings a little on its hook, and so rocks gently once mounted.
// The screw and the paddle wheel turn all the while.
local turning = {
  propeller: anim.player(0.5, anim.scale('.', y=[[0, 1], [0.5, 0.15], [1, 1]])),
  wheel: anim.player(4, anim.spin('.', -1)),
};
local picture(id, partOrder, seconds) = art.object(id, name='Picture', order=partOrder, components=std.get(turning, id, anim.player(seconds, anim.sway('.', 1.6))));

local part(department, each, index) =
  local scale = std.get(each, 'scale', department.scale);
  local bounds = art.bounds(each.id);
  local top = bounds[1] + bounds[3];
  local isHull = department.type == 'Body';
  kit.object('Slot' + index, [art.renderer('trolley', order.trolley)], [
    kit.object(each.part, [
      // Level on the sea: a finished boat that bumps the ridden one is pushed along, never lifted or turned.
      physics.kinematic({ gravityScale: 0 } + (if isHull then { freezeY: true, freezeRotation: true } else {})),
      physics.boxAround(each.box, trigger=true),
      { type: 'DragShipSide', partType: department.type, partName: each.part },
    ] + (if isHull then [physics.boxAround([each.box[0] + 0.3, each.box[1] + 0.1, each.box[2] - 0.6, 1.0])] else []),
    // A hull's mount points come first, as the constructor takes them by their place; a little nearer, so that a finger
    // finds what is mounted before the hull under it.
    (if isHull then [kit.object(name, position=each.anchors[i] + [-0.1]) for i in std.range(0, 3) for name in [['MastAt', 'ScrewAt', 'MotorAt', 'DeckAt'][i]]] else [])
    + [picture(each.id, department.order, 2.6 + 0.4 * index)]
    // The finished boat leaves a trail of bubbles as it sails.
    + (if isHull then [kit.object('Bubbles', position=[-1.2, -0.6], components={
         type: 'Game.Games.Boats.Water.PoolingWaterBubbles',
         prefab: '@' + looks.bead,
         rectangle: [1.2, 0.4],
         frequency: 10,
       })] else [])
    + (if each.part == 'Balloon' then [kit.object('Knot', [physics.circle(0.3, trigger=true), { type: 'UpgradeAdd' }])] else [])
    + (if each.part == 'Police' then [particles.twinkle('Flash') { position: [0, 0.6] }] else []),
    position=[0, -top * scale], scale=[scale, scale, 1], tag=if isHull then 'MiniBoat'),
  ], position=[slots[index], 0]);

// Scenery of the game that answers a tap at once, with a sound and a move.
local toy(id, object, clip, tapped, idle=anim.state(), burst=null) = kit.extend(object, [
  physics.boxAround(art.bounds(id), trigger=true),
  { type: 'InteractiveObject', _states: ['Tap'] },
  sound.sound(clip),
  anim.animator({
    Idle: idle,
    Tapped: anim.once(0.9, tapped) + anim.on('Tap', fade=0.05) + anim.event(0, 'PlaySound')
            + (if burst != null then anim.event(0, 'Play', part=burst.name) else {}) + anim.next('Idle'),
  }),
], if burst != null then [burst] else []);

// The island's hero: the duckling who builds the boats, drawn in the island's own sheet. It has a body that a finger
// pulls by a joint, and moves of its own for greeting, showing off a boat, jumping aboard and sailing away.
local sides = ['Left', 'Right'];
local flap(times) = [anim.sway('ArmLeft', 24, times), anim.sway('ArmRight', -24, times, 0.1)];
local laugh = anim.repeat(3, anim.turn('Jaw', [0, -18, 0]));
local speak = anim.event(0.05, 'PlaySound');
local rest = anim.next('Idle', fade=0.2);
local sailing = anim.to('Sailing', 'IsOnBoat == true', fade=0.2);
local moves = {
  Idle: anim.loop(4.4, [
    anim.breathe('Figure', 0.02, 2),
    anim.sway('Head', 3),
    anim.sway('ArmLeft', 8, 2),
    anim.sway('ArmRight', 5, 2, 0.3),
    anim.sway('Tail', 10, 2),
    anim.blink(['OpenLeft', 'OpenRight'], span=0.05),
  ]) + sailing,
  Greeting: anim.once(1.6, [anim.sway('ArmLeft', 34, 4), anim.turn('Head', [0, 8, 8, 0]), anim.during(0, 0.45, anim.hop('Figure', 0.4)), laugh, anim.sway('Tail', 16, 4)])
            + anim.on('Greet') + speak + rest,
  Giving: anim.once(0.8, [anim.squash('Figure', 0.1), anim.turn('ArmLeft', [0, -30, -26, 0]), anim.show(['HappyLeft', 'HappyRight']), anim.hide(['OpenLeft', 'OpenRight'])])
          + anim.on('Give') + rest,
  Show: anim.once(1.4, [anim.repeat(2, anim.hop('Figure', 0.5)), flap(4), laugh, anim.show(['HappyLeft', 'HappyRight']), anim.hide(['OpenLeft', 'OpenRight'])])
        + anim.on('Show') + speak + anim.event(0.1, 'Play', part='Stars') + rest,
  Jump: anim.once(1.2, [anim.during(0, 0.35, anim.squash('Figure', 0.25)), anim.during(0.35, 1, flap(4)), anim.turn('Head', [0, 10, 0])])
        + anim.on('Jump', fade=0.05) + speak + rest,
  Land: anim.once(0.8, [anim.during(0.6, 1, anim.squash('Figure', 0.2)), flap(3)]) + anim.on('Land', fade=0.05) + speak + rest,
  // Aboard, it waves goodbye.
  Sailing: anim.loop(1.8, [anim.sway('ArmLeft', 40, 2), anim.sway('Head', 4), anim.sway('Tail', 12, 2), anim.blink(['OpenLeft', 'OpenRight'], at=0.7, span=0.05)])
           + anim.to('Idle', 'IsOnBoat == false', fade=0.2),
};

local hero(islandArt, voice) =
  local head = islandArt.place('Head', 'Islander');
  local top = head[1] + islandArt.bounds('Head')[1] + islandArt.size('Head')[1];
  islandArt.rig('Islander', {
    Islander: {
      scale: [0.8, 0.8, 1],
      components: [
        anim.animator(moves, parameters={ IsOnBoat: false, Greet: 'trigger', Give: 'trigger', Show: 'trigger', Jump: 'trigger', Land: 'trigger' }),
        sound.sound(voice),
        physics.kinematic({ mass: 1 }),
        physics.box([2.2, top], [head[0] / 2, top / 2], trigger=true),
        { type: 'HeroDrag' },
        { type: 'StalkingEyes', eyes: [{ eyeParent: 'Open' + side, eye: 'Pupil' + side, radiusOfMovement: 0.045 } for side in sides] },
      ],
      children: particles.stars('Stars', { sortingOrder: order.hero }) { position: [head[0], top] },
    },
  } + {
    ['Eye' + side]: {
      children: [
        face.object('eye', name='Open' + side, order=order.hero, children=face.object('pupil', name='Pupil' + side, order=order.hero)),
        face.object('eye_happy', name='Happy' + side, order=order.hero) { active: false },
      ],
    }
    for side in sides
  }, islandArt.place('Islander'), order.hero);

{
  // The objects of the game, for `route.island`'s `children`. `islandArt` is the island's sheet, which draws the hero
  // as its `Islander`: give the island `parts={ Islander: { omit: true } }`, since the game rigs it.
  game(islandArt, voice):: [
    hero(islandArt, voice),
    kit.object('HeroHome', position=islandArt.place('Islander')),
    kit.object('Shipyard', children=[
      art.object('pylon', [-3.75, 0.9], order.tower, name='Tower'),
      kit.object('Rail', render.tiled(art.sprite('rail'), [80, 0.24], order.rail), position=[0, railY]),
      kit.object('Belt', position=belt, children=kit.object('Conveyor', position=[25.31, 0], children=[
        kit.object(department.name, position=[department.at, 0], children=[
          part(department, department.parts[i], i)
          for i in std.range(0, std.length(department.parts) - 1)
        ])
        for department in departments
      ])),
      art.object('ghost', spot, order.tower, name='Ghost', components=anim.idle.pulse(0.03, 2)),
      // A boat that a finger drags about stays at the post, out of the dock.
      kit.object('Fender', layer='Boat', position=[-5.4, 0, 2], components=physics.boxAround([-0.2, -3, 0.4, 14])),
      kit.object('ShipSide', tag='ShipSide', position=[spot[0] + 0.05, 2.25], components=physics.box([3.5, 5.5], trigger=true)),
      // The mount point: a hull is parented here, so it holds nothing else.
      kit.object('Slip', [
        {
          type: 'ConstuctorManager',
          constuctor: '../Belt/Conveyor',
          hero: '../../Islander',
          heroPos: '../Seat',
          _initHero: '../../HeroHome',
          speechBubble: '../../Scenery/Bubble/Cloud',
          sound: '.',
        },
        sound.sound('ratchet', clips=['pick_up', 'pop', 'click', 'snap'], volume=0.7),
      ], position=spot),
      kit.object('Seat', position=kit.add(spot, [-0.75, -0.25])),
      toy('factory', art.object('factory', factoryAt, order.factory, name='Factory'), 'horn_truck', anim.squash('.', 0.03),
          burst=particles.smoke('Puffs', particles.burst(8) + { sortingOrder: order.factory }) { position: [3.65, 8.6] }) {
        children+: [toy('gear', art.object('gear', [3.05, 2.1], order.factory, name='Gear'), 'ratchet', anim.turn('.', [0, -360]), idle=anim.loop(8, anim.spin('.', -1)))],
      },
    ], active=false),
  ],

  // What the game covers beyond the island's picture, for `route.island`'s `frame`: the factory at the right.
  frame:: [0, factoryAt[0] + art.extent('factory')[0] + art.extent('factory')[2] + 0.3],

  // The conveyor waits with every department off to the right and brings the hulls in; a boat that sailed off last
  // time is back on its hook, and the hero at home.
  onOpen:: kit.setActive('Shipyard', true) + kit.bind('Shipyard/Slip', 'ResetConveer') + kit.bind('Shipyard/Slip', 'OnOpenReseter')
           + kit.bind('Shipyard/Slip', 'Next'),
  // Closed at any moment: nothing stays in a finger or on its way, and a boat that set off sails on.
  onClose:: kit.bind('Shipyard/Slip', 'ResetConveer') + kit.setActive('Shipyard', false),
}
