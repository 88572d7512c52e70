// An aircraft, from its drawing. docs/planes.md lists what the sheet holds.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local selection = import 'lib/selection.libsonnet';
local sound = import 'lib/sound.libsonnet';
local analytics = import 'lib/analytics.libsonnet';
local pilot = import 'planes/fleet/pilot.libsonnet';

local fittings = kit.sheet(import 'planes/fleet/fittings.sheet');
local type(name) = 'Kivo.Planes.' + name;

// Orders within the plane; the pilot's own group is at -5, between the seat's back and the body.
local order = { trail: -16, flame: -12, back: -10, wheels: -8, body: 0 };
local wheelsDown = 1.9;  // from the origin down to where the wheels or skids touch
local groundY = -3.6;  // where they roll on the runway

// ---- The animator, which every aircraft shares ----------------------------------------------------------------------
// Flying left is a half turn about z, so the body rolls over to stand upright again: the base layer keeps it so.
local roll(from, to) = anim.track('Body', 'rotation.x', [[0, from], [1, to]]);
local whoosh = anim.event(0.05, 'PlaySound', part='Whoosh');  // the air rushing past as it rolls over
local facing = {
  Right: anim.state(anim.clip(1, anim.track('Body', 'rotation.x', 0))),
  Left: anim.state(anim.clip(1, anim.track('Body', 'rotation.x', 180))),
  MoveLeft: anim.once(0.45, roll(0, 180)) + whoosh + anim.on('MoveLeft', fade=0) + anim.on('FlipLeft', fade=0) + anim.next('Left', fade=0),
  MoveRight: anim.once(0.45, roll(180, 360)) + whoosh + anim.on('MoveRight', fade=0) + anim.on('FlipRight', fade=0) + anim.next('Right', fade=0),
};

local spinning = anim.optional([
  anim.scale('Propeller', y=[1, 0.25, 1]),
  anim.scale('Rotor', x=[1, 0.2, 1]),
  anim.scale('Rotor2', x=[0.2, 1, 0.2]),
  anim.spin('TailRotor'),
]);
local engine = anim.layer('Engine', {
  Idle: anim.loop(0.5, spinning) + anim.to('Flying', 'FlightStatus == true', fade=0.3),
  Flying: anim.loop(0.16, spinning) + anim.to('Idle', 'FlightStatus == false', fade=0.5),
});

// Riding the air: it bobs and rocks, while the take-off fades the still layer above it out.
local oscillation = anim.layer('Oscillation', {
  Idle: anim.loop(2.4, [anim.bob('Wobble', 0.12), anim.sway('Wobble', 2.5), anim.optional(anim.sway('Skids', -1.5, 2))]),
});
local still = anim.layer('NoOscillation', {
  Idle: anim.state(anim.clip(1, [anim.move('Wobble', 0, 0), anim.turn('Wobble', 0)])),
});

// Out on the ground, tucked away in the air, and out again over the runway.
local chassis = anim.layer('Chassis', {
  Chassis: anim.state() + anim.to('Retract', ['FlightStatus == true', 'Chassis == false'], fade=0),
  Retract: anim.once(0.5, anim.optional([anim.scale('Wheels', [[0, 1], [0.3, 1.08], [1, 0]]), anim.move('Skids', y=[[0, 0], [1, 0.12]])]))
           + anim.next('Tucked', fade=0),
  Tucked: anim.state(anim.clip(1, anim.optional([anim.scale('Wheels', 0), anim.move('Skids', y=0.12)])))
          + anim.to('Extend', 'Chassis == true', fade=0) + anim.to('Extend', 'FlightStatus == false', fade=0),
  Extend: anim.once(0.5, anim.optional([anim.scale('Wheels', [[0, 0], [0.7, 1.12], [1, 1]]), anim.move('Skids', y=[[0, 0.12], [1, 0]])]))
          + anim.next('Chassis', fade=0),
}, start='Chassis');

local controllerAddress = 'planes/fleet/plane';
local controller = anim.controller(facing, start='Right', layers=[engine, oscillation, still, chassis], parameters={
  FlightStatus: false,
  Chassis: false,
  Turn: false,
});

// ---- The parts ------------------------------------------------------------------------------------------------------

local flame(art, look) = kit.object('Flame', [
  anim.animator({
    Off: anim.state(anim.clip(1, anim.scale('Fire', 0))) + anim.to('Burn', 'Init', fade=0),
    Burn: anim.loop(0.3, [anim.scale('Fire', x=[0.55, 0.62, 0.55], y=[0.5, 0.44, 0.5]), anim.fade('Fire', 0.7)])
          + anim.to('Fast', 'IsFast == true', fade=0.2) + anim.to('Off', 'Stop', fade=0.2),
    Fast: anim.loop(0.18, [anim.scale('Fire', x=[1, 1.15, 1], y=[1, 0.9, 1])])
          + anim.to('Burn', 'IsFast == false', fade=0.3) + anim.to('Off', 'Stop', fade=0.2),
  }, 'Off', parameters={ IsFast: false }),
  { type: type('Trail.FlameAnimationController'), _flameControl: 'Control' },
], kit.object('Control', children=kit.object('Fire', fittings.renderer(look.flame, order.flame))),
   position=art.place('Flame'), rotation=180);

local trails(art, look) =
  local at = art.place('TrailPoint');
  local line(name, color, on=true) = kit.object(name, [
    render.trail(look.trailWidth, 0.9, color, order.trail) + { emitting: false, minVertexDistance: 0.15 },
    // Thins away as the plane shrinks into a portal, or its line would cross the sky to the other end.
    { type: type('Outdoor.PlaneLineRenderer'), _lineRenderer: '.' },
  ], position=at);
  [
    line('Trail', '#ffffffd0'),
    line('PaintTrail1', '#ffffff'),
    line('PaintTrail2', '#ffffff'),
    kit.extend(particles.sparkle('Sparkles', {
      playOnEnable: false, space: 'World', radius: 0.3, rateOverTime: 0, rateOverDistance: 3, sortingOrder: order.trail + 1,
    }) { position: at }, { type: type('Trail.PlanesColoredParticles'), _listenTrail: 'Main', _particle: '.' }),
  ];

local exhaust(art) = [
  particles.exhaust('Puffs', { playOnEnable: false, space: 'World', rateOverTime: 6, sortingOrder: order.trail + 2 }) { position: art.place('Exhaust') },
  particles.sparkle('Custom', {
    playOnEnable: false, space: 'World', rateOverTime: 10, rateOverDistance: 2, radius: 0.4, sortingOrder: order.trail + 3,
    sprites: ['common/particles#sparkle'],
  }) { position: art.place('Exhaust') },
];

// The sounds of one engine, by flying state: planes/fleet/engines.sounds has them as <engine>_<state>.
local engineSounds(engine) =
  local clip(state) = 'planes/fleet/engines/' + engine + '_' + state;
  local loop(state, flying) = { _flyingState: flying, _loop: true, _sound: clip(state) };
  local once(state, flying) = { _flyingState: flying, _loop: false, _sound: clip(state) };
  kit.object('Engine', [
    sound.source(), sound.source(),
    {
      type: type('Audio.AirVehicle.AirVehicleSound'),
      _volumeDuration: 0.4,
      _airVehicleAudioSources: [{ audioSource: '.:AudioSource:0' }, { audioSource: '.:AudioSource:1' }],
      _airSoundCategories: [
        once('start', 'StartEngine'),
        loop('idle', 'Idling'),
        loop('takeoff', 'TakeOff'),
        loop('calm', 'CalmFlying'),
        loop('climb', 'Climbing'),
        loop('fall', 'Falling'),
        loop('manual', 'Manual'),
        loop('turbo', 'Turbo'),
        once('landing', 'Landing'),
        { _flyingState: 'Flip', _playOneShot: true, _sound: clip('flip') },
      ],
    },
  ]);

// Groups of a plane's drawing that its picture leaves out, since the flight puts its own things there.
local unpictured = ['Hero', 'Flame', 'TrailPoint', 'Exhaust'];
local picture(art, more={}) = art.rig('plane', {
  [id]: { omit: true }
  for id in unpictured
  if art.has(id)
} + {
  back: { order: order.back },
  [if art.has('Wheels') then 'Wheels']: { order: order.wheels },
  [if art.has('Skids') then 'Skids']: { order: order.wheels },
} + more);

// What moves of its own on an aircraft's picture, by group: `look.parts` gives their components.
local living(look) = { [id]: { components: look.parts[id] } for id in std.objectFields(look.parts) };

local root(name, art, look) =
  local outline = art.outline('body');
  kit.object(name, tag='Player', layer='Plane', components=[
    render.group(200, 'Vehicle'),
    anim.use(controllerAddress),
    { type: type('Vehicles.StateMachine.ChassisBehaviour'), states: ['Chassis'] },
    { type: type('Vehicles.StateMachine.TurnBehaviour'), states: ['MoveLeft', 'MoveRight'] },
    { type: type('Vehicles.PlaneBehaviour'), _minY: groundY + wheelsDown },
    {
      type: type('Vehicles.PlaneController'),
      heroPosition: 'Seat',
      hookTransform: 'Hook',
      anchorPoint: 'Anchor',
      rotatingBody: 'Body',
      _flames: if look.blades then [] else ['Flame'],
      _planesLayerID: 'Vehicle',
      _outdoorLayerID: 'Vehicle',
    },
    { type: type('Vehicles.PlaneManualModeController') },
    { type: type('Vehicles.PlaneTakeoffController'), _plane: '.', _manualModeController: '.' },
    { type: type('Vehicles.PlaneCameraOperator') },
    { type: type('Trail.TrailController'), _customParticle: 'Custom', _autopilotParticle: 'Puffs' },
    {
      type: type('Trail.PlanesTrail'),
      _trailType: 'Main',
      _defaultTrail: 'Trail',
      _coloredTrail: ['PaintTrail1', 'PaintTrail2'],
      // Rotors leave no line across the sky.
      _enabledStates: if look.blades then [] else ['Manual', 'Climbing', 'Falling', 'Turbo'],
    },
    {
      type: type('Outdoor.PlaneView'),
      _bodySprite: 'body',
      paintingScenePosition: [0, look.garageY],
      planesScenePosition: [0, groundY + wheelsDown],
    },
    // What the sponge rubs and a finger presses: kept out of every contact by its layer.
    physics.kinematic(),
    physics.polygon(outline, trigger=true),
    analytics.paintedVehicle,
  ], children=[
    local wobble = kit.object('Wobble', children=[
      picture(art, living(look) + {
        body: { tag: 'Player', layer: 'Plane' },
        plane: { children: [
          kit.object('Seat', position=art.place('Hero', 'plane'), scale=pilot.scale),
          // A finger on the pilot steers too. Just behind him, so that his head gets the taps in the garage.
          kit.object('PilotTouch', physics.circle(pilot.touch.radius, pilot.touch.centre, trigger=true),
                     position=art.place('Hero', 'plane') + [0.1], tag='Player', layer='Plane'),
        ] },
      }),
      // Rotors need no flame.
      if !look.blades then flame(art, look),
    ]);
    // A helicopter's picture keeps near level however steeply its frame climbs.
    kit.object('Body', children=if look.blades then kit.object('Level', {
      type: type('Vehicles.HelicopterBodyLevel'), _plane: name, _roll: 'Body',
    }, wobble) else wobble),
    kit.object('Hook', position=[0, -wheelsDown]),
    kit.object('Anchor', position=[-look.length / 2 - 1, 0.5]),
    // What the sky meets. It leaves for the scene's root at the first flight, and then follows the plane by itself.
    kit.object('HitTrigger', tag='Player', components=[
      physics.kinematic({ continuous: true }),
      physics.polygon(outline),
      { type: type('Vehicles.PlaneHitTrigger') },
    ]),
    // Feels for the runway's "Road" under the wheels. The pilot jumps out in front of the plane.
    kit.object('Landing', [
      physics.box([2.4, 0.8], [0, -wheelsDown + 0.3], trigger=true),
      {
        type: type('Vehicles.PlaneLandingController'),
        _plane: '..',
        _manualModeController: '..',
        _vehicleSortingLayer: 'OverVehicle',
        _extent: art.extent('plane'),
      },
    ]),
    engineSounds(look.engine),
    if look.blades then kit.object('Blades', [
      sound.source(),
      { type: type('Audio.AirVehicle.HelicopterPropellerSound'), volume: 0.5, sound: 'planes/fleet/engines/' + look.engine + '_blades' },
    ]),
    // After the blades, whose sound the plane's record keeps as its single sound.
    kit.object('Whoosh', [sound.source(), { type: type('Audio.AirVehicle.AirVehicleSoundAnimationEvent'), volume: 0.6, sound: sound.clip('whoosh') }]),
    // What a tap on it in the garage sounds.
    kit.object('Horn', sound.source(look.sound)),
    trails(art, look),
    exhaust(art),
  ]);

local bounds(art, look) = local box = art.bounds('body'); [box[0] - 0.3, -wheelsDown - 0.1, box[2] + 0.6, wheelsDown + 0.1 + look.top];

{
  controller: anim.document(controller) { address: controllerAddress },
  wheelsDown: wheelsDown,
  // For the flight's PlaneGameSession: what the pilot awards, in the order of earning.
  freeStickers: ['@planes/fleet/sticker_' + i for i in std.range(0, std.length((import 'lib/garage.libsonnet').earnedStickers) - 1)],

  // `look` holds `engine` (a family of planes/fleet/engines.sounds), `blades` (whether rotors beat over the engine),
  // `flame` (a sprite of planes/fleet/fittings),
  // `trailWidth`, `length` and `top` (in units, from the origin), `garageY`, the height that it stands at in the garage,
  // and `parts`, the components of groups of its drawing that move of their own, such as a cape in the wind.
  plane(name, art, look):: {
    local full = { flame: 'flame', trailWidth: 0.45, length: 6.6, garageY: -0.35, top: 2.6, sound: 'whoosh_up', blades: false, parts: {} } + look,
    template(folder):: kit.template(root(name, art, full), folder + '/' + name + '.prefab'),
    // As it waits in a garage of the carousel "OutDoor": a picture with its view, named for its template's address.
    // `at` is where it stands on its page of the list, from the page's left middle, in the list's units.
    showroom(folder, scale, at):: kit.object(folder + '_' + name, [
      { type: type('Outdoor.PlaneView'), _bodySprite: 'body', outdoorAnchorPosition: at, outdoorPlaneScale: scale },
      physics.kinematic(),
    ], picture(art, living(full) + { plane: { components: anim.player(0.16, spinning) } })),
    choice:: selection.vehicle(name, picture(art, living(full) + { plane: { components: anim.player(0.16, spinning) } }), bounds(art, full), full.sound, art.shape('plane', unpictured)),
  },

  // `island` is its manifest, island.libsonnet.
  selectionScene(island):: selection.scene(
    island,
    { type: type('Outdoor.PlaneData'), _heroAsset: pilot.address(island.costume.name), _trackSceneName: 'Planes', _heroScale: pilot.scale },
    [each.choice for each in island.vehicles],
  ),
}
